/*
 * Drives the lobby client with hand-written replies and checks what comes of them: the request
 * bodies it sends, the names it posts and what it puts in the store. A tap on the link copies
 * requests into a list, while replies are framed and handed straight to the client, so an exchange
 * needs no server. Many tests turn on how a reply finds its request, since the lists, prices and
 * purchases of different groups share the same command numbers. Others cover receipts that outlive
 * a restart, page limits, and broken or divided input.
 */
#include "net/lobby/Receipts.h"
#include "net/lobby/Replies.h"
#include "net/wire/Frame.h"
#include "tests/net/ClientTest.h"

namespace pomo::test {
namespace {

using enum ItemGroup;
using testing::Contains;
using testing::Not;

/// One of each reply, with every member that the client reads.
const Texts kFullReplies{
    R"({"Cmd":10,"Rtn":0,"Idx":7,"Exp":1,"ExpMax":9,"Lev":2,"UId":"me","Point":[{"Type":3,"Balance":2,"LeftTime":5}]})",
    R"({"Cmd":14,"Rtn":0,"Buddy":[{"Idx":8,"UId":"pal","Lev":2,"GiftTime":5,"SData":"Pal,1,"}]})",
    R"({"Cmd":16,"Rtn":0})",
    R"({"Cmd":20,"Buddy":[{"Rtn":0,"Idx":8,"GiftTime":5}]})",
    R"({"Cmd":22,"Rtn":0,"Point":[{"Type":1,"Balance":2}]})",
    R"({"Cmd":24,"Rtn":0,"ShopPoint":[{"PosIdx":1,"Code":"c","Price":99}]})",
    R"({"Cmd":30,"Rtn":0,"Ranking":[{"Lev":1,"Rank":1,"RankPoint":5,"UserIdx":8,"UId":"pal","SData":"팔,0,"}]})",
    R"({"Cmd":32,"Rtn":0,"RankingIdx":3,"Ranking":[{"Rank":1,"RankPoint":5,"UserIdx":8}]})",
    R"({"Cmd":39,"TargetInfo":{"Idx":7,"BestRanking":[{"Type":2,"RankPoint":4}],"Record":{"Win":1},"Item":[{"ItemId":3001}]}})",
    R"({"Cmd":44,"Rtn":0,"Item":[{"lIdx":1,"hIdx":2,"ItemId":4001,"Amount":1,"ExpireTime":9,"Data":"1,2"}]})",
    R"({"Cmd":48,"Rtn":0,"lIdx":1,"hIdx":2})",
    R"({"Cmd":52,"Rtn":0,"lIdx":1,"hIdx":2,"Pos":1})",
    R"({"Cmd":54,"Rtn":0,"ShopItem":[{"PosIdx":1,"ItemId":1000,"Price":5}]})",
    R"({"Cmd":56,"Rtn":0,"Point":{"Type":2,"Balance":1},"Item":[{"lIdx":1,"hIdx":2,"ItemId":1000,"Amount":1}]})",
    R"({"Cmd":60,"Rtn":0,"Post":[{"Type":10,"Contents":"{\"RankPoint\":3}"},{"Type":6,"lIdx":1}]})",
    R"({"Cmd":63,"Rtn":0,"Item":[{"ItemId":10003,"Data":"1,2"},{"ItemId":4001,"ExpireTime":5},{"ItemId":9000}]})",
    R"({"Cmd":67,"Rtn":0,"Quest":[{"QuestId":4000,"Progress":1,"State":1}]})",
    R"({"Cmd":71,"Rtn":0,"Quest":[{"QuestId":4000,"Progress":1}]})",
    R"({"Cmd":75,"Rtn":0,"Mission":[{"MissionType":1,"MissionId":2000,"Complete":5}]})",
    R"({"Cmd":79,"Rtn":0,"Mission":{"MissionId":2000,"bComplete":1}})",
    R"({"Cmd":89,"Rtn":0,"Item":[{"ItemId":10003,"lIdx":1}]})",
    R"({"Cmd":93,"Rtn":0,"Result":1,"ItemId":10004,"Point":{"Type":2,"Balance":1}})",
    R"({"Cmd":95,"Rtn":0,"Item":{"ItemId":4001,"lIdx":1,"hIdx":2,"ExpireTime":5}})",
    R"({"Cmd":99,"Rtn":0,"Lev":3,"Exp":2,"ExpMax":7})",
    R"({"Cmd":103,"Rtn":0,"Idx":7,"TargetIdx":8,"Server":{"Ip":"127.0.0.1","Port":1}})",
};

// Each test starts signed in, with friend data in the store and the tap in place. The setup is a
// method of its own because startOver needs it again once the singletons have been replaced.
class LobbyClient : public ClientTest {
protected:
    LobbyClient() { setUp(); }

    void setUp()
    {
        signIn();
        store().initFriendData();
        // The tap is set last, so whatever signing in sends is not recorded. It goes away with the
        // client: a test that resets CommNet and wants to see requests must set it again.
        net().link().setTap([this](std::string_view body) { sent.emplace_back(body); });
    }

    // Puts a test back to its first state without building a new fixture. Both singletons are
    // dropped before setUp fills them again, and the two records are emptied last, so that nothing
    // from the earlier run or from the setup itself is left in them.
    void startOver()
    {
        CommData::resetObject();
        Singleton<CommNet>::reset();
        setUp();
        sent.clear();
        takePosted();
    }

    // Hands one whole frame to the client within the call, so a test can look at sent or
    // takePosted on the next line. Only posts that the client defers need a game step first.
    static void reply(std::string_view body) { net().reciveJsonData(wire::makeFrame(body, 1)); }

    Texts sent;
};

