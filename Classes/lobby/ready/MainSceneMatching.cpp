/*
 * Takes a two-player game from the search to the start. A successful search leads to the relay
 * connection, then to an exchange of basic info, and then to both players declaring themselves
 * ready. `m_ready.twoPlayer.state` records the stage, and at most stages the popup's observers are
 * dropped and only those for the next answer are added. The search-again box hangs on the scene
 * instead, so it has to be removed by its tag. Cancelling can end in a new search or in a closed
 * popup, depending on the state when the answer arrives.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby/LobbyRequest.h"
#include "net/CommMulti.h"

// The popup does all the observing, so that nothing of a search outlives it.

namespace pomo {
namespace {

constexpr char kSearchTimer[] = "search";
constexpr float kSearchSeconds = 10;
constexpr int kTimeOutBoxTag = 999;

} // namespace

void MainScene::setMultiPlay()
{
    // Starts again from `Searching` with no one ready; `requestMultiplayMatchType` sends nothing
    // in any other state.
    m_ready.twoPlayer = {};
    showMatching();

    Layer& popup = *m_ready.popup;
    popup.observe(note::kMultiplayMatchingSuccess, [this] { multiplayMatchingSuccess(); });
    popup.observe(note::kMultiplayMatchingFailed, [this] { multiplayMatchingFailed(Text::MatchingRefused); });
    popup.observe(note::kMultiplayMatchingError, [this] { multiplayMatchingFailed(Text::MatchingError); });
    requestMultiplayMatchType();
}

void MainScene::chooseMatchType(bool withFriends)
{
    m_ready.twoPlayer.withFriends = withFriends;
    showMatching();
    requestMultiplayMatchType();
}

void MainScene::requestMultiplayMatchType()
{
    if (m_ready.twoPlayer.state != Matching::Searching)
        return;
    // The old timer goes first, so that switching between friends and anyone gives the new search
    // its full ten seconds.
    m_ready.popup->unschedule(kSearchTimer);
    m_ready.popup->after(kSearchTimer, kSearchSeconds, [this] { multiplayTimeCheck(); });
    if (m_ready.twoPlayer.withFriends)
        CommNet::sharedObject().requestMultiplayWithFriends();
    else
        CommNet::sharedObject().requestMultiplay();
}

void MainScene::multiplayTimeCheck()
{
    showConfirm(
        *this, Text::MatchingSearchAgain, [this] { multiplayRetryMatch(); }, [this] { multiplayCloseByTime(); },
        {320, 100})
        ->setTag(kTimeOutBoxTag);
}

// Drops every observer of the popup, not just those of the search. Whoever calls this must add the
// ones for the next stage afterwards.
void MainScene::stopSearching()
{
    m_ready.popup->unschedule(kSearchTimer);
    m_ready.popup->forgetAll();
}

void MainScene::multiplayMatchingSuccess()
{
    stopSearching();
    m_ready.twoPlayer.state = Matching::Connecting;
    applyMatchingLocks();

    // The observers are in place before the connection is begun, so that neither outcome can be
    // missed.
    m_ready.popup->observe(note::kMultiplayDoneConnect, [this] { multiplayDoneConnect(); });
    m_ready.popup->observe(note::kMultiplayFailConnect, [this] { multiplayFailConnect(); });
    CommMulti::sharedObject().initServerConnect();
}

void MainScene::multiplayMatchingFailed(Text message)
{
    stopSearching();
    removeChild(kTimeOutBoxTag);
    m_ready.twoPlayer.state = Matching::Stalled;
    showRetry(*this, message, [this] { removeGameReady(); });
}

void MainScene::multiplayDoneConnect()
{
    m_ready.popup->forgetAll();
    m_ready.popup->observe(note::kMultiplayResponseEnemyBasicInfo, [this] { multiplayResponseEnemyBasicInfo(); });
    // The unpacking needs exactly three slots; another `kItemSlotCount` would not compile.
    const auto [first, second, third] = m_ready.slotNames();
    CommMulti::sharedObject().sendBasicInfo(CommData::sharedObject().getPlayerBlanket(), first, second, third);
}

void MainScene::multiplayFailConnect()
{
    stopSearching();
    m_ready.twoPlayer.state = Matching::Stalled;
    showMessage(*this, Text::MatchingConnectFailed, playClickSound);
}

void MainScene::multiplayResponseEnemyBasicInfo()
{
    stopSearching();
    removeChild(kTimeOutBoxTag);
    m_ready.twoPlayer.state = Matching::OpponentShown;
    showMatching();
    m_ready.popup->observe(note::kMultiplayResponseEnemyReadyInfo, [this] { multiplayResponseEnemyReadyInfo(); });
}

// It comes again when an opponent who is ready changes the blanket.
void MainScene::multiplayResponseEnemyReadyInfo()
{
    // `exchange` sets the flag and yields its old value, so a repeated message redraws the view
    // but cannot start the game twice.
    const bool first = !std::exchange(m_ready.twoPlayer.opponentReady, true);
    showMatching();
    if (first && m_ready.twoPlayer.ownReady)
        multiplayGameStart();
}

void MainScene::MultiBtnGameReadyCallBack()
{
    m_ready.twoPlayer.ownReady = true;
    showMatching();
    sendReadyInfo();
    // Whichever side is ready second triggers the start. If the opponent was first, it happens
    // here, after our own info has been sent; otherwise it happens when the opponent's info
    // arrives.
    if (m_ready.twoPlayer.opponentReady)
        multiplayGameStart();
}

void MainScene::sendReadyInfo()
{
    const auto [first, second, third] = m_ready.slotNames();
    CommMulti::sharedObject().sendReadyInfo(CommData::sharedObject().getPlayerBlanket(), first, second, third);
}

void MainScene::multiplayGameStart()
{
    logDebug("BOTH PLAYER READY, multiplayGameStart!");
    CommMulti::sharedObject().clearOrderDefineBasicInfo();
    StartGame(CommData::sharedObject().getMultiplayEnemeyDic()->getInt(key::kServerIdx));
}

// Once the start is under way, it is the match that finds the opponent gone.
void MainScene::multiLogoutOtherPlayer()
{
    logDebug("상대편 나감!!");
    const Matching state = m_ready.twoPlayer.state;
    if (m_ready.phase == ReadyPhase::Open && (state == Matching::Connecting || state == Matching::OpponentShown))
        cancelMatching(Matching::Rematching);
}

// `purpose` is `Rematching` or `Cancelling`, and is stored as the new state at once. If a cancel
// is already waiting for its answer, no second request is sent, but the purpose is still replaced:
// a player who closes the popup during a rematch gets it closed when the first answer comes.
void MainScene::cancelMatching(Matching purpose)
{
    // Read before the state is overwritten below, or every cancel would look like a repeated one.
    const Matching before = m_ready.twoPlayer.state;
    stopSearching();
    removeChild(kTimeOutBoxTag);
    m_ready.twoPlayer = {.state = purpose};
    if (purpose == Matching::Rematching)
        showMatching();
    else
        applyMatchingLocks();
    if (before == Matching::Rematching || before == Matching::Cancelling)
        return;

    const auto answered = [this](const Value& outcome) {
        // The outcome only affects the log. Refused, failed or confirmed, the cancel goes on to
        // `multiplayMatchingCancel`, so the popup cannot stay locked waiting.
        if (outcome.asInt() > 0)
            logDebug("multiplay matching request cancel success!");
        else
            logDebug("failed to multiplay matching request cancel");
        multiplayMatchingCancel();
    };
    request(*m_ready.popup, {.send = &CommNet::requestMultiplayCancel,
                             .reply = note::kMultiplayMatchingCancel,
                             .onReply = answered,
                             .indicator = Indicator::None,
                             .onFailure = [this] { multiplayMatchingCancel(); }});
}

void MainScene::multiplayMatchingCancel()
{
    CommMulti::sharedObject().dissServerConnect();
    // The state is read now rather than when the request was sent, so the latest purpose wins.
    if (m_ready.twoPlayer.state == Matching::Rematching)
        multiReqeustRematching();
    else
        gameReadyViewClear();
}

} // namespace pomo
