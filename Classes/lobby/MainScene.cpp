/*
 * Builds the lobby's frame and loads what it needs before it can be used. The constructor puts up
 * the background, buttons and a spinner, then starts a chain of requests: the point info, each
 * friend's user info in turn, and the mission list. Every link is asked again until it is
 * answered. drawinfo() then swaps the spinner for the header and home panel, and starts the music,
 * the voices and the notices. Until it sets m_drawn, the back key does nothing and isBusy() holds.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "data/ui/Spinner.h"
#include "lobby/LobbyRequest.h"
#include "net/CommNet.h"

namespace pomo {

namespace {

constexpr char kVoiceSchedule[] = "voice";
constexpr float kFirstVoiceSeconds = 1;
constexpr float kVoiceSeconds = 20;

} // namespace

MainScene::MainScene() : m_menu(add(make<Menu>(), LobbyZ::Menu))
{
    setKeyboardEvent(*this);
    dataLoad();
    initBackground();
    initDeco();
    initButtons();
    observe(note::kReloadRankNotification, [this] { reloadRankNotification(); });
    observe(note::kRankingWasReset, [this] { reloadRank(); });
    makeLoadingAnimation();
    checkPointInfo();
}

// The switches stand on until the options panel reads the stored choices.
void MainScene::dataLoad()
{
    m_options.effect = true;
    m_options.music = true;
    m_options.message = true;
}

void MainScene::onEnter()
{
    LobbyScreen::onEnter();
    // The news may have come while the sign-in screen was giving way to this one, and gone with it.
    if (CommNet::sharedObject().isSignedInElsewhere() && !m_loggingOut)
        logoutOtherSync();
}

void MainScene::makeLoadingAnimation()
{
    addAt(makeSpinner(), kCanvasCentre, LobbyZ::Top, LobbyTag::LoadingAnimation)->setOpacity(150);
}

// Retries through the failure box: closing it sends the same exchange again. The exchange must
// therefore keep a message, as a quiet failure shows no box and would end the chain. An onDismiss
// set by the caller is overwritten.
void MainScene::requestUntilAnswered(Exchange exchange)
{
    exchange.indicator = Indicator::None;
    // The copy that is sent gets the retry handler, while the untouched original moves into that
    // handler for the next attempt. The copy has to be made before the move.
    Exchange attempt = exchange;
    attempt.onDismiss = [this, exchange = std::move(exchange)] { requestUntilAnswered(exchange); };
    request(*this, std::move(attempt));
}

void MainScene::checkPointInfo()
{
    requestUntilAnswered({.send = [](CommNet& net) { net.requestPointInfo(); },
                          .commands = {Command::PointList},
                          .reply = note::kCheckPointInfoCompleted,
                          .onReply = [this] { AllUserInfoMethod(0); }});
}

// Walks the friend list one request at a time, each reply starting the next index. With three
// friends, indices 0 to 2 are visited and index 3 goes on to the missions; an empty list goes
// there at once.
void MainScene::AllUserInfoMethod(int friendIndex)
{
    const CommData& data = CommData::sharedObject();
    if (friendIndex >= data.getFriendCount())
        return reqmissionList();

    const int serverIdx = data.getFriendDicAtIndex(friendIndex)->getInt(key::kServerIdx);
    // The stock entry is passed over without a request.
    if (serverIdx == kStockServerIdx)
        return AllUserInfoCompleted(friendIndex);
    requestUntilAnswered({.send = [serverIdx](CommNet& net) { net.requestUserInfo(serverIdx); },
                          .commands = {Command::UserInfo},
                          .reply = note::kUserInfoFetchCompleted,
                          .onReply = [this, friendIndex] { AllUserInfoCompleted(friendIndex); }});
}

void MainScene::reqmissionList()
{
    requestUntilAnswered({.send = [](CommNet& net) { net.requestMissionlist(); },
                          .commands = {Command::MissionList},
                          .reply = note::kMissionListComplete,
                          .onReply = [this] { missionListComplete(); }});
}

void MainScene::drawinfo()
{
    m_drawn = true;
    removeChild(LobbyTag::LoadingAnimation);
    initHeader();
    initPopupGuideLayer();
    createLayer(Panel::Home);
    initDiceScheduler();

    CommSnd::sharedObject().backgroundMusicPlay(Music::Menu, kMenuMusicVolume);
    // The first voice comes after 1 second, and the 20-second repeat begins only then, so the next
    // is due at about 21 seconds.
    after(kVoiceSchedule, kFirstVoiceSeconds, [this] {
        backVoiceScheduler();
        every(kVoiceSchedule, kVoiceSeconds, [this] { backVoiceScheduler(); });
    });
    pomoNotice();
}

// With VoiceSet::None neither branch plays, but the schedule keeps running, so a later change of
// set is heard at the next tick.
void MainScene::backVoiceScheduler()
{
    CommSnd& sound = CommSnd::sharedObject();
    if (m_voiceSet == VoiceSet::Lobby)
        sound.voicePlayOneOf({"vo_main_01_a", "vo_main_02_a", "vo_main_03_a", "vo_main_04_a", "vo_main_05_a",
                              "vo_main_06_b", "vo_main_07_b"});
    else if (m_voiceSet == VoiceSet::GameReady)
        sound.voicePlayOneOf({"vo_setting_02_a", "vo_setting_03_a", "vo_setting_04_b", "vo_setting_05_b"});
}

Node* MainScene::modalPopup() const
{
    if (m_celebration)
        return m_celebration.get();
    // The phase decides, not the pointer: a popup that is already Closed no longer locks what lies
    // behind it.
    return m_ready.phase == ReadyPhase::Closed ? nullptr : m_ready.popup.get();
}

void MainScene::applyLocks()
{
    if (!m_queue.step)
        startButtonDisable();
    applyGameReadyLocks();
    applyMailLocks();

    const Node* modal = modalPopup();
    if (!modal)
        return;
    // Goes through the children in order and stops at the modal one, so the popup and whatever
    // comes after it keep their buttons.
    for (const auto& behind : children()) {
        if (behind == modal)
            break;
        setButtonsEnabled(*behind, false);
    }
}

void MainScene::onClickBackKey()
{
    // The lobby stays, so it listens again; the quit box, when it opens, takes the key from it.
    setKeyboardEventEnable(true);
    if (!m_drawn || m_loggingOut)
        return;
    // One press undoes one layer: the game-ready popup first, then an open panel, and only on the
    // bare home panel the quit box.
    if (child(LobbyTag::GameReady))
        removeGameReady();
    else if (m_panel != Panel::Home)
        btnClosePopupCallback();
    else if (!m_flipping && std::exchange(m_quitPromptArmed, false))
        endGameMethod();
}

void MainScene::endGameMethod()
{
    showConfirm(
        *this, Text::QuitGame, [this] { onClickEnd(); }, [this] { onClickCancel(); })
        ->setGameEndAlert();
}

void MainScene::onClickEnd()
{
    director().quit();
}

// The box re-arms the prompt however it closes; this is the cancel button's share of that.
void MainScene::onClickCancel()
{
    m_quitPromptArmed = true;
}

} // namespace pomo
