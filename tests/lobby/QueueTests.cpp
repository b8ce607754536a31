/*
 * Checks the queue of popups the lobby works through on entry: a rise in the ranking, a new level,
 * the refill of an empty week and the attendance board. The tests prepare the server's account and
 * the marks the game keeps between scenes, and then enter the lobby. That order matters, because
 * the queue acts on what it finds on arrival. Many close buttons are tapped twice, since a second
 * step taken by one popup would skip the next one in line.
 */
#include "tests/lobby/HomeTest.h"

#include "lobby_social/MainAttendanceCheckLayer.h"
#include "match/GameMain.h"
#include "net/Notifications.h"
#include "tests/support/MatchBot.h"

namespace pomo::test {
namespace {

constexpr char kClose[] = "rc_btn_close.png";

class QueueTest : public HomeTest {
protected:
    // The screen is tested first because the lobby may not be running yet, and lobby() needs it to
    // be. The reference returned is good only while the popup remains the lobby's child.
    Node& waitForCelebration(LobbyTag tag)
    {
        game.waitFor("the celebration", [&] { return game.screen<MainScene>() && lobby().child(tag); });
        return *lobby().child(tag);
    }
    /// Comes back from a match that took the player from the last place to the third.
    void returnRisen()
    {
        // The old place must be noted before the score changes, for the rise is the difference
        // between the two.
        data().setRememberedRankIndex(data().getPlayerIndex());
        // Scores are added, not set, so the difference brings the week to exactly 80,000: a week
        // at 1,000 gets 79,000 more.
        account([](Account& player) { player.addWeekScore(80000 - player.weekScore()); });
        reenter();
    }
    void toHomeAtLevel(int level)
    {
        account([level](Account& player) { player.setLevel(level); });
        game.toHome();
    }
    // Counts from the last clearing of the log, so a test that clears it starts again at 0.
    int timesAccepted(int quest)
    {
        return static_cast<int>(std::ranges::count_if(server.requests(Command::AcceptQuest),
                                                      [&](const auto& body) { return body["QuestId"] == quest; }));
    }
};

/// The two kinds of sign-in reload the ranking by different requests.
class AfterMatchTest : public QueueTest, public testing::WithParamInterface<SignIn> {};

INSTANTIATE_TEST_SUITE_P(SignIns, AfterMatchTest, testing::Values(SignIn::Facebook, SignIn::Google));

TEST_P(AfterMatchTest, ARiseAndALevelAreCelebratedInThatOrder)
{
    const std::string& id = game.userId(GetParam());
    // One point short of level 12, so that any match fills the level.
    server.account(id, [](Account& player) { player.setLevel(11, server::expMax(11) - 1); });
    game.toHome(GetParam());
    game.toSingleMatch();
    // Enough to rise however the match ends; either way it brings the level.
    server.account(id, [](Account& player) { player.addWeekScore(50000); });
    MatchBot(game, 1).playToResult();
    game.leaveResult();

    waitForCelebration(LobbyTag::RankChange);
    // The level has to wait while the rise is on the screen.
    EXPECT_FALSE(lobby().child(LobbyTag::LevelUp));
    game.advance(0.5);
    game.tapButton(kClose);
    waitForCelebration(LobbyTag::LevelUp);
    game.advance(1);
    // Cleared while the last popup is still up, so that the 66 found below was sent on or after
    // its closing.
    server.clearLog();
    game.tapButton(kClose);
    game.waitForHome();
    EXPECT_THAT(server.commands(), Contains(66));

    game.closeAnnouncements();
    reenter();
    game.waitForHome();
    // Both marks must have been used up, or this second entry would celebrate again.
    EXPECT_FALSE(game.button(kClose));
}

// The place that the lobby remembers for the celebration, and the opponent chosen, are places in the ranking.
TEST_F(QueueTest, ARankingThatLandsOutsideTheLobbyKeepsItsOrder)
{
    server.account(game.userId(SignIn::Google), [](Account& player) { player.addWeekScore(60000); });
    game.toHome(SignIn::Google);
    ASSERT_EQ(data().getPlayerIndex(), 2);
    game.toGameReady(ReadyMode::Single);
    // The strip leaves out the player, who is entry 2, so row 2 stands for entry 3, Sample Dot.
    // What is stored is the entry's number, and a reordered list would make it mean somebody else.
    game.chooseOpponent(2);
    ASSERT_EQ(data().getFriendDicAtIndex(data().getEnemyIndex())->getText(key::kName), "Sample Dot");

    // As if the home panel had asked just as the lobby began to leave.
    game.tapButton("grn_buttonGo.png");
    game.waitFor("the lobby to leave", [] { return !runningLobby(); });
    data().rankingUserList_Req();
    game.waitForScreen<GameMain>("the match");
    EXPECT_EQ(data().getPlayerIndex(), 2);
    EXPECT_EQ(data().getFriendDicAtIndex(data().getEnemyIndex())->getText(key::kName), "Sample Dot");
}

TEST_F(QueueTest, ThePlayersBarOvertakesTheFriendsAndClosingMovesOnOnce)
{
    toHomeAtLevel(2);
    server.delay(Command::BuddyRankingList, 3);
    returnRisen();
    const Node& popup = waitForCelebration(LobbyTag::RankChange);
    game.waitFor("the bars", [&] { return game.sprite("rc_upbar.png") != nullptr; });
    const Sprite& up = *game.sprite("rc_upbar.png");
    const Sprite& down = *game.sprite("rc_downbar.png");
    EXPECT_THAT(game.labels(&up), IsSupersetOf({"3", "player", "80,000"}));
    EXPECT_THAT(game.labels(&down), IsSupersetOf({"4", "Sample Dot", "54,800"}));
    // The player's bar starts 131 below the centre and ends 166 above it, while the friend's bar
    // ends in the lower half.
    EXPECT_EQ(up.position().y, fromCentre(0, -131).y);
    game.advance(0.8);
    EXPECT_EQ(up.position().y, fromCentre(0, 166).y);
    EXPECT_LT(down.position().y, kCanvasCentre.y);
    // While the popup is up, no button outside it may be open to a tap.
    EXPECT_EQ(game.buttons(""), game.buttons("", &popup));
    EXPECT_EQ(mailBadge(), "1");

    // A second step would push the queue past the level's popup.
    data().setLevelPopupCheck(true);
    server.clearLog();
    // The second tap arrives while the popup is already closing.
    tapTwice(kClose);
    game.advance(1);
    EXPECT_TRUE(lobby().child(LobbyTag::LevelUp));
    // One backdrop and one button: the first popup is gone and the second was opened once.
    EXPECT_EQ(game.sprites("place_back.png").size(), 1u);
    EXPECT_EQ(game.buttons("").size(), 1u);
}

TEST_F(QueueTest, ARiseThatComesUpWhileTheGameReadyPopupLoadsWaitsBeneathItAndClosesAfterIt)
{
    toHomeAtLevel(2);
    // Long enough for the popup to be asked for before the ranking arrives with the rise.
    server.delay(Command::BuddyRankingList, 5);
    returnRisen();
    game.advance(1);
    game.toGameReady(ReadyMode::Single);
    waitForCelebration(LobbyTag::RankChange);
    game.advance(1);
    ASSERT_TRUE(lobby().child(LobbyTag::GameReady));

    // The popup in front takes every touch, and the back key closes it first.
    tapTwice(kClose);
    game.advance(1);
    EXPECT_TRUE(lobby().child(LobbyTag::RankChange));
    // One press closes the popup in front and leaves the celebration, which then takes the tap
    // below.
    game.pressBack();
    game.advance(2);
    EXPECT_FALSE(lobby().child(LobbyTag::GameReady));
    game.tapButton(kClose);
    game.waitForHome();
    EXPECT_FALSE(lobby().child(LobbyTag::RankChange));
}

TEST_F(QueueTest, ANewLevelIsShownAndClaimedEvenWhenTheRankingFails)
{
    toHomeAtLevel(12);
    // Without a ranking no rise can be told, and the queue must still go on to the level.
    server.refuse(Command::BuddyRankingList);
    data().setLevelPopupCheck(true);
    reenter();
    const Node& popup = waitForCelebration(LobbyTag::LevelUp);
    EXPECT_EQ(server.count(Command::QuestInit), 1);
    // waitFor returns the time it took, so the claim is expected about 0.2 seconds after the popup
    // appears.
    EXPECT_NEAR(game.waitFor("the claim", [&] { return timesAccepted(2011) == 1; }), 0.2, 0.05);
    game.advance(1);
    EXPECT_THAT(game.labels(&popup), testing::UnorderedElementsAre("12", "300", "1"));

    tapTwice(kClose);
    game.waitForHome();
    game.advance(0.5);
    // Closing claims a second time, in case the first claim was lost. The double tap adds no third
    // claim, and the server still holds one post.
    EXPECT_EQ(timesAccepted(2011), 2);
    EXPECT_EQ(account([](Account& player) { return player.posts().size(); }), 1u);
    EXPECT_FALSE(game.sprite("place_back.png"));
    EXPECT_TRUE(game.button("main_btn_start01.png"));
}

TEST_F(QueueTest, AnEmptyWeekIsRefilledByLevelButNotForANewcomer)
{
    game.toHome();
    // A new player's week stays at 0, with no refill.
    EXPECT_EQ(account([](Account& player) { return player.weekScore(); }), 0);

    account([](Account& player) { player.setLevel(12); });
    game.restart();
    game.toLobby();
    game.answerBox("notice_btn_x.png");
    // The box names the points given, 1,000 at level 12.
    EXPECT_EQ(game.waitForBox(), text(Text::WeekEmptyScore, 1000));
    game.answerBox();
    EXPECT_THAT(game.labels(&ranking()), Contains("1,000"));

    reenter();
    game.waitForHome();
    // On the second entry the week is no longer empty, so the count stays at one.
    EXPECT_EQ(server.count(Command::UpdateRanking), 1);
}

TEST_F(QueueTest, TheAttendanceBoardStampsTheDaysAndHoldsTheQueueUntilOk)
{
    game.toHome();
    // Days count from 1000, so 1004 is the fifth day.
    account([](Account& player) { player.save(server::Mission{server::MissionType::Attendance, 1004}); });
    reenter();
    const Layer& board = waitForPopup<MainAttendanceCheckLayer>().content();
    // Earlier days are stamped at once, later ones have no stamp, and the current one fades in
    // over about half a second.
    EXPECT_EQ(board.child(1003)->opacity(), 255);
    EXPECT_FALSE(board.child(1005));
    game.step();
    EXPECT_NEAR(game.waitFor("the fifth stamp", [&] { return board.child(1004)->opacity() == 255; }), 0.5, 0.05);

    // The back key must neither close the board nor bring up a box, and the quests are not asked
    // for until the button is pressed.
    game.pressBack();
    game.advance(0.5);
    EXPECT_FALSE(boxIsUp());
    EXPECT_EQ(server.count(Command::QuestList), 0);

    tapTwice("checkevent_btn01.png");
    game.waitForHome();
    // Two taps, one request: the queue moved on a single step.
    EXPECT_EQ(server.count(Command::QuestList), 1);
}

TEST_F(QueueTest, EachDayAttendedIsStampedOnItsRewardFourAboveAndThreeBelow)
{
    game.toHome();
    // The number counts from 1000 for the first day; one outside the week stamps nothing.
    for (const auto& [attendance, stamped] : {std::pair{999, false}, {1000, true}, {1007, false}}) {
        const auto popup = lobby().add(MainAttendanceCheckLayer::create(attendance), LobbyZ::Announcement);
        // Stamps are tagged with their day's number. 1000 lays one stamp, while 999 and 1007 lie
        // just outside 1000 to 1006 and lay none.
        EXPECT_EQ(popup->content().child(1000) != nullptr, stamped) << attendance;
        EXPECT_FALSE(popup->content().child(1001)) << attendance;
        popup->removeFromParent();
        game.step();
    }
    lobby().add(MainAttendanceCheckLayer::create(1006), LobbyZ::Announcement);
    const Layer& board = waitForPopup<MainAttendanceCheckLayer>().content();
    game.advance(1);
    EXPECT_TRUE(game.sprite("checkevent_bg.png", &board));
    // Offsets from the canvas centre, four for the upper row and three for the lower. The fifth
    // day, at index 4, belongs at -158, -269.
    const float rewardX[]{-230, -75, 80, 240, -158, 0, 158};
    for (int day = 0; day < 7; ++day) {
        const Vec2 stamp = board.child(1000 + day)->worldBox().centre() - kCanvasCentre;
        EXPECT_NEAR(stamp.x, rewardX[day], 10) << "day " << day + 1;
        EXPECT_NEAR(stamp.y, day < 4 ? -42 : -269, 1) << "day " << day + 1;
    }
}

TEST_F(QueueTest, ABoardThatComesUpBehindAShopLeavesItTheBackKey)
{
    game.toHome();
    game.tap(mainButton::kBlanketShop);
    game.advance(1);
    ASSERT_TRUE(lobby().child(LobbyTag::BlanketShop));
    lobby().add(MainAttendanceCheckLayer::create(1004), LobbyZ::Announcement);

    // The first press closes the shop. The second finds the board in front and must change
    // nothing.
    for (int press = 0; press < 2; ++press) {
        game.pressBack();
        game.advance(0.5);
        EXPECT_FALSE(lobby().child(LobbyTag::BlanketShop));
        EXPECT_FALSE(boxIsUp());
    }
    EXPECT_TRUE(game.button("checkevent_btn01.png"));
}

} // namespace
} // namespace pomo::test
