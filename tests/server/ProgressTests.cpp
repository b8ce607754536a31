/*
 * Plays through a player's progress against a server: matches and their dice, the week's score and
 * its rewards, gifts, missions and quests. Commands go in from amy, and in some tests from a
 * second player; what they did is seen in the answers, in the mail, in messages that the server
 * pushes, or in the account itself. Tests move the clock with pass(), and call driver.step()
 * before they look for a push. Rewards for quests, missions and weeks come by mail, so takeMail()
 * must run before balances are compared.
 */
#include "tests/server/ServerTest.h"

#include "server/Samples.h"

#include <fmt/core.h>

#include <set>

namespace pomo::test {
namespace {

class Progress : public ServerTest {
protected:
    // Plays one won match from start to end and returns the answer to its end. The score is sent
    // twice, as ranking types 1 and 2, and each win also brings 70 of point type 2, which is gold:
    // two wins take 20000 to 20140.
    Json::Value win(int score, int exp = 0)
    {
        amy.ask(Command::StartGame);
        return amy.ask(Command::EndGame,
                       json(fmt::format(R"({{"Win":1,"Exp":{},"Point":{{"Balance":70,"Type":2}},)"
                                        R"("Ranking":[{{"RankPoint":{},"Type":1}},{{"RankPoint":{},"Type":2}}]}})",
                                        exp, score, score)));
    }

    // Takes a quest through all three steps and expects each to succeed, also for a quest that was
    // finished before. A failed ASSERT leaves only this helper, so the calling test goes on.
    void finishQuest(int id)
    {
        for (const Command step : {Command::AcceptQuest, Command::UpdateQuest, Command::CompleteQuest})
            ASSERT_EQ(rtnOf(step, object({{"QuestId", id}, {"Progress", 1}})), 0) << id;
    }

    // Read from the account, not through a ranking command, so it does not count as the lobby's
    // look at the ranking, on which later claims depend.
    int weekScore()
    {
        return server.account("amy", [](Account& account) { return account.weekScore(); });
    }

