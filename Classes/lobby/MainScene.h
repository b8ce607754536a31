#pragma once

#include "data/Screens.h"
#include "data/ui/BackKey.h"
#include "lobby/LobbyLayout.h"
#include "lobby/ready/GameReadyState.h"
#include "lobby/stNoticeData.h"

#include <optional>

namespace engine {
struct HttpResponse;
}

namespace pomo {

class CommNet;
class LobbyRequest;
class QuestRunner;
struct Exchange;
enum class eLoginTYPE;
enum class Tutorial;

/// The lobby: a header, the main buttons, one panel at a time, and the popups as its children.
/// Those reach it through `runningLobby<MainScene>()`.
class MainScene final : public LobbyScreen, public CKeyboardEvent {
public:
    // The frame: MainScene.cpp

    MainScene();
    static Ref<MainScene> create() { return make<MainScene>(); }
    static Ref<Scene> scene() { return make<Scene>(create(), ScreenTag::Lobby); }
    static Ref<Scene> sceneWithResult() { return scene(); }

    /// Buttons do nothing before the lobby is drawn, during a flip and once it is logging out.
    bool isBusy() const { return !m_drawn || m_flipping || m_loggingOut; }
    /// Whether the popups that greet the player (attendance, the week's ranking, a rank change, a level) have gone.
    bool celebrationsAreOver() const;
    void MenuStatusOff() { MenuStatus(false, *this); }
    void MenuStatusOn() { MenuStatus(true, *this); }
    void applyLocks() override;
    void onClickBackKey() override;
    void onQuitBoxClosed() override { m_quitPromptArmed = true; }

    // The header and the main buttons: MainSceneHeader.cpp

    void updateGoldAndRuby();

    // Opening the popups: MainSceneOpeners.cpp

    void btnRubyBuyCallback() override;
    void btnGoldBuyCallback() override;
    void btnShopCallback();

    // Panels: MainScenePanels.cpp

    Panel currentPanel() const { return m_panel; }
    /// Null unless that panel is up.
    Layer* panel(Panel which) const;

    // Dice: MainSceneDice.cpp

    void btnDiceBuyCallback() override;

    // The start-up popups: MainSceneQueue.cpp, MainSceneNotices.cpp

    void popupNext();
    /// Shows the first notice due after that position in the list, or goes on to the queue.
    void showPomoNotice(int after);

    // The ranking: MainSceneRanking.cpp

    /// By whichever request the kind of sign-in needs.
    void reloadRank();
    /// Brings this week's ranking back, and moves the queue on.
    void onWeeklyResultClosed();
    void lastweekRankReloadPostCount() override { announceMail(); }
    /// One more post is waiting: the badge counts it.
    void announceMail();

    // Profiles, missions and the account: MainSceneProfile.cpp, MainSceneMissions.cpp, MainSceneAccount.cpp

    void reloadProfile();
    void updateMissionProgress();
    void logoutOtherSync() override;

    // Preparing a match: ready/

    void initGameReady() { prepareGameReady(ReadyMode::Single); }
    void initMultiGameReady() { prepareGameReady(ReadyMode::TwoPlayer); }
    void initBossGameReady() { prepareGameReady(ReadyMode::Boss); }
    void actionRevenge(int serverIdx);
    void pqBlanketTableReload();
    void viewFriendInfo(int friendIndex);
    void multiLogoutOtherPlayer() override;
    const GameReady& gameReady() const { return m_ready; }

    // Mail and gifts: MainSceneMail.cpp, MainSceneGifts.cpp

    void reciveMessageBoxPost(int row);
    void sendGiftToBuddy(int serverIdx);
    void GiftBuddyAlreadyPopup(const std::string& message);
    void messageBlockFromWeeklyRank();

private:
    enum class VoiceSet { Lobby, GameReady, None };
    enum class LastWeek { Undecided, NewWeek, SameWeek };

    struct Options {
        bool effect = true;
        bool music = true;
        bool message = true;
        bool voice = false;
    };

    struct Attendance {
        int missionId = 0;
        bool completed = true;
    };

    struct Queue {
        /// Empty until the notices are through.
        std::optional<int> step;
        bool waitingForRanking = false;
    };

