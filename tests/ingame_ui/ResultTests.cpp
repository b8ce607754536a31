/*
 * Ends matches with a chosen winner and pot, and checks what is reported, what the result popup
 * shows and what is booked in the store. Finishing a match sends the report, the server's answers
 * are played by filling the store and posting notifications, and the popup then opens and counts
 * its figures up. Winnings must be booked exactly once, whether the count runs to its end or the
 * player leaves early. Guests report nothing and are offered a sign-in on the way out.
 */
#include "data/Ui.h"
#include "tests/ingame_ui/Fixture.h"

namespace pomo::test {
namespace {

// The player's gold before a result is booked, to which the tests add the expected winnings.
constexpr int kGold = 4000;

// Plays a server that accepts the report, to be called after finish. The new level goes into the
// store before the notification is posted, so that whoever hears it finds the new values there.
void acceptReport(OfflineMatch& match, int newLevel)
{
    store().serverFetchUserLevelInfoUpdate(newLevel, 250, 1000);
    notifications().post(note::kCompletedGameEndCheck);
    match.waitForPopup(Tag::Result);
}

TEST(Result, AWinShowsAndBooksWhatItReported)
{
    GameDriver game;
    OfflineMatch match(game, {.level = 21, .pets = 10});
    match.finish(Side::Player, 5000);
    const auto report = match.sent(98).at(0);
    EXPECT_EQ(report->getInt("Exp"), 2600);
    EXPECT_EQ(report->getDictionary("Point")->getInt("Balance"), 55);
    // The pot of 5,000 is reported with the bonus of ten pets: 10 percent more makes 5,500.
    EXPECT_EQ(report->getArray("Ranking")->dictionaryAt(0)->getInt("RankPoint"), 5500);

    acceptReport(match, 26);
    // The popup opens with the figures from before the match, the old level 21 and 30% among them,
    // although the store already holds the new ones.
    for (const char* shown : {"5,000", "2600", "55", "21", "30%", "10.00"})
        EXPECT_TRUE(game.label(shown, match.popup(Tag::Result))) << shown;
    const double opened = game.now();
    // Times count from the opening of the popup and not from the wait before, so the labels have
    // to be asked for in the order in which they appear.
    const auto secondsUntil = [&](const char* shown) {
        game.waitFor(shown, [&] { return game.label(shown, match.popup(Tag::Result)); });
        return game.now() - opened;
    };
    EXPECT_NEAR(secondsUntil("5,500"), 1.24 + 0.68, kSlack);
    // The server's answer gave 250 of 1000 experience points, hence 25%.
    EXPECT_NEAR(secondsUntil("25%"), 2.6, kSlack);
    EXPECT_NEAR(secondsUntil("4055"), 2.72, kSlack);

    game.tapButton("win_btn_exit.png");
    EXPECT_TRUE(game.label("5500"));
    EXPECT_EQ(store().getUserGold(), kGold + 55);
    EXPECT_TRUE(store().getLevelPopupCheckAndCleanup());
}

TEST(Result, AWinAndALossEachShowTheirOwnScene)
{
    const std::vector<std::string> winScene{"win_bg01.png", "win_cha.png", "win_ribbon.png"};
    const std::vector<std::string> lossScene{"win_lose_bg.png", "win_lose_cha.png", "win_lose_ribbon.png"};
    for (const Side winner : kSides) {
        SCOPED_TRACE(sideName(winner));
        GameDriver game;
        OfflineMatch match(game);
        match.finish(winner, 5000);
        acceptReport(match, 1);
        const bool won = winner == Side::Player;
        for (const auto& picture : won ? winScene : lossScene)
            EXPECT_TRUE(game.sprite(picture, match.popup(Tag::Result))) << picture;
        // The other scene is ruled out as well, since a popup that drew both would pass the first
        // loop.
        for (const auto& picture : won ? lossScene : winScene)
            EXPECT_FALSE(game.sprite(picture, match.popup(Tag::Result))) << picture;
    }
}

TEST(Result, NeitherTheBackKeyNorTheBackgroundPausesAFinishedMatch)
{
    for (const Mode mode : {Mode::Single, Mode::TwoPlayer}) {
        GameDriver game;
        OfflineMatch match(game, {.mode = mode});
        match.finish(Side::Player, 5000);
        acceptReport(match, 1);
        game.pressBack();
        game.toBackground();
        game.toForeground();
        EXPECT_FALSE(match.popup(Tag::Pause));
        EXPECT_FALSE(director().isPaused());
        EXPECT_TRUE(match.popup(Tag::Result));
        // The count gets time to finish, so the gold shows that the key and the trip to the
        // background neither stopped the booking nor repeated it.
        game.advance(3);
        EXPECT_EQ(store().getUserGold(), kGold + 100);
    }
}

TEST(Result, LeavingEarlyLosesNothingAndASmallBonusStillCounts)
{
    GameDriver game;
    OfflineMatch match(game, {.mode = Mode::Boss, .pets = 1});
    match.finish(Side::Player, 1000);
    acceptReport(match, 2);
    EXPECT_TRUE(store().getTodayBossPomoCompleted());
    // A single pet adds half a percent, 5 on a pot of 1,000. Leaving comes as soon as that figure
    // appears.
    game.waitFor(
        "the count", [&] { return game.label("1,005"); }, 1.7);
    game.tapButton("win_btn_exit.png");
    EXPECT_EQ(store().getUserGold(), kGold + 20);
    EXPECT_TRUE(store().getLevelPopupCheckAndCleanup());
    // By now a count left running would have ended, and it must not book the gold a second time.
    game.advance(3);
    EXPECT_EQ(store().getUserGold(), kGold + 20);
}

TEST(Result, ALossCostsTheStakeDownToZeroButKeepsALevelThatItBrings)
{
    // The stake is 700 in both rows. A score of 1000 drops to 300, while 500 stops at zero and
    // does not become -200.
    for (const auto& [before, after] : {std::pair{1000, 300}, {500, 0}}) {
        GameDriver game;
        OfflineMatch match(game, {.level = 7});
        store().setPlayerScore(before);
        match.finish(Side::Enemy, 5000);
        EXPECT_EQ(match.sent(98).at(0)->getInt("RankPoint"), 700 + 900);
        acceptReport(match, 8);
        game.advance(3);
        // The popup names the full stake even when the player had less than that to lose.
        EXPECT_TRUE(game.label("-700"));
        EXPECT_EQ(store().getPlayerScore(), after);

        game.tapButton("win_btn_exit.png");
        EXPECT_EQ(store().getUserGold(), kGold);
        EXPECT_TRUE(store().getLevelPopupCheckAndCleanup());
    }
}

TEST(Result, OpensWhateverTheServerDoes)
{
    const struct {
        std::vector<const char*> answers;
        double seconds;
        // The rows are no answer, an error, an accepted report whose follow-up reports stay
        // unanswered, and one whose item report fails. Silence holds the popup back for 15
        // seconds, and an error opens it at once.
        size_t itemReports, missionReports;
    } cases[]{{{}, 15, 0, 0},
              {{note::kErrorGameEndCheck}, 0, 0, 0},
              {{note::kCompletedGameEndCheck}, 15, 1, 1},
              {{note::kCompletedGameEndCheck, note::kErrorItemUse}, 0, 1, 1}};
    for (const auto& [answers, seconds, itemReports, missionReports] : cases) {
        GameDriver game;
        OfflineMatch match(game, {.chanceItems = 1});
        store().serverAddMissionList(kDailyMission, 2000, 0, 0, 0, 0);
        // The experience maximum of 0, like the mission's target of 0 above, would be a divisor in
        // a percentage. Both have to show as 0.
        store().serverFetchUserLevelInfoUpdate(1, 0, 0);
        // A used item gives the match something to report once the result is accepted.
        store().ingameUseChanceItem(itemId::kShield);
        match.finish(Side::Player, 5000);
        for (const char* answer : answers)
            notifications().post(answer);
        EXPECT_NEAR(match.waitForPopup(Tag::Result), seconds, kSlack);

        // Answers that arrive after the popup has opened must not open another one or send the
        // item and mission reports again.
        notifications().post(note::kCompletedGameEndCheck);
        notifications().post(note::kCompletedChanceItemRemove);
        game.advance(16);
        EXPECT_EQ(game.buttons("win_btn_exit.png").size(), 1u);
        EXPECT_EQ(match.sent(47).size(), itemReports);
        EXPECT_EQ(match.sent(78).size(), missionReports);
        EXPECT_TRUE(game.label("0%")) << "an ExpMax of 0";
        EXPECT_EQ(game.find<Progress>(match.popup(Tag::Result))->percent(), 0) << "a target of 0";
    }
}

TEST(Result, OnlyAnOpenScoreOrWinMissionAdvances)
{
    const struct {
        int mission, done;
        Side winner;
        int pot;
        // The bonus counts towards the 50,000 that the score mission asks for. With ten pets,
        // 45,455 becomes 50,000.5 and passes, while 45,454 becomes 49,999.4 and falls short.
        bool advances;
    } cases[]{{1000, 0, Side::Player, 45'455, true},
              {1000, 0, Side::Player, 45'454, false},
              {2000, 1, Side::Player, 100, false},
              {2000, 0, Side::Enemy, 100, false},
              {4000, 0, Side::Player, 100, false}};
    for (const auto& [mission, done, winner, pot, advances] : cases) {
        GameDriver game;
        OfflineMatch match(game, {.pets = 10});
        store().serverAddMissionList(kDailyMission, mission, 0, 1, done, 0);
        match.finish(winner, pot);
        acceptReport(match, 1);
        // The flag doubles as the expected number of messages, true being one and false none.
        EXPECT_EQ(match.sent(78).size(), advances) << mission << ' ' << pot;
    }
}

TEST(Result, AGuestReportsNothingAndIsAskedToSignIn)
{
    GameDriver game;
    OfflineMatch match(game, {.mode = Mode::Guest});
    match.finish(Side::Player, 5000);
    EXPECT_TRUE(match.sent(98).empty());
    EXPECT_FALSE(game.sprite("weekly_bar.png"));
    // A guest has no experience on record, before the win's experience is added or after.
    for (const double seconds : {0.3, 3.0}) {
        game.advance(seconds);
        EXPECT_TRUE(game.label("0%", match.popup(Tag::Result))) << seconds;
        // The cast to a reference throws if the bar is not a Progress, so a wrong node cannot pass
        // as an empty bar.
        EXPECT_EQ(dynamic_cast<const Progress&>(*game.sprite("main_level_bar_full.png")).percent(), 0) << seconds;
    }
    game.tapButton("win_btn_exit.png");
    EXPECT_TRUE(game.label(text(Text::GuestSignInOffer)));
    // Only the box's own button looks live: its board dims the whole screen.
    EXPECT_EQ(game.sprite("comon_infoboard.png")->size(), pomo::kCanvasSize);
    // The back key closes the box, and leaves the way out as it was.
    game.pressBack();
    game.step(2);
    EXPECT_FALSE(game.label(text(Text::GuestSignInOffer)));
    // The way out has to work a second time after the box was dismissed, and confirming the box
    // then ends the match within two steps.
    game.tapButton("win_btn_exit.png");
    game.tapButton("comon_btn_ok.png");
    game.step(2);
    EXPECT_FALSE(GameMain::current());
}

} // namespace
} // namespace pomo::test