// The bodies are compared as text, so the uneven spaces and the order of members are part of what
// is checked.
TEST_F(LobbyClient, RequestsHaveTheirExactBodies)
{
    // This item lets requestItemBuyExist find something owned: a purchase of 1000 names lIdx 1 and
    // hIdx 2, while one of 1001, which is not owned, leaves "Item" out.
    store().serverAddItemList(Attack, 1, 2, 0, 1000, 0, 1, 0, "");
    store().serverAddPostList(1, 2, 6, "", 0, 0, 0, 0, 0, 0, 0);
    store().serverAddPostList(3, 4, 6, "", 0, 0, 0, 0, 0, 0, 0);
    // The exchange empties the record each time, so a match means that exactly one request went
    // out since the last check. An extra request fails the line it belongs to and does not spill
    // into the next.
    const auto expect = [this](std::string_view body) { EXPECT_THAT(std::exchange(sent, {}), ElementsAre(body)); };
    CommNet& n = net();

    // clang-format off
    n.requestMessageBlock(7, true);  expect(R"({"Cmd":11, "Idx":7, "Data":"", "SData":"Me,1,"})");
    n.requestFriendList();           expect(R"({"Cmd":13,"Page":0})");
    n.requestGiftBuddy(8);           expect(R"({"Cmd":19, "Buddy":[{"Idx":8}]})");
    n.requestPointInfo();            expect(R"({"Cmd":21, "Pos":0 })");
    n.requestPointShopList(1, 0);    expect(R"({"Cmd":23,"GroupIdx":1, "Type":0})");
    n.requestPointBuy(2, 3, 4);      expect(R"({"Cmd":25,"Type":2,"GroupIdx":3,"PosIdx":4})");
    // The arguments carry characters that need escaping. In the two receipt fields "s=" becomes
    // s%3D and "d{" becomes d%7B, while the line break in the uid becomes a JSON escape. The
    // signature argument travels as "receipt" and the data before it as "receiptdata".
    n.requestCashBuy(1, 1, 4, "G", "u\n", "d{", "s=", "q", 9, 11);
    expect(R"({"Cmd":25,"Type":1,"GroupIdx":1,"PosIdx":4,"Charge":{"gameid":"G","receipt":"s%3D","receiptdata":"d%7B",)"
           R"("uid":"u\u000a","userseq":"q","hseq":9,"market":11}})");
    n.rankingUserList_Req(-1);       expect(R"({"Cmd":29, "UserIdx":7, "Type":1, "RankingIdx":-1})");
    n.requestRanklist();             expect(R"({"Cmd":31,"Type":1,"PageSize":10 ,"RankingIdx":-1})");
    n.requestUpdateRank(42);         expect(R"({"Cmd":33,"Type":1, "RankPoint":42 })");
    n.requestRankingReward();        expect(R"({"Cmd":35,"Type":1})");
    n.requestUserInfo(8);            expect(R"({"Cmd":38,"TargetIdx":8,"Pos":1 })");
    n.requestItemList(Pet);          expect(R"({"Cmd":43,"Page":0,"Type":6})");
    n.requestItemUse(Attack, 1, 2);  expect(R"({"Cmd":47,"lIdx":1,"hIdx":2,"Amount":1})");
    n.requestItemUpdate(1, 2, "3,4");        expect(R"({"Cmd":49,"lIdx":1,"hIdx":2,"Data":"3,4"})");
    n.requestItemPosUpdate(Pomo, 1, 2, 0);   expect(R"({"Cmd":51,"lIdx":1,"hIdx":2,"Pos":0})");
    n.requestPriceList(PetBox);              expect(R"({"Cmd":53,"GroupIdx":10, "Page":0})");
    n.requestItemBuyExist(Attack, Attack, 3, 1001); expect(R"({"Cmd":55,"GroupIdx":1,"PosIdx":3})");
    n.requestItemBuyExist(Attack, Attack, 3, 1000); expect(R"({"Cmd":55,"GroupIdx":1,"PosIdx":3,"Item":{"hIdx":2,"lIdx":1}})");
    // Both posts filed above are named in one request, in the order in which they were added.
    n.requestDeleteAllPost();        expect(R"({"Cmd":62,"Post":[{"lIdx":1,"hIdx":2}, {"lIdx":3,"hIdx":4}]})");
    n.requestDeleteOnePost(1, 2);    expect(R"({"Cmd":62,"Post":[{"lIdx":1,"hIdx":2}]})");
    n.requestPostInfo(PostFilter::Mail);     expect(R"({"Cmd":59,"Page":0 })");
    n.requestQuestInit();            expect(R"({"Cmd":64})");
    // The answer to the quest start makes the client ask for the quest list by itself, with no
    // call from the test.
    reply(R"({"Cmd":65})");          expect(R"({"Cmd":66, "Page":0})");
    n.requestQuestlistCheckCompleted();      expect(R"({"Cmd":66, "Page":0, "State":2})");
    n.requestQuestAcccept(4000);     expect(R"({"Cmd":68,"QuestId":4000})");
    n.requestQuestUpdate(4000, 1);   expect(R"({"Cmd":70,"QuestId":4000,"Progress":1 })");
    n.requestQuestGift(4000);        expect(R"({"Cmd":72,"QuestId":4000})");
    n.requestMissionlist();          expect(R"({"Cmd":74 })");
    n.requestMissionUpdate(2, 1);    expect(R"({"Cmd":78,"MissionType":2,"Progress":1 })");
    n.requestPomoEnchant(1, 2, true, false); expect(R"({"Cmd":90,"lIdx":1,"hIdx":2,"BlockFail":1,"Recover":0})");
    // The item's "Prob" is 100 only for an argument of 100; 99 is sent as 0. The outer "Prob" is 0
    // either way.
    n.requestPetMix(1, 2, 3, 4, 99);  expect(R"({"Cmd":92,"lIdx":1,"hIdx":2, "Item":{"lIdx":3,"hIdx":4,"Prob":0},"Prob":0})");
    n.requestPetMix(1, 2, 3, 4, 100); expect(R"({"Cmd":92,"lIdx":1,"hIdx":2, "Item":{"lIdx":3,"hIdx":4,"Prob":100},"Prob":0})");
    n.requestGameStart(8);           expect(R"({"Cmd":96,"TargetIdx":8,"Type":3 })");
    // A loss sends the points as a negative entry, here -120, and the outer "RankPoint" is the sum
    // 120 + 30 = 150. The 5 appears nowhere in the body, and with 0 for the third argument there
    // is no "Point" member.
    n.requestGameEnd(false, 700, 0, 5, 120, 30);
    expect(R"({"Cmd":98,"Win":0,"Exp":700,"Ranking":null,"Ranking":[{"RankPoint":-120,"Type":1}],"GameType":1,"RankPoint":150,"Type":1 })");
    store().setMultiplayModeEnabled(true);
    // For a win in multiplay mode the 5000 is sent under both ranking types, the 55 becomes the
    // "Point" balance, the outer "RankPoint" is 0 despite the 30, and "GameType" changes from 1 to
    // 0.
    n.requestGameEnd(true, 700, 55, 5000, 0, 30);
    expect(R"({"Cmd":98,"Win":1,"Exp":700,"Point":{"Balance":55,"Type":2},"Ranking":[{"RankPoint":5000,"Type":1},)"
           R"({"RankPoint":5000,"Type":2}],"GameType":0,"RankPoint":0,"Type":1})");
    n.requestMultiplayWithFriends(); expect(R"({"Cmd":102, "TargetIdx":[7, 9999, 9999, 9999, 9999]})");
    n.requestMultiplayCancel();      expect(R"({"Cmd":104})");
    // clang-format on
}

