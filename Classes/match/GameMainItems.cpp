/*
 * Decides what happens when a piece lands on an item tile. The class of the item and the owner of
 * the tile choose between copying it, removing it, offering a shield or applying it. A harmful
 * item waits in m_pendingItem while the shield question is settled, and applyItem then hands it to
 * its own action. Whichever path is taken has to carry the turn on itself.
 */
#include "board/BackgroundLayer.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "match/effects/ItemEffects.h"
#include "net/CommMulti.h"

namespace pomo {

void GameMain::actionItemTile()
{
    logDebug("item tile!");
    const Side lander = m_state.acting();
    const int tile = tileOf(lander);
    const Item item = m_board->getTileItem(tile);
    const bool own = m_board->getTileOwner(tile) == lander;

    // The order of the tests matters. While the opponent is frozen, the tile does nothing and the
    // turn moves on. A harmful item is copied when the lander owns the tile and threatens the
    // lander when not. An owner-only item is removed if someone else lands on it, and whatever is
    // left is applied.
    if (stateOf(other(lander)).status == Status::Freeze) {
        nextTurn();
    } else if (classOf(item) == ItemClass::Harmful && own) {
        itemCopyToSameType(lander);
    } else if (classOf(item) == ItemClass::Harmful) {
        // Must be set before settle, which in a solo match runs the decision at once;
        // itemShieldUse and itemShieldPass both read it.
        m_pendingItem = item;
        if (relay())
            logDebug("action item tile multiplay shiled check");
        settle(
            ItemMode::ItemShield, [this] { itemCheckShield(); },
            [this](const PeerMessage& answer) { answer.usesShield() ? itemShieldUse() : itemShieldPass(); });
    } else if (classOf(item) == ItemClass::OwnerOnly && !own) {
        itemRemove(lander);
    } else {
        applyItem(item, lander);
    }
}

// Asks the local player only if a shield is available. Otherwise the answer is no, sent to the
// peer in a relayed match and applied directly in a solo one.
void GameMain::itemCheckShield()
{
    if (m_state.acting() == Side::Player && m_popupLayer->isEnableShiled())
        m_popupLayer->initShield();
    else if (relay())
        multiShiledSendUseBool(false);
    else
        itemShieldPass();
}

void GameMain::multiShiledSendUseBool(bool use)
{
    if (!relay())
        return;
    relay()->sendShiledUser(use);
    use ? itemShieldUse() : itemShieldPass();
}

void GameMain::itemShieldUse()
{
    if (isGameOver())
        return;
    pomoUseShield();
    later(2, [this] {
        const Side lander = m_state.acting();
        // A shield against Glue gives back the steps that the glue cut off. With 3 left, the
        // lander moves on by 3 and the field becomes 0, so they cannot be spent twice. Any other
        // item yields 0 and the turn passes.
        const int steps = m_pendingItem == Item::Glue ? std::exchange(stateOf(lander).glueLeftMove, 0) : 0;
        steps > 0 ? move(lander, steps) : nextTurn();
    });
}

void GameMain::itemShieldPass()
{
    logDebug("itemShieldPass : {} {}", nameOf(m_pendingItem), sideName(other(m_state.acting())));
    if (!isGameOver())
        applyItem(m_pendingItem, m_state.acting());
}

// Nothing follows the switch, so a new action must itself continue or pass the turn, or the match
// would stand still. None is not announced and simply goes to the next turn.
void GameMain::applyItem(Item item, Side lander)
{
    if (item != Item::None)
        announce(nameOf(item));
    switch (item) {
    case Item::Orange: actionItemOrange(lander); break;
    case Item::Slip: actionItemSlip(lander); break;
    case Item::Hammer: actionItemHammer(lander); break;
    case Item::Bomb: actionItemBomb(lander); break;
    case Item::GiantBread: actionItemGiantBread(); break;
    case Item::Facebook: actionItemFriend(lander); break;
    case Item::Balloon: actionItemBalloon(lander); break;
    case Item::Fireworks: actionItemFireworks(lander); break;
    case Item::PopBread: actionItemPopBread(lander); break;
    case Item::Return: actionItemReturn(lander); break;
    case Item::Speed: actionItemSpeed(lander); break;
    case Item::Glue: actionItemGlue(lander); break;
    case Item::Hypnosis: actionItemHypnosis(lander); break;
    case Item::Sweep: actionItemSweep(lander); break;
    case Item::HellMove: actionItemHellmove(lander); break;
    case Item::Cannon: actionItemCannon(lander); break;
    case Item::Casket: actionItemCasket(lander); break;
    case Item::DeadZone: actionItemDeadzone(lander); break;
    case Item::Freeze: actionItemFreeze(lander); break;
    case Item::Blind: actionItemBlind(lander); break;
    case Item::None: nextTurn(); break;
    }
}

// Turns the tile back to normal without applying the item, then passes the turn after a second.
void GameMain::itemRemove(Side lander)
{
    announce("itemRemove");
    sound().effectPlay("se_itemremove");
    m_board->changeTileToNormal(tileOf(lander));
    passTurnAfter(1);
}

void GameMain::itemCopyToSameType(Side lander)
{
    constexpr float kCopySeconds = 2.1f;
    if (relay())
        logDebug("itemCopyToSameType multiplay");
    announce("itemCopy");
    settle(
        ItemMode::Copy,
        [=, this] {
            // The deciding device lets the board choose the entry and sends it; the other one
            // places the copy at that entry. Both use the same delay before passing the turn.
            const int entry = m_board->itemCopyToSameType(tileOf(lander), tileOf(other(lander)));
            if (relay())
                relay()->sendItemCopyAction(entry);
            passTurnAfter(kCopySeconds);
        },
        [=, this](const PeerMessage& copy) {
            m_board->itemCopyToSameTypeOnTarget(tileOf(lander), copy["pos"]);
            passTurnAfter(kCopySeconds);
        });
}

void GameMain::effectItemPopup(Side side, Item item)
{
    effectCaption(*this, pointOf(side), fmt::format("ingame_popup_{}.png", nameOf(item)));
}

void GameMain::jeerAt(Side victim)
{
    victim == Side::Player ? sndEffectItemBadForPlayer() : petCheersJump();
}

} // namespace pomo
