#include "tests/lobby/HomeTest.h"

#include "host/Profile.h"
#include "lobby_shop/pets/MainPetCheersLayer.h"
#include "lobby_social/MainWeeklyRankingLayer.h"
#include "tests/support/TestPeer.h"

namespace pomo::test {
namespace {

class RankingListTest : public HomeTest {
protected:
    const Node* row(int index)
    {
        game.scrollTo(ranking(), index);
        return ranking().cell(index);
    }
    Dictionary& entryOf(int index) { return *data().getFriendDicAtIndex(index - 1); }
    void waitWithGift(int index, double seconds)
    {
        entryOf(index).set(key::kTargetGiftTime, static_cast<double>(game.steppedCalendar().seconds()) + seconds);
    }
};

TEST_F(RankingListTest, AppearsAfterItsReloadWithTheBossAndThenTheFriendsByScore)
{
    game.toHome();
    setTimeOfDay(12.5 * kHour - 50);
    account([](Account& player) { player.addWeekScore(120400); });
    server.delay(Command::BuddyRankingList, 2);
    reenter();
    game.advance(1);
    EXPECT_FALSE(ranking().isVisible());
    game.waitForHome();
    EXPECT_EQ(ranking().contentOffset().y, -148);

    EXPECT_THAT(game.labels(row(0)), testing::UnorderedElementsAre("50", data().bossPomoGetName(), "01h 30m"));
    EXPECT_THAT(game.labels(row(1)), testing::UnorderedElementsAre("1", "12", "Sample Ann", "184,000"));
    EXPECT_THAT(game.labels(row(2)), Contains("120,400"));
    EXPECT_TRUE(game.sprite("weekly_list_bg_player.png", row(2)));
    for (int rank = 1; rank <= 5; ++rank) {
        for (int medal = 1; medal <= 3; ++medal)
            EXPECT_EQ(game.sprite(fmt::format("weekly_medal_{}.png", medal), row(rank)) != nullptr, medal == rank);
    }
}

// Profiles that share a data folder are one another's friends, and their accounts the same server's.
TEST_F(RankingListTest, AFriendStaysWhenAnotherProfileComesAlong)
{
    const auto names = [] {
        std::vector<std::string> names;
        for (const auto& entry : data().getFriends())
            names.push_back(entry->getText(key::kName));
        return names;
    };
    // What another profile's game does that matters here: it signs in, names itself and offers its friends.
    const auto playAs = [&](TestPeer& device, const std::string& userId, std::vector<std::string> friends) {
        device.signIn(userId);
        device.ask(Command::UpdateProfile,
                   server::object({{"Idx", device.idx()}, {"SData", userId.substr(userId.find('-') + 1) + ",0,"}}));
        for (const std::string& other : friends)
            device.ask(Command::InsertBuddy, server::object({{"UId", "friends-" + other}}));
    };
    TestPeer bob(server);
    playAs(bob, "friends-bob", {"ann"});
    game.host().setIdentity(host::localIdentity("ann", server.endpoints(), {"bob"}));
    game.toHome();
    EXPECT_THAT(names(),
                testing::UnorderedElementsAre("Sample Ann", "Sample Ben", "Sample Coco", "Sample Dot", "bob", "ann"));

    // Carl befriends the two of them; Dan signs in the other way, which has no friends.
    TestPeer carl(server);
    playAs(carl, "friends-carl", {"ann", "bob"});
    TestPeer dan(server);
    playAs(dan, "local-dan", {});
    game.host().setIdentity(host::localIdentity("ann", server.endpoints(), {"bob", "carl", "dan"}));
    game.restart();
    game.toHome();
    EXPECT_THAT(names(), testing::UnorderedElementsAre("Sample Ann", "Sample Ben", "Sample Coco", "Sample Dot", "bob",
                                                       "carl", "ann"));
}

TEST_F(RankingListTest, EachRowHasItsOwnButtonWhateverItsCellShowedBefore)
{
    dropOneFriend();
    game.toHome();
    data().setBossPomoCompleted(true);
    for (const Row waiting : {kAnn, kBen, kPlayer})
        waitWithGift(waiting, kHour);
    entryOf(kAnn).set(key::kMessageBlocked, 1);
    ranking().reloadData();

    const std::pair<Row, const char*> cases[]{
        {kBoss, nullptr},  {kCoco, "weekly_list_btn_send.png"}, {kPlayer, "weekly_list_btn_on.png"},
        {kStock, nullptr}, {kBen, "weekly_list_btn_check.png"}, {kAnn, "weekly_list_btn_block.png"}};
    for (const auto& [index, picture] : cases) {
        const Node* cell = row(index);
        EXPECT_EQ(game.sprite("weekly_list_btn_bossClear.png", cell) != nullptr, index == kBoss);
        EXPECT_EQ(game.findAll<Button>(cell).size(), picture ? 1u : 0u) << "row " << index;
        if (picture) {
            ASSERT_TRUE(game.button(picture, cell)) << picture;
            EXPECT_EQ(game.button(picture, cell)->scaleX(), 1);
        }
    }
    // Rows rebuilt while the list is still, as under the indicator, are as still as it is, and wake with it.
    for (const bool still : {true, false}) {
        ranking().setTouchEnabled(!still);
        ranking().reloadData();
        game.step();
        const auto buttons = game.findAll<Button>(&ranking());
        ASSERT_FALSE(buttons.empty());
        for (const Button* button : buttons)
            EXPECT_EQ(button->isEnabled(), !still);
    }
    game.tapButton("weekly_list_btn_block.png");
    EXPECT_EQ(game.waitForBox(), text(Text::GiftBlocked));
}

TEST_F(RankingListTest, AmongStrangersOnlyARunningWaitHasAButtonAndItTurnsIntoAGift)
{
    game.toHome(SignIn::Google);
    EXPECT_THAT(game.findAll<Button>(row(kAnn)), IsEmpty());
    EXPECT_THAT(game.findAll<Button>(row(data().getPlayerIndex() + 1)), IsEmpty());

    entryOf(kAnn).set(key::kMessageBlocked, 0);
    waitWithGift(kAnn, 5);
    ranking().reloadData();
    const Node* ann = row(kAnn);
    game.advance(5);
    game.tapButton("weekly_list_btn_check.png");
    EXPECT_EQ(game.waitForBox(), text(Text::GiftAgainNow));
    EXPECT_TRUE(game.sprite("weekly_list_btn_send.png", ann));
}

class NewWeekTest : public HomeTest {
protected:
    /// Until the box that opens the new week is up.
    void returnNextWeek(int score, SignIn kind = SignIn::Facebook)
    {
        server.account(game.userId(kind), [score](Account& player) { player.addWeekScore(score); });
        game.toHome(kind);
        setTimeOfDay(7 * kDay + 10 * kHour);
        game.skipStartupPopups(kind);
        game.restart();
        game.toLobby(kind);
        EXPECT_EQ(game.waitForBox(10), text(Text::WeekBegun, 100));
    }
};

struct Result {
    int score;
    const char* medal;
    const char* rubies;
    const char* gold;
    SignIn kind = SignIn::Facebook;
};

class WeeklyResultTest : public NewWeekTest, public testing::WithParamInterface<Result> {};

TEST_P(WeeklyResultTest, ShowsLastWeeksPlaceAndClaimsItsRewardOnce)
{
    const auto& [score, medal, rubies, gold, kind] = GetParam();
    returnNextWeek(score, kind);
    game.answerBox();
    const auto& result = waitForPopup<MainWeeklyRankingLayer>();
    game.advance(1.5);
    EXPECT_TRUE(game.sprite(medal));
    EXPECT_THAT(game.labels(&result), IsSupersetOf({rubies, gold}));
    if (std::string_view(medal) == "rankweek_medal04.png") {
        // Below the podium the medal carries the place in figures.
        const Label* place = game.label(fmt::format("{} ", data().getPlayerRank()), &result);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->opacity(), 255);
    }
    // The medal's rank is the server's, and the list below it shows the player in that place.
    EXPECT_EQ(data().getPlayerIndex() + 1, data().getPlayerRank());
    EXPECT_EQ(data().getPlayerDic()->getInt(key::kWeekScore), score);
    EXPECT_EQ(mailBadge(), "1");

