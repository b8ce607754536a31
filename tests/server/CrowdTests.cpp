/*
 * Gives accounts thousands of buddies, posts or pets and checks that the server still answers
 * quickly, serves its connections in turn and keeps the limits of its lists and circles. The timed
 * tests hold the best of `kTries` goes against a bound in milliseconds. Those about sign-ins send
 * a burst over one connection and time a newcomer on another while replies to the burst are still
 * due. What is left of a burst is read before the next one is sent, so that replies are matched to
 * the right requests. The remaining tests compare what is listed, ranked or refused at the edge of
 * a limit.
 */
#include "server/Samples.h"
#include "tests/server/ServerTest.h"
#include "tests/support/BuddyCrowd.h"

#include <algorithm>
#include <map>

namespace pomo::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kBigCircle = 20'000;
constexpr int kBigMailBox = 20'000;
// A busy machine can hold up any one try; a server that makes the work wait holds up every one.
constexpr int kTries = 3;

Json::Value request(Command command, Json::Value members = {})
{
    members["Cmd"] = wire::number(command);
    return members;
}

// `members` is called once for each request with its number from 0, which the callers use as the
// page number or ignore.
std::vector<Json::Value> repeated(Command command, int times, const std::function<Json::Value(int)>& members)
{
    std::vector<Json::Value> requests;
    for (int n = 0; n < times; ++n)
        requests.push_back(request(command, members(n)));
    return requests;
}

// The length of the longest stretch of equal neighbours: {7, 7, 9, 7} gives 2, and an empty list
// gives 0.
std::size_t longestRunOf(const std::vector<int>& commands)
{
    std::size_t longest = 0;
    for (auto run = commands.begin(); run != commands.end();) {
        // The search starts at `run` itself, which equals its own value, so `end` lies at least
        // one further on and the loop moves forward.
        const auto end = std::ranges::find_if(run, commands.end(), [&](int command) { return command != *run; });
        longest = std::max(longest, static_cast<std::size_t>(end - run));
        run = end;
    }
    return longest;
}

/// The quickest of `kTries` goes.
Clock::duration quickest(const std::function<void()>& ask)
{
    // Starts at the largest duration so that the first go replaces it. `ask` runs `kTries` times,
    // so whatever it uses up has to be there that many times.
    auto best = Clock::duration::max();
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const auto began = Clock::now();
        ask();
        best = std::min(best, Clock::now() - began);
    }
    return best;
}

using Crowds = ServerTest;

TEST_F(Crowds, EachConnectionHasOneRequestServedInTurn)
{
    Pipeline first(server, "first");
    Pipeline second(server, "second");
    // Cleared once both connections are set up, so that the log holds the 40 requests of the
    // bursts alone.
    server.clearLog();
    // Both bursts are waiting before the server reads either.
    server.account("amy", [&](Account&) {
        first.send(repeated(Command::PointList, 20, [](int) { return Json::Value(); }));
        second.send(repeated(Command::MissionList, 20, [](int) { return Json::Value(); }));
    });
    first.replies(20, 10s);
    second.replies(20, 10s);
    const std::vector<int> served = server.commands();
    ASSERT_EQ(served.size(), 40U);
    // Strict turns would give runs of one. Two allows for a pair served the other way round, as in
    // first, second, second, first; a burst served whole would give 20.
    EXPECT_LE(longestRunOf(served), 2U) << testing::PrintToString(served);
}