    struct Ranking {
        Weak<LobbyRequest> reload;
        /// Asked for again while the last answer was on its way.
        bool stale = false;
        /// The reload on its way learns the week only, and a Google player's list is to follow it.
        bool listToFollow = false;
        /// The store holds last week's ranking, or is about to.
        bool showingLastWeek = false;
        /// A reload has ended, well or badly.
        bool known = false;
        LastWeek lastWeek = LastWeek::Undecided;
        bool newWeek = false;
        bool refillDone = false;
    };

    // MainScene.cpp
    void onEnter() override;
    void onExit() override { endCallbacks(); }
    void dataLoad();
    void checkPointInfo();
    void AllUserInfoMethod(int friendIndex);
    void AllUserInfoCompleted(int friendIndex) { AllUserInfoMethod(friendIndex + 1); }
    void reqmissionList();
    /// A step of the start chain: it is sent again until it is answered.
    void requestUntilAnswered(Exchange exchange);
    void makeLoadingAnimation();
    void drawinfo();
    void backVoiceScheduler();
    void endGameMethod();
    void onClickEnd();
    void onClickCancel();
    /// The popup, drawn by the lobby itself, behind which everything is disabled.
    Node* modalPopup() const;

    // MainSceneHeader.cpp
    void initBackground();
    void initDeco();
    void initButtons();
    void initHeader();
    void initLevel();
    void initFish();
    void initGold();
    /// A button of the lobby's own menu, which does nothing while the lobby is busy.
    Ref<Button> addMainButton(std::string_view picture, Vec2 position, std::function<void()> handler);
    void startButtonEnable() { enableStartButtons(true); }
    void startButtonDisable() { enableStartButtons(false); }
    void enableStartButtons(bool enabled);

    // MainSceneOpeners.cpp
    void btnUpgradeCallback();
    void btnCheersCallback();
    void btnHistoryCallback();
    void btnDailyEventCallback();
    void btnCouponCallback();
    void btnOpenADCallback();
    void btnSetDefChangeCallback();
    void initAttenDance(int missionId);

    // MainScenePanels.cpp
    void initPopupGuideLayer();
    /// A layer in the container with the picture as its background, and on every panel but home the close button.
    Layer& addPanel(Panel which, const std::string& background);
    /// What a panel button does.
    void openPanel(Panel which);
    void btnClosePopupCallback() { openPanel(Panel::Home); }
    void btnOptionCallback() { openPanel(Panel::Options); }
    void btnMessageboxCallback() { openPanel(Panel::Mail); }
    void changeAnimationWithNowPoupTag(Panel from, Panel to);
    void removeLayer(Panel which);
    void createLayer(Panel which);

    // MainSceneHome.cpp
    void initWeeklyLayer();
    void weeklyTable();
    /// Null unless the home panel is up.
    TableView* rankingTable() const;
    void weeklyRowTouched(int row);
    void changePostCountLabel();

    // MainSceneDice.cpp
    void initDiceScheduler();
    void stopDiceSchedules();
    void stopDiceCountdown();
    /// Builds the home panel's dice row afresh.
    void initDice();
    void diceTick();
    void diceTimeCheck();
    void initDiceShop();
    void btnBuyDice();
    void diceBuyStart();
    void pointBuyCompleted();

    // MainSceneQueue.cpp
    void popupManage();
    /// Whether the step shows something, and moves the queue on by itself.
    bool runQueueStep(int step);
    /// Whether the queue has compared the ranking's week with the last one handled.
    bool weekHasBeenChecked() const;

    // MainSceneNotices.cpp
    void pomoNotice();
    void sendGetNoticeList();
    void HttpRequestComplete(const HttpResponse& response);

    // MainSceneRanking.cpp
    void reloadRankNotification();
    void mainReloadRankCompleted();
    void rankingReloadEnded();
    void showRanking();
    void checkRankingWeek();
    void noticeTurnedWeek();
    void lastWeekScheduleChecker();
    void mainReloadRankLastWeekCompleted(int currentWeek);
    void initLastWeeklyRank();
    void checkScoreRecover();
    void checkScoreRecoverNewWeek();
    void progressScoreRecover(Text message);
    void rankingPointUpdateCompleted(const std::string& message);
    void rankingPointUpdateCompletedNextAction() { reloadRankNotification(); }

    // MainSceneProfile.cpp
    void initProfileWithType(Panel which);
    void initBossProfile(Layer& profile);
    void loadProfileWithType(Panel which, Layer& profile);