    const int questChecks = server.count(Command::QuestList);
    tapTwice("weekryranking/comon_btn_ok.png");
    game.waitForHome();
    EXPECT_EQ(server.count(Command::QuestList), questChecks + 1);
    EXPECT_EQ(data().getPlayerDic()->getInt(key::kWeekScore), 100);

    reenter();
    game.waitForHome();
    game.advance(3);
    EXPECT_EQ(server.count(Command::RankingReward), 1);
    EXPECT_EQ(server.count(Command::UpdateRanking), 1);
}

INSTANTIATE_TEST_SUITE_P(Ranks, WeeklyResultTest,
                         testing::Values(Result{900000, "rankweek_medal01.png", "7", "7000"},
                                         Result{100000, "rankweek_medal02.png", "5", "5000", SignIn::Google},
                                         Result{60000, "rankweek_medal03.png", "3", "3000"},
                                         Result{10, "rankweek_medal04.png", "0", "1000"}));

class OpenLobbyWeekTest : public NewWeekTest, public testing::WithParamInterface<SignIn> {};

// A player who stays in the lobby while the week turns is greeted as one who comes back to it.
TEST_P(OpenLobbyWeekTest, IsGreetedWhenTheServerAnnouncesIt)
{
    server.account(game.userId(GetParam()), [](Account& player) { player.addWeekScore(900000); });
    game.toHome(GetParam());
    game.advance(3);
    const int userLists = server.count(Command::RankingList);
    setTimeOfDay(7 * kDay + 10 * kHour);
    EXPECT_EQ(game.waitForBox(30), text(Text::WeekBegun, 100));
    // Only the plain ranking names the week, so a Google player's own list comes after it.
    EXPECT_EQ(server.count(Command::RankingList) - userLists, GetParam() == SignIn::Google ? 1 : 0);
    game.answerBox();
    waitForPopup<MainWeeklyRankingLayer>();
    game.advance(1.5);
    EXPECT_TRUE(game.sprite("rankweek_medal01.png"));
    EXPECT_EQ(mailBadge(), "1");
    tapTwice("weekryranking/comon_btn_ok.png");
    game.waitForHome();
    EXPECT_EQ(data().getPlayerDic()->getInt(key::kWeekScore), 100);

    reenter();
    game.waitForHome();
    game.advance(3);
    EXPECT_FALSE(game.find<MainWeeklyRankingLayer>());
    EXPECT_EQ(server.count(Command::RankingReward), 1);
}

// The greeting comes over whatever the player has open, with no ranking in view to learn the week by, and leaves it
// open behind it.
TEST_P(OpenLobbyWeekTest, IsGreetedOverAnotherPanelAndPopup)
{
    server.account(game.userId(GetParam()), [](Account& player) { player.addWeekScore(900000); });
    game.toHome(GetParam());
    flipBy(*game.button("weekly_option.png"));
    ASSERT_TRUE(lobby().panel(Panel::Options));
    game.tapButton("main_btn_cheer.png");
    game.waitFor("the pets", [&] { return game.find<MainPetCheersLayer>() != nullptr; });
    game.advance(1);
    setTimeOfDay(7 * kDay + 10 * kHour);
    EXPECT_EQ(game.waitForBox(30), text(Text::WeekBegun, 100));
    game.answerBox();
    game.waitFor("last week's result", [&] { return game.find<MainWeeklyRankingLayer>() != nullptr; });
    game.advance(1.5);
    tapTwice("weekryranking/comon_btn_ok.png");
    game.advance(3);
    EXPECT_FALSE(game.find<MainWeeklyRankingLayer>());
    EXPECT_FALSE(boxIsUp());
    EXPECT_TRUE(game.find<MainPetCheersLayer>());
    EXPECT_TRUE(lobby().panel(Panel::Options));
    EXPECT_EQ(data().getPlayerDic()->getInt(key::kWeekScore), 100);
    EXPECT_EQ(server.count(Command::RankingReward), 1);
    EXPECT_EQ(server.count(Command::UpdateRanking), 1);
}

INSTANTIATE_TEST_SUITE_P(SignIns, OpenLobbyWeekTest, testing::Values(SignIn::Facebook, SignIn::Google));

enum class Away { InAMatch, WhileTheFirstReloadIsOnItsWay };

class AwayWeekTest : public NewWeekTest, public testing::WithParamInterface<std::tuple<SignIn, Away>> {};

// The week turns while no lobby can hear it, or while the next one has yet to learn the week: the lobby that follows
// greets it once, and no later lobby again.
TEST_P(AwayWeekTest, IsGreetedOnceByTheNextLobby)
{
    const auto [kind, away] = GetParam();
    server.account(game.userId(kind), [](Account& player) { player.addWeekScore(900000); });
    game.toHome(kind);
    if (away == Away::InAMatch) {
        game.toSingleMatch();
        setTimeOfDay(7 * kDay + 10 * kHour);
        game.advance(3);
        reenter();
    } else {
        for (const Command list : {Command::BuddyRankingList, Command::RankingList})
            server.delay(list, 3);
        reenter();
        game.step(2);
        setTimeOfDay(7 * kDay + 10 * kHour);
    }
    // The new week is a new day as well, and its attendance board comes first.
    game.tapButton("checkevent_btn01.png");
    EXPECT_EQ(game.waitForBox(30), text(Text::WeekBegun, 100));
    game.answerBox();
    waitForPopup<MainWeeklyRankingLayer>();
    game.advance(1.5);
    EXPECT_TRUE(game.sprite("rankweek_medal01.png"));
    tapTwice("weekryranking/comon_btn_ok.png");
    game.waitForHome();
    game.advance(3);
    EXPECT_FALSE(boxIsUp());
    EXPECT_EQ(data().getPlayerDic()->getInt(key::kWeekScore), 100);

    reenter();
    game.waitForHome();
    game.advance(3);
    EXPECT_FALSE(game.find<MainWeeklyRankingLayer>());
    EXPECT_FALSE(boxIsUp());
    EXPECT_EQ(server.count(Command::RankingReward), 1);
    EXPECT_EQ(server.count(Command::UpdateRanking), 1);
}

INSTANTIATE_TEST_SUITE_P(SignIns, AwayWeekTest,
                         testing::Combine(testing::Values(SignIn::Facebook, SignIn::Google),
                                          testing::Values(Away::InAMatch, Away::WhileTheFirstReloadIsOnItsWay)));

// The lobby saw one new week, and another began before it asked for the last one: the server pays the week before
// its own, and that week must count as handled.
TEST_F(NewWeekTest, AWeekThatTurnsAgainWhileTheLobbyLooksIsClaimedOnce)
{
    returnNextWeek(900000);
    // Answering the box reloads the ranking, and the week turns once that answer is in.
    const int reloads = server.count(Command::BuddyRankingList);
    game.answerBox();
    for (int frame = 0; frame < 20 && server.count(Command::BuddyRankingList) == reloads; ++frame)
        game.step();
    game.step(2);
    ASSERT_EQ(server.count(Command::RankingReward), 0);
    setTimeOfDay(14 * kDay + 10 * kHour);
    waitForPopup<MainWeeklyRankingLayer>();
    game.advance(1.5);
    tapTwice("weekryranking/comon_btn_ok.png");
    game.waitForHome();
    EXPECT_EQ(server.count(Command::RankingReward), 1);

    // The first lobby after it learns the server's week, the second acts on it.
    for (int visit = 0; visit < 2; ++visit) {
        reenter();
        game.waitForHome();
        game.advance(3);
        EXPECT_FALSE(game.find<MainWeeklyRankingLayer>());
    }
    EXPECT_EQ(server.count(Command::RankingReward), 1);
}

TEST_F(NewWeekTest, TheRewardIsClaimedEvenWhenLastWeeksRankingFails)
{
    returnNextWeek(900000);
    server.refuse(Command::BuddyRankingList);
    game.advance(3);
    game.answerBox();

    EXPECT_FALSE(game.find<MainWeeklyRankingLayer>());
    EXPECT_EQ(server.count(Command::RankingReward), 1);
    EXPECT_EQ(data().getPlayerDic()->getInt(key::kWeekScore), 100);
}

} // namespace
} // namespace pomo::test
