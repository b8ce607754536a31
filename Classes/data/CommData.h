#pragma once

#include "Prelude.h"
#include "data/Items.h"
#include "data/Keys.h"
#include "data/PetRules.h"

#include <algorithm>
#include <array>
#include <map>

namespace pomo {

enum class eLoginTYPE { Guest = 0, Google = 1, Facebook = 2 };

/// What the daily mission asks for.
enum class DailyGoal {
    None = -1,
    Score = 1,
    Win = 2,
    Invite = 3,
    DrawPets = 4,
    CollectDefense = 5,
    UpgradePomo = 6,
    MixPets = 7,
    SendGifts = 8,
    BuyBlanket = 9,
};

// The "missiontype" of a mission.
inline constexpr int kDailyMission = 1;
inline constexpr int kAttendanceMission = 2;

inline constexpr int kDiceRefillSeconds = 480;
inline constexpr int kFirstLevel = 1;
/// Levels start at 1; a lower one from the server or a peer would be drawn as it stands and turn stakes and bonuses
/// into losses, so every level is taken in through this.
inline constexpr int atLeastFirstLevel(int level)
{
    return std::max(level, kFirstLevel);
}
/// The local hour at which the next boss takes over.
inline constexpr int kBossChangeHour = 14;
inline constexpr char kStockUserId[] = "NPC";
inline constexpr int kStockServerIdx = 9999;

using Records = std::vector<Ref<Dictionary>>;

inline bool isStockCharacter(const Dictionary& entry)
{
    return entry.getText(key::kUserId) == kStockUserId;
}

/// Everything that the lobby and the match share. Records are dictionaries with the keys of Keys.h, handed out to be
/// changed in place. Unless an operation says otherwise, a miss gives 0, false, an empty text or null.
class CommData final : public Owner {
public:
    // Life and settings: store/CommData.cpp

    static CommData& sharedObject() { return Singleton<CommData>::get(); }
    static void resetObject() { Singleton<CommData>::reset(); }
    /// Puts the settings back to those of a signed-out player.
    void dataClear();
    /// Both end the leaving owner's observers and fade for a second.
    static void changeToLogoScene(const Owner& leaving);
    static void changeToGoogleScene(const Owner& leaving, bool signInAtOnce);

    void setLanguage(Language language) { m_language = language; }
    bool isKorean() const { return m_language == Language::Korean; }
    const char* getLangDir() const { return isKorean() ? "Kor/" : "Eng/"; }

    void setLoginTYPE(eLoginTYPE kind);
    eLoginTYPE getLoginTYPE() const { return m_loginType; }
    /// The kind that the settings remember from an earlier run.
    eLoginTYPE getStoredLoginTYPE() const;

    bool getOptionBGM() const;
    bool getOptionEffect() const;
    bool getOptionVoice() const;
    bool getOptionPush() const;
    void setOptionBGM(bool on);
    void setOptionEffect(bool on);
    void setOptionVoice(bool on);
    void setOptionPush(bool on);

    void loadNoticeNeverSee();
    /// Whether the notice may be shown.
    bool isNoticeSnow(int id) const;
    void setNoticeNeverSee(int id, bool neverSee) { m_showNotice[id] = !neverSee; }
    void saveNoticeNeverSee();
    void resetNoticeNeverSee();
    bool getNoticesShown() const { return m_noticesShown; }
    void setNoticesShown(bool shown) { m_noticesShown = shown; }

    std::time_t getAdTimeLast() const;
    void setAdTimeLast(std::time_t time);
    std::time_t getAdTimeDate() const;
    void setADTimeDate(std::time_t time);
    int getAdWatchedCount() const;
    void setADWatchedCount(int count);

    // Profile and balances: store/CommDataProfile.cpp