// Every command in the table is answered twice, once accepted and once refused, and each answer
// must post exactly one name. Some rows expect a failure even for "Rtn" 0, since the bare reply
// lacks members that the client needs.
TEST_F(LobbyClient, EachReplyPostsOneName)
{
    constexpr char kFailed[] = "requestFailed";
    const std::tuple<int, const char*, const char*> cases[]{
        // The reply, and what "Rtn" 0 and -1 post when it has no other member.
        {12, "MessageBlockCompleted", "MessageBlockError"},
        {20, "GiftBuddyCompleted", "GiftBuddyError"},
        {22, "checkPointInfoCompleted", kFailed},
        {26, "pointBuyCompleted", "pointBuyFailed"},
        {30, "completedFriendList", "completedFriendList"},
        {32, "completedRankingListFetch", "errorRankingList"},
        {34, "rankingPointUpdateCompleted", kFailed},
        {39, "userInfoFetchCompleted", kFailed},
        {50, "completedItemUpdate", "completedItemUpdate"},
        {52, kFailed, kFailed},
        {60, "completedPostList", "errorPostList"},
        {63, "completedDeletePost", kFailed},
        {67, "completedQuestList", kFailed},
        {69, "completeAcceptQuest", kFailed},
        {71, "CompleteQuestUpdate", "failedQuestUpdate"},
        {73, "CompleteGetQuestGift", kFailed},
        {75, "missionListComplete", kFailed},
        {79, "missionUpdateComplete", kFailed},
        {89, kFailed, kFailed},
        {91, "completedPomoEnchant", kFailed},
        {93, "completedPetMix", kFailed},
        {97, "StartInGameLoadingScene", "StartInGameFailed"},
        {99, "completedGameEndCheck", "errorGameEndCheck"},
        {103, "multiplayMatchingError", "multiplayMatchingFailed"},
        {105, "multiplayMatchingCancel", "multiplayMatchingCancel"},
    };
    const Owner screen;
    for (const auto& [command, success, refusal] : cases) {
        // The payload of a failure leads back to the command whose reply failed. This relies on a
        // second observe with the same owner and name replacing the first; otherwise the callback
        // of an earlier row would run too and expect the wrong number.
        notifications().observe(screen, kFailed, [command = command](const Value& payload) {
            EXPECT_EQ(replyTo(failedCommand(payload)), command);
        });
        reply(fmt::format(R"({{"Cmd":{},"Rtn":0}})", command));
        reply(fmt::format(R"({{"Cmd":{},"Rtn":-1}})", command));
        EXPECT_THAT(takePosted(), ElementsAre(success, refusal)) << command;
    }

    // None of these may post: an unknown command, a command given as text, an array, a cut-off
    // object, and an item use answer when no use is waiting.
    for (const char* ignored : {R"({"Cmd":555})", R"({"Cmd":"12","Rtn":0})", "[12]", "{", R"({"Cmd":48})"})
        reply(ignored);
    EXPECT_THAT(takePosted(), IsEmpty());
}

// Only the ranking's answer names the new week, so the news holds until one comes.
TEST_F(LobbyClient, ANewWeekIsAnnouncedAndRememberedUntilTheRankingNamesIt)
{
    CommNet& n = net();
    reply(R"({"Cmd":37})");
    EXPECT_THAT(takePosted(), ElementsAre("rankingWasReset"));
    EXPECT_TRUE(n.rankingWasReset());
    reply(R"({"Cmd":32,"Rtn":-1})");
    EXPECT_TRUE(n.rankingWasReset());
    // An accepted answer that carries an index both ends the news and stores the new week, here 8.
    reply(R"({"Cmd":32,"Rtn":0,"RankingIdx":8})");
    EXPECT_FALSE(n.rankingWasReset());
    EXPECT_EQ(store().getRankingIdx(), 8);
}