TEST_F(Crowds, TwentyThousandBuddiesHoldUpNobodysSignIn)
{
    befriendCrowd(server, "amy", kBigCircle);
    Pipeline amyElsewhere(server, "amy");
    std::vector<Json::Value> burst = repeated(Command::BuddyList, 50, [](int page) {
        return object({{"Page", page}});
    });
    for (const Json::Value& ranking : repeated(Command::BuddyRankingList, 10, [](int) {
             return object({{"Type", 1}, {"PageSize", 10}, {"RankingIdx", -1}});
         }))
        burst.push_back(ranking);

    // This local hides the function of the same name, which cannot be used here: the clock has to
    // start after the burst is sent and its first reply read, not at the start of the go.
    auto quickest = Clock::duration::max();
    for (int attempt = 0; attempt < kTries; ++attempt) {
        amyElsewhere.send(burst);
        // The server is at work on the burst.
        const Json::Value first = amyElsewhere.replies(1, 60s).front();
        EXPECT_EQ(first["Buddy"].size(), 20U);

        const auto began = Clock::now();
        TestPeer newcomer(server);
        EXPECT_EQ(newcomer.signIn("newcomer" + std::to_string(attempt))["Rtn"], 0);
        quickest = std::min(quickest, Clock::now() - began);

        // The burst has 60 requests, 50 for buddies and 10 for rankings. The 59 replies still due
        // are read here, outside the timed part, which leaves the connection empty for the next
        // go.
        const std::vector<Json::Value> rest = amyElsewhere.replies(burst.size() - 1, 60s);
        for (const Json::Value& reply : rest) {
            if (reply["Cmd"] == replyTo(Command::BuddyList))
                EXPECT_EQ(reply["Buddy"].size(), 20U);
            else
                EXPECT_GE(reply["Ranking"].size(), 50U);
        }
    }
    EXPECT_LT(quickest, 100ms);
}

TEST_F(Crowds, TwentyThousandPostsHoldUpNobodysSignInAndAreAllTaken)
{
    constexpr int kGamesLastPage = 99;
    mailCrowd(server, "amy", kBigMailBox);
    const int goldBefore = balance(Point::Gold);
    Pipeline amyElsewhere(server, "amy");
    const std::vector<Json::Value> listing = repeated(Command::PostList, kGamesLastPage + 1, [](int page) {
        return object({{"Page", page}});
    });
    auto quickest = Clock::duration::max();
    int newcomers = 0;
    // The counter gives every sign-in a new name, so each one is a first sign-in and not a return
    // to an account made by an earlier go.
    const auto signInAnother = [&] {
        const auto began = Clock::now();
        TestPeer newcomer(server);
        EXPECT_EQ(newcomer.signIn("newcomer" + std::to_string(newcomers++))["Rtn"], 0);
        quickest = std::min(quickest, Clock::now() - began);
    };

    // As the game does, but each list and each take at once: a list ends within the pages that the game reads, and
    // every post that it shows is taken, the mail and the defense results each with one request.
    int rounds = 0;
    for (;; ++rounds) {
        // The loop ends when a round shows nothing to take. If taking did not shrink the list it
        // would run for ever, so the number of rounds is bounded by twice what full lists would
        // need.
        ASSERT_LT(rounds, 2 * kBigMailBox / kMostListedPosts) << "some mail is never shown";
        amyElsewhere.send(listing);
        std::vector<Json::Value> pages{amyElsewhere.replies(1, 60s).front()};
        // Timed only in the first rounds, while the mail box is still near its full size. Each of
        // these rounds gives two samples, one during the listing and one during the takes.
        if (rounds < kTries)
            signInAnother();
        for (Json::Value& page : amyElsewhere.replies(listing.size() - 1, 60s))
            pages.push_back(std::move(page));

        // The first page with a result other than 0 ends the list, and only the pages before it
        // are gathered. No such page among the 100 means that the list is longer than the game
        // reads.
        const auto end = std::ranges::find_if(pages, [](const Json::Value& page) { return page["Rtn"] != 0; });
        ASSERT_TRUE(end != pages.end()) << "the list goes on past what the game reads";
        ASSERT_THAT((*end)["Rtn"].asInt(), testing::AnyOf(rtn::kNothingFound, rtn::kNoMoreData));
        Json::Value mail(Json::arrayValue);
        Json::Value results(Json::arrayValue);
        for (const Json::Value& page : std::ranges::subrange(pages.begin(), end)) {
            for (const Json::Value& post : page["Post"])
                (post["Type"] == static_cast<int>(PostType::Defense) ? results : mail).append(keys(post));
        }
        // In the first round there is more of both sorts than a list shows, so each must come to
        // its own limit exactly.
        if (rounds == 0) {
            EXPECT_EQ(mail.size(), static_cast<Json::ArrayIndex>(kMostListedPosts));
            EXPECT_EQ(results.size(), static_cast<Json::ArrayIndex>(kMostListedPosts));
        }
        if (mail.empty() && results.empty())
            break;

        std::vector<Json::Value> takes;
        // One request for each sort that has posts. Both in one request could pass
        // `kMostListedPosts`, which the server refuses, as the test of the full mail box shows.
        for (const Json::Value* shelf : {&mail, &results}) {
            if (!shelf->empty())
                takes.push_back(request(Command::TakePost, object({{"Post", *shelf}})));
        }
        amyElsewhere.send(takes);
        if (rounds < kTries)
            signInAnother();
        for (const Json::Value& reply : amyElsewhere.replies(takes.size(), 60s))
            ASSERT_EQ(intAt(reply, "Rtn", 404), 0);
    }
    EXPECT_LT(quickest, 100ms);

    // 20,001 / 3 rounds down to 6667 gold and, below, 20,000 / 3 to 6666 gift items. A post that
    // was skipped or paid twice would change one of the sums.
    EXPECT_EQ(balance(Point::Gold), goldBefore + (kBigMailBox + 1) / 3);
    server.account("amy", [&](Account& account) {
        EXPECT_EQ(account.findItem(kCrowdGiftItem)->amount, kBigMailBox / 3);
        EXPECT_THAT(account.posts(), IsEmpty());
    });
}

