/*
 * Checks what the store sends to the lobby server and how it acts on the replies. The fixture
 * signs in, records each sent body as a parsed record, and the tests stand in for the network
 * client by posting its notifications. Each announcement is followed by one frame, and the tests
 * then look at the requests recorded so far, the notifications the store posted in turn, and its
 * lists.
 */
#include "tests/data/DataTest.h"

#include "net/CommNet.h"
#include "net/Json.h"
#include "net/Notifications.h"

namespace pomo::test {
namespace {

/// The store's own requests to the lobby server. The test plays the client's announcements of the replies.
class StoreRequests : public DataTest {
protected:
    StoreRequests()
    {
        // The sign-in comes before the tap, so the records start empty of anything it might send.
        signIn();
        CommNet::sharedObject().link().setTap(
            [this](std::string_view body) { sent.push_back(parseJsonObject(std::string(body))); });
    }

    // The player owns three dice changes under 11 and one shield under 12, but no double. Uses are
    // noted during the game and reported only by the last call.
    void spendChanceItems(std::initializer_list<int> ids)
    {
        store().serverAddItemList(ItemGroup::Chance, 11, 0, 0, itemId::kDiceChange, 0, 3, 0, "");
        store().serverAddItemList(ItemGroup::Chance, 12, 0, 0, itemId::kShield, 0, 1, 0, "");
        store().ingameChanceItemSet();
        for (const int id : ids)
            store().ingameUseChanceItem(id);
        store().ingameUseItemRemoveServer();
    }

    void announce(const char* name, const Value& payload = {})
    {
        notifications().post(name, payload);
        game.step();
    }