    // The dice are the third entry of the list, the one with type 3.
    Json::Value dicePoint() { return amy.ask(Command::PointList)["Point"][2]; }
};

TEST_F(Progress, AStartCostsADieThatRefills)
{
    pass(100);
    // No match is open yet, so there is nothing to end.
    EXPECT_EQ(rtnOf(Command::EndGame), rtn::kRefused);
    EXPECT_EQ(rtnOf(Command::StartGame), 0);
    EXPECT_EQ(rtnOf(Command::StartGame), rtn::kEarlierGameOpen);
    pass(479);
    // Cancelling closes the match but does not give its die back: after the next start two of the
    // five are gone.
    amy.ask(Command::CancelGame);
    EXPECT_EQ(rtnOf(Command::StartGame), 0);
    // A die takes 480 seconds, counted from the first one spent. 479 have passed, so one second is
    // left, and the second start has not begun the wait anew.
    EXPECT_EQ(dicePoint(), json(R"({"Type":3,"Balance":3,"LeftTime":1})"));
    pass(1);
    // The first die is back and the wait for the second begins in full.
    EXPECT_EQ(dicePoint(), json(R"({"Type":3,"Balance":4,"LeftTime":480})"));
    pass(kDay);
    // A day would bring far more than one die, but refilling stops at five, and then no wait is
    // shown.
    EXPECT_EQ(dicePoint(), json(R"({"Type":3,"Balance":5,"LeftTime":0})"));

    amy.ask(Command::CancelGame);
    // Three dice spent: a wait that covers two of them brings those two, and the third is on its way.
    for (int start = 0; start < 3; ++start) {
        amy.ask(Command::StartGame);
        amy.ask(Command::CancelGame);
    }
    pass(1000);
    // Three starts left two dice. 1000 seconds are two waits of 480 and 40 more, so two dice came
    // and 440 seconds remain of the third wait.
    EXPECT_EQ(dicePoint(), json(R"({"Type":3,"Balance":4,"LeftTime":440})"));
    pass(440);
    EXPECT_EQ(dicePoint(), json(R"({"Type":3,"Balance":5,"LeftTime":0})"));

    setBalance(dice(0));
    // The last match was cancelled above, so the empty balance is what refuses this start and not
    // an open match.
    EXPECT_EQ(rtnOf(Command::StartGame), rtn::kNoDice);
}

TEST_F(Progress, WinsAddUpButTheBestScoresDoNot)
{
    // 5100 experience carries a new player over two levels at once: they take 5000 together, and
    // the 100 left over count towards the next, which needs 4000.
    const Json::Value levelled = win(15000, 5100);
    EXPECT_EQ(levelled["Lev"], 3);
    EXPECT_EQ(levelled["Exp"], 100);
    EXPECT_EQ(levelled["ExpMax"], 4000);
    // 15000 is still below 21300, the lowest week score among the stock accounts. The next win
    // brings 24000, which passes it, and only then is the pack for a better place mailed.
    EXPECT_THAT(column(posts(), "ItemId"), IsEmpty());

    win(9000);
    EXPECT_EQ(weekScore(), 24000);
    EXPECT_EQ(balance(Point::Gold), 20140);
    EXPECT_THAT(column(posts(), "ItemId"), ElementsAre(kRankRisePack));
    const auto profile = [&] {
        return amy.ask(Command::UserInfo, object({{"TargetIdx", amy.idx()}}))["TargetInfo"][0];
    };
    // The first entry is the week's best and the second the best of all time; here one match holds
    // both.
    EXPECT_THAT(column(profile()["BestRanking"], "RankPoint"), ElementsAre(15000, 15000));

    // The best of a new week starts again; with the second result it is no longer the sum.
    pass(kWeek);
    win(400);
    win(300);
    EXPECT_EQ(weekScore(), 700);
    EXPECT_THAT(column(profile()["BestRanking"], "RankPoint"), ElementsAre(400, 15000));
    EXPECT_EQ(profile()["Record"], json(R"({"Win":4,"Lose":0})"));

    // A loss counts apart, and closes its match as a win does.
    for (int lost = 0; lost < 2; ++lost) {
        // In the second round this also shows that the loss before it closed its match; the start
        // after the loop shows the same for the second loss.
        ASSERT_EQ(rtnOf(Command::StartGame), 0);
        amy.ask(Command::EndGame, json(R"({"Win":0,"Ranking":[{"RankPoint":0,"Type":1}]})"));
    }
    EXPECT_EQ(profile()["Record"], json(R"({"Win":4,"Lose":2})"));
    EXPECT_EQ(rtnOf(Command::StartGame), 0);
}

TEST_F(Progress, ALostAttackCostsTheStakeAndMailsTheDefender)
{
    TestPeer bob(server);
    bob.signIn("bob");
    bob.ask(Command::UpdateRanking, json(R"({"RankPoint":200})"));
    // From 200 points the first loss leaves 80. The second would leave -40, but a score stops at
    // zero.
    for (const int left : {80, 0}) {
        bob.ask(Command::StartGame, object({{"TargetIdx", amy.idx()}}));
        // Sent as text, since a Json::Value holds a name only once and this body has Ranking
        // twice.
        bob.send(
            R"({"Cmd":98,"Win":0,"Exp":1,"Ranking":null,"Ranking":[{"RankPoint":-120,"Type":1}],"GameType":1,"RankPoint":150})");
        // bob stands fifth, behind the four stock accounts.
        EXPECT_EQ(bob.ask(Command::BuddyRankingList)["Ranking"][4]["RankPoint"], left);
    }
    EXPECT_THAT(column(posts(), "Type"), ElementsAre(10, 10));
    // The defender is sent the RankPoint that stands outside the ranking, 150, and not the 120
    // that the attacker lost.
    EXPECT_EQ(posts()[0]["Contents"], R"({"RankPoint":150})");
    EXPECT_EQ(posts()[0]["SenderIdx"], bob.idx());

    // The other side: an attack won is a defense lost, worth nothing to the defender.
    bob.ask(Command::StartGame, object({{"TargetIdx", amy.idx()}}));
    bob.ask(Command::EndGame, json(R"({"Win":1,"Ranking":[{"RankPoint":90,"Type":1}],"GameType":1,"RankPoint":0})"));
    EXPECT_EQ(bob.ask(Command::BuddyRankingList)["Ranking"][4]["RankPoint"], 90);
    // Must hold before the third post is looked at by its index below.
    ASSERT_EQ(posts().size(), 3U);
    EXPECT_EQ(posts()[2]["Contents"], R"({"RankPoint":0})");
    EXPECT_EQ(posts()[2]["SenderIdx"], bob.idx());
}

// A lost match's body names its ranking twice, null first; the one that counts is the array after it.
TEST_F(Progress, ALostMatchIsReadFromTheRankingAfterItsNull)
{
    amy.ask(Command::UpdateRanking, json(R"({"RankPoint":300})"));
    amy.ask(Command::StartGame);
    amy.send(
        R"({"Cmd":98,"Win":0,"Exp":700,"Ranking":null,"Ranking":[{"RankPoint":-120,"Type":1}],"GameType":1,"RankPoint":150,"Type":1 })");
    // 300 less the stake of 120. Had the null counted, the score would have stayed at 300.
    EXPECT_EQ(amy.ask(Command::BuddyRankingList)["Ranking"][4]["RankPoint"], 180);
}

TEST_F(Progress, CountedDefensePointsSetTheirResultsAside)
{
    const auto result = [](int points) {
        return Post{.type = PostType::Defense, .contents = fmt::format(R"({{"RankPoint":{}}})", points)};
    };
    // Three results that add up to 42, and a gift, which no collection may touch.
    server.account("amy", [&](Account& account) {
        for (const int points : {30, 0, 12})
            account.mail(result(points));
        account.mail({.type = PostType::Gift, .reward = {gold(10)}});
    });
    const auto collect = [&](int points) {
        // Defense marks the points as collected results; the same command without it is an
        // ordinary score.
        amy.ask(Command::UpdateRanking, object({{"RankPoint", points}, {"Defense", 1}}));
    };
    // None of these is 42, so no result is set aside, but their points are added to the score all
    // the same: 10 + 31 + 43 = 84.
    for (const int other : {10, 31, 43})
        collect(other);
    EXPECT_THAT(column(posts(), "Type"), ElementsAre(10, 10, 10, 11)) << "no other sum is theirs";

    // A result that came in after the record listed the others is not part of their sum.
    server.account("amy", [&](Account& account) { account.mail(result(5)); });
    // The sum is taken over what posts() listed last, 30 + 0 + 12 = 42, and not over the 47 that
    // now lie there. The score becomes 84 + 42 = 126.
    collect(42);
    EXPECT_EQ(weekScore(), 126);
    EXPECT_THAT(column(posts(), "Type"), ElementsAre(11, 10));
    // The check just above listed the mail again, so now the late result is known and its 5 points
    // match.
    collect(5);
    EXPECT_THAT(column(posts(), "Type"), ElementsAre(11));
    // Signing in again must not bring the collected results back; only the gift is left.
    amy.signIn("amy");
    EXPECT_EQ(server.account("amy", [](Account& account) { return account.posts().size(); }), 1u);
}

// A first-level player's week with no score: the lobby's refill and the record's collection both bring 100.
TEST_F(Progress, ACollectionIsNeverTakenForTheRefillOfAnEmptyWeek)
{
    server.account("amy", [](Account& account) {
        for (const int points : {60, 40})
            account.mail({.type = PostType::Defense, .contents = fmt::format(R"({{"RankPoint":{}}})", points)});
    });
    // The same 100 points as the two results together, but without Defense, so the results stay.
    amy.ask(Command::UpdateRanking, object({{"Type", 1}, {"RankPoint", 100}}));
    EXPECT_THAT(column(posts(), "Type"), ElementsAre(10, 10)) << "the refill";

    pass(kWeek);
    ASSERT_EQ(weekScore(), 0);
    // The collection's answer is lost with the connection, so the record would list the results again.
    amy.send(R"({"Cmd":33,"Type":1, "RankPoint":100,"Defense":1 })");
    // Closed without reading the answer. The command must still take effect once, in full: the
    // points are in the score and the results are gone when amy signs in again.
    amy.close();
    TestPeer again(server);
    again.signIn("amy");
    EXPECT_EQ(weekScore(), 100);
    // Asked over the new connection, as the one that posts() would use has been closed.
    EXPECT_TRUE(again.ask(Command::PostList)["Post"].empty());
}

TEST_F(Progress, TheWeekTurnsOnTuesdayAtFourAndPaysOnce)
{
    amy.ask(Command::UpdateRanking, json(R"({"RankPoint":100000})"));
    const int period = amy.ask(Command::BuddyRankingList)["RankingIdx"].asInt();
    // The clock starts on a Wednesday, so six days from its midnight is Tuesday, and sixteen hours
    // more is four in the afternoon. The first wait ends one second before that.
    const auto secondsOfDay = static_cast<int>(driver.steppedCalendar().seconds() % kDay);
    pass(6 * kDay + 16 * kHour - secondsOfDay - 1);
    EXPECT_EQ(amy.ask(Command::BuddyRankingList)["RankingIdx"], period);
    pass(1);
    EXPECT_EQ(weekScore(), 0);

    // A request that names the old week gets that week's table, under the number of the new one.
    // amy's 100000 lies between 184000 and 96500, hence the second place.
    const Json::Value lastWeek = amy.ask(Command::BuddyRankingList, object({{"RankingIdx", period}}));
    EXPECT_EQ(lastWeek["RankingIdx"], period + 1);
    EXPECT_EQ(lastWeek["Ranking"][1]["UserIdx"], amy.idx());
    EXPECT_EQ(rtnOf(Command::RankingReward), 0);
    EXPECT_EQ(rtnOf(Command::RankingReward), rtn::kRefused);
    takeMail();
    // The second place pays 5 rubies, 5000 gold and a silver medal, on top of the 50 rubies and
    // 20000 gold that a player starts with.
    EXPECT_THAT((std::array{balance(Point::Ruby), balance(Point::Gold), balance(Point::SilverMedal)}),
                ElementsAre(55, 25000, 1));
}

// The server tells the players who are signed in of a new week itself, at the week's own hour, not at midnight.
TEST_F(Progress, TheServerAnnouncesTheNewWeekAtItsHour)
{
    // Moves the clock, lets the server act on it once, and returns the command numbers of what it
    // pushed to amy.
    const auto heard = [&](int seconds) {
        pass(seconds);
        driver.step();
        std::vector<int> commands;
        for (const std::string& body : amy.take())
            commands.push_back(json(body)["Cmd"].asInt());
        return commands;
    };
    const auto secondsOfDay = static_cast<int>(driver.steppedCalendar().seconds() % kDay);
    // Six midnights have gone by in one step, yet the new missions, command 77, are announced
    // once.
    EXPECT_THAT(heard(6 * kDay - secondsOfDay + 10), ElementsAre(77)) << "Tuesday, just after midnight";
    // From ten seconds past midnight this reaches 15:59:30, the next call 16:00:00 and the one
    // after it 16:00:30. The last one lands on midnight exactly.
    EXPECT_THAT(heard(16 * kHour - 40), IsEmpty());
    EXPECT_THAT(heard(30), ElementsAre(37)) << "Tuesday at four";
    EXPECT_THAT(heard(30), IsEmpty());
    EXPECT_THAT(heard(8 * kHour - 30), ElementsAre(77)) << "Wednesday";
}

// The week may turn between the lobby's look at the ranking and its claim, which is for the week before the one it
// saw; the next look claims the week that has just ended. The list of all players tells a week that the lobby does
// not read.
TEST_F(Progress, AClaimIsForTheWeekBeforeTheOneThatTheRankingShowed)
{
    const int period = amy.ask(Command::BuddyRankingList)["RankingIdx"].asInt();
    pass(7 * kDay);
    // Must leave no trace: if this look counted, the first claim below would already be for the
    // week that has just ended.
    amy.ask(Command::RankingList);
    EXPECT_EQ(rtnOf(Command::RankingReward), 0);
    EXPECT_EQ(amy.ask(Command::BuddyRankingList)["RankingIdx"], period + 1);
    EXPECT_EQ(rtnOf(Command::RankingReward), 0) << "the week that ended after the look";
    EXPECT_EQ(rtnOf(Command::RankingReward), rtn::kRefused);
    // Both claims were paid by mail, and nobody has opened it yet.
    EXPECT_EQ(std::ssize(posts()), 2);

    // A look two weeks old claims the week that has ended last, as if the lobby had not looked.
    pass(14 * kDay);
    // The last look showed period + 1, and the week before that one is paid already, so a claim
    // that followed it would be refused. The look after this claim points to the week just paid,
    // so the next claim is refused.
    EXPECT_EQ(rtnOf(Command::RankingReward), 0);
    amy.ask(Command::BuddyRankingList);
    EXPECT_EQ(rtnOf(Command::RankingReward), rtn::kRefused);
    EXPECT_EQ(std::ssize(posts()), 3);
}

TEST_F(Progress, GiftsGoToWillingBuddiesOnceAnHour)
{
    TestPeer bob(server);
    bob.signIn("bob");
    // The answer for amy, and the wait that it shows.
    const auto gift = [&] {
        const Json::Value entry =
            bob.ask(Command::GiftToBuddy, json(fmt::format(R"({{"Buddy":[{{"Idx":{}}}]}})", amy.idx())))["Buddy"][0];
        EXPECT_EQ(entry["Idx"], amy.idx());
        return std::pair(entry["Rtn"].asInt(), entry["GiftTime"].asInt());
    };
    // A gift that is refused for want of friendship or willingness shows no wait; one that is
    // given shows the full hour until the next.
    const auto refused = std::pair(rtn::kRefused, 0);
    const auto given = std::pair(0, kHour);
    EXPECT_EQ(gift(), refused) << "not a buddy";
    EXPECT_EQ(rtnOf(Command::InsertBuddy, json(R"({"UId":"nobody"})")), rtn::kNothingFound);
    // One side is enough: amy adds bob, and bob can then give to her.
    amy.ask(Command::InsertBuddy, json(R"({"UId":"bob"})"));
    EXPECT_EQ(gift(), given);
    EXPECT_EQ(gift().first, rtn::kRefused);

    // A refusal starts no pause: once the buddy takes gifts again, the next one goes.
    pass(kHour);
    // The hour is over, so only the 1 in amy's profile can refuse this gift. The 0 sent further
    // down takes it back.
    amy.ask(Command::UpdateProfile, object({{"Idx", amy.idx()}, {"SData", "에이미,1,"}}));
    EXPECT_EQ(gift(), refused) << "refusing gifts";
    EXPECT_EQ(bob.ask(Command::BuddyList)["Buddy"][4]["SData"], "에이미,1,");
    amy.ask(Command::UpdateProfile, object({{"Idx", amy.idx()}, {"SData", "에이미,0,"}}));
    EXPECT_EQ(gift(), given);
    takeMail();
    // Two gifts of one die each on top of five: mail may lift the dice above the five at which
    // refilling stops.
    EXPECT_EQ(balance(Point::Dice), 7);
}

// The pause is the giver's, for each buddy apart; one request may name several.
TEST_F(Progress, TheGiftPauseHoldsForOneGiverAndOneBuddy)
{
    TestPeer bob(server);
    bob.signIn("bob");
    TestPeer cat(server);
    cat.signIn("cat");
    for (const char* buddy : {"bob", "cat"})
        amy.ask(Command::InsertBuddy, object({{"UId", buddy}}));
    const auto gifts = [](TestPeer& giver, const std::vector<int>& buddies) {
        const Json::Value named = arrayOf(buddies, [](int idx) { return object({{"Idx", idx}}); });
        return column(giver.ask(Command::GiftToBuddy, object({{"Buddy", named}}))["Buddy"], "Rtn");
    };
    EXPECT_THAT(gifts(bob, {amy.idx()}), ElementsAre(0));
    EXPECT_THAT(gifts(amy, {bob.idx()}), ElementsAre(0)) << "the other way round";
    // Each name is judged in turn. bob had his gift a moment ago, cat gets one now, and the second
    // cat in the same request already meets the pause that the first one started.
    EXPECT_THAT(gifts(amy, {bob.idx(), cat.idx(), cat.idx()}), ElementsAre(rtn::kRefused, 0, rtn::kRefused));
    EXPECT_THAT(gifts(cat, {amy.idx()}), ElementsAre(0));
    EXPECT_EQ(posts().size(), 2U);
}

TEST_F(Progress, AttendanceWalksThroughItsBoard)
{
    for (int day = 0; day < 8; ++day) {
        const Json::Value today = amy.ask(Command::MissionList)["Mission"][1];
        // The board has seven days, so the eighth visit is at 1000 again.
        EXPECT_EQ(today["MissionId"], 1000 + day % 7);
        EXPECT_EQ(today["bComplete"], 0);
        // The second visit of a day is answered as complete as well, but must not pay again; the
        // totals at the end would show it.
        for (int visit = 0; visit < 2; ++visit)
            EXPECT_EQ(
                amy.ask(Command::UpdateMission, json(R"({"MissionType":2,"Progress":1})"))["Mission"]["bComplete"], 1);
        // Two days are missed after the third visit, and the board goes on where it stopped.
        pass(day == 2 ? 3 * kDay : kDay);
    }
    const Json::Value taken = takeMail()["Item"];
    EXPECT_THAT(column(taken, "ItemId"), ElementsAre(2003, 10003, 4001, 4002, 4003));
    EXPECT_THAT(column(taken, "Amount"), ElementsAre(2, 1, 1, 1, 1));
    // The newest of these mails has waited a day and still gives three full days, so the term runs
    // from the opening.
    EXPECT_THAT(column(taken, "ExpireTime"), ElementsAre(0, 0, 3 * kDay, 3 * kDay, 3 * kDay));
    EXPECT_EQ(balance(Point::Ruby), 50 + 1 + 10 + 1);
    EXPECT_EQ(balance(Point::Gold), 20300);
}

TEST_F(Progress, TheDailyMissionPaysAtItsTargetAndIsReplacedAtMidnight)
{
    // The daily mission changes with the day, so the test sets one whose target is known, which is
    // 3.
    server.account("amy", [](Account& account) { account.save(Mission{MissionType::Daily, 5001}); });
    // Neither zero nor a negative number may move the progress.
    for (const int nothing : {0, -3})
        EXPECT_EQ(
            amy.ask(Command::UpdateMission, object({{"MissionType", 1}, {"Progress", nothing}}))["Mission"]["Progress"],
            0);
    // Steps of 2 give 2, then 3 instead of 4, as progress stops at the target. The reward is
    // mailed on reaching it, and the third report adds no second mail.
    for (const auto& [progress, mails] : {std::pair(2, 0U), std::pair(3, 1U), std::pair(3, 1U)}) {
        EXPECT_EQ(amy.ask(Command::UpdateMission, json(R"({"MissionType":1,"Progress":2})"))["Mission"]["Progress"],
                  progress);
        EXPECT_EQ(posts().size(), mails);
    }
    // It stands until midnight, whatever other hours turn before.
    const auto secondsOfDay = static_cast<int>(driver.steppedCalendar().seconds() % kDay);
    // Ten seconds before midnight; the 20 further down end ten seconds after it.
    pass(kDay - secondsOfDay - 10);
    driver.step();
    EXPECT_THAT(amy.take(), IsEmpty());
    const Json::Value standing = amy.ask(Command::MissionList)["Mission"][0];
    EXPECT_EQ(standing["Progress"], 3);
    EXPECT_EQ(standing["LeftTime"], 10);
    pass(20);
    driver.step();
    const Json::Value pushed = json(amy.take().at(0));
    EXPECT_EQ(pushed["Cmd"], 77);
    // Both missions of the list start again from nothing, not only the daily one.
    EXPECT_THAT(column(pushed["Mission"], "Progress"), ElementsAre(0, 0));
}

TEST_F(Progress, APlayerWithNobodyToGiveToIsNeverAskedForGifts)
{
    TestPeer stranger(server);
    stranger.signIn(std::string(kStrangersUserPrefix) + "cat");
    std::set<int> amysGoals;
    std::set<int> strangersGoals;
    // One day for each daily mission there is. Dividing an id by kIdsPerGoal drops the part in
    // which missions of the same goal differ.
    for (std::size_t day = 0; day < kDailyMissions.size(); ++day) {
        amysGoals.insert(amy.ask(Command::MissionList)["Mission"][0]["MissionId"].asInt() / kIdsPerGoal);
        strangersGoals.insert(stranger.ask(Command::MissionList)["Mission"][0]["MissionId"].asInt() / kIdsPerGoal);
        pass(kDay);
    }
    EXPECT_TRUE(amysGoals.contains(kGiftGoal));
    EXPECT_FALSE(strangersGoals.contains(kGiftGoal));
    // Only one goal fewer, so days that would ask for gifts bring the stranger something else.
    EXPECT_EQ(strangersGoals.size(), amysGoals.size() - 1);
}

TEST_F(Progress, QuestsPayOnceAndOnlyTheBossesComeBack)
{
    EXPECT_EQ(rtnOf(Command::QuestList), rtn::kNothingFound);
    EXPECT_EQ(rtnOf(Command::AcceptQuest, json(R"({"QuestId":2001})")), rtn::kRefused) << "a level not reached";
    amy.ask(Command::AcceptQuest, json(R"({"QuestId":4000})"));
    EXPECT_EQ(rtnOf(Command::CompleteQuest, json(R"({"QuestId":4000})")), rtn::kRefused) << "not done yet";

    server.account("amy", [](Account& account) { account.setLevel(50); });
    // The last three are repeats. Each step succeeds again, but the balances below hold each
    // reward once.
    for (const int id : {2048, 2049, 3003, 4000, 2048, 3003, 4000})
        finishQuest(id);
    // Quest 2000 + n opens at level n + 1: at level 50 the last one is 2049.
    EXPECT_EQ(rtnOf(Command::AcceptQuest, json(R"({"QuestId":2050})")), rtn::kRefused) << "the next level's";
    takeMail();
    EXPECT_EQ(balance(Point::Gold), 20000 + 300 + 30000 + 3000);
    EXPECT_EQ(balance(Point::Ruby), 50 + 1 + 300 + 4 + 10);
    EXPECT_THAT(column(owned(6), "ItemId"), ElementsAre(10002));

    // State 2 asks for the quests that are finished and paid.
    const auto paid = [&] { return column(amy.ask(Command::QuestList, json(R"({"State":2})"))["Quest"], "QuestId"); };
    EXPECT_EQ(rtnOf(Command::QuestList), rtn::kNothingFound) << "the plain list leaves the finished ones out";
    amy.ask(Command::AcceptQuest, json(R"({"QuestId":2047})"));
    EXPECT_THAT(column(amy.ask(Command::QuestList)["Quest"], "QuestId"), ElementsAre(2047));
    // One minute short of four hours the boss, 3003, still counts as finished; at four hours it
    // leaves the list and can be fought again, while the others stay.
    pass(4 * kHour - 60);
    EXPECT_THAT(paid(), ElementsAre(2048, 2049, 3003, 4000));
    pass(60);
    EXPECT_THAT(paid(), ElementsAre(2048, 2049, 4000));
}

TEST_F(Progress, OnlyTheQuestsThatExistAndAreWithinReachCanBeAccepted)
{
    server.account("amy", [](Account& account) { account.setLevel(10); });
    // Both ends of each range: at level 10 the level quests run from 2001 to 2009, while the seven
    // bosses and the single quest 4000 do not depend on the level here.
    for (const auto& [id, rtn] : std::to_array<std::pair<int, int>>({{1999, rtn::kRefused},
                                                                     {2000, rtn::kRefused},
                                                                     {2001, 0},
                                                                     {2009, 0},
                                                                     {2010, rtn::kRefused},
                                                                     {2999, rtn::kRefused},
                                                                     {3000, 0},
                                                                     {3006, 0},
                                                                     {3007, rtn::kRefused},
                                                                     {4000, 0},
                                                                     {4001, rtn::kRefused}}))
        EXPECT_EQ(rtnOf(Command::AcceptQuest, object({{"QuestId", id}})), rtn) << id;
}

// Each boss of the week has its own pack, opened from the mail.
TEST_F(Progress, EachBossPaysItsOwnPack)
{
    // One row for each boss from quest 3000 on; a pet of 0 means that the pack holds none.
    const struct {
        int rubies, gold, pet;
    } packs[]{{2, 1000, 0},     {3, 1500, 0},     {4, 2000, 0},    {4, 3000, 10002},
              {5, 3500, 10003}, {5, 4000, 10005}, {5, 4500, 10006}};
    for (int boss = 0; boss < std::ssize(packs); ++boss) {
        SCOPED_TRACE(boss);
        // Taken anew for each boss, since the balances keep what the earlier packs brought.
        const int rubies = balance(Point::Ruby);
        const int gold = balance(Point::Gold);
        finishQuest(3000 + boss);
        takeMail();
        EXPECT_EQ(balance(Point::Ruby) - rubies, packs[boss].rubies);
        EXPECT_EQ(balance(Point::Gold) - gold, packs[boss].gold);
        const Json::Value pets = owned(6);
        EXPECT_EQ(pets.empty() ? 0 : pets[pets.size() - 1]["ItemId"].asInt(), packs[boss].pet);
        server.account("amy", [](Account& account) {
            for (const Item& item : account.items()) {
                if (kindOf(item.itemId) == ItemKind::Pet)
                    account.remove(item);
            }
        });
    }
}

// Among the player and the stock accounts, whose week scores are 184000, 96500, 54800 and 21300.
TEST_F(Progress, EachPlaceOfTheWeekPaysItsOwnReward)
{
    // Each score falls into another gap between the stock accounts: above 184000, above 96500,
    // above 54800, and below them all. Ruby in the medal column means that the place earns no
    // medal.
    const struct {
        int score, rubies, gold;
        Point medal;
    } places[]{{200000, 7, 7000, Point::GoldMedal},
               {100000, 5, 5000, Point::SilverMedal},
               {60000, 3, 3000, Point::BronzeMedal},
               {100, 0, 1000, Point::Ruby}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.score);
        const int rubies = balance(Point::Ruby);
        const int gold = balance(Point::Gold);
        const int medals = place.medal == Point::Ruby ? 0 : balance(place.medal);
        amy.ask(Command::UpdateRanking, object({{"RankPoint", place.score}}));
        pass(kWeek);
        // The claim needs this fresh look. With the one from the round before, it would be for a
        // week already paid, and be refused.
        amy.ask(Command::BuddyRankingList);
        ASSERT_EQ(rtnOf(Command::RankingReward), 0);
        takeMail();
        EXPECT_EQ(balance(Point::Ruby) - rubies, place.rubies);
        EXPECT_EQ(balance(Point::Gold) - gold, place.gold);
        if (place.medal != Point::Ruby) {
            EXPECT_EQ(balance(place.medal) - medals, 1);
        }
    }
}

} // namespace
} // namespace pomo::test