TEST_F(LobbyClient, EachGroupHasItsOwnNames)
{
    constexpr char kFailed[] = "requestFailed";
    const std::pair<ItemGroup, Texts> cases[]{
        // Prices, refused prices, a purchase; then the owned list and its refusal.
        {Attack,
         {"completedIngamePriceFetch", "errorIngamePriceFetch", "completedItemBuyIngame", "completedIngameDataFetch",
          "errorIngameDataFetch"}},
        {Chance,
         {"completedChancePriceFetch", "errorChancePriceFetch", "completedItemBuyChance", "completeChanceDataFetch",
          "errorChanceDataFetch"}},
        {Defense, {"completedDefPriceFetch", kFailed, "completedItemBuyDef", "completeDefDataFetch", kFailed}},
        {Blanket,
         {"completedBlanketPriceFetch", kFailed, "completedItemBuyBlanket", "completedBlanketDataFetch",
          "errorBlanketList"}},
        {Pomo, {"completedPomoPriceFetch", kFailed, "completedItemBuyPomo", "completedPomoList", "errorPomoList"}},
        {Pet,
         {"completedBlanketKeyPriceFetch", kFailed, "completedItemBuyBlanketKey", "completedPetList", "errorPetList"}},
        {PetBox, {"completedPetPriceFetch", kFailed, kFailed, kFailed}},
    };
    // One round makes five exchanges and compares all names at once, so their order counts as
    // well. PetBox gives four names where the other groups give five.
    for (const auto& [group, names] : cases) {
        // A "Rtn" of 2 ends a price list well, so no further page is needed before the refusal is
        // tried on a fresh request.
        for (const char* body : {R"({"Cmd":54,"Rtn":2})", R"({"Cmd":54,"Rtn":-1})"}) {
            net().requestPriceList(group);
            reply(body);
        }
        net().requestItemBuy(group, group, 1);
        reply(R"({"Cmd":56,"Rtn":1})");
        for (const char* body : {R"({"Cmd":44,"Rtn":0,"Item":[]})", R"({"Cmd":44,"Rtn":-1})"}) {
            net().requestItemList(group);
            reply(body);
        }
        EXPECT_EQ(takePosted(), names);
    }
}

// Two lists are open at once and the replies do not say which group they belong to. The item ids
// in a page decide it, and a reply without items goes to the request that has waited longest.
TEST_F(LobbyClient, ALatePageGoesToItsOwnList)
{
    net().requestItemList(Pomo);
    net().requestItemList(Attack);
    // Item 5001 marks this page as Pomo's, so page 1 of type 5 is asked for. That request now
    // stands behind the one for Attack.
    reply(R"({"Cmd":44,"Item":[{"lIdx":1,"ItemId":5001}]})");
    EXPECT_EQ(sent.back(), R"({"Cmd":43,"Page":1,"Type":5})");
    // With no items to go by, this ends the list for Attack, the older request, and the next reply
    // ends the one for Pomo. The names are therefore posted in the reverse of the order in which
    // the lists were first asked for.
    reply(R"({"Cmd":44,"Rtn":1})");
    reply(R"({"Cmd":44,"Rtn":2})");
    EXPECT_THAT(takePosted(), ElementsAre("completedIngameDataFetch", "completedPomoList"));
    EXPECT_TRUE(store().getServerItemDicAtItemId(Pomo, 5001));
    EXPECT_THAT(store().getOwnedItems(Attack), IsEmpty());

    net().requestPriceList(Pomo);
    net().requestPriceList(Attack);
    reply(R"({"Cmd":54,"ShopItem":[{"ItemId":5001,"Price":70}]})");
    EXPECT_EQ(store().serverGetPriceWithItemId(Pomo, 5001), 70);
}

TEST_F(LobbyClient, APageAfterARequestThatWasNeverAnsweredGoesToItsOwnList)
{
    net().requestItemList(Pomo);
    net().requestItemList(Attack);
    // Item 1002 belongs to Attack although Pomo was asked for first. The client must pass over the
    // unanswered request and go on with page 1 of type 1.
    reply(R"({"Cmd":44,"Item":[{"lIdx":1,"ItemId":1002}]})");
    EXPECT_EQ(sent.back(), R"({"Cmd":43,"Page":1,"Type":1})");
    // This empty reply ends the list for Attack, which shows that the request for Pomo is no
    // longer waiting; as the older one it would otherwise have taken the reply.
    reply(R"({"Cmd":44,"Rtn":2})");
    EXPECT_THAT(takePosted(), ElementsAre("completedIngameDataFetch"));
    EXPECT_TRUE(store().getServerItemDicAtItemId(Attack, 1002));
    EXPECT_THAT(store().getOwnedItems(Pomo), IsEmpty());

    net().requestPriceList(Defense);
    net().requestPriceList(BlanketKey);
    // Prices follow the same rule: 4503 is filed under BlanketKey, and Defense, asked for earlier,
    // has no price for it.
    reply(R"({"Cmd":54,"ShopItem":[{"ItemId":4503,"Price":70}]})");
    EXPECT_EQ(store().serverGetPriceWithItemId(BlanketKey, 4503), 70);
    EXPECT_EQ(store().serverGetPriceWithItemId(Defense, 4503), 0);
}

// Asking twice leaves two replies on the way, and only the second may count. The first one is a
// success and the second a refusal, so a single refusal name proves that the first was dropped
// without a post.
TEST_F(LobbyClient, AListThatIsAskedForAnewDropsTheReplyStillOnItsWay)
{
    const std::tuple<int, void (*)(), const char*> cases[]{
        {44, [] { net().requestItemList(Pet); }, "errorPetList"},
        {54, [] { net().requestPriceList(Attack); }, "errorIngamePriceFetch"},
        {60, [] { net().requestPostInfo(PostFilter::Mail); }, "errorPostList"},
        {32, [] { net().requestRanklist(); }, "errorRankingList"},
        {30, [] { net().rankingUserList_Req(-1); }, "errorFriendList"},
    };
    for (const auto& [command, ask, refusal] : cases) {
        ask();
        ask();
        reply(fmt::format(R"({{"Cmd":{},"Rtn":0}})", command));
        // The ranking of friends needs -2 here, because it treats -1 as a completed list, as the
        // table of reply names above shows.
        reply(fmt::format(R"({{"Cmd":{},"Rtn":{}}})", command, command == 30 ? -2 : -1));
        EXPECT_THAT(takePosted(), ElementsAre(refusal));
    }
}

