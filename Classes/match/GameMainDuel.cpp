/*
 * Plays the duel in which the side whose turn it is hits the other. actionHitTile settles which
 * device starts it, and after the card actionHitTileNext picks the path: the player taps for a set
 * time, the opponent's taps are replayed, or the computer lands one hit. Taps made here and
 * replayed ones both run through actionHitTouch; closeDuel then ends the victim's status, and
 * actionHitTileEnd goes on with the turn.
 */
#include "board/PomoLayer.h"
#include "ingame_ui/HudLayer.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "match/effects/DuelEffects.h"
#include "net/CommMulti.h"

namespace pomo {

// The side whose turn it is hits, whoever stands on the tile.
void GameMain::actionHitTile()
{
    if (relay())
        logDebug("actionHitTile multiplay");
    announce("hit");
    // This resets relayed too. It stays false unless the other device's start arrives, which is
    // how actionHitTileNext tells a replay from a hit by the computer.
    m_duel = {};
    const Step alone = [this] { actionHitTileExecute(); };
    if (m_state.turn == Side::Player) {
        multiItemActionWait(
            ItemMode::Hit, [this] { multiActionHitTileExecute(); }, alone);
        return;
    }

    multiItemActionRequest(ItemMode::Hit);
    const Replay showCard = [this](const PeerMessage& start) {
        m_duel.relayed = true;
        m_popupLayer->initHitCardMultiStatic(pointOf(Side::Enemy), start["time"]);
    };
    awaitPeer({Wait::HitStart, ItemMode::None, showCard, alone});
}

void GameMain::actionHitTileExecute()
{
    if (m_state.turn == Side::Player)
        m_popupLayer->initHitCard(pointOf(Side::Player));
    else
        m_popupLayer->initHitCardMe(pointOf(Side::Enemy));
}

void GameMain::multiActionHitTileExecute()
{
    const int type = randomBelow(2);
    // Both limits can come up: for limits of 3 and 5, randomBelow(3) adds 0 to 2. The length is
    // drawn here alone and sent, so both devices use the same one.
    const int seconds = kMinDuelSeconds + randomBelow(kMaxDuelSeconds - kMinDuelSeconds + 1);
    relay()->sendHitType(type, seconds);
    m_popupLayer->initHitCardMultiStatic(pointOf(Side::Player), seconds);
}

void GameMain::actionHitTileNext(int type, int data)
{
    if (isGameOver())
        return;
    logDebug("actionHitTileNext {} chance type : {}   data : {}", sideName(m_state.turn), type, data);
    if (m_state.turn == Side::Player) {
        sound().voicePlayOneOf({"vo_hit_01_a", "vo_hit_01_b", "vo_hit_01_c"});
        actionHitTileShowGo(data);
    } else if (m_duel.relayed) {
        multiHitTileWait();
    } else {
        actionHitByEnemy(data);
    }
}

void GameMain::actionHitTileShowGo(int seconds)
{
    constexpr float kWindowOpens = 1.24f;
    const auto window = static_cast<float>(seconds);
    logDebug("show start {} sec", seconds);
    petCheersJump();
    effectGoCard(*this);
    effectStopwatch(*this, pointOf(Side::Enemy), window);

    // Times count from this call: a duel of 5 seconds takes taps from 1.24 to 6.24 and ends at
    // 6.48. All three steps are dropped if the match ends first.
    later(kWindowOpens, [this] { enableTouch(true); });
    later(kWindowOpens + window, [this] { closeDuel(); });
    later(kWindowOpens + window + 0.24f, [this] {
        actionHitTileEnd();
        actionSendMultiInfo();
    });
}

void GameMain::actionSendMultiInfo()
{
    if (!relay())
        return;
    logDebug("sendEndInfo : {}, {}", tileOf(Side::Enemy), potWhenLanded());
    // Taps made just before the close may still have labels in the air, so the pot is told with
    // them included.
    relay()->sendHitEndWithEnemyPosition(tileOf(Side::Enemy), potWhenLanded());
}

void GameMain::multiHitTileWait()
{
    awaitPeer({.wait = Wait::HitTaps,
               .onMessage =
                   [this](const PeerMessage& message) {
                       message.kind == PeerMessageKind::HitTap ? actionHitTouch() : multiActionHitEnd(message);
                   },
               .takeOver = [this] { actionHitByEnemy(computerHitScore()); }});
}

void GameMain::onTouchBegan(const Touch& touch)
{
    logDebug("ingame onTouchBegan");
    if (!m_duel.tappable)
        return;
    Rect target = Rect::around(pointOf(Side::Enemy), piece(Side::Enemy).frameSize());
    target.origin = {std::trunc(target.left()), std::trunc(target.bottom())};
    if (target.contains(touch.location)) {
        logDebug("touch pomo!");
        actionHitTouch();
    }
}

// One tap, made here or replayed.
void GameMain::actionHitTouch()
{
    constexpr int kTapsPerCheer = 17;
    const Side victim = other(m_state.turn);
    const int tap = ++m_duel.hitTaps;
    logDebug("action hit {}", tap);
    sound().soundPlay("sound/", "sound_hit");
    // A replayed tap is not sent, or it would go back to the device that made it.
    if (relay() && !m_duel.relayed)
        relay()->sendHitAction(tap);

    if (isBigTap(tap)) {
        logDebug("beat five!");
        piece(victim).randomBigBeat();
    } else {
        piece(victim).randomBeat();
        if (tap % kTapsPerCheer == 0)
            sound().voicePlayOneOf({"vo_hit_02_01_a", "vo_hit_02_01_a", "vo_hit_02_03_b"});
        // The status itself stays until closeDuel; a tap takes away only the extra turns or the
        // casket.
        if (stateOf(victim).status == Status::Hammer)
            stateOf(victim).extraTurns = 0;
        else if (stateOf(victim).status == Status::Casket && m_caskets[victim])
            effectItemCasketRemove(victim);
    }
    sound().effectPlay("se_hit_02");
    // The amount follows from the stake and the number of the tap, so a replay must count the same
    // taps to reach the same scores.
    const int amount = tapScore(turnStake(), tap);
    effectTapScore(*this, pointOf(victim), amount, isBigTap(tap), scoreOnArrival(amount));
}

void GameMain::multiActionHitEnd(const PeerMessage& end)
{
    closeDuel();
    // The sender's enemy is this device's player, hence the swapped sides. The piece moves before
    // actionHitTileEnd compares the tiles, and the pot told here stands in for the labels of
    // replayed taps that are still flying.
    piece(Side::Player).moveToTileNum(end["enemyPos"]);
    setPotFromOpponent(end["lastScore"]);
    actionHitTileEnd();
}

void GameMain::closeDuel()
{
    const Side victim = other(m_state.turn);
    enableTouch(false);
    // A casket that a tap has broken already has only its status left.
    if (m_caskets[victim])
        endCasket(victim);
    else
        clearStatus(victim);
}

void GameMain::actionHitTileEnd()
{
    for (const Side side : kSides)
        piece(side).setDefaultPomo();
    if (tileOf(Side::Player) == tileOf(Side::Enemy))
        continueTileCheck(m_state.turn);
    else
        passTurnAfter(1.5f);
}

void GameMain::actionHitByEnemy(int amount)
{
    SideState& victim = stateOf(Side::Player);
    const bool inCasket = victim.status == Status::Casket;
    if (victim.status == Status::Hammer)
        victim.extraTurns = 0;
    if (inCasket)
        effectItemCasketRemove(Side::Player);

    // A casket gets 1.5 seconds to break before the hit shows; otherwise the hit follows almost at
    // once. The whole amount comes in this single hit.
    later(inCasket ? 1.5f : 0.15f, [=, this] {
        clearStatus(Side::Player);
        piece(Side::Player).setDefaultPomo();
        sound().voicePlayOneOf({"vo_hit_05_01_a", "vo_hit_05_02_a"});
        piece(Side::Player).randomBeatByEnemy();
        sound().soundPlay("sound/", "sound_hit");
        effectTakenFish(*this, pointOf(Side::Player), amount, scoreOnArrival(amount));
        passTurnAfter(1.6f);
    });
}

} // namespace pomo