// A profile is asked for by others, and any request about one item looks it up among all that the owner has.
TEST_F(Crowds, TwentyThousandPetsCostLittleToLookAtUseOrSignInWith)
{
    constexpr int kPets = 20'000;
    // One gift item for each go of `used`, which spends one every time; with fewer, the last goes
    // would be refused.
    const Json::Value stack = give(kCrowdGiftItem, kTries);
    petCrowd(server, "amy", kPets);
    TestPeer bob(server);
    bob.signIn("bob");

    const auto viewed = quickest([&] {
        const Json::Value profile = bob.ask(Command::UserInfo, object({{"TargetIdx", amy.idx()}}));
        EXPECT_EQ(profile["TargetInfo"][0]["Item"].size(), 2U) << "the pomo and the blanket";
    });
    const auto used = quickest([&] { EXPECT_EQ(rtnOf(Command::UseItem, with(stack, "Amount", 1)), 0); });
    const auto signedIn = quickest([&] { EXPECT_EQ(amy.signIn("amy")["Rtn"], 0); });
    EXPECT_LT(viewed, 20ms);
    EXPECT_LT(used, 20ms);
    EXPECT_LT(signedIn, 20ms);
}

// The game reads its pets a page at a time, and a save of the defense set checks only what stands in the set.
TEST_F(Crowds, TwentyThousandPetsCostLittleToListOrToSaveASetAmong)
{
    constexpr int kPets = 20'000;
    petCrowd(server, "amy", kPets);
    const auto listed = [&](int type, int page) {
        return amy.ask(Command::ItemList, object({{"Type", type}, {"Page", page}}));
    };

    constexpr int kGamesPageSize = 20;
    // 20,000 pets at 20 a page fill pages 0 to 999, so page 1000 is the first to answer that there
    // is no more.
    const int lastPage = kPets / kGamesPageSize - 1;
    const auto first = quickest([&] { EXPECT_EQ(listed(6, 0)["Item"].size(), 20U); });
    const auto last = quickest([&] {
        const Json::Value reply = listed(6, lastPage);
        ASSERT_EQ(reply["Item"].size(), 20U);
        // The indexes rise within the page, so even the last page comes in a fixed order.
        EXPECT_LT(reply["Item"][0]["lIdx"].asInt(), reply["Item"][19]["lIdx"].asInt());
    });
    EXPECT_EQ(listed(6, lastPage + 1)["Rtn"], rtn::kNoMoreData);
    const auto pomos = quickest([&] {
        const Json::Value reply = listed(5, 0);
        ASSERT_EQ(reply["Item"].size(), 1U);
        EXPECT_EQ(reply["Item"][0]["ItemId"], kPlainPomo);
    });
    // A save of no steps still ends with the set being checked, which is the work to be timed
    // here.
    const auto saved = quickest([&] {
        const Json::Value reply = amy.ask(Command::UserInfo, object({{"TargetIdx", amy.idx()}, {"Save", 0}}));
        EXPECT_EQ(reply["TargetInfo"][0]["Item"].size(), 2U) << "the pomo and the blanket";
    });
    EXPECT_LT(first, 20ms);
    EXPECT_LT(last, 20ms);
    EXPECT_LT(pomos, 20ms);
    EXPECT_LT(saved, 20ms);
}

