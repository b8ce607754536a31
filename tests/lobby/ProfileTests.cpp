/*
 * Opens rows of the home screen's ranking against a test server and checks what the profile panels
 * draw. A row sits one place further down than its entry in the ranking data, so index + 1 opens a
 * player's row and row - 1 reads that player's entry. Figures changed on the server once the home
 * screen is up can reach a panel only through a new request, and the command log tells such a
 * profile from one built out of data at hand.
 */
#include "tests/lobby/HomeTest.h"

namespace pomo::test {
namespace {

using ProfileTest = HomeTest;

TEST_F(ProfileTest, AFriendsIsFetchedAfreshAndLeadsToAMatchAgainstHim)
{
    game.toHome();
    // Set after the home screen is up, so 1,234,567 can come only from the answer to command 38.
    server.account("sample-ben", [](Account& ben) { ben.setTally(server::Tally::BestScore, 1234567); });
    openRow(kBen);

    EXPECT_THAT(server.commands(), ElementsAre(38));
    EXPECT_THAT(game.labels(lobby().panel(Panel::FriendProfile)),
                IsSupersetOf({"Sample Ben", "7", "700", "1,234,567"}));
    EXPECT_EQ(game.sprites("item_slip.png").size(), 3u);
    ASSERT_TRUE(game.sprite("item_casket.png"));
    // The blanket's items on the left, the chosen ones on the right, all on the screen.
    const Rect chosen = game.sprite("item_casket.png")->worldBox();
    for (const Sprite* item : game.sprites("item_slip.png")) {
        const Rect box = item->worldBox();
        EXPECT_GE(box.origin.x, 0);
        EXPECT_LE(box.origin.x + box.size.width, chosen.origin.x);
        EXPECT_EQ(box.origin.y, chosen.origin.y);
    }

    game.tapButton("profile_btn_fight.png");
    game.waitForGameReady();
    game.startMatch();
    // The profile hands its friend on to the match, and the request names him by the server's
    // index, not by his row.
    EXPECT_EQ(server.requests(Command::StartGame).at(0)["TargetIdx"], server.idxOf("sample-ben"));
}

TEST_F(ProfileTest, ThePlayersOwnIsRebuiltOnRequestAndAStockCharactersNeedsNoAnswer)
{
    dropOneFriend();
    game.toHome();
    // No row is open yet, so there is nothing to rebuild and nothing may be sent.
    lobby().reloadProfile();
    EXPECT_THAT(server.commands(), IsEmpty());

    openRow(kPlayer);
    // The panel is already drawn, so 41 appears only if the reload asks again and redraws.
    account([](Account& player) { player.setTally(server::Tally::Wins, 41); });
    lobby().reloadProfile();
    game.advance(0.2);
    EXPECT_THAT(game.labels(lobby().panel(Panel::OwnProfile)), Contains("41"));
    // Exactly one close button shows that the rebuilt panel replaced the old one instead of lying
    // on top of it.
    EXPECT_EQ(game.buttons("profile_btn_close_set.png").size(), 1u);
    EXPECT_FALSE(game.button("profile_btn_fight.png"));

    flipHome();
    openRow(kStock);
    EXPECT_THAT(game.labels(lobby().panel(Panel::FriendProfile)), IsSupersetOf({"3", "300"}));
    EXPECT_FALSE(boxIsUp());
}

// A week of two results: its best is not its sum. The profile shows the one, the ranking the other.
TEST_F(ProfileTest, TheOwnShowsTheWeeksBestWhereTheRankingShowsItsSum)
{
    account([](Account& player) {
        for (const int score : {9000, 15000})
            player.addWeekScore(score);
        player.setTally(server::Tally::WeekBest, 15000, player.now().rankingPeriod());
    });
    game.toHome();
    EXPECT_THAT(game.labels(&ranking()), IsSupersetOf({"player", "24,000"}));
    openRow(data().getPlayerIndex() + 1);
    const Layer& profile = *lobby().panel(Panel::OwnProfile);
    EXPECT_THAT(game.labels(&profile), Contains("15,000"));
    EXPECT_THAT(game.labels(&profile), Not(Contains("24,000")));
}

TEST_F(ProfileTest, ALateAnswerIsStoredButDrawsNothing)
{
    game.toHome();
    server.account("sample-ben", [](Account& ben) { ben.setTally(server::Tally::Wins, 41); });
    // The delay must outlast openRow, so that the panel is still empty when its labels are read
    // and the answer comes after the flip back.
    server.delay(Command::UserInfo, 3);
    openRow(kBen);
    EXPECT_THAT(game.labels(lobby().panel(Panel::FriendProfile)), IsEmpty());

    flipHome();
    EXPECT_EQ(data().getFriendDicAtIndex(kBen - 1)->getInt(key::kWin), 41);
    // 700 is one of the labels Ben's profile draws when the answer is in time.
    EXPECT_FALSE(game.label("700"));
}

TEST_F(ProfileTest, TheBossesCountsToTwoOClockAndOffersNoSecondFight)
{
    game.toHome();
    // The time becomes 12:29:30. Two o'clock is then 1 h 30 min 30 s away, and the label shows 1
    // and 30 without the seconds.
    setTimeOfDay(12.5 * kHour - 30);
    openRow(kBoss);
    EXPECT_THAT(game.labels(lobby().panel(Panel::BossProfile)), ElementsAre(text(Text::NextBossIn, 1, 30)));
    EXPECT_TRUE(game.button("profile_btn_fight.png"));
    EXPECT_THAT(server.commands(), IsEmpty());

    flipHome();
    data().setBossPomoCompleted(true);
    openRow(kBoss);
    EXPECT_FALSE(game.button("profile_btn_fight.png"));
    EXPECT_TRUE(game.sprite("weekly_list_btn_bossClear.png"));
}

} // namespace
} // namespace pomo::test
