#include "Bench.h"

#include "tests/support/BuddyCrowd.h"
#include "tests/support/TestPeer.h"

namespace pomo::bench {
namespace {

using namespace std::chrono_literals;
using wire::Command;

constexpr int kBuddies = 20'000;
constexpr int kListPages = 50;
constexpr int kRankings = 10;
constexpr int kSignIns = 5;

Json::Value request(Command command, Json::Value members = {})
{
    members["Cmd"] = wire::number(command);
    return members;
}

Json::Value buddyRanking()
{
    return request(Command::BuddyRankingList, server::object({{"Type", 1}, {"PageSize", 10}, {"RankingIdx", -1}}));
}

double askedAlone(test::Pipeline& pipeline, const Json::Value& body)
{
    const Stopwatch watch;
    pipeline.send({body});
    pipeline.replies(1, 60s);
    return watch.seconds() * 1e3;
}

} // namespace

// One account with a great many buddies, which asks for its lists while others sign in.
void measureCrowd()
{
    test::Driver driver;
    test::TestServer server(driver);
    test::TestPeer(server).signIn("crowded");
    test::befriendCrowd(server, "crowded", kBuddies);
    test::Pipeline crowded(server, "crowded");

    std::vector<double> pages;
    for (int page = 0; page < kListPages; ++page)
        pages.push_back(askedAlone(crowded, request(Command::BuddyList, server::object({{"Page", page}}))));
    report("crowd_buddy_page_ms", median(pages), "ms");

    std::vector<double> rankings;
    for (int n = 0; n < kRankings; ++n)
        rankings.push_back(askedAlone(crowded, buddyRanking()));
    report("crowd_buddy_ranking_ms", median(rankings), "ms");

    std::vector<double> alone;
    for (int n = 0; n < kSignIns; ++n) {
        const Stopwatch watch;
        test::TestPeer(server).signIn(fmt::format("loner{}", n));
        alone.push_back(watch.seconds() * 1e3);
    }
    report("crowd_sign_in_alone_ms", median(alone), "ms");

    std::vector<Json::Value> burst;
    for (int page = 0; page < kListPages; ++page)
        burst.push_back(request(Command::BuddyList, server::object({{"Page", page}})));
    burst.insert(burst.end(), kRankings, buddyRanking());
    std::vector<double> behind;
    for (int n = 0; n < kSignIns; ++n) {
        crowded.send(burst);
        crowded.replies(1, 60s);
        const Stopwatch watch;
        test::TestPeer(server).signIn(fmt::format("newcomer{}", n));
        behind.push_back(watch.seconds() * 1e3);
        crowded.replies(burst.size() - 1, 120s);
    }
    report("crowd_sign_in_behind_burst_ms", median(behind), "ms");
}

} // namespace pomo::bench