    /// Leaves the balances alone until they are synced.
    void serverFetchUserInfo(int idx, int exp, int expMax, int level, int ruby, int gold, int dice, int diceLeftTime,
                             std::string_view uid);
    Ref<Dictionary> serverGetUserInfoDictionary() const { return m_profile.record; }
    /// 1 while there is no profile.
    int serverGetUserInfoIntegerForKey(std::string_view key) const;
    int getUserIdx() const { return serverGetUserInfoIntegerForKey(key::kIdx); }
    /// Does not take the countdown over; `syncUserDiceTime` does.
    void serverFetchUserPointUpdate(int ruby, int gold, int dice, int diceLeftTime);
    void serverFetchUserGoldAndRuby(int ruby, int gold);
    void serverFetchUserDice(int dice);
    void serverFetchUserLevelInfoUpdate(int level, int exp, int expMax);

    int getUserLevel() const { return atLeastFirstLevel(serverGetUserInfoIntegerForKey(key::kLevel)); }
    int getPlayerLevel() const { return getUserLevel(); }
    int getUserCurrentLevelMaxExp() const { return serverGetUserInfoIntegerForKey(key::kExpMax); }
    /// The experience within the level, which it also saves as the local count.
    int getUserLeftExp();
    bool addUserExp(int exp);
    int getUserExp() const;
    /// A level-up that the lobby has not shown yet stays due.
    void setLevelPopupCheck(bool levelledUp);
    bool getLevelPopupCheckAndCleanup();

    int getUserGold() const { return m_profile.gold; }
    bool syncUserGold();
    bool useUserGold(int amount);
    bool addUserGold(int amount);
    int getUserRuby() const { return m_profile.ruby; }
    bool syncUserRuby();
    bool useUserRuby(int amount);
    bool addUserRuby(int amount);

    int getUserDice() const { return m_profile.dice; }
    int getUserDiceLeftTime() const { return m_profile.diceLeftTime; }
    bool checkUserDice() const { return m_profile.dice > 0; }
    void syncUserDice();
    void syncUserDiceTime();
    void reduceUserDiceLeftTime();
    /// Both restart the countdown.
    void addUserDice();
    bool useUserDice();
    /// Undoes `useUserDice` for a match that did not start.
    void restoreUserDice(int dice, int leftTime);

    /// 1 to 5: plain, glasses, crown, helmet, pirate hat.
    int getUserPomo() const;
    bool setUserPomo(int pomo);
    std::string getUserPomoString() const;
    int getUserPomoLevel() const;
    bool setUserPomoLevel(int level);
    /// Falls back to "orange", for good, when the chosen blanket is no longer owned.
    std::string getUserBlanket();
    bool setUserBlanket(std::string_view name);
    int getHighScore() const;
    /// Keeps only a better score.
    bool setHighScore(int score);

    void setTouturialGamePlayCompleted(bool played) { m_profile.tutorialPlayed = played; }
    bool getTouturialGamePlayChecked() const { return m_profile.tutorialPlayed; }

    // Friends: store/CommDataFriends.cpp

    void FBFetchUserInfo(std::string_view userId, std::string_view nickname, std::string_view profileImageUrl);
    Ref<Dictionary> GetFBUserInfoDictionary() const { return m_people.user; }
    std::string GetFBUserId() const;
    Ref<Dictionary> platformGetUserInfoDictionary() const { return GetFBUserInfoDictionary(); }
    std::string platformGetUserId() const { return GetFBUserId(); }
    void FBInitFriend() { m_people.platformFriends.clear(); }
    void FBAddFriend(std::string_view userId, std::string_view nickname, std::string_view profileImageUrl,
                     int messageBlocked, bool last, int appInstalled);
    const Records& GetFBFriendsArray() const { return m_people.platformFriends; }
    int platformGetNonPlayFrinedsCount() const { return 0; }
    Ref<Dictionary> platformGetNonPlayFriendsDicAtIndex(int /*index*/) const { return {}; }
    /// Returns how many of the platform friends' pictures it asked for; with none, nothing will be posted.
    int DownloadProfileIMG();

