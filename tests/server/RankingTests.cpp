/*
 * Checks the weekly ranking against a plain reference, first for its content and then for its
 * speed. A crowd of accounts is written into a new database by SQL, and the same file is then read
 * through Accounts. The ranking command's reply for one player is compared with a list made by
 * reading and sorting everyone, in which higher scores come first and a lower index wins a tie.
 * Both lists must hold the first 50 places and the player who asks.
 */
#include "server/Samples.h"
#include "server/commands/Commands.h"
#include "tests/server/ServerTest.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace pomo::test {
namespace {

constexpr int kScoreKind = 5;
constexpr int kLevelKind = 1;

/// Accounts written straight into the database, as thousands of sign-ins would leave them.
class Crowd final {
public:
    /// `scoreOf` gives the week score of the nth account, 0 for none.
    Crowd(int size, const std::function<int(int)>& scoreOf)
    {
        // Opening the accounts once leaves a file with the tables that the inserts below need. The
        // object is gone again before the crowd is written.
        Accounts{m_path, m_world}.transaction([] {});
        Database database(m_path);
        const int period = m_world.now().rankingPeriod();
        // One transaction for the whole crowd, because SQLite would otherwise commit after each
        // insert, which is slow for 10,000 accounts.
        database.transaction([&] {
            for (int n = 0; n < size; ++n) {
                const int idx = static_cast<int>(
                    database.scalar("INSERT INTO account (user_id, profile_line) VALUES (?, ?) RETURNING idx",
                                    {"user" + std::to_string(n), "User " + std::to_string(n) + ",0,"}));
                database.run("INSERT INTO tally VALUES (?, ?, 0, ?)", {idx, kLevelKind, 1 + n % 30});
                // An account without a score has either no row or, for every seventh one (0, 7,
                // 14), a row that holds 0. Both must rank alike.
                if (const int score = scoreOf(n); score != 0 || n % 7 == 0)
                    database.run("INSERT INTO tally VALUES (?, ?, ?, ?)", {idx, kScoreKind, period, score});
                // Other weeks must not count.
                database.run("INSERT INTO tally VALUES (?, ?, ?, ?)", {idx, kScoreKind, period - 1, 1000 - n});
                m_indexes.push_back(idx);
            }
        });
        m_accounts.emplace(m_path, m_world);
    }

    int idx(int n) const { return m_indexes.at(static_cast<std::size_t>(n)); }

    Json::Value rankingFor(int idx)
    {
        Json::Value reply;
        m_accounts->transaction([&] {
            Account player = m_accounts->get(idx);
            const Json::Value body = object({{"RankingIdx", -1}, {"UserIdx", idx}, {"Type", 1}});
            reply = commands::rankingList({body, player, *m_accounts, 0, "127.0.0.1", 5001});
        });
        return reply;
    }

    /// What the ranking must be: every account read and sorted.
    Json::Value everyoneSortedFor(int playerIdx)
    {
        Json::Value rows(Json::arrayValue);
        m_accounts->transaction([&] {
            std::vector<std::pair<int, int>> order;
            // The score is negated so that one ascending sort gives both orders: 500 for index 8
            // and 300 for 9 and 7 become (-500, 8), (-300, 7), (-300, 9).
            for (const int idx : m_accounts->everyone())
                order.emplace_back(-m_accounts->get(idx).weekScore(), idx);
            std::ranges::sort(order);
            // The rank counts the rows that are left out too, so a player in place 80 is the 51st
            // row but has rank 80.
            for (int rank = 1; const auto& [negated, idx] : order) {
                if (rank <= 50 || idx == playerIdx) {
                    const Account account = m_accounts->get(idx);
                    const SampleAccount* sample = account.sample();
                    // The host and port of the picture must be those that rankingFor passes, or
                    // the rows of the samples differ.
                    rows.append(
                        object({{"Rank", rank},
                                {"RankPoint", -negated},
                                {"UserIdx", idx},
                                {"UId", account.userId()},
                                {"Lev", account.level()},
                                {"SData", sample ? sample->nickname +
                                                       (",0," + profilePictureUrl("127.0.0.1", 5001, sample->userId))
                                                 : account.profileLine()}}));
                }
                ++rank;
            }
        });
        return rows;
    }

private:
    // The order of these members matters: the path is made from the folder, and the accounts are
    // closed before the world and the folder go.
    TempDir m_folder;
    std::string m_path = m_folder.path() + "/accounts.sqlite";
    Environment m_world;
    std::optional<Accounts> m_accounts;
    std::vector<int> m_indexes;
};

TEST(Ranking, PlacesEveryoneByScoreThenByAge)
{
    // The seed is fixed, so each run ranks the same scores.
    std::mt19937 random(7);
    const std::pair<int, int> cases[]{
        // The accounts, and how many of them have a score this week.
        {10, 0}, {10, 3}, {60, 40}, {120, 120}, {300, 45}, {300, 299},
    };
    for (const auto& [size, scored] : cases) {
        // Few distinct scores, so that there are ties; some above the sample accounts', some below.
        Crowd crowd(size, [&](int n) { return n < scored ? 20000 * static_cast<int>(1 + random() % 12) : 0; });
        // For 60 accounts with 40 scores these are 0, 20 and 59: two with a score and one without.
        for (const int n : {0, scored / 2, size - 1}) {
            const Json::Value ranking = crowd.rankingFor(crowd.idx(n));
            EXPECT_EQ(toText(ranking["Ranking"]), toText(crowd.everyoneSortedFor(crowd.idx(n))))
                << size << ' ' << scored << ' ' << n;
        }
    }
}

TEST(Ranking, IsServedFromAnIndex)
{
    using Clock = std::chrono::steady_clock;
    // The least of three times counts, since other work on the machine can only make a run longer.
    const auto quickest = [](auto work) {
        auto quickest = Clock::duration::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            const auto began = Clock::now();
            work();
            quickest = std::min(quickest, Clock::now() - began);
        }
        return quickest;
    };
    for (const int size : {3000, 10000}) {
        Crowd crowd(size, [size](int n) { return n % 3 == 0 ? 0 : size - n; });
        const int last = crowd.idx(size - 1);
        const auto readingEveryone = quickest([&] { crowd.everyoneSortedFor(last); });
        for (const int n : {0, 1, size / 2, size - 2, size - 1}) {
            // In a release build: some 0.7 ms at 10,000 accounts, where reading all of them takes some 30 ms.
            const auto ranking = quickest([&] { crowd.rankingFor(crowd.idx(n)); });
            // A ratio is tested and not a time, so that the test also holds on slow machines.
            EXPECT_LT(ranking * 5, readingEveryone) << size << ' ' << n;
        }
    }
}

} // namespace
} // namespace pomo::test