TEST_F(LobbyClient, AReceiptIsKeptOverARestartUntilItsOwnAnswerComes)
{
    net().setAccount("me", "em", "Me");
    net().requestCashBuy(1, 1, 2, "G", "me", "data", "sig", "me", 9, 11);
    const std::string receipt = sent.back();
    net().requestPointBuy(2, 2, 1);
    // A purchase made with requestPointBuy is answered by the same command as a receipt check.
    // This answer must leave the stored receipt alone, or a payment still unchecked would be
    // forgotten.
    reply(R"({"Cmd":26,"Rtn":0})");
    EXPECT_THAT(storedReceipts("me"), ElementsAre(receipt));

    // Dropping the client stands in for a restart: only what was written to storage is left. The
    // account is set before the sign-in reply so that its receipts are known when the reply sends
    // them again.
    Singleton<CommNet>::reset();
    net().setAccount("me", "em", "Me");
    net().link().setTap([this](std::string_view body) { sent.emplace_back(body); });
    sent.clear();
    reply(R"({"Cmd":10,"Rtn":0,"Idx":7})");
    EXPECT_THAT(sent, testing::Contains(receipt));
    EXPECT_THAT(storedReceipts("other"), IsEmpty());
    // A -2 is a final answer to the check, so the receipt is removed as it is for a success. Other
    // refusals such as -1 and -9 keep it, as the next test shows.
    reply(R"({"Cmd":26,"Rtn":-2})");
    EXPECT_THAT(storedReceipts("me"), IsEmpty());
}

TEST_F(LobbyClient, AReceiptThatTheServerCouldNotCheckGoesAgainAfterTheNextSignIn)
{
    for (const char* failure : {R"({"Cmd":26,"Rtn":-1})", R"({"Cmd":26,"Rtn":-9})"}) {
        Singleton<CommNet>::reset();
        net().setAccount("me", "em", "Me");
        net().link().setTap([this](std::string_view body) { sent.emplace_back(body); });
        net().requestCashBuy(1, 1, 2, "G", "me", "data", "sig", "me", 9, 11);
        const std::string receipt = sent.back();
        reply(failure);
        EXPECT_THAT(storedReceipts("me"), ElementsAre(receipt)) << failure;

        sent.clear();
        reply(R"({"Cmd":10,"Rtn":0,"Idx":7})");
        // The count must be exactly 1: zero would mean a lost purchase, and two would mean the
        // check had been queued twice, from memory and from storage.
        EXPECT_EQ(std::ranges::count(sent, receipt), 1) << failure;
        reply(R"({"Cmd":26,"Rtn":0})");
        EXPECT_THAT(storedReceipts("me"), IsEmpty()) << failure;
    }
}

/// A check as the ruby shop sends it, told apart by its purchase number.
std::string receiptCheck(int hseq, std::string_view receipt = "s")
{
    // Doubled braces are fmt's way of writing single ones. The members stand in the order that
    // requestCashBuy uses, and a longer receipt argument serves to bring a check to a wanted size.
    return fmt::format(R"({{"Cmd":25,"Type":1,"GroupIdx":1,"PosIdx":2,"Charge":{{"gameid":"G","receipt":"{}",)"
                       R"("receiptdata":"d","uid":"me","userseq":"me","hseq":{},"market":11}}}})",
                       receipt, hseq);
}

TEST_F(LobbyClient, AKeptCheckThatTheServerCannotReadOrThatBuysSomethingElseIsDroppedUnsent)
{
    // The default receipt is one byte, so a check with this one has 65 bytes less than the frame
    // limit and fits. With 64 more bytes the body alone is one short of the limit, which leaves
    // too little room for the framing.
    const std::string longest(wire::kLargestRequestFrame - receiptCheck(1).size() - 64, 's');
    const Texts damaged{
        R"({"Cmd":25,"Type":1,"GroupIdx":1,"Charge":{"hs)",
        "not json \xff",
        receiptCheck(2, longest + std::string(64, 's')),
        // A pack of gold, paid in rubies at each sign-in; another command; a member deeper than a reader may go.
        R"({"Cmd":25,"Type":2,"GroupIdx":2,"PosIdx":1,"Charge":{"hseq":3}})",
        R"({"Cmd":55,"Type":1,"GroupIdx":1,"PosIdx":1,"Charge":{"hseq":4}})",
        R"({"Cmd":25,"Type":1,"GroupIdx":1,"PosIdx":1,"Charge":{"hseq":[[[[[[[[[[[[[[[[[[5]]]]]]]]]]]]]]]]]}})",
        R"({"Cmd":25,"Type":1,"GroupIdx":1,"PosIdx":1})",
    };
    const std::string sound = receiptCheck(6);
    const std::string longestSound = receiptCheck(7, longest);
    Texts kept = damaged;
    // The sound checks stand after and between damaged ones, so a loader that gave up at the first
    // bad line would lose them.
    kept.insert(kept.begin() + 2, sound);
    kept.push_back(longestSound);
    storeReceipts("me", kept);

    Singleton<CommNet>::reset();
    net().setAccount("me", "em", "Me");
    // The damaged lines are already gone from storage once the account is set, before any sign-in.
    EXPECT_THAT(storedReceipts("me"), ElementsAre(sound, longestSound));
    net().link().setTap([this](std::string_view body) { sent.emplace_back(body); });
    reply(R"({"Cmd":10,"Rtn":0,"Idx":7})");
    // Two checks are waiting, and each of these answers settles one of them.
    reply(R"({"Cmd":26,"Rtn":-2})");
    reply(R"({"Cmd":26,"Rtn":0})");
    for (const std::string& line : damaged)
        EXPECT_THAT(sent, Not(Contains(line)));
    EXPECT_THAT(sent, Contains(sound));
    EXPECT_THAT(sent, Contains(longestSound));
    EXPECT_THAT(storedReceipts("me"), IsEmpty());
}

