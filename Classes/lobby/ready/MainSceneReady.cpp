/*
 * Opens, fills and closes the game-ready popup for a match against a friend, another device or the
 * boss. The phase in m_ready drives it: Closed becomes Loading while the price and item lists are
 * fetched one after another, then Open once the popup is there; a failed fetch goes back to
 * Closed. The popup and its phase are stored first, because the outfit, shelves, table and buttons
 * that follow are put into that popup. Leaving is accepted in the Open phase alone, and the popup
 * then slides out and removes itself.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "data/Settings.h"
#include "data/ui/CommLoading.h"
#include "lobby/LobbyRequest.h"
#include "lobby/ready/ReadyLayout.h"
#include "lobby_social/MainTutorialLayer.h"

namespace pomo {

using namespace ready;

namespace {

constexpr Vec2 kPopupPlace{0, -76};
constexpr Vec2 kDropHeight{0, 400};

struct Fetch {
    void (CommNet::*send)(ItemGroup);
    ItemGroup group;
    const char* reply;
    const char* error;
};

// Fetched in this order, prices before items for either group. The popup is built on the reply to
// the last entry.
constexpr Fetch kFetches[]{
    {&CommNet::requestPriceList, ItemGroup::Attack, note::kCompletedIngamePriceFetch, note::kErrorIngamePriceFetch},
    {&CommNet::requestItemList, ItemGroup::Attack, note::kCompletedIngameDataFetch, note::kErrorIngameDataFetch},
    {&CommNet::requestPriceList, ItemGroup::Chance, note::kCompletedChancePriceFetch, note::kErrorChancePriceFetch},
    {&CommNet::requestItemList, ItemGroup::Chance, note::kCompleteChanceDataFetch, note::kErrorChanceDataFetch},
};

const char* backgroundOf(ReadyMode mode)
{
    if (mode == ReadyMode::Single)
        return "grn_back.png";
    return mode == ReadyMode::TwoPlayer ? "grm_back_live.png" : "grn_boss_back.png";
}

// A stored index may no longer fit the list. With five friends, 0 to 4 pass, except the player's
// own row.
bool isOpponent(int friendIndex)
{
    const auto& data = CommData::sharedObject();
    return friendIndex >= 0 && friendIndex < data.getFriendCount() && friendIndex != data.getPlayerIndex();
}

} // namespace

void MainScene::btnGameReadyCallback()
{
    if (isBusy())
        return;
    playOpenSound();
    initGameReady();
}

void MainScene::btnMultiGameReadyCallback()
{
    if (isBusy())
        return;
    playOpenSound();
    if (CommData::sharedObject().checkUserDice())
        initMultiGameReady();
    else
        showShortage(*this, Currency::Dice);
}

void MainScene::initBossGameReadyCallBack()
{
    if (!isBusy())
        initBossGameReady();
}

void MainScene::actionRevenge(int serverIdx)
{
    const auto& data = CommData::sharedObject();
    removeChild(LobbyTag::DefenseRecord);
    // Cleared first, so that an unknown id opens the popup without a friend picked earlier. The
    // choice then waits until initGameReadyCreate reads it.
    m_selectedFriend.reset();
    if (data.findFriend(serverIdx))
        m_selectedFriend = data.getFriendIndexAtServerUid(serverIdx);
    btnGameReadyCallback();
}

void MainScene::prepareGameReady(ReadyMode mode)
{
    if (m_ready.phase != ReadyPhase::Closed)
        return;
    // The phase turns Closed before the old popup has finished sliding out, so one may still be
    // here under the same tag.
    removeChild(LobbyTag::GameReady);
    m_ready = {.mode = mode, .phase = ReadyPhase::Loading};
    fetchGameReadyData(0);
}

void MainScene::fetchGameReadyData(std::size_t step)
{
    // The callbacks outlive this call. They may refer to the entry because kFetches lasts as long
    // as the program.
    const Fetch& fetch = kFetches[step];
    // With four entries, step 3 is the last: its reply builds the popup, while steps 0 to 2 start
    // the next fetch.
    const bool last = step + 1 == std::size(kFetches);
    request(*this, {.send = [&fetch](CommNet& net) { (net.*fetch.send)(fetch.group); },
                    .commands = {Command::PriceList, Command::ItemList},
                    .reply = fetch.reply,
                    .onReply = [this, step, last] { last ? initGameReadyCreate() : fetchGameReadyData(step + 1); },
                    .error = fetch.error,
                    .indicator = last ? Indicator::Shown : Indicator::Kept,
                    .onFailure = [this] { m_ready.phase = ReadyPhase::Closed; }});
}

void MainScene::initGameReadyCreate()
{
    auto& data = CommData::sharedObject();
    m_voiceSet = VoiceSet::None;
    CommSnd::sharedObject().effectPlay("se_setting_01");
    runAfter(0.8f, [this] {
        CommSnd::sharedObject().voicePlay("vo_setting_01_a");
        m_voiceSet = VoiceSet::GameReady;
    });

    // Starts 400 above its place, at y = -76 + 400 = 324, and bounces down to -76 within a second.
    const auto popup = addAt(make<Layer>(), kPopupPlace + kDropHeight, LobbyZ::Modal, LobbyTag::GameReady);
    // A list that the lobby builds behind the popup would otherwise take touches.
    popup->swallowTouches();
    popup->addAt(picture(backgroundOf(m_ready.mode)), kCanvasCentre, Z::Background);
    popup->run(sequence(bounceOut(moveTo(1, kPopupPlace)), call([mode = m_ready.mode] {
                            if (mode == ReadyMode::Single)
                                logDebug("waiting for an opponent to be picked");
                        })));
    m_ready.popup = popup;
    m_ready.phase = ReadyPhase::Open;
    // Only what lies behind: a tutorial or a box may have come up while the lists were on their way.
    applyLocks();

    data.setPlayerPomo(data.getUserPomoString());
    // The popup works on a copy of the saved blanket. checkBeforeGameStart writes the choice back,
    // so leaving without a start drops it.
    data.setPlayerBlanket(data.getUserBlanket());
    data.refreshPetBonus();
    showOutfit();
    addItemShelves();
    pqBlanketTable();
    addLeaveAndStartButtons();

    switch (m_ready.mode) {
    case ReadyMode::Single:
        pqFriendTable();
        if (m_selectedFriend && isOpponent(*m_selectedFriend))
            PQchoiceEnemy(*m_selectedFriend);
        break;
    case ReadyMode::TwoPlayer: setMultiPlay(); break;
    case ReadyMode::Boss: addBossBoard(); break;
    }

    // An absent setting counts as true, so the tutorial comes up the first time and is then
    // switched off.
    if (settings().getBool(setting::kTutorial, true)) {
        initTutorial(Tutorial::GameReady);
        saveSetting(setting::kTutorial, false);
    }
}

void MainScene::addLeaveAndStartButtons()
{
    Layer& popup = *m_ready.popup;
    const auto leave = [this] { onClickBackKey(); };
    if (m_ready.mode == ReadyMode::TwoPlayer) {
        addButton(
            popup, path("grm_buttonBack.png"), kStartPlace + Vec2{-160, 0}, [this] { multiRemoveGameReady(); },
            Z::Controls);
        addButton(
            popup, path("grm_buttonGoDis.png"), kStartPlace + Vec2{100, 0}, [this] { MultiBtnGameReadyCallBack(); },
            Z::Controls, Tag::Go);
        return;
    }

    // A boss match needs no opponent to be picked, so its button has the ready picture at once. A
    // single match may still lack one, and btnStartGameCallback answers an early press with hints.
    const bool boss = m_ready.mode == ReadyMode::Boss;
    addButton(popup, picturePath("main/", "popup_btn_close.png"), fromCentre(282, 474), leave, Z::Controls);
    addButton(
        popup, path(boss ? "grn_buttonGo.png" : "grn_buttonGoDis.png"), kStartPlace,
        [this, boss] { boss ? BossBtnStartGameCallback() : btnStartGameCallback(); }, Z::Content, Tag::Start);
}

void MainScene::applyGameReadyLocks()
{
    if (!m_ready.popup)
        return;
    if (m_ready.phase != ReadyPhase::Open)
        setButtonsEnabled(*m_ready.popup, false);
    else if (m_ready.mode == ReadyMode::TwoPlayer)
        applyMatchingLocks();
}

void MainScene::removeGameReady()
{
    // Ignored while the lists load or the match starts, when a reply that works on m_ready is
    // still due.
    if (m_ready.phase != ReadyPhase::Open)
        return;
    if (m_ready.mode == ReadyMode::TwoPlayer)
        multiRemoveGameReady2();
    else
        removeGameReady2();
}

void MainScene::gameReadyViewClear()
{
    m_ready.phase = ReadyPhase::Closed;
    m_voiceSet = VoiceSet::Lobby;
    playClickSound();
    if (!CommLoading::isShown())
        MenuStatusOn();
    stopActions();
    m_ready.popup->run(sequence(easeIn(moveBy(0.4f, {0, -900})), removeSelf()));
}

} // namespace pomo
