/*
 * Plays the hell tile in two settled steps: first whether the acting side uses a shield, then
 * which tile it is sent to. A shield ends the turn; otherwise the reaper appears, the piece
 * travels to the target and turnManager takes over. In a relayed match one device decides each
 * step and the other replays the answer, so both show the same outcome.
 */
#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "match/effects/Reaper.h"
#include "net/CommMulti.h"

namespace pomo {

void GameMain::actionHellMode()
{
    if (relay())
        logDebug("actionHellMode multiplay");
    settle(
        ItemMode::HellShield,
        [this] {
            // The popup opens only for the local player with a shield available. Any other case
            // declines at once, and in a relayed match the refusal is sent too, because the peer
            // is waiting for an answer.
            if (m_state.acting() == Side::Player && m_popupLayer->isEnableShiled())
                m_popupLayer->initShieldHell();
            else if (relay())
                multiShiledHellSendUseBool(false);
            else
                hellShieldPass();
        },
        [this](const PeerMessage& answer) { answer.usesShield() ? hellShieldUse() : hellShieldPass(); });
}

// Sends the choice before acting on it, so the peer can follow. Without a relay it does nothing,
// which is why the solo path above calls hellShieldPass directly.
void GameMain::multiShiledHellSendUseBool(bool use)
{
    if (!relay())
        return;
    relay()->sendShiledHellUser(use);
    use ? hellShieldUse() : hellShieldPass();
}

void GameMain::hellShieldUse()
{
    if (isGameOver())
        return;
    pomoUseShield();
    passTurnAfter(2);
}

void GameMain::hellShieldPass()
{
    if (!isGameOver())
        actionHellModeExecute();
}

void GameMain::actionHellModeExecute()
{
    announce("hell");
    // This is a second exchange under its own mode, so a shield answer cannot be taken for a
    // target. Deciding passes no target, and replaying passes the tile the peer drew.
    settle(
        ItemMode::Hell, [this] { multilHellAction(std::nullopt); },
        [this](const PeerMessage& fall) { multilHellAction(fall["pos"]); });
}

void GameMain::multilHellAction(std::optional<int> target)
{
    constexpr float kHushedMusic = 0.3f;
    const Side side = m_state.acting();
    sound().voicePlay(side == Side::Player ? "vo_hell_01_b" : "vo_hell_02_01_b");
    sound().effectPlay("se_hell");
    if (!relay())
        sound().effectPlay("se_hellvoice");
    // The music stays hushed until actionHellEnd restores the match volume, so a path that skips
    // that method would leave it quiet.
    audio().setMusicVolume(kHushedMusic);

    effectHellWarning(*this);
    // The value from appear is the delay before the move starts. The tag lets actionHellMove and
    // actionHellEnd find this same reaper on the piece.
    const float arrival = piece(side).add(make<Reaper>(), -1, MatchTag::Reaper)->appear();
    piece(side).actionHell();
    piece(side).feelSad();
    piece(other(side)).feelJoy();

    later(arrival, [=, this] { multiActionHellMove(side, target); });
}

// Without a target from the peer, this device draws it and tells the peer.
void GameMain::multiActionHellMove(Side side, std::optional<int> target)
{
    const int tile = target ? *target : m_board->getHellTargetTile(tileOf(other(side)));
    if (!target && relay())
        relay()->sendHellAction(tile);
    actionHellMove(side, tile);
}

void GameMain::actionHellMove(Side side, int target)
{
    const Vec2 point = BackgroundLayer::pointOf(target);
    const float distance = (point - pointOf(side)).length();
    // Travel time grows with distance: 400 units take 2 seconds. The same value times the call to
    // actionHellEnd, so the two must change together.
    const float seconds = distance * 0.005f;
    logDebug("distance : {:f}", distance);
    // The flag is true when the target lies to the left of the piece.
    piece(side).child<Reaper>(MatchTag::Reaper)->hover(pointOf(side).x > point.x);
    piece(side).setCurrentTile(target);
    piece(side).run(easeInOut(moveTo(seconds, point), 1.5f));
    later(seconds, [=, this] { actionHellEnd(side); });
}

void GameMain::actionHellEnd(Side side)
{
    audio().setMusicVolume(kMatchMusicVolume);
    piece(side).actionHellCry();
    piece(side).child<Reaper>(MatchTag::Reaper)->vanish();
    later(1, [this] { turnManager(); });
}

} // namespace pomo