TEST_F(LobbyClient, AReceiptTooLongForTheServerFailsItsPurchaseAtOnce)
{
    net().setAccount("me", "em", "Me");
    // Setting the account may post names of its own, so they are cleared before the purchase.
    takePosted();
    // The data alone is as long as the largest frame, so the whole request cannot fit. It must be
    // neither sent nor stored, since a stored one would fail again at each sign-in.
    net().requestCashBuy(1, 1, 2, "G", "me", std::string(wire::kLargestRequestFrame, 'd'), "sig", "me", 9, 11);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_THAT(takePosted(), ElementsAre("pointBuyFailed"));
    EXPECT_THAT(storedReceipts("me"), IsEmpty());
}

// The settings are one file: writing it out for every answer costs the whole of it each time.
TEST_F(LobbyClient, TheAnswersToManyKeptChecksAreWrittenOutTogetherAndTheLastAtOnce)
{
    Texts checks;
    for (int hseq = 1; hseq <= 3; ++hseq)
        checks.push_back(receiptCheck(hseq));
    storeReceipts("me", checks);
    Singleton<CommNet>::reset();
    net().setAccount("me", "em", "Me");
    reply(R"({"Cmd":10,"Rtn":0,"Idx":7})");

    reply(R"({"Cmd":26,"Rtn":-2})");
    reply(R"({"Cmd":26,"Rtn":-2})");
    // Two of the three checks are answered by now, yet storage still holds all three, because the
    // write is put off while others are waiting.
    EXPECT_EQ(storedReceipts("me").size(), 3U);
    // Once a little over a second has passed, the two removals are written in one go and only the
    // third check is left.
    game.advance(1.1);
    EXPECT_THAT(storedReceipts("me"), ElementsAre(checks[2]));
    // No time passes after this answer: with nothing left to wait for, the empty list must be
    // written at once.
    reply(R"({"Cmd":26,"Rtn":-2})");
    EXPECT_THAT(storedReceipts("me"), IsEmpty());
}

// Each page holds an item, so the client takes it as one more part of the list and asks for the
// next. Without a limit, a server that repeats itself would keep this going for ever.
TEST_F(LobbyClient, AListThatNeverEndsFailsAfterSoManyPages)
{
    const std::tuple<void (*)(), const char*, const char*> cases[]{
        {[] { net().requestFriendList(); }, R"({"Cmd":14,"Rtn":0,"Buddy":[{"Idx":8,"UId":"pal"}]})", "errorFriendList"},
        {[] { net().requestItemList(Pet); }, R"({"Cmd":44,"Rtn":0,"Item":[{"lIdx":1,"ItemId":10001}]})",
         "errorPetList"},
        {[] { net().requestPriceList(Attack); }, R"({"Cmd":54,"Rtn":0,"ShopItem":[{"PosIdx":1,"ItemId":1000}]})",
         "errorIngamePriceFetch"},
        {[] { net().requestPostInfo(PostFilter::Mail); }, R"({"Cmd":60,"Rtn":0,"Post":[{"Type":6,"lIdx":1}]})",
         "errorPostList"},
    };
    for (const auto& [ask, page, refusal] : cases) {
        sent.clear();
        ask();
        std::size_t answered = 0;
        // Each request in the record gets one page, so the loop ends when the client stops asking.
        // The bound of 1000 ends the test even if it never does.
        for (; answered < sent.size() && answered < 1000; ++answered)
            reply(page);
        EXPECT_EQ(answered, replies::kMostPages) << refusal;
        EXPECT_THAT(takePosted(), ElementsAre(refusal));
    }
}

TEST_F(LobbyClient, ABoughtItemIsFiledByWhatWasBought)
{
    // A pet list is left open on purpose: bought items must be filed by the purchase and not by
    // the list still waiting for its reply.
    net().requestItemList(Pet);
    const auto buy = [](ItemGroup kind, std::string_view item) {
        net().requestItemBuy(kind, kind, 1);
        reply(fmt::format(R"({{"Cmd":56,"Rtn":0,"Point":{{"Type":2,"Balance":400}},"Item":{}}})", item));
    };
    buy(Defense, R"([{"lIdx":1,"ItemId":3000,"Amount":1,"ExpireTime":60}])");
    // With no "ItemId" the item is recognised by its lIdx of 1 as the 3000 bought before. The new
    // values replace the old ones: the count is 2, not 1 + 2, and the time is 120, not 180.
    buy(Defense, R"({"lIdx":1,"Amount":2,"ExpireTime":120})");
    // A key is looked up by the blanket it opens, so having 4503 answers the question about 4003.
    buy(BlanketKey, R"({"lIdx":2,"ItemId":4503})");
    buy(Pomo, R"([{"lIdx":3,"ItemId":5001}])");

    EXPECT_EQ(store().serverGetItemCount(Defense, 3000), 2);
    EXPECT_EQ(store().getServerLeftTimeAtItemId(Defense, 3000), 120);
    EXPECT_TRUE(store().checkExistBlanketKey(4003));
    EXPECT_TRUE(store().getServerItemDicAtItemId(Pomo, 5001));
    EXPECT_FALSE(store().getServerPetCode(0));
    // The balance has type 2, so it sets the gold to 400 and leaves the rubies at 20.
    EXPECT_THAT((std::array{store().getUserRuby(), store().getUserGold()}), ElementsAre(20, 400));
}

