/*
 * Keeps two devices in step through the relay, and lets the same code run a solo match. Incoming
 * messages go into an inbox and are handed out only when the current wait asks for their kind.
 * settle builds on this: the device of the acting player decides and the other replays. When the
 * peer leaves, the match turns solo and the pending wait is taken over locally.
 */
#include "data/CommData.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "net/CommMulti.h"
#include "net/Notifications.h"

namespace pomo {

// Null means solo play. Ask again each time and do not store the result, since it changes to null
// in the middle of a match when the peer leaves.
CommMulti* GameMain::relay()
{
    return CommData::sharedObject().isMultiplayMode() ? &CommMulti::sharedObject() : nullptr;
}

void GameMain::observeRelay()
{
    static constexpr std::pair<const char*, PeerMessageKind> kMessages[]{
        {note::kMultiRollEnemy, PeerMessageKind::Dice},
        {note::kMultiItemActionResponse, PeerMessageKind::ItemRequest},
        {note::kMultiItemActionManager, PeerMessageKind::ItemResult},
        {note::kMultiActionHitType, PeerMessageKind::HitStart},
        {note::kMultiActionHitTouch, PeerMessageKind::HitTap},
        {note::kMultiActionHitEnd, PeerMessageKind::HitEnd},
        {note::kMultiFeverResponse, PeerMessageKind::FeverTotal},
    };
    for (const auto& message : kMessages)
        observe(message.first, [this, kind = message.second](const Value& payload) { receive(kind, payload); });
    // Giving up goes past the inbox, so it takes effect whatever the match is waiting for.
    observe(note::kMultiGiveUpResponse, [this] { multiGiveUpResponse(); });
}

void GameMain::receive(PeerMessageKind kind, const Value& payload)
{
    if (!relay() || isGameOver())
        return;
    const Ref<Dictionary> body = payload.asDictionary();
    // A payload without a dictionary is replaced by an empty one. A message that the inbox refuses
    // ends the relayed match as if the peer had left.
    if (m_inbox.put({kind, body ? body : make<Dictionary>()})) {
        deliverHeld();
    } else {
        logWarning("The opponent sent a value out of range");
        multiLogoutOtherPlayer();
    }
}

void GameMain::deliverHeld()
{
    while (const auto message = m_inbox.take(m_waiting.wait, m_waiting.mode)) {
        // The handler is copied and the wait ended before the call, because the handler may begin
        // a new wait that must not be cleared afterwards. Taps can come many times, so they leave
        // the wait open. The loop then looks again with whatever wait is current.
        const Replay onMessage = m_waiting.onMessage;
        if (message->kind != PeerMessageKind::HitTap)
            endWait();
        onMessage(*message);
    }
}

void GameMain::beginWait(Wait wait, std::function<void()> takeOver)
{
    awaitPeer({.wait = wait, .takeOver = std::move(takeOver)});
}

void GameMain::awaitPeer(Waiting waiting)
{
    if (isGameOver())
        return;
    if (!relay()) {
        // In a solo match the fallback runs before this method returns, so callers must have their
        // state ready first.
        waiting.takeOver();
        return;
    }
    logDebug("waiting for the opponent: {}, item mode {}", static_cast<int>(waiting.wait),
             static_cast<int>(waiting.mode));
    m_waiting = std::move(waiting);
    // The message may have arrived before anyone waited for it, so the inbox is searched as soon
    // as the wait is stored.
    deliverHeld();
}

void GameMain::multiItemActionRequest(ItemMode mode)
{
    if (relay())
        relay()->sendItemStartAction(mode);
}

void GameMain::multiItemActionWait(ItemMode mode, Step asked, Step takeOver)
{
    awaitPeer({Wait::ItemRequest, mode, [asked](const PeerMessage&) { asked(); }, std::move(takeOver)});
}

// If the local player acts, this device waits until the peer asks and then decides. If the enemy
// acts, it asks and replays the answer, and decides itself only if the peer leaves. For a bomb,
// the victim's device may draw tile 7 and the other one is told 7. In a solo match decide runs at
// once for either side.
void GameMain::settle(ItemMode mode, Step decide, Replay replay)
{
    if (m_state.acting() == Side::Player) {
        multiItemActionWait(mode, decide, decide);
        return;
    }
    multiItemActionRequest(mode);
    awaitPeer({Wait::ItemResult, mode, std::move(replay), std::move(decide)});
}

void GameMain::multiLogoutOtherPlayer()
{
    if (!relay())
        return;
    logDebug("The opponent has left the match");
    // Must come before the takeover below: relay() now returns null, so the takeover follows the
    // solo path and sends nothing. It also makes a second call return early.
    CommData::sharedObject().setMultiplayModeEnabled(false);
    CommData::sharedObject().setMultiplayModeOutEnabled(true);
    CommMulti::sharedObject().dissServerConnect();
    if (isGameOver())
        return;

    m_popupLayer->showMultiplayOut();
    if (m_controls.buttonsShown) {
        removeGiveButton();
        initButtons();
    }
    // The wait is emptied before its fallback runs, so a late message cannot match it and the
    // fallback runs only once.
    if (const Step takeOver = std::exchange(m_waiting, {}).takeOver)
        takeOver();
}

} // namespace pomo