    void serverInitBuddyList() { m_people.buddies.clear(); }
    void serverAddBuddyList(int idx, std::string_view uid, int level, int giftTime, bool messageBlock);
    bool serverIsExistBuddyWithUID(std::string_view uid) const;
    Ref<Dictionary> serverGetBuddyListDicWithUID(std::string_view uid) const;

    /// Builds the friend list: the platform friends who play, the player, and stock characters up to five entries.
    void initFriendData();
    /// Puts the friend list in the order of this week's scores, best first, and finds the player in it again.
    void rankFriends();
    const Records& getFriends() const { return m_people.friends; }
    int getFriendCount() const { return static_cast<int>(m_people.friends.size()); }
    /// The last entry for an index past the end.
    Ref<Dictionary> getFriendDicAtIndex(int index) const;
    /// 0 for a stranger too; `findFriend` tells the two apart.
    int getFriendIndexAtServerUid(int serverIdx) const;
    Ref<Dictionary> findFriend(int serverIdx) const;

    void updateFrinedWeekBestScoreWithServerIdx(int serverIdx, int score);
    void updateFrinedHighScoreWithServerIdx(int serverIdx, int score);
    void updateFrinedWinWithServerIdx(int serverIdx, int count);
    void updateFrinedLoseWithServerIdx(int serverIdx, int count);
    void updateFrinedMedalGoldServerIdx(int serverIdx, int count);
    void updateFrinedMedalSilverServerIdx(int serverIdx, int count);
    void updateFrinedMedalBronzeServerIdx(int serverIdx, int count);
    void updateFrinedLevelWithServerIdx(int serverIdx, int level);
    void updateFrinedBlanketWithServerIdx(int serverIdx, int id);
    void updateFrinedPomoWithServerIdx(int serverIdx, int id);
    void updateFrinedSlotWithServerIdx(int serverIdx, int id, int slot);
    void clearFrinedSlotWithServerIdx(int serverIdx);
    void updateFrinedGifttimeWithServerIdx(int serverIdx, int seconds);

    void setPlayerIndex(int index) { m_people.playerIndex = index; }
    int getPlayerIndex() const { return m_people.playerIndex; }
    Ref<Dictionary> getPlayerDic() const { return getFriendDicAtIndex(getPlayerIndex()); }
    void setPlayerScore(int score);
    int getPlayerScore() const;

    // The next match: store/CommDataMatch.cpp

    void setGuestMode(bool on) { m_match.guest = on; }
    bool isGuestMode() const { return m_match.guest; }
    void setBossPomoModeEnabled(bool on) { m_match.boss = on; }
    bool isBossPomoMode() const { return m_match.boss; }
    void setMultiplayModeEnabled(bool on) { m_match.twoPlayer = on; }
    bool isMultiplayMode() const { return m_match.twoPlayer; }
    /// The networked opponent has gone, and the computer plays on in that record's name.
    void setMultiplayModeOutEnabled(bool on) { m_match.opponentLeft = on; }
    bool isMultiplayOutMode() const { return m_match.opponentLeft; }
    void resetGamePlayMode();

    void setPlayerPomo(std::string name) { m_match.pomo = std::move(name); }
    const std::string& getPlayerPomo() const { return m_match.pomo; }
    void setPlayerBlanket(std::string name) { m_match.blanket = std::move(name); }
    const std::string& getPlayerBlanket() const { return m_match.blanket; }
    void setPlayerAddSlot(std::string first, std::string second, std::string third);
    const std::array<std::string, kItemSlotCount>& getPlayerAddSlots() const { return m_match.slots; }
    const std::string& getPlayerAddSlot1() const { return m_match.slots[0]; }
    const std::string& getPlayerAddSlot2() const { return m_match.slots[1]; }
    const std::string& getPlayerAddSlot3() const { return m_match.slots[2]; }