TEST_F(LobbyClient, AnItemIsDeductedOnlyWhenItsUseIsAccepted)
{
    store().serverAddItemList(Chance, 1, 2, 0, 2000, 0, 3, 0, "");
    // An answer that names only half of the item is refused.
    for (const char* body : {R"({"Cmd":48,"Rtn":-2})", R"({"Cmd":48})", R"({"Cmd":48,"Rtn":0,"lIdx":1})",
                             R"({"Cmd":48,"Rtn":0,"hIdx":2})", R"({"Cmd":48,"Rtn":0,"lIdx":1,"hIdx":2})"}) {
        // Each use is answered twice, and the second answer finds no use waiting. Ten replies
        // therefore give only five names, one of them after a game step, and the count falls just
        // once, from 3 to 2.
        net().requestItemUse(Chance, 1, 2);
        reply(body);
        reply(body);
    }
    EXPECT_THAT(takePosted(), ElementsAre("completedItemUse", "errorItemUse", "requestFailed", "requestFailed"));
    game.step();
    EXPECT_THAT(takePosted(), ElementsAre("completedItemUse"));
    EXPECT_EQ(store().serverGetItemCount(Chance, 2000), 2);
}

TEST_F(LobbyClient, ARankingReloadKeepsTheOutfitsThatProfilesBrought)
{
    const char* ranking = R"({"Cmd":30,"Rtn":0,"Ranking":[{"UserIdx":8,"UId":"pal","SData":",0,"},)"
                          R"({"UserIdx":7,"UId":"me","SData":"Me,0,"}]})";
    reply(ranking);
    // The profile brings what a ranking line does not hold: wins, medals from the point of type
    // 101, and the items that make up the outfit.
    reply(R"({"Cmd":39,"TargetInfo":[{"Idx":8,"Record":{"Win":3},"Point":[{"Type":101,"Balance":2}],)"
          R"("Item":[{"ItemId":1000},{"ItemId":3005},{"ItemId":5001},{"ItemId":4002}]},{"Idx":555,"Item":[]}]})");
    EXPECT_EQ(store().findFriend(8)->getInt(key::kWin), 3);
    EXPECT_EQ(store().findFriend(8)->getInt(key::kSilverMedals), 2);

    // The same ranking comes in again and must not wipe those values. The name is "No Name"
    // because the first field of the line is empty.
    reply(ranking);
    Texts pal;
    for (const char* field : {key::kName, key::kPomoType, key::kBlanketType, key::kItemSlots[0], key::kItemSlots[1]})
        pal.push_back(store().findFriend(8)->getText(field));
    EXPECT_THAT(pal, ElementsAre("No Name", "crown", "slip", "blind", "lock"));
    EXPECT_EQ(store().getFriendCount(), 5);
    EXPECT_EQ(store().getFriendDicAtIndex(0)->getText(key::kBlanketType), "return") << "a stock character, in the lead";
}

TEST_F(LobbyClient, ABuddyBlocksMessagesByItsFlagOrABrokenLine)
{
    // The text has three fields parted by commas, with the flag in the second. "A,0" has only two
    // and the empty text one, so both count as broken and block, while a null is no line at all
    // and does not.
    const std::pair<const char*, int> cases[]{
        {R"("A,0,url")", 0}, {R"("A,1,")", 1}, {R"("A,0")", 1}, {R"("")", 1}, {"null", 0}};
    for (const auto& [line, blocked] : cases) {
        net().requestFriendList();
        reply(fmt::format(R"({{"Cmd":14,"Buddy":[{{"UId":"pal","SData":{}}}]}})", line));
        EXPECT_EQ(store().serverGetBuddyListDicWithUID("pal")->getInt(key::kBuddyMessageBlock), blocked) << line;
    }
}

TEST_F(LobbyClient, LastWeekIsAskedForOnceEvenWhenRefused)
{
    store().serverAddRankingIdx(30);
    net().setLastWeekRanking(true);
    net().requestRanklist();
    reply(R"({"Cmd":32,"Rtn":-1})");
    // The wish for last week is used up by the first request, even though that was refused. The
    // first asks for 30 - 1 = 29 and this one falls back to -1.
    net().requestRanklist();
    EXPECT_THAT(sent, ElementsAre(testing::EndsWith(":29}"), testing::EndsWith(":-1}")));
    // Last week is always the stored week less one, whatever the store holds.
    sent.clear();
    // A stored -1 is not treated as a special case: -1 - 1 = -2 is sent as it is.
    store().serverAddRankingIdx(-1);
    net().setLastWeekRanking(true);
    net().requestRanklist();
    EXPECT_THAT(sent, ElementsAre(testing::EndsWith(":-2}")));
    reply(R"({"Cmd":32,"Rtn":-1})");

    const auto lobby = stageLobby();
    // One refused and one accepted answer must add up to a single mailing.
    reply(R"({"Cmd":36,"Rtn":-2})");
    reply(R"({"Cmd":36,"Rtn":0})");
    EXPECT_EQ(lobby->rewardsMailed, 1);
}

