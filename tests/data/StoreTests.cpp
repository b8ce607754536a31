/*
 * Checks the store that holds the player's data: saved choices, balances, friends, opponents,
 * owned items, prices, missions and pets. The tests feed it as the server or the social network
 * would, call the matching init method where a list has to be built from that data, and read the
 * result back. Values fed after an init call show up in the built lists only through an update
 * method or another init. Where saving matters, a test restarts the store or reads the settings
 * directly, which tells saved values from those held in memory.
 */
#include "tests/data/DataTest.h"

#include "data/CommSnd.h"
#include "data/Settings.h"

namespace pomo::test {
namespace {

using Store = DataTest;

// A friend is put together from three sources: the friend entry and the buddy entry share the id,
// and the score finds its buddy by idx. The 600 is the number of seconds until the next gift,
// which a test below reads back as a time.
void addBuddy(const std::string& id, int idx, int score)
{
    store().FBAddFriend(id, id, "", 0, false, 1);
    store().serverAddBuddyList(idx, id, 2, 600, false);
    store().serverAddScoreBatch(score, idx, 0);
}

// The tests tell blankets apart by item id alone, so the other values are fixed, except the first
// number, which repeats the id.
void addBlanket(int id)
{
    store().serverAddBlanketList(id, 0, 0, id, 0, 1, 0, "");
}

TEST_F(Store, ChoicesSurviveARestart)
{
    store().setOptionBGM(false);
    store().setUserPomo(3);
    store().setUserPomoLevel(10);
    store().setUserBlanket("bomb");
    store().setHighScore(900);
    // This time does not fit a signed 32-bit number, whose limit is 2,147,483,647, so it has to be
    // saved in a wider form.
    store().setAdTimeLast(4'000'000'000);
    store().setLoginTYPE(eLoginTYPE::Facebook);
    // Characters end at 5 and levels at 10, and equalling the high score is no new record. The
    // refused values come before the restart, so one saved by mistake would show up afterwards.
    EXPECT_FALSE(store().setUserPomo(6));
    EXPECT_FALSE(store().setUserPomoLevel(11));
    EXPECT_FALSE(store().setHighScore(900));
    restart();

    EXPECT_FALSE(store().getOptionBGM());
    EXPECT_TRUE(store().getOptionVoice());
    EXPECT_EQ(store().getUserPomoString(), "crown");
    EXPECT_EQ(store().getUserPomoLevel(), 10);
    EXPECT_EQ(store().getHighScore(), 900);
    EXPECT_EQ(store().getAdTimeLast(), 4'000'000'000);
    EXPECT_EQ(store().getStoredLoginTYPE(), eLoginTYPE::Facebook);
    // The chosen blanket holds only while the list of owned blankets backs it. With 4005 added it
    // reads "bomb"; after serverInitBlanketList it falls back to "orange", and the saved setting
    // is overwritten too.
    addBlanket(4005);
    EXPECT_EQ(store().getUserBlanket(), "bomb");

    // Each character keeps its own level: number 3 is at 10, number 2 still at 1.
    store().setUserPomo(2);
    EXPECT_EQ(store().getUserPomoLevel(), 1);
    store().serverInitBlanketList();
    EXPECT_EQ(store().getUserBlanket(), "orange");
    EXPECT_EQ(settings().getText("userBlanket"), "orange");
}

TEST_F(Store, LogoutResetsTheSettingsAndTheSoundOptions)
{
    signIn();
    store().setLoginTYPE(eLoginTYPE::Google);
    store().setAdTimeLast(5);
    store().setNoticeNeverSee(3, true);
    store().saveNoticeNeverSee();
    store().setOptionEffect(false);
    saveSetting("Archievement_3", 4);
    CommSnd::sharedObject().followOptions();
    // All five characters are raised, so a reset that reached only the chosen one would fail the
    // loop at the end.
    for (int pomo = 1; pomo <= 5; ++pomo) {
        store().setUserPomo(pomo);
        store().setUserPomoLevel(7);
    }

    // The first call resets what is saved, the second the object in memory. That is why gold reads
    // 0 at once while the settings hold 1000.
    store().dataClear();
    CommData::resetObject();

    EXPECT_TRUE(store().isKorean());
    EXPECT_EQ(store().getUserGold(), 0);
    // The effect option was off before the logout and the sound player had taken it over, so
    // hearing this effect shows that the player followed the reset.
    CommSnd::sharedObject().effectPlay("se_start");
    EXPECT_EQ(game.timesPlayed("se_start"), 1);
    EXPECT_THAT(game.music(), IsEmpty());

    restart();
    EXPECT_EQ(settings().getInt("userGold"), 1000);
    // The default of -1 tells a stored 0 from a key that does not exist.
    EXPECT_EQ(settings().getInt("login_type", -1), 0);
    EXPECT_EQ(settings().getInt("Archievement_3", -1), 0);
    EXPECT_EQ(settings().getInt("Archievement_10", -1), -1) << "there are ten, from 0";
    EXPECT_EQ(settings().getText("noticeNeverSee"), "");
    // The time of the last ad is meant to outlive a logout.
    EXPECT_EQ(store().getAdTimeLast(), 5);
    EXPECT_EQ(store().getUserPomo(), 1);
    for (int pomo = 1; pomo <= 5; ++pomo) {
        store().setUserPomo(pomo);
        EXPECT_EQ(store().getUserPomoLevel(), 1) << "pomo " << pomo;
    }
}

TEST_F(Store, BalancesCannotBeOverspent)
{
    signIn();
    // Asking for one more than the balance is refused and takes nothing: 501 of 500 fails, and the
    // full 500 can still be spent afterwards.
    EXPECT_FALSE(store().useUserGold(501));
    EXPECT_TRUE(store().useUserGold(500));
    EXPECT_FALSE(store().useUserRuby(21));
    EXPECT_TRUE(store().useUserRuby(5));
    EXPECT_EQ(store().getUserGold(), 0);
    EXPECT_EQ(settings().getInt("userRuby"), 15);

    EXPECT_TRUE(store().useUserDice());
    EXPECT_EQ(store().getUserDice(), 2);
    EXPECT_EQ(store().getUserDiceLeftTime(), 480);

    store().serverFetchUserPointUpdate(1, 2, 0, 1);
    EXPECT_EQ(store().getUserGold(), 2);
    EXPECT_EQ(store().getUserDiceLeftTime(), 480);
    // The update alone left the countdown at 480; the server's value is taken over only by this
    // call. Two reductions must then stop at 0 and not run below it.
    store().syncUserDiceTime();
    store().reduceUserDiceLeftTime();
    store().reduceUserDiceLeftTime();
    EXPECT_FALSE(store().useUserDice());
    EXPECT_EQ(store().getUserDiceLeftTime(), 0);
}

TEST_F(Store, AnEmptyStoreAnswersEverything)
{
    // Nobody is signed in, so these updates have no record to change. The reads below must then
    // give neutral answers, such as level 1 and gold 0, and not the 9 and 5 passed here.
    store().serverFetchUserPointUpdate(5, 5, 5, 5);
    store().serverFetchUserLevelInfoUpdate(9, 1, 2);
    store().setPlayerScore(1);
    store().removePetDictionary(0);
    store().SetTargetPetMixPoint(0);
    store().initPetData();

    EXPECT_EQ(store().getUserLevel(), 1);
    EXPECT_EQ(store().getUserGold(), 0);
    EXPECT_EQ(store().getEnemyLevel(), 1);
    EXPECT_EQ(store().getDailyMissionCurrentProgress(), 0);
    EXPECT_EQ(store().getServerBlanketIndexAtItemID(4000), -1);
    EXPECT_EQ(store().bossPomoGetRewardPetFileName(), "null");
    EXPECT_EQ(store().getProductCashValue(0), "");
    EXPECT_FALSE(store().getFriendDicAtIndex(0));
    EXPECT_FALSE(store().getPostDicAtIndex(-1));
}

TEST_F(Store, ALevelUpStaysDueUntilTheLobbyTakesIt)
{
    store().setLevelPopupCheck(true);
    // Passing false does not cancel a level-up that is still due; only reading it clears it, so
    // the popup appears once.
    store().setLevelPopupCheck(false);
    EXPECT_TRUE(store().getLevelPopupCheckAndCleanup());
    EXPECT_FALSE(store().getLevelPopupCheckAndCleanup());
}

TEST_F(Store, NoticeChoicesAreSavedAsPairs)
{
    store().setNoticeNeverSee(7, false);
    store().setNoticeNeverSee(3, true);
    store().saveNoticeNeverSee();
    // Each notice is saved as its number and a show flag, in ascending order. "Never see" is
    // stored inverted: 3 was hidden and gets 0, 7 gets 1.
    EXPECT_EQ(settings().getText("noticeNeverSee"), "3,0,7,1,");

    // Read in pairs, only 4,0 and 7,1 are complete numbers. The pairs with x and y and the single
    // 9 at the end are dropped.
    saveSetting("noticeNeverSee", "4,0,x,0,5,y,7,1,9");
    store().loadNoticeNeverSee();
    EXPECT_FALSE(store().isNoticeSnow(4));
    // Loading replaces the earlier choices, so 3 is shown again: a notice that is not in the list
    // counts as visible.
    EXPECT_TRUE(store().isNoticeSnow(3));
    store().saveNoticeNeverSee();
    EXPECT_EQ(settings().getText("noticeNeverSee"), "4,0,7,1,");
}

TEST_F(Store, AGuestHasOnlyTheStockCharacters)
{
    // The buddy is added before guest mode starts and must still be left out of the list.
    addBuddy("a", 1, 0);
    store().setGuestMode(true);
    store().initFriendData();

    EXPECT_THAT(column(store().getFriends(), "level"), ElementsAre(3, 8, 9, 14));
    // An index past the end gives the last entry, here the strongest character.
    const auto strongest = store().getFriendDicAtIndex(99);
    EXPECT_EQ(strongest->getText("name"), DBManager::Instance().GetStringDB(59));
    EXPECT_EQ(strongest->getText("photo"), "npc01.png");
    EXPECT_EQ(strongest->getText("blanketType"), "speed");
    EXPECT_EQ(strongest->getText("itemSlot2"), "hellmove");
    // Pins the number of fields in an entry, so adding or dropping one has to be matched here.
    EXPECT_EQ(strongest->count(), 23);
}

TEST_F(Store, ALevelBelowTheFirstFromTheServerReadsAsTheFirst)
{
    signIn();
    store().initFriendData();
    // A level below 1 comes in by five routes in this test: the level update, the user info, the
    // buddy list, the friend update and the multiplayer peer. Each must end at 1, both in the
    // getters and in the entry itself.
    store().serverFetchUserLevelInfoUpdate(-5, 0, 1);
    store().setEnemyIndex(store().getPlayerIndex());
    EXPECT_EQ(store().getUserLevel(), 1);
    EXPECT_EQ(store().getEnemyLevel(), 1) << "the player's own entry, as a rival would meet it";
    // The lists, cards and profiles draw the entries' own levels.
    EXPECT_EQ(store().getPlayerDic()->getInt("level"), 1);

    store().serverFetchUserInfo(kPlayerIdx, 0, 100, -3, 0, 0, 0, 0, "me");
    store().FBAddFriend("low", "Low", "", 0, false, 1);
    store().serverAddBuddyList(77, "low", -2, 0, false);
    // The list has to be rebuilt before the new user info and the added buddy appear in its
    // entries.
    store().initFriendData();
    EXPECT_EQ(store().getUserLevel(), 1);
    EXPECT_EQ(store().getPlayerDic()->getInt("level"), 1);
    EXPECT_EQ(store().findFriend(77)->getInt("level"), 1);

    store().updateFrinedLevelWithServerIdx(77, -4);
    EXPECT_EQ(store().findFriend(77)->getInt("level"), 1);

    store().multiSetEnemy(5, "Peer", -5, "none", 1, "orange", "lock", "lock", "lock");
    store().setMultiplayModeOutEnabled(true);
    EXPECT_EQ(store().getMultiplayEnemeyDic()->getInt("level"), 1) << "a peer's level, drawn on its card";
}

TEST_F(Store, StockCharactersFillTheFriendListUpToFive)
{
    signIn();
    store().FBAddFriend("no buddy", "A", "", 0, false, 1);
    addBuddy("b", 2, 500);
    store().FBAddFriend("no buddy either", "C", "", 0, true, 1);
    store().serverAddScoreBatch(800, kPlayerIdx, 1);
    store().initFriendData();

    // Entries are sorted by week score, lowest first. The friends without a buddy entry are left
    // out but use up numbers 0 and 2, so b has 1 and the player 3. Two real entries leave room for
    // three stock characters.
    EXPECT_THAT(column(store().getFriends(), "indexNo"), ElementsAre(1, 3, 7, 6, 5));
    EXPECT_THAT(column(store().getFriends(), "weekscore"), ElementsAre(500, 800, 72000, 210523, 325010));
    // This is the player's place in the sorted list, not the indexNo of 3.
    EXPECT_EQ(store().getPlayerIndex(), 1);
    EXPECT_EQ(store().findFriend(2)->getDouble("targetgifttime"), calendar().seconds() + 600);

    // Four more buddies make six real entries. That is over five, so no stock character joins, and
    // no real entry is cut.
    for (const int idx : {11, 12, 13, 14})
        addBuddy(std::to_string(idx), idx, 0);
    store().initFriendData();
    EXPECT_THAT(column(store().getFriends(), "server_idx"), ElementsAre(2, 11, 12, 13, 14, kPlayerIdx));
}

TEST_F(Store, FriendUpdatesReachOnlyTheirOwnEntry)
{
    signIn();
    store().initFriendData();
    // The entry is fetched once and read again after the updates, so they must change this very
    // object and not put a new one in its place.
    const auto player = store().getPlayerDic();

    // Nobody has index 404, so both updates must leave the player's level and high score alone.
    store().updateFrinedLevelWithServerIdx(404, 50);
    store().updateFrinedHighScoreWithServerIdx(404, 999);
    EXPECT_EQ(player->getInt("level"), 6);
    EXPECT_EQ(store().getHighScore(), 0);
    EXPECT_EQ(store().getFriendIndexAtServerUid(404), 0);

    store().serverFetchUserLevelInfoUpdate(7, 0, 200);
    store().updateFrinedHighScoreWithServerIdx(kPlayerIdx, 300);
    store().updateFrinedBlanketWithServerIdx(kPlayerIdx, 1);
    store().updateFrinedPomoWithServerIdx(kPlayerIdx, 5002);
    // Positions count from 0 but the field names from 1, so position 1 fills itemSlot2 with 3003,
    // the cannon. 4000 is a blanket id and leaves itemSlot3 at "lock"; position 3 names no slot.
    store().updateFrinedSlotWithServerIdx(kPlayerIdx, 3003, 1);
    store().updateFrinedSlotWithServerIdx(kPlayerIdx, 4000, 2);
    store().updateFrinedSlotWithServerIdx(kPlayerIdx, 3000, 3);
    EXPECT_EQ(player->getInt("level"), 7);
    EXPECT_EQ(store().getHighScore(), 300);
    EXPECT_EQ(player->getText("blanketType"), "orange");
    EXPECT_EQ(player->getText("pomoType"), "helmet");
    EXPECT_EQ(player->getText("itemSlot2"), "cannon");
    EXPECT_EQ(player->getText("itemSlot3"), "lock");
}

TEST_F(Store, TheBossChangesAtTwoInTheAfternoon)
{
    constexpr int kSunday = 3 * 86400; // 4 January 1970
    // Days count from Sunday as 0. Until 14:00 the previous day's boss stays: Wednesday 13:59
    // gives 2 and 14:00 gives 3. Sunday morning has to wrap round to 6, not reach -1.
    const struct {
        int day, hour, minute, boss, gold;
        const char* pet;
    } cases[]{
        {3, 13, 59, 2, 2000, "null"},
        {3, 14, 0, 3, 3000, "pet_cha03.png"},
        {0, 10, 0, 6, 4500, "pet_cha07.png"},
        {0, 23, 0, 0, 1000, "null"},
    };
    for (const auto& c : cases) {
        game.setCalendar(kSunday + c.day * 86400 + c.hour * 3600 + c.minute * 60);
        // The mark is set before the boss is chosen again, so the last check shows that
        // initBossPomoData does not carry it over.
        store().setBossPomoCompleted(true);
        store().initBossPomoData();
        EXPECT_EQ(store().bossPomoGetIndex(), c.boss);
        EXPECT_EQ(store().bossPomoGetRewardGold(), c.gold);
        EXPECT_EQ(store().bossPomoGetRewardPetFileName(), c.pet);
        EXPECT_FALSE(store().getTodayBossPomoCompleted());
    }
}

TEST_F(Store, TheModeChoosesTheOpponent)
{
    store().setGuestMode(true);
    store().initFriendData();
    store().initBossPomoData();
    store().setEnemyIndex(2);
    // All three opponents are ready before a mode is switched on, so each answer depends on the
    // mode alone.
    store().multiSetEnemy(5, "Peer", 21, "none", 1, "orange", "lock", "lock", "lock");

    store().setMultiplayModeOutEnabled(true);
    EXPECT_EQ(store().getEnemyLevel(), 21);
    // Boss mode wins although multiplayer is still on. After the reset the friend at index 2
    // counts again, level 9 of 3, 8, 9 and 14.
    store().setBossPomoModeEnabled(true);
    EXPECT_EQ(store().getEnemyLevel(), 50);
    store().resetGamePlayMode();
    EXPECT_EQ(store().getEnemyLevel(), 9);
    EXPECT_FALSE(store().getMultiplayEnemeyDic());
}

TEST_F(Store, OwnedItemsStackByTheirServerIndex)
{
    constexpr auto kAttack = ItemGroup::Attack;
    store().serverAddItemList(kAttack, 1, 2, 0, 1003, 0, 3, 0, "");
    // This repeats the numbers of the entry above, so its amount of 2 replaces the 3. With the
    // separate stack of 10 that makes 12, not 15.
    store().serverAddItemList(kAttack, 1, 2, 0, 1003, 0, 2, 0, "");
    store().serverAddItemList(kAttack, 2, 1, 0, 1003, 0, 10, 0, "");
    store().serverAddItemList(ItemGroup::Pomo, 3, 3, 0, 5000, 0, 1, 0, "");
    EXPECT_EQ(store().serverGetItemCount(kAttack, 1003), 12);
    EXPECT_FALSE(store().getServerPomoCode(0));

    EXPECT_TRUE(store().updateServerPosAtServerIndex(kAttack, 1, 2, 1));
    EXPECT_EQ(store().getServerItemDicAtPos(kAttack, 1)->getInt("amount"), 10);

    // The stack goes from 2 to 1 and is removed at 0, so a third reduction finds nothing and
    // reports false. The stack of 10 stays whole although it is the same item.
    EXPECT_TRUE(store().reduceServerItemDicAtServerIndex(kAttack, 2, 1));
    EXPECT_THAT(column(store().getOwnedItems(kAttack), "amount"), ElementsAre(1, 10));
    EXPECT_TRUE(store().reduceServerItemDicAtServerIndex(kAttack, 2, 1));
    EXPECT_FALSE(store().reduceServerItemDicAtServerIndex(kAttack, 2, 1));
    EXPECT_THAT(column(store().getOwnedItems(kAttack), "amount"), ElementsAre(10));
}

TEST_F(Store, BlanketsAreSortedAndKeptApartFromTheirKeys)
{
    // 4502 is the key to blanket 4002, 500 above it. It counts as a key and stays out of the
    // blanket list, which is sorted by id from high to low.
    for (const int id : {4002, 4502, 4010, 4005})
        addBlanket(id);
    store().serverBlanketItemSort();

    EXPECT_THAT(column(store().getOwnedItems(ItemGroup::Blanket), "ItemID"), ElementsAre(4010, 4005, 4002));
    EXPECT_TRUE(store().checkExistBlanketKey(4002));
    EXPECT_FALSE(store().checkExistBlanketKey(4005));
    EXPECT_TRUE(store().updateBlanketItemMergeDataAtServerIndex(0, 4005, 3600, 1));
    EXPECT_EQ(store().getServerLeftTimeAtItemId(ItemGroup::Blanket, 4005), 3600);
}

TEST_F(Store, EveryItemHasANumberAndADescription)
{
    for (const int id : {1000, 1001, 1002, 1003, 3000, 3001, 3002, 3003, 3004, 3005}) {
        // Names and numbers must convert both ways without loss.
        EXPECT_EQ(slotItemId(slotItemName(id)), id);
        EXPECT_NE(CommData::getItemDesc(slotItemName(id)), "") << id;
    }
    for (int id = 4000; id <= 4010; ++id) {
        EXPECT_EQ(blanketId(blanketName(id)), id);
        EXPECT_NE(CommData::getItemDesc(blanketName(id)), "") << id;
    }
    EXPECT_EQ(slotItemName(1004), "");
    EXPECT_EQ(CommData::getItemDesc("lock"), "");
}

TEST_F(Store, PricesAreByGroupAndCashByLanguage)
{
    store().serverAddPriceList(ItemGroup::PetBox, 4, 7000, 1, 30, 1, 10);
    EXPECT_EQ(store().serverGetPriceWithItemId(ItemGroup::PetBox, 7000), 30);
    EXPECT_EQ(store().serverGetPostIdxWithItemId(ItemGroup::PetBox, 7000), 4);
    // The same id in another group has no price and reads 0, so the group is part of the lookup.
    EXPECT_EQ(store().serverGetPriceWithItemId(ItemGroup::Pomo, 7000), 0);

    for (const int cents : {99, 490, 990})
        store().addProductId(0, "pack", 0, 0, 1, cents, 0);
    EXPECT_EQ(store().getProductCashValue(2), "9.90");
    store().setLanguage(Language::Korean);
    // The won price does not follow from the 990 cents: it belongs to the pack itself. The loop
    // below gets won prices for packs 3 and 4 as well, though only three products were added.
    EXPECT_EQ(store().getProductCashValue(2), "11,000");
    EXPECT_EQ(CommData::getProductRubyValue(2) + CommData::getProductBonusValue(2), 120);
    EXPECT_EQ(CommData::getProductRubyValue(5), 0);
    EXPECT_EQ(CommData::getProductBonusValue(-1), 0);
    EXPECT_EQ(store().getProductCashValue(5), "");
    EXPECT_EQ(store().getProductCashValue(-1), "");

    const struct {
        int rubies;
        int bonus;
        const char* won;
    } packs[]{{10, 0, "1,100"}, {50, 5, "5,500"}, {100, 20, "11,000"}, {300, 90, "33,000"}, {500, 200, "55,000"}};
    for (int pack = 0; pack < std::ssize(packs); ++pack) {
        EXPECT_EQ(CommData::getProductRubyValue(pack), packs[pack].rubies) << pack;
        EXPECT_EQ(CommData::getProductBonusValue(pack), packs[pack].bonus) << pack;
        EXPECT_EQ(store().getProductCashValue(pack), packs[pack].won) << pack;
    }
}

TEST_F(Store, EachDailyMissionHasItsGoalAndTargetByDifficulty)
{
    // A mission number is the kind times 1000 plus the difficulty from 0 to 2. 5002 is kind 5 at
    // the hardest level, with a target of 5.
    const struct {
        int thousands;
        DailyGoal goal;
        int targets[3];
    } kinds[]{
        {1, DailyGoal::Score, {50000, 100000, 300000}},
        {2, DailyGoal::Win, {5, 7, 10}},
        {4, DailyGoal::DrawPets, {1, 2, 3}},
        {5, DailyGoal::CollectDefense, {1, 3, 5}},
        {6, DailyGoal::UpgradePomo, {1, 3, 5}},
        {7, DailyGoal::MixPets, {1, 1, 1}},
        {8, DailyGoal::SendGifts, {1, 3, 5}},
        {9, DailyGoal::BuyBlanket, {1, 1, 1}},
    };
    for (const auto& [thousands, goal, targets] : kinds) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            const int id = thousands * 1000 + difficulty;
            store().initDailyMission(id);
            EXPECT_EQ(store().getDailyMissionCurrentType(), goal) << id;
            EXPECT_EQ(store().getDailyMissionCurrentStaticCount(), targets[difficulty]) << id;
        }
    }
}

TEST_F(Store, TheFirstDailyMissionIsTheCurrentOne)
{
    store().serverAddMissionList(kDailyMission, 4001, 1, 9, 0, 60);
    // The second mission is ignored, so the count stays 1 and the kind stays that of 4001.
    store().serverAddMissionList(kDailyMission, 1001, 2, 9, 1, 60);
    EXPECT_EQ(store().getMissionCount(), 1);
    EXPECT_EQ(store().getDailyMissionCurrentType(), DailyGoal::DrawPets);
    EXPECT_EQ(store().getDailyMissionCurrentStaticCount(), 2);
    // The wording uses the 9 sent by the server, while the static count of 2 comes from the fixed
    // targets. Without server data, as for 1001 below, the wording takes the fixed target of
    // 100000.
    EXPECT_EQ(store().getDailyMissionCurrentString(), text(Text::MissionDrawPets, 9));
    EXPECT_TRUE(store().getDailyMissionCompletedProgress());

    store().initDailyMission(1001);
    EXPECT_THAT(store().getDailyMissionCurrentString(), testing::HasSubstr("100000"));

    // No mission matches zero, a negative number, difficulty 3, kind 3 or kind 10. Each must also
    // clear what the mission before it had set.
    for (const int unknown : {0, -1001, 1003, 3000, 10000}) {
        store().initDailyMission(unknown);
        EXPECT_EQ(store().getDailyMissionCurrentType(), DailyGoal::None);
        EXPECT_EQ(store().getDailyMissionCurrentStaticCount(), -1);
        EXPECT_EQ(store().getDailyMissionCurrentString(), "");
    }
}

TEST_F(Store, InvitationsAreRememberedInOrder)
{
    EXPECT_THAT(store().getInviteFriendsArray(), IsEmpty());
    store().addInviteFriend("ann");
    store().addInviteFriend("bo");
    EXPECT_EQ(settings().getText("inviteFriends"), "ann,bo");
    EXPECT_TRUE(store().checkInviteFriend("bo"));
    // Whole names are compared, so the beginning of "ann" is not a match.
    EXPECT_FALSE(store().checkInviteFriend("an"));
    // Each of the given characters separates, and empty pieces are dropped.
    EXPECT_THAT(CommData::componentsSeparatedByCharactersInSet(",a,,b;c", ",;"), ElementsAre("a", "b", "c"));
}

TEST_F(Store, PetItemsAreReadWithinTheirLimits)
{
    // The data is a slot and a mix point. A slot outside 0 to 9 or unreadable becomes 999, mix
    // points are held between 0 and 100, and a third number is ignored. "3" alone counts as no
    // data, but a slot too large for an int still keeps the mix point after it.
    const struct {
        const char* data;
        int slot, mixPoint;
    } cases[]{
        {"3,40", 3, 40},   {"", 999, 0},    {"3", 999, 0},   {"10,101", 999, 100},
        {"-1,-5", 999, 0}, {"x,y", 999, 0}, {"0,7,9", 0, 7}, {"99999999999,1", 999, 1},
    };
    for (const auto& c : cases) {
        store().serverInitPetList();
        // The code is the id less 10000. This one would be 10, past the last kind, so only code 4
        // may remain.
        store().serverAddPetList(1, 0, 0, 10010, 0, 1, 0, "0,0");
        store().serverAddPetList(2, 0, 0, 10004, 0, 1, 0, c.data);
        store().initPetData();
        ASSERT_THAT(column(store().getPets(), "code"), ElementsAre(4));
        EXPECT_EQ(store().getPetDicAtIndex(0)->getInt("slotState"), c.slot) << c.data;
        EXPECT_EQ(store().getPetDicAtIndex(0)->getInt("mixpoint"), c.mixPoint) << c.data;
    }
}

TEST_F(Store, ThePetBonusAddsTheSetEffect)
{
    // Each character is one slot, with a digit for the pet's code and "a" for an empty slot.
    // Position matters to the set effect: five of pet 5 in the first half earn 10, in the second
    // half nothing, though the placed share is 37.95 both times.
    const struct {
        std::string slots;
        float placed, set;
    } cases[]{
        {"5555566666", 94.9f, 48}, {"55555aaaaa", 37.95f, 10},   {"aaaaa55555", 37.95f, 0},
        {"aaaaaaaaaa", 0, 0},      {"0123456789", 113.33f, 100},
    };
    for (const auto& c : cases) {
        store().serverInitPetList();
        store().initPetData();
        // A pet that is owned but not placed must add nothing, which the case with ten empty slots
        // shows as 0.
        store().addPetDictionary(9, kNoPetSlot, 0, 100, 0);
        for (int slot = 0; slot < kPetSlotCount; ++slot) {
            if (c.slots[slot] != 'a')
                store().addPetDictionary(c.slots[slot] - '0', slot, 0, slot, 0);
        }
        store().refreshPetBonus();
        EXPECT_EQ(store().getStrPetSlotIdx(), c.slots);
        EXPECT_NEAR(store().viewGetContextBonus(), c.set, 0.001) << c.slots;
        // The total is both shares together: 94.9 placed and 48 from the set make 142.9.
        EXPECT_NEAR(store().GetPetBonus(), c.placed + c.set, 0.001) << c.slots;
    }
}

TEST(PetMix, TermsDependOnBothGrades)
{
    EXPECT_EQ(mixTerms(5, 3), (MixTerms{450, 25, 17}));
    EXPECT_EQ(mixTerms(1, 1), (MixTerms{50, 100, 0}));
    EXPECT_EQ(mixTerms(9, 6), (MixTerms{5400, 10, 7}));
    // Refused pairs give the default terms: grades 0 and 10 are out of range, the material may not
    // outrank the target, and a gap of four is too wide, while 9 with 6 above is still allowed.
    for (const auto& [target, material] : {std::pair{10, 10}, {3, 4}, {5, 1}, {0, 0}})
        EXPECT_EQ(mixTerms(target, material), MixTerms()) << target << " with " << material;
}

} // namespace
} // namespace pomo::test