// The defense record and the mail panel read the same list: neither may fill the other's pages.
TEST_F(Crowds, AFullMailBoxShowsTheOldestOfItsMailAndOfItsDefenseResults)
{
    // Ten more results than a list shows, so ten have to wait until the first ones are counted.
    constexpr int kResults = kMostListedPosts + 10;
    server.account("amy", [](Account& account) {
        for (int n = 0; n < kResults; ++n)
            account.mail({.type = PostType::Defense, .contents = R"({"RankPoint":1})"});
        for (const int amount : {1, 2, 3})
            account.mail({.type = PostType::Gift, .reward = {gold(amount)}});
    });
    const auto listed = [&] {
        std::vector<Json::Value> posts;
        for (int page = 0;; ++page) {
            // `EXPECT_LT` does not stop the loop; the test of page 100 below does, if no empty
            // page comes before.
            EXPECT_LT(page, 100) << "the game gives up";
            const Json::Value reply = amy.ask(Command::PostList, object({{"Page", page}}));
            if (reply["Post"].empty() || page == 100)
                return posts;
            posts.insert(posts.end(), reply["Post"].begin(), reply["Post"].end());
        }
    };
    const auto types = [](const std::vector<Json::Value>& posts) {
        std::map<int, int> counts;
        for (const Json::Value& post : posts)
            ++counts[post["Type"].asInt()];
        return counts;
    };

    std::vector<Json::Value> shown = listed();
    EXPECT_EQ(types(shown), (std::map<int, int>{{10, kMostListedPosts}, {11, 3}}));
    // The list shows the results up to their limit and three gifts, which together are three too
    // many for one request.
    EXPECT_EQ(rtnOf(Command::TakePost, object({{"Post", arrayOf(shown, keys)}})), rtn::kRefused)
        << "more than a list shows at once";

    // The record counts the results that it shows, and the next ones take their place.
    amy.ask(Command::UpdateRanking, object({{"Type", 1}, {"RankPoint", kMostListedPosts}, {"Defense", 1}}));
    shown = listed();
    EXPECT_EQ(types(shown), (std::map<int, int>{{10, kResults - kMostListedPosts}, {11, 3}}));
    // Ten results and three gifts are left, 13 posts with neighbouring indexes, so the first and
    // the last differ by 12. This shows that the oldest results went and the newest stayed.
    EXPECT_EQ(shown.front()["lIdx"].asInt(), shown.back()["lIdx"].asInt() - (kResults - kMostListedPosts + 2));
}

TEST_F(Crowds, AnAddressMakesOnlySoManyFriendships)
{
    // A burst of two, with one more every 60 seconds. Bob and Cat use up the burst, the unknown
    // name and the second request for Bob cost nothing, and Dan has to wait for the refill.
    server.limit({.newFriendships = {2, 60}});
    for (const char* userId : {"bob", "cat", "dan", "eve", "fay", "gus"})
        TestPeer(server).signIn(userId);
    const auto befriend = [&](const char* userId) { return rtnOf(Command::InsertBuddy, object({{"UId", userId}})); };
    EXPECT_EQ(befriend("bob"), 0);
    EXPECT_EQ(befriend("nobody"), rtn::kNothingFound);
    EXPECT_EQ(befriend("cat"), 0) << "nor does somebody who does not play";
    EXPECT_EQ(befriend("bob"), 0) << "an old friendship costs nothing";
    EXPECT_EQ(befriend("dan"), rtn::kRefused);
    pass(60);
    EXPECT_EQ(befriend("dan"), 0);

    // A long quiet spell brings the whole burst back, and no more.
    pass(kDay);
    EXPECT_EQ(befriend("eve"), 0);
    EXPECT_EQ(befriend("fay"), 0);
    EXPECT_EQ(befriend("gus"), rtn::kRefused);
    // The five made here, Bob, Cat, Dan, Eve and Fay, and the four that a new account starts with.
    EXPECT_EQ(amy.ask(Command::BuddyList)["Buddy"].size(), 9U);
}