TEST_F(LobbyClient, MissionsQuestsAndTheDiceClockFollowTheServer)
{
    reply(R"({"Cmd":75,"Mission":[{"MissionType":1,"MissionId":2000,"Complete":5,"LeftTime":60}]})");
    // This second list replaces the daily mission set just above, so the time left read further
    // down is 90 and not 60.
    reply(R"({"Cmd":77,"Mission":[{"MissionType":1,"MissionId":8000,"Complete":1,"LeftTime":90}]})");
    EXPECT_EQ(store().getDailyMissionCurrentType(), DailyGoal::SendGifts);
    for (const int type : {kAttendanceMission, kDailyMission}) {
        net().requestMissionUpdate(type, 1);
        // The reply does not name the mission's type, so the client has to remember which one it
        // asked about. Only the daily type may set the mark for a changed mission.
        reply(R"({"Cmd":79,"Mission":{"MissionId":8000,"bComplete":1}})");
        EXPECT_EQ(store().getCheckChangeDailyMission(), type == kDailyMission);
    }
    EXPECT_EQ(store().getMissionLeftWithType(kDailyMission), 90);

    net().requestQuestlistCheckCompleted();
    // Members may be left out: quest 1003 without "Progress" reads as 40, and 2001 is not filed at
    // all.
    reply(R"({"Cmd":67,"Quest":[{"QuestId":1003},{"QuestId":2001},{"QuestId":3000,"State":2}]})");
    EXPECT_EQ(store().getServerQuestProgressAtQuestId(1003), 40);
    EXPECT_FALSE(store().getServerQuestDicAtQuestId(2001));
    // An update without "State" leaves the 2 of quest 3000 as it was, while 4000, not in the list
    // before, starts with 1.
    reply(R"({"Cmd":71,"Quest":[{"QuestId":3000},{"QuestId":4000}]})");
    EXPECT_EQ(store().getServerQuestStateAtQuestId(3000), 2);
    EXPECT_EQ(store().getServerQuestStateAtQuestId(4000), 1);

    // The second entry has no type and must be passed over, so its 9 reaches no balance and the
    // rubies stay at 20.
    reply(R"({"Cmd":22,"Point":[{"Type":3,"Balance":1,"LeftTime":300},{"Balance":9}]})");
    EXPECT_THAT((std::array{store().getUserRuby(), store().getUserDice(), store().getUserDiceLeftTime()}),
                ElementsAre(20, 1, 300));
}

TEST_F(LobbyClient, AStartCancelsAnEarlierGameThreeTimesAtMost)
{
    // The second round shows that the allowance of three is counted anew for each start the player
    // makes.
    for (int start = 0; start < 2; ++start) {
        sent.clear();
        net().requestGameStart(8);
        for (int refusal = 0; refusal < 3; ++refusal) {
            // A -2 makes the client cancel the earlier game, and the answer to that cancel makes
            // it ask for the start again.
            reply(R"({"Cmd":97,"Rtn":-2})");
            reply(R"({"Cmd":101,"Rtn":0})");
        }
        EXPECT_THAT(takePosted(), IsEmpty());
        // The fourth refusal is final. By now the start went out 1 + 3 = 4 times and the cancel 3
        // times.
        reply(R"({"Cmd":97,"Rtn":-2})");
        EXPECT_THAT(takePosted(), ElementsAre("StartInGameFailed"));
        EXPECT_EQ(std::ranges::count(sent, R"({"Cmd":96,"TargetIdx":8,"Type":3 })"), 4);
        EXPECT_EQ(std::ranges::count(sent, R"({"Cmd":100 })"), 3);
    }
}

TEST_F(LobbyClient, HowTheBytesAreDividedMakesNoDifference)
{
    // The stream opens with a whole frame around broken JSON, which must not keep the client from
    // reading the frames behind it.
    std::string stream = wire::makeFrame(R"({"Cmd":broken})", 1);
    for (const std::string& body : kFullReplies)
        stream += wire::makeFrame(body, 1);
    const auto askForLists = [] {
        net().requestItemList(Blanket);
        net().requestPriceList(Attack);
    };

    // The item and price replies in the stream need a waiting request to be filed by, so both runs
    // ask for the same lists first.
    askForLists();
    net().reciveJsonData(stream);
    const std::pair atOnce(takePosted(), sent);
    // This name comes from the last reply in the stream, so the first run did read to its end.
    // Without the check, two runs that both stopped early would still agree.
    EXPECT_EQ(atOnce.first.back(), "multiplayMatchingSuccess");

    startOver();
    askForLists();
    // Single bytes split every header and every multi-byte character, such as the Korean name in
    // one ranking line. The posted names and the client's own requests must still match the first
    // run.
    for (const char byte : stream)
        net().reciveJsonData({&byte, 1});
    EXPECT_EQ(std::pair(takePosted(), sent), atOnce);
}

TEST_F(LobbyClient, SurvivesMutatedReplies)
{
    stageLobby();
    // The seed is fixed, and the standard defines this generator's output exactly, so a failing
    // round gets the same numbers again.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        startOver();
        // The 300 rounds give each of the six groups 50 turns.
        const auto group = std::array{Attack, Defense, Blanket, Pomo, Pet, PetBox}[round % 6];
        // These requests are left open so that the mutated replies reach the code that files
        // items, prices and purchases and are not dropped for want of a request.
        net().requestItemList(group);
        net().requestItemUse(group, 1, 2);
        net().requestPriceList(group);
        net().requestItemBuy(group, group, 1);
        net().requestMissionUpdate(kDailyMission, 1);
        for (const std::string& body : kFullReplies)
            reply(mutate(body, random));
    }
    // Nesting this deep would exhaust the stack of a reader that calls itself for each level. The
    // first text never closes its brackets; the second is well-formed and hides the depth in a
    // member of a known command.
    reply(std::string(100000, '['));
    reply(R"({"Cmd":12,"Rtn":0,"x":)" + std::string(100000, '[') + std::string(100000, ']') + '}');

    // Whatever the mutated replies posted is of no interest. What counts is that the client still
    // answers an ordinary reply with its one name.
    takePosted();
    reply(R"({"Cmd":12,"Rtn":0})");
    EXPECT_THAT(takePosted(), ElementsAre("MessageBlockCompleted"));
}

} // namespace
} // namespace pomo::test
