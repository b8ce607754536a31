/*
 * Measures how long others wait to sign in while one heavily filled account keeps the server busy.
 * Both scenarios build a Crowded and first time that account's own requests one by one. They then
 * send work down its pipeline and time another peer's sign-in before collecting the outstanding
 * replies. Replies are told apart only by count and order, so each round has to collect all of its
 * own before the next one sends.
 */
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
constexpr int kPosts = 20'000;
// The game reads no more.
constexpr int kMailPages = 99;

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
    // Needs a pipeline with no replies outstanding, or the one awaited here would belong to an
    // earlier request.
    const Stopwatch watch;
    pipeline.send({body});
    pipeline.replies(1, 60s);
    return watch.seconds() * 1e3;
}

/// A fresh server, and on it one account, which `fill` gives its crowd, signed in on a pipeline.
struct Crowded {
    Crowded(const std::string& userId, const std::function<void(test::TestServer&)>& fill)
    {
        // This first peer lasts only for the statement. The pipeline opens after the filling, so
        // its own sign-in already meets the full account.
        test::TestPeer(server).signIn(userId);
        fill(server);
        pipeline.emplace(server, userId);
    }

    // The order matters: the server is built on the driver and the pipeline on the server, and
    // they are destroyed the other way round. The pipeline is optional because it can start only
    // once the constructor has filled the account.
    test::Driver driver;
    test::TestServer server{driver};
    std::optional<test::Pipeline> pipeline;
};

std::vector<Json::Value> mailListing()
{
    std::vector<Json::Value> pages;
    for (int page = 0; page < kMailPages; ++page)
        pages.push_back(request(Command::PostList, server::object({{"Page", page}})));
    return pages;
}

/// The keys of the mail, but for the defense results, on the pages that the game reads.
Json::Value mailKeys(const std::vector<Json::Value>& pages)
{
    // Made an array from the start, so that with no post to take the request still carries an
    // empty list and not a null.
    Json::Value keys(Json::arrayValue);
    for (const Json::Value& page : pages) {
        for (const Json::Value& post : page["Post"]) {
            if (post["Type"] != static_cast<int>(server::PostType::Defense))
                keys.append(server::object({{"lIdx", post["lIdx"]}, {"hIdx", post["hIdx"]}}));
        }
    }
    return keys;
}

// One account with a great many posts, which reads and takes its mail while others sign in.
void measureMailCrowd()
{
    Crowded crowd("mailed", [](test::TestServer& server) { test::mailCrowd(server, "mailed", kPosts); });
    test::TestServer& server = crowd.server;
    test::Pipeline& mailed = *crowd.pipeline;

    std::vector<double> pages;
    std::vector<Json::Value> listed;
    for (const Json::Value& page : mailListing()) {
        const Stopwatch watch;
        mailed.send({page});
        listed.push_back(mailed.replies(1, 60s).front());
        pages.push_back(watch.seconds() * 1e3);
    }
    report("crowd_mail_page_ms", median(pages), "ms");

    const Json::Value keys = mailKeys(listed);
    report("crowd_mail_listed", keys.size(), "posts");
    report("crowd_take_mail_ms", askedAlone(mailed, request(Command::TakePost, server::object({{"Post", keys}}))),
           "ms");

    std::vector<double> behind;
    for (int n = 0; n < kSignIns; ++n) {
        mailed.send(mailListing());
        // The first reply shows that the server is at work on the listing, with 98 of the 99 pages
        // still to collect. Assigning here also drops the previous round's pages, so the keys
        // below come from this round alone.
        listed = {mailed.replies(1, 60s).front()};
        const Stopwatch listing;
        test::TestPeer(server).signIn(fmt::format("reader{}", n));
        behind.push_back(listing.seconds() * 1e3);
        for (Json::Value& page : mailed.replies(kMailPages - 1, 120s))
            listed.push_back(std::move(page));

        mailed.send({request(Command::TakePost, server::object({{"Post", mailKeys(listed)}}))});
        const Stopwatch taking;
        test::TestPeer(server).signIn(fmt::format("taker{}", n));
        // Sign-ins behind a listing and behind a taking share one list: five rounds give ten
        // samples, and the median is the sixth smallest.
        behind.push_back(taking.seconds() * 1e3);
        // Collected only after the stopwatch was read; left in the pipeline, it would pass for the
        // first page of the next round.
        mailed.replies(1, 120s);
    }
    report("crowd_sign_in_behind_mail_ms", median(behind), "ms");
}

// One account with a great many buddies, which asks for its lists while others sign in.
void measureBuddyCrowd()
{
    Crowded crowd("crowded", [](test::TestServer& server) { test::befriendCrowd(server, "crowded", kBuddies); });
    test::TestServer& server = crowd.server;
    test::Pipeline& crowded = *crowd.pipeline;

    std::vector<double> pages;
    for (int page = 0; page < kListPages; ++page)
        pages.push_back(askedAlone(crowded, request(Command::BuddyList, server::object({{"Page", page}}))));
    report("crowd_buddy_page_ms", median(pages), "ms");

    std::vector<double> rankings;
    for (int n = 0; n < kRankings; ++n)
        rankings.push_back(askedAlone(crowded, buddyRanking()));
    report("crowd_buddy_ranking_ms", median(rankings), "ms");

    // The baseline for the figure behind the burst: the same server and the same full account, but
    // with nothing outstanding on its pipeline.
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
    // The burst comes to 50 list pages and 10 rankings. One reply is awaited before each sign-in
    // and the other 59 after it.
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

} // namespace

void measureCrowd()
{
    // Each scenario has a server of its own, and the first is gone before the second starts.
    measureBuddyCrowd();
    measureMailCrowd();
}

} // namespace pomo::bench