    void setEnemyIndex(int index) { m_match.enemyIndex = index; }
    int getEnemyIndex() const { return m_match.enemyIndex; }
    void multiSetEnemy(int serverIdx, std::string_view name, int level, std::string_view pomoType, int pomoLevel,
                       std::string_view blanketType, std::string_view item1, std::string_view item2,
                       std::string_view item3);
    Ref<Dictionary> getMultiplayEnemeyDic() const { return m_match.networkedEnemy; }
    /// By the mode: the boss, the networked opponent or the friend at the enemy index.
    Ref<Dictionary> getEnemyDic() const;
    int getEnemyLevel() const;

    void initBossPomoData();
    void bossPomoSelectTodayIndex();
    int bossPomoGetIndex() const { return m_bossIndex; }
    Ref<Dictionary> bossPomoGetDic() const;
    std::string bossPomoGetName() const;
    std::string bossPomoGetBlanket() const;
    int bossPomoGetRewardRuby() const;
    int bossPomoGetRewardGold() const;
    /// "null" when the boss gives no pet.
    std::string bossPomoGetRewardPetFileName() const;
    bool getTodayBossPomoCompleted() const;
    void setBossPomoCompleted(bool completed);

    /// Hands the owned chance items to the coming match.
    void ingameChanceItemSet();
    int ingameChanceItemCount(int id) const;
    void ingameUseChanceItem(int id);
    /// Reports the spent chance items one by one, then posts `kCompletedChanceItemRemove` or `kErrorChanceItemRemove`.
    void ingameUseItemRemoveServer();

    // Owned items: store/CommDataItems.cpp. A group is Attack, Chance or Defense unless noted.
    // Mind the order of the two index halves: it differs between operations.

    void serverInitItemList(ItemGroup group);
    /// Only sets the amount of an item that is already there.
    void serverAddItemList(ItemGroup group, int lIdx, int hIdx, int pos, int id, int expireTime, int amount,
                           int enhance, std::string_view data);
    /// Any group but the pets, whose number stands for the blanket keys here.
    const Records& getOwnedItems(ItemGroup group) const;
    bool checkExistServerItemDicAtServerIndex(ItemGroup group, int hIdx, int lIdx) const;
    void serverItemAmountChange(ItemGroup group, int lIdx, int hIdx, int amount);
    bool reduceServerItemDicAtServerIndex(ItemGroup group, int hIdx, int lIdx);
    int serverGetItemCount(ItemGroup group, int id) const;
    bool checkExistServerItemDicAtItemID(ItemGroup group, int id) const;
    int serverGetPosItemCount(ItemGroup group, int pos) const;
    /// These two also take Pomo.
    Ref<Dictionary> getServerItemDicAtItemId(ItemGroup group, int id) const;
    Ref<Dictionary> getServerItemDicAtPos(ItemGroup group, int pos) const;
    /// Also takes Blanket and Pomo.
    bool updateServerPosAtServerIndex(ItemGroup group, int hIdx, int lIdx, int pos);
    /// Takes only Blanket and Defense.
    int getServerLeftTimeAtItemId(ItemGroup group, int id) const;

    static int getServerItemIdAtItemString(std::string_view name) { return slotItemId(name); }
    static std::string getServerItemStringAtItemID(int id) { return slotItemName(id); }
    static int getServerItemIdAtBlanketString(std::string_view name) { return blanketId(name); }
    static std::string getServerBlanketStringAtItemId(int id) { return blanketName(id); }
    static std::string getServerPomoStringAtItemId(int id) { return hatName(id); }
    /// In the order that the shops show.
    static std::vector<std::string> getAttackItemArray();
    static std::vector<std::string> getDefenseItemArray();
    static std::string getItemDesc(std::string_view name);