    // MainSceneOptions.cpp
    void initOption();
    void optionRenewalButton();
    void setEffectSwitch(bool on);
    void setMusicSwitch(bool on);
    void setVoiceSwitch(bool on);
    void btnSoundOnCallback() { setEffectSwitch(true); }
    void btnSoundOffCallback() { setEffectSwitch(false); }
    void btnBGMOnCallback() { setMusicSwitch(true); }
    void btnBGMOffCallback() { setMusicSwitch(false); }
    void btnVoiceOnCallback() { setVoiceSwitch(true); }
    void btnVoiceOffCallback() { setVoiceSwitch(false); }
    void btnVideoIntro();
    void btnVideoClip1();
    void btnVideoClip2();
    void btnVideoClip3();
    void openVideo(std::string_view url);
    void addAccountButtons(Layer& options);
    void btnOpenArchievementCallback();

    // MainSceneAccount.cpp
    void btnLogout(eLoginTYPE kind);
    void onLogoutComplete_Google();
    /// The store is about to be reset under the lobby, which must then be still.
    void beginLeaving();
    void btnDropOut();
    void dropOutProcess();
    void executeDropOutGameServer();
    void dropOutGameServerSuccess();
    void dropOutGameServerFailedProcess();

    // MainSceneMissions.cpp
    void missionListComplete();
    /// The day had not turned on the server yet.
    void delayMissionList() { missionUpdateFetchComplete(); }
    void missionUpdateFetchComplete();
    void reqMissionUpdate(int category, int progress);
    void addMissionBar(Layer& home);
    /// After a gift. Either way the indicator goes.
    void checkDailyMission();

    // MainSceneCelebrations.cpp
    void initLevelup();
    void removeLevelup();
    void initRankchange();
    void removeRankchange();
    void openCelebration(const Ref<Layer>& popup, LobbyTag tag);
    void closeCelebration();

    // ready/MainSceneReady.cpp
    void btnGameReadyCallback();
    void btnMultiGameReadyCallback();
    void initBossGameReadyCallBack();
    void prepareGameReady(ReadyMode mode);
    void fetchGameReadyData(std::size_t step);
    void initGameReadyCreate();
    void addLeaveAndStartButtons();
    void applyGameReadyLocks();
    /// The back key while the game-ready popup exists, and every button that does the same.
    void removeGameReady();
    void removeGameReady2() { gameReadyViewClear(); }
    void gameReadyViewClear();

    // ready/MainSceneOpponents.cpp
    void pqFriendTable();
    void PQchoiceEnemy(int friendIndex);
    void followFriendOrder();
    void addBossBoard();
    void viewBossInfo();
    void MultiBtnInfoViewCallBack();

    // ready/MainSceneOutfit.cpp
    void showOutfit();
    void pqBlanketTable();
    void PQchoiceBlaneket(int row);
    void blanketTypeSlotCheck();
    void rebuildSlots();
    void itemEuipButton();
    void RemoveItemFromSlot(int slot);
    void recoverItemCount(std::string_view name);

    // ready/MainSceneItemShop.cpp
    void addItemShelves();
    void PQchoiceItem(int index);
    void PQchoiceSpecialItem(int index);
    void PQSPitemDrawNoSelect();
    void itemBuyButton();
    void chanceItemBuyButton();
    void ingameItemBuyProcess(int id) { itemBuyProcess(ItemGroup::Attack, id); }
    void chanceItemBuyProcess(int id) { itemBuyProcess(ItemGroup::Chance, id); }
    void itemBuyProcess(ItemGroup group, int id);
    void changeItemCount(int id, int change);

    // ready/MainSceneStart.cpp
    void btnStartGameCallback();
    void BossBtnStartGameCallback();
    void checkBeforeGameStart();
    void StartGame(int targetIdx);
    void StartInGameLoadingScene();
    void StartInGameFailed();
    void useSlotItem(std::size_t index);
    void callLoadingScene();