    Records sent;
};

TEST_F(StoreRequests, SpentChanceItemsAreReportedOneAtATime)
{
    spendChanceItems({itemId::kDiceChange, itemId::kDouble, itemId::kShield});
    EXPECT_EQ(store().ingameChanceItemCount(itemId::kDiceChange), 2);
    // The second request waits for the first reply.
    EXPECT_THAT(column(sent, "lIdx"), ElementsAre(11));

    announce(note::kCompletedItemUse);
    EXPECT_THAT(column(sent, "lIdx"), ElementsAre(11, 12)) << "the double is not owned";
    EXPECT_EQ(game.timesPosted(note::kCompletedChanceItemRemove), 0);

    announce(note::kCompletedItemUse);
    // A reply too many must neither send again nor announce the end twice.
    announce(note::kCompletedItemUse);
    EXPECT_THAT(column(sent, "Cmd"), ElementsAre(47, 47));
    EXPECT_EQ(game.timesPosted(note::kCompletedChanceItemRemove), 1);
}

TEST_F(StoreRequests, WithNothingSpentTheReportEndsOnTheNextFrame)
{
    spendChanceItems({});
    // The end is not announced within the call itself, even when there is nothing to wait for.
    EXPECT_EQ(game.timesPosted(note::kCompletedChanceItemRemove), 0);
    game.step();
    EXPECT_EQ(game.timesPosted(note::kCompletedChanceItemRemove), 1);
}

TEST_F(StoreRequests, AnyFailureEndsTheReport)
{
    for (const char* failure : {note::kErrorItemUse, note::kRequestFailed, note::kRelogin}) {
        // Each round starts with empty records, as the counts below are for one failure alone.
        sent.clear();
        game.clearPosted();
        spendChanceItems({itemId::kDiceChange, itemId::kShield});
        // A failure of some other command is not this report's business and must not end it.
        announce(note::kRequestFailed, static_cast<int>(Command::UpdateMission));
        EXPECT_EQ(game.timesPosted(note::kErrorChanceItemRemove), 0);

        announce(failure, static_cast<int>(Command::UseItem));
        // A reply that comes after the failure must not send the shield's request.
        announce(note::kCompletedItemUse);
        EXPECT_EQ(game.timesPosted(note::kErrorChanceItemRemove), 1) << failure;
        EXPECT_EQ(sent.size(), 1u) << failure;
    }
}

TEST_F(StoreRequests, ARankingReplyOrdersTheFriends)
{
    for (const int idx : {1, 2}) {
        store().FBAddFriend(std::to_string(idx), "Friend", "", 0, false, 1);
        store().serverAddBuddyList(idx, std::to_string(idx), 1, 0, false);
    }
    store().initFriendData();

    store().ranklistRefresh();
    store().serverAddScoreBatch(100000, kPlayerIdx, 4);
    store().serverAddScoreBatch(300, 1, 8);
    store().serverAddScoreBatch(300, 2, 9);
    announce(note::kCompletedRankingListFetch);

    EXPECT_THAT(column(store().getFriends(), "weekscore"), ElementsAre(210523, 100000, 72000, 300, 300));
    // At equal scores of 300, friend 2 comes before friend 1. The two 9999 entries were not added
    // by this test.
    EXPECT_THAT(column(store().getFriends(), "server_idx"), ElementsAre(9999, kPlayerIdx, 9999, 2, 1));
    // The player is second in the list, counted from 0, while the rank is the 4 that came with the
    // score.
    EXPECT_EQ(store().getPlayerIndex(), 1);
    EXPECT_EQ(store().getPlayerRank(), 4);

    store().ranklistLastWeekRefresh();
    // Only the first reply finishes the refresh; the second must not announce it again.
    announce(note::kCompletedRankingListFetch);
    announce(note::kCompletedRankingListFetch);
    EXPECT_THAT(column(sent, "Cmd"), ElementsAre(31, 31));
    EXPECT_EQ(game.timesPosted(note::kMainReloadRankCompleted), 1);
    EXPECT_EQ(game.timesPosted(note::kMainReloadRankLastWeekCompleted), 1);
}

TEST_F(StoreRequests, RepliesAfterALogoutReachNoStore)
{
    store().ranklistRefresh();
    spendChanceItems({itemId::kShield});
    // Both a refresh and a report are still open when the store is dropped, so their replies must
    // set nothing off.
    CommData::resetObject();

    announce(note::kCompletedRankingListFetch);
    announce(note::kCompletedItemUse);
    EXPECT_EQ(game.timesPosted(note::kMainReloadRankCompleted), 0);
    EXPECT_EQ(game.timesPosted(note::kCompletedChanceItemRemove), 0);
}

TEST_F(StoreRequests, ChangesToPetsAreSentAndOutlastARebuild)
{
    store().serverAddPetList(1, 0, 0, 10004, 0, 1, 0, "3,90");
    store().serverAddPetList(2, 0, 0, 10002, 0, 1, 0, "");
    store().serverAddPetList(3, 0, 0, 10002, 0, 1, 0, "");
    store().initPetData();

    store().SetOutputData(5, 3);
    store().SetTargetPetMixPoint(0);
    store().setPetStateToDefault(3);
    ASSERT_THAT(column(sent, "Cmd"), ElementsAre(49, 49));
    // The data is the slot followed by the mix points: the points went from 90 to 100, and the
    // return to default then turned slot 3 into 999.
    EXPECT_EQ(sent[0]->getText("Data"), "3,100");
    EXPECT_EQ(sent[1]->getText("Data"), "999,100");

    // The rebuild must start from these changes and not from the list first received, or the
    // second pet would get its old code back and the removed third pet would return.
    store().getPetDicAtIndex(1)->set("code", 3);
    store().PetServerSyncData(2, 0, 5, 0);
    store().removePetDictionary(2);
    store().addPetDictionary(9, kNoPetSlot, 0, 4, 0);
    store().initPetData();
    EXPECT_THAT(column(store().getPets(), "code"), ElementsAre(4, 3, 9));
    EXPECT_THAT(column(store().getPets(), "slotState"), ElementsAre(999, 5, 999));
    EXPECT_THAT(column(store().getPets(), "mixpoint"), ElementsAre(100, 0, 0));
}

} // namespace
} // namespace pomo::test