    void serverInitBlanketList();
    /// Takes blankets and their keys.
    void serverAddBlanketList(int lIdx, int hIdx, int pos, int id, int expireTime, int amount, int enhance,
                              std::string_view data);
    void serverBlanketItemSort();
    int getServerBlanketCount() const;
    int getServerBlanketItemIdAtIndex(int index) const;
    /// -1 when it is not owned.
    int getServerBlanketIndexAtItemID(int id) const;
    Ref<Dictionary> getServerBlanketDicAtItemId(int id) const;
    Ref<Dictionary> getServerBlanketDicAtPos(int pos) const;
    bool checkExistBlanket(int id) const;
    /// By the blanket's number.
    bool checkExistBlanketKey(int id) const;
    bool updateBlanketItemMergeDataAtServerIndex(int hIdx, int lIdx, int expireTime, int amount);

    void serverInitPomoList();
    void serverAddPomoList(int lIdx, int hIdx, int pos, int id, int expireTime, int amount, int enhance,
                           std::string_view data);
    Ref<Dictionary> getServerPomoCode(int index) const;
    void initPomoData();
    Ref<Dictionary> getPomoListDicAtIndex(int index) const;
    int getPomoCount() const { return static_cast<int>(m_items.pomos.size()); }
    bool isPomoId(int id) const;
    void setPomoServerData(int result) { m_items.enchantResult = result; }
    int getPomoEnchantResultData() const { return m_items.enchantResult; }

    // Prices: store/CommDataPrices.cpp

    void serverInitPriceList(ItemGroup group) { m_prices.erase(group); }
    void serverAddPriceList(ItemGroup group, int posIdx, int id, int itemAmount, int price, int priceType,
                            int discount);
    int serverGetPriceWithItemId(ItemGroup group, int id) const;
    int serverGetDiscountWithItemId(ItemGroup group, int id) const;
    /// A `Currency`, or 0 for an item that has no price.
    int serverGetPriceTypeWithItemId(ItemGroup group, int id) const;
    int serverGetPostIdxWithItemId(ItemGroup group, int id) const;

    void addProductId(int posIdx, std::string_view code, int discount, int point, int pointType, int price,
                      int priceType);
    std::string getProductId(int index) const;
    static int getProductRubyValue(int index);
    static int getProductBonusValue(int index);
    std::string getProductCashValue(int index) const;

    // Mail, ranking, invitations and tips: store/CommDataSocial.cpp

    void serverInitPostList() { m_mail.posts.clear(); }
    /// Keeps the posts for which `keep(lIdx, hIdx)` holds.
    void serverKeepPosts(const std::function<bool(int, int)>& keep);
    void serverAddPostList(int lIdx, int hIdx, int type, std::string_view contents, int senderIdx, int expireTime,
                           int id, int itemAmount, int pointType, int point, int rankPoint);
    int getPostCount() const { return static_cast<int>(m_mail.posts.size()); }
    Ref<Dictionary> getPostDicAtIndex(int index) const;
    void setPostMainDisplayCount(int count) { m_mail.badge = count; }
    void addPostMainDisplayCount() { ++m_mail.badge; }
    int getPostMainDisplayCount() const { return m_mail.badge; }
    void setReceiveAll(bool on) { m_mail.receiveAll = on; }
    bool isReceiveAll() const { return m_mail.receiveAll; }
    /// The follow-up requests of a receive that are not answered yet; never below 0.
    void setMergeCount(int count) { m_mail.merges = count > 0 ? count : 0; }
    void addMergeCount(int change) { setMergeCount(m_mail.merges + change); }
    int getMergeCount() const { return m_mail.merges; }

    void serverInitScoreBatchList() { m_ranking.rows.clear(); }
    void serverAddScoreBatch(int rankPoint, int userIdx, int rank);
    int serverGetBatchScoreWithUId(int userIdx) const;
    int serverGetBatchRankWithUId(int userIdx) const;
    int serverGetBatchRankPositionWithUId(int userIdx) const;
    int serverGetBatchRankCount() const { return static_cast<int>(m_ranking.rows.size()); }
    void serverAddRankingIdx(int index);
    int getRankingIdx() const;
    /// Each asks the server, orders the friend list by the answer and posts `kMainReloadRankCompleted`; the one for
    /// last week posts `kMainReloadRankLastWeekCompleted`.
    void ranklistRefresh();
    void ranklistLastWeekRefresh();
    void rankingUserList_Req();
    int getPlayerRank() const { return m_ranking.playerRank; }
    /// The player's place in the friend list when the lobby last looked; -1 before that.
    int getRememberedRankIndex() const { return m_ranking.rememberedIndex; }
    void setRememberedRankIndex(int index) { m_ranking.rememberedIndex = index; }