TEST_F(Crowds, NobodyBefriendsAFullCircle)
{
    TestPeer(server).signIn("bob");
    TestPeer(server).signIn("cat");
    // A new account has four buddies already, so this fills Bob's circle exactly while Amy's has
    // room. Amy's is filled only afterwards, which keeps the two refusals apart: a full friend
    // gives `kNothingFound`, a full circle of one's own gives `kRefused`.
    befriendCrowd(server, "bob", kMostBuddies - 4);
    EXPECT_EQ(rtnOf(Command::InsertBuddy, object({{"UId", "bob"}})), rtn::kNothingFound)
        << "the game goes on with its other friends";
    befriendCrowd(server, "amy", kMostBuddies - 4);
    EXPECT_EQ(rtnOf(Command::InsertBuddy, object({{"UId", "cat"}})), rtn::kRefused) << "the game stops offering";
    // Cat keeps just the first four, so the refused request left no half of a friendship on the
    // other side.
    server.account("cat", [](Account& cat) { EXPECT_EQ(cat.buddyCount(), 4); });
}

// An older database may hold more.
TEST_F(Crowds, ACircleTooBigCountsItsOldest)
{
    server.account("amy", [](Account& account) { account.addWeekScore(5000); });
    befriendCrowd(server, "amy", 1500);
    std::vector<int> listed;
    for (int page = 0;; ++page) {
        const Json::Value reply = amy.ask(Command::BuddyList, object({{"Page", page}}));
        if (reply["Buddy"].empty()) {
            EXPECT_EQ(reply["Rtn"], rtn::kNoMoreData);
            break;
        }
        for (const int idx : column(reply["Buddy"], "Idx"))
            listed.push_back(idx);
    }
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kMostBuddies));
    EXPECT_TRUE(std::ranges::is_sorted(listed));

    // The crowd's scores are `1 + idx * 37 % 9000` for every third index; the samples' are their own.
    std::vector<std::pair<int, int>> expected{{-5000, amy.idx()}};
    for (const int idx : listed) {
        const auto sample = std::ranges::find(kSampleAccounts, idx,
                                              [&](const SampleAccount& each) { return server.idxOf(each.userId); });
        // For index 300 this is 1 + 11100 % 9000 = 2101; an index that 3 does not divide has a
        // score of 0.
        const int score = sample != kSampleAccounts.end() ? sample->weekScore : idx % 3 == 0 ? 1 + idx * 37 % 9000 : 0;
        expected.emplace_back(-score, idx);
    }
    std::ranges::sort(expected);
    const Json::Value ranking = amy.ask(Command::BuddyRankingList, object({{"RankingIdx", -1}}))["Ranking"];
    ASSERT_EQ(ranking.size(), 51U);
    for (int rank = 1; rank <= 50; ++rank) {
        EXPECT_EQ(ranking[rank - 1]["UserIdx"], expected[rank - 1].second) << rank;
        EXPECT_EQ(ranking[rank - 1]["RankPoint"], -expected[rank - 1].first) << rank;
    }
    // Counted from 0 among the whole listed circle and Amy herself, while `Rank` counts from 1.
    // Her own row follows the fifty best as the 51st, whatever her place is.
    const auto place = std::ranges::find(expected, amy.idx(), &std::pair<int, int>::second) - expected.begin();
    const Json::Value& own = ranking[50];
    EXPECT_EQ(own["UserIdx"], amy.idx());
    EXPECT_EQ(own["Rank"], place + 1);
}

} // namespace
} // namespace pomo::test