    // ready/MainSceneMatching.cpp
    void setMultiPlay();
    void chooseMatchType(bool withFriends);
    void btnMultiplayTypeFriends() { chooseMatchType(true); }
    void btnMultiplayTypeRandom() { chooseMatchType(false); }
    void requestMultiplayMatchType();
    void multiplayTimeCheck();
    void multiplayRetryMatch() { requestMultiplayMatchType(); }
    void multiplayCloseByTime() { removeGameReady(); }
    void stopSearching();
    void multiplayMatchingSuccess();
    void multiplayMatchingFailed(Text message);
    void multiplayDoneConnect();
    void multiplayFailConnect();
    void multiplayResponseEnemyBasicInfo();
    void multiplayResponseEnemyReadyInfo();
    void MultiBtnGameReadyCallBack();
    void sendReadyInfo();
    void multiplayGameStart();
    /// Ends in a new search after `Matching::Rematching`, and closes the popup after `Matching::Cancelling`.
    void cancelMatching(Matching purpose);
    /// The popup's back button.
    void multiRemoveGameReady() { onClickBackKey(); }
    void multiRemoveGameReady2() { cancelMatching(Matching::Cancelling); }
    void multiplayMatchingCancel();
    /// After the opponent left.
    void multiReqeustRematching() { setMultiPlay(); }

    // ready/MainSceneMatchingView.cpp
    /// Draws the search or the opponent, the ready marks and the go button afresh from the matching's state.
    void showMatching();
    void addSearchBoard();
    void multiplayDrawEnemy();
    void multiplayDrawReady();
    void applyMatchingLocks();

    // MainSceneMail.cpp
    void initMessageBox();
    void getMessageData();
    void completedPostList();
    void messageTable();
    void reciveMessageBoxAll();
    void receivePosts(std::function<void(CommNet&)> send);
    void completedDeletePost(bool received);
    void completedPostListWithDelete();
    void countPosts();
    void applyMailLocks();

    // MainSceneQuests.cpp
    QuestRunner& quests();
    void initTutorial(Tutorial kind);
    // Each quest's chain, step by step; the runner lets one chain run at a time.
    void tutorialCheck();
    void tutorialRequestQuestList();
    void tutorialQuestListComplete();
    void toturialReqeustComplatedQuestList();
    void toturialCompletedCheckQuestList();
    void tutorialQuestAccepted();
    void tutorialAcceptQuest(int questId);
    void tutorialCompleteAcceptQuest();
    void tutorialQuestRequest();
    void tutorialQuestUpdateComplete();
    void tutorialRequestQuestGift();
    void tutorialCompleteGetQuestGift();
    void bossPomoRequestQuestList();
    void bossPomoQuestListComplete();
    void bossReqeustCheckQuestList();
    void bossCompletedCheckQuestList();
    void bossQuestAccepted();
    void bossAcceptQuest(int questId);
    void bossCompleteAcceptQuest();
    void bossQuestRequest();
    void bossPomoQuestUpdateComplete();
    void bossRequestQuestGift();
    void bossCompleteGetQuestGift();
    void markBossBeaten();
    /// The level-up popup's two quest requests.
    void levelupQuestInit();
    void completeLevelUpQuestInit();
    void levelupAccept();
    void completeLevelUpAcceptQuest();
    void completeLevelUpUpdateQuest();
    void completeLevelUpGetGift();

    // MainSceneGifts.cpp
    void gifttoBuddyOkay(int serverIdx);
    void GiftBuddyCompleted(int serverIdx);
    void btnMsgOnCallback() { switchMessages(true); }
    void btnMsgOffCallback() { switchMessages(false); }
    void switchMessages(bool on);
    void MessageBlockCompletedWeekly(bool receive);
    void MessageBlockErrorWeekly();
    void reloadRankingRowOf(int friendIndex);

    bool m_drawn = false;
    bool m_flipping = false;
    bool m_loggingOut = false;
    bool m_quitPromptArmed = true;
    Panel m_panel = Panel::Home;
    VoiceSet m_voiceSet = VoiceSet::Lobby;
    /// In the friend list: the profile shown, or the opponent to preselect.
    std::optional<int> m_selectedFriend;
    Ref<Menu> m_menu;
    Ref<Button> m_singleStart;
    Ref<Button> m_twoPlayerStart;
    /// The level-up or rank-change popup, until it begins to close.
    Weak<Layer> m_celebration;
    Options m_options;
    Attendance m_attendance;
    Queue m_queue;
    Ranking m_ranking;
    std::vector<stNoticeData> m_notices;
    GameReady m_ready;
    /// The receive-all button is spent, or has nothing to take, until the mail panel is opened again.
    bool m_receiveAllLocked = false;
    Weak<LobbyRequest> m_messageSwitch;
    Ref<QuestRunner> m_quests;
};

} // namespace pomo