    void addInviteFriend(std::string_view userId);
    std::vector<std::string> getInviteFriendsArray() const;
    bool checkInviteFriend(std::string_view userId) const;
    static std::vector<std::string> componentsSeparatedByCharactersInSet(std::string_view whole,
                                                                         std::string_view separators);
    static std::string getTips();

    // Missions and quests: store/CommDataMissions.cpp

    void serverInitMissionList() { m_missions.list.clear(); }
    /// Only the first daily mission added becomes the current one.
    void serverAddMissionList(int type, int missionId, int progress, int complete, int done, int leftTime);
    void initDailyMission(int missionId) { m_missions.dailyId = missionId; }
    int getMissionCount() const { return static_cast<int>(m_missions.list.size()); }
    Ref<Dictionary> getMissionDicAtIndex(int index) const;
    Ref<Dictionary> getServerMissionDicAtType(int type) const;
    int getMissionLeftWithType(int type) const;
    DailyGoal getDailyMissionCurrentType() const;
    /// The target by the game's own table, -1 for an unknown mission; `getDailyMissionCurrentCount` is the server's.
    int getDailyMissionCurrentStaticCount() const;
    int getDailyMissionCurrentCount() const;
    int getDailyMissionCurrentProgress() const;
    bool getDailyMissionCompletedProgress() const;
    std::string getDailyMissionCurrentString() const;
    void setCheckChangeDailyMission(bool changed) { m_missions.dailyChanged = changed; }
    bool getCheckChangeDailyMission() const { return m_missions.dailyChanged; }

    void serverInitQuestList() { m_missions.quests.clear(); }
    void serverAddQuestList(int questId, int progress, int complete, int state);
    Ref<Dictionary> getServerQuestDicAtQuestId(int questId) const;
    int getServerQuestProgressAtQuestId(int questId) const;
    int getServerQuestStateAtQuestId(int questId) const;

    // Pets: store/CommDataPets.cpp

    void serverInitPetList() { m_pets.items.clear(); }
    void serverAddPetList(int lIdx, int hIdx, int pos, int id, int expireTime, int amount, int enhance,
                          std::string_view data);
    Ref<Dictionary> getServerPetCode(int index) const;

    /// Rebuilds the pets from the pet items. Adding, removing and syncing a pet keep those items in step.
    void initPetData();
    void addPetDictionary(int code, int slot, int mixPoint, int lIdx, int hIdx);
    void removePetDictionary(int index);
    const Records& getPets() const { return m_pets.owned; }
    int getPetCount() const { return static_cast<int>(m_pets.owned.size()); }
    Ref<Dictionary> getPetDicAtIndex(int index) const;
    bool IsHave(int code) const;
    int getPetCellIndex(int slot) const;
    void StaticPetData();
    Ref<Dictionary> getStaticData(int code) const;
    void initListdata();
    Ref<Dictionary> getPetListDicAtIndex(int index) const;

    /// To be called after every change to a pet's record, also to its kind.
    void PetServerSyncData(int lIdx, int hIdx, int slot, int mixPoint);
    void setPetStateToDefault(int slot);
    void initStrPetSlotIdx() { m_pets.slotText.clear(); }
    void setPetSlotToStirng(int slot);
    const std::string& getStrPetSlotIdx() const { return m_pets.slotText; }

