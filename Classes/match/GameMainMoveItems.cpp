/*
 * Handles the items that move the lander: slip, balloon, bomb, cannon, hell move and hypnosis.
 * Each one starts its sounds and the motion of the piece, and then goes on by a timer or through
 * the piece's own movement. Slip, balloon and bomb continue with a tile check, the cannon passes
 * the turn, and the hell move leads into hell mode. The random results of bomb and hypnosis are
 * shared with the peer.
 */
#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "match/effects/ItemEffects.h"
#include "net/CommMulti.h"

namespace pomo {

void GameMain::actionItemSlip(Side victim)
{
    sound().effectPlay("se_item_13");
    jeerAt(victim);
    piece(victim).actionSlip();
    later(1.6f, [=, this] { continueTileCheck(victim); });
}

void GameMain::actionItemBalloon(Side lander)
{
    if (lander == Side::Player) {
        sndEffectItemGoodForPlayer();
        petCheersJump();
    }
    piece(lander).actionBalloon();
    effectItemBalloon(*this, pointOf(lander));
    later(1.9f, [=, this] { continueTileCheck(lander); });
}

void GameMain::actionItemBomb(Side victim)
{
    logDebug("actionItemBomb {}", relay() ? "multiplay" : "soloplay");
    settle(
        ItemMode::Bomb,
        [=, this] {
            // The victim's current tile is the bound of the draw, so it has to be read before
            // blowUp sets the piece moving. The peer gets the result and does not draw.
            const int target = randomBelow(tileOf(victim));
            if (relay())
                relay()->sendItemBombAction(target);
            blowUp(victim, target);
        },
        [=, this](const PeerMessage& bomb) { blowUp(victim, bomb["itemData"]); });
}

void GameMain::blowUp(Side victim, int target)
{
    sound().effectPlay("se_item_10");
    jeerAt(victim);
    piece(victim).actionBomb(target);
    effectItemBomb(*this, pointOf(victim));
    later(4, [=, this] { continueTileCheck(victim); });
}

void GameMain::actionItemCannon(Side victim)
{
    sound().effectPlayWithDelay(*this, "se_item_08", 0.47f);
    sndEffectItemAgainst(victim);
    effectItemPopup(victim, Item::Cannon);
    later(0.8f, [=, this] {
        constexpr Vec2 kStart = BackgroundLayer::pointOf(kStartTile);
        // The flight takes 0.001 seconds per unit, measured before the piece is moved.
        const float flight = (pointOf(victim) - kStart).length() * 0.001f;
        effectItemCannon(*this, pointOf(victim), kStart, flight);
        piece(victim).setCurrentTile(kStartTile);
        piece(victim).run(sequence(delay(1.12f), moveTo(flight, kStart)));
        piece(victim).actionCannon(flight);
        // Counted from the end of the 0.8 second popup. A flight of 1.5 seconds starts at 1.12 and
        // lands at 2.62, and the turn passes at 4.38, so 1.76 seconds always remain after landing.
        passTurnAfter(flight + 2.88f);
    });
}

void GameMain::actionItemHellmove(Side victim)
{
    sndEffectItemAgainst(victim);
    if (victim == Side::Enemy)
        petCheersJump();
    effectItemPopup(victim, Item::HellMove);
    later(0.8f, [=, this] { actionItemHellmovePomo(victim); });
}

void GameMain::actionItemHellmovePomo(Side side)
{
    const int hell = m_board->getHellTileNumber();
    piece(side).actionHellMove();
    effectItemHellmove(*this, BackgroundLayer::pointOf(hell));
    // Hell mode starts only after the carry is over, and it opens with its own shield question, so
    // the lander can still escape the fall there.
    carryToTile(side, hell, [this] { actionHellMode(); });
}

// The one outcome that the lander's device does not draw: the owner throws, and both asks and tells.
void GameMain::actionItemHypnosis(Side victim)
{
    if (relay())
        logDebug("actionItemHypnosis multiplay");
    // With the enemy as victim, the local player throws. The request tells the peer to start its
    // own show, and the popup opens 2 seconds later. In a solo match the request does nothing and
    // the rest runs unchanged.
    if (victim == Side::Enemy) {
        multiItemActionRequest(ItemMode::Hypnosis);
        petCheersJump();
        showHypnosis(victim);
        later(2, [this] { m_popupLayer->rollStaticWithType(Side::Player, RollType::Hypnosis); });
        return;
    }

    // The computer does not know how to hypnotise.
    const Step wearOff = [this] { passTurnAfter(1.2f); };
    // Two waits follow each other: first for the peer's request, then for its throw. If the peer
    // leaves during either one, wearOff passes the turn. A solo match takes that path at once,
    // without showing the hypnosis.
    const Step awaitThrow = [=, this] {
        showHypnosis(victim);
        awaitPeer({Wait::ItemResult, ItemMode::Hypnosis,
                   [=, this](const PeerMessage& thrown) { sendBackHypnotised(victim, thrown["result"]); }, wearOff});
    };
    multiItemActionWait(ItemMode::Hypnosis, awaitThrow, wearOff);
}

void GameMain::showHypnosis(Side victim)
{
    sndEffectItemAgainst(victim);
    effectItemPopup(victim, Item::Hypnosis);
    later(0.8f, [=, this] { effectItemHypnosis(*this, pointOf(victim)); });
}

// Here the thrower's own device applies the result. The enemy is moved back locally, while the
// peer receives the same steps and moves its own player back.
void GameMain::actionItemHypnosisResult(int steps)
{
    if (isGameOver())
        return;
    if (relay())
        relay()->sendItemHypnosisAction(steps);
    sendBackHypnotised(Side::Enemy, steps);
}

void GameMain::sendBackHypnotised(Side victim, int steps)
{
    clearStatus(victim);
    piece(victim).moveBack(steps);
}

} // namespace pomo