    float setPetEffect() const { return petSetEffect(m_pets.slotText); }
    void SetPetAddBonus();
    /// Rebuilds the pet-slot text, then the bonus.
    void refreshPetBonus();
    /// In percent: the whole, the placed pets' part and the set effect's.
    float GetPetBonus() const { return m_pets.placedBonus + m_pets.setBonus; }
    float viewGetBonus() const { return m_pets.placedBonus; }
    float viewGetContextBonus() const { return m_pets.setBonus; }

    void SetOutputData(int targetGrade, int materialGrade) { m_pets.mix = mixTerms(targetGrade, materialGrade); }
    int GetConsumeGold() const { return m_pets.mix.gold; }
    int GetSuccessRate() const { return m_pets.mix.successPercent; }
    int GetMixPoint() const { return m_pets.mix.mixPoints; }
    void SetTargetPetMixPoint(int index);
    void setServerPetIndex(int code, int lIdx, int hIdx) { m_pets.reported = {code, lIdx, hIdx}; }
    int getServerPetIndex() const { return m_pets.reported.code; }
    int getServerPetLowIndex() const { return m_pets.reported.lIdx; }
    int getServerPetHighIndex() const { return m_pets.reported.hIdx; }
    void setPetResultData(int result) { m_pets.mixResult = result; }
    int getPetResultData() const { return m_pets.mixResult; }

private:
    struct Profile {
        Ref<Dictionary> record;
        int gold = 0;
        int ruby = 0;
        int dice = 0;
        int diceLeftTime = 0;
        bool tutorialPlayed = false;
    };

    struct People {
        Ref<Dictionary> user;
        Records platformFriends;
        Records buddies;
        Records friends;
        int playerIndex = 0;
    };

    struct MatchSetup {
        bool guest = false;
        bool boss = false;
        bool twoPlayer = false;
        bool opponentLeft = false;
        std::string pomo;
        std::string blanket;
        std::array<std::string, kItemSlotCount> slots;
        int enemyIndex = 0;
        Ref<Dictionary> networkedEnemy;
    };

    struct ChanceItems {
        std::map<int, int> atHand;
        std::vector<int> spent;
        int reported = 0;
        Owner awaitingReply;
    };

    struct Inventory {
        std::map<ItemGroup, Records> owned;
        Records pomos;
        int enchantResult = 0;
    };

    struct Mail {
        Records posts;
        int badge = 0;
        bool receiveAll = false;
        int merges = 0;
    };

    struct Ranking {
        Records rows;
        int playerRank = 0;
        int rememberedIndex = -1;
    };

    struct Missions {
        Records list;
        Records quests;
        int dailyId = 0;
        bool dailyChanged = false;
    };

    struct ReportedPet {
        int code = 0;
        int lIdx = 0;
        int hIdx = 0;
    };

    struct Pets {
        Records items;
        Records owned;
        Records kinds;
        Records encyclopedia;
        std::string slotText;
        float placedBonus = 0;
        float setBonus = 0;
        MixTerms mix;
        ReportedPet reported;
        int mixResult = 0;
    };

    void updateFriend(int serverIdx, std::string_view key, Value value);
    void useSlotItem(int index);
    void completedItemUse();
    void errorItemUse();
    const Records& stackedItems(ItemGroup group) const;
    int priceField(ItemGroup group, int id, std::string_view key) const;
    void awaitRanking(const char* announcement);
    void storePetItem(int code, int slot, int mixPoint, int lIdx, int hIdx);
    void syncPet(const Dictionary& pet);
    void postLater(const char* name);

    Language m_language = Language::Korean;
    eLoginTYPE m_loginType = eLoginTYPE::Guest;
    std::map<int, bool> m_showNotice;
    bool m_noticesShown = false;
    Profile m_profile;
    People m_people;
    MatchSetup m_match;
    Records m_bosses;
    int m_bossIndex = 0;
    ChanceItems m_chance;
    Inventory m_items;
    std::map<ItemGroup, Records> m_prices;
    Records m_products;
    Mail m_mail;
    Ranking m_ranking;
    Missions m_missions;
    Pets m_pets;
};

} // namespace pomo
