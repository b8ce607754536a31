#include "tests/support/BuddyCrowd.h"

#include "net/socket/TcpConnection.h"
#include "server/accounts/Database.h"

namespace pomo::test {

using wire::Command;

namespace {

constexpr int kLevelKind = 1;
constexpr int kWeekScoreKind = 5;

// Leaves out the indexes of the bosses and stock characters, as the server does.
constexpr char kAddCrowd[] = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2)
INSERT INTO account (idx, user_id, profile_line)
SELECT ?1 + i, 'crowd-' || (?1 + i), 'Crowd ' || i || ',0,' FROM n WHERE NOT (?1 + i BETWEEN 5000 AND 5006 OR ?1 + i = 9999))";
constexpr char kLevels[] = "INSERT INTO tally SELECT idx, ?, 0, 1 + idx % 30 FROM account WHERE idx > ?";
constexpr char kScores[] =
    "INSERT INTO tally SELECT idx, ?, ?, 1 + idx * 37 % 9000 FROM account WHERE idx > ? AND idx % 3 = 0";
constexpr char kBuddies[] = "INSERT INTO buddy SELECT ?1, idx FROM account WHERE idx > ?2 "
                            "UNION ALL SELECT idx, ?1 FROM account WHERE idx > ?2";

constexpr char kAddPosts[] = R"(
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2)
INSERT INTO post (account, type, point_type, points, item_id, quantity, contents, sender)
SELECT ?1, CASE i % 3 WHEN 0 THEN 10 ELSE 11 END, CASE i % 3 WHEN 1 THEN 2 ELSE 0 END, i % 3 = 1,
       CASE i % 3 WHEN 2 THEN ?3 ELSE 0 END, i % 3 = 2, CASE i % 3 WHEN 0 THEN '{"RankPoint":1}' ELSE '' END, 0
FROM n)";

constexpr char kAddPets[] = R"(
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?2)
INSERT INTO item (account, item_id, amount, enhance, in_defense_set, expires_at, data)
SELECT ?1, 10000 + i % 10, 1, 0, 0, 0, '' FROM n)";

} // namespace

void petCrowd(TestServer& server, const std::string& userId, int size)
{
    const int idx = server.account(userId, [](server::Account& account) { return account.idx(); });
    server::Database database(server.databasePath());
    database.run(kAddPets, {std::int64_t{idx}, std::int64_t{size}});
}

void mailCrowd(TestServer& server, const std::string& userId, int size)
{
    const int idx = server.account(userId, [](server::Account& account) { return account.idx(); });
    server::Database database(server.databasePath());
    database.run(kAddPosts, {std::int64_t{idx}, std::int64_t{size}, std::int64_t{kCrowdGiftItem}});
}

void befriendCrowd(TestServer& server, const std::string& userId, int size)
{
    const auto [idx, period] = server.account(
        userId, [](server::Account& account) { return std::pair(account.idx(), account.now().rankingPeriod()); });
    server::Database database(server.databasePath());
    database.transaction([&, idx = idx, period = period] {
        const std::int64_t last = database.scalar("SELECT MAX(idx) FROM account");
        database.run(kAddCrowd, {last, std::int64_t{size}});
        database.run(kLevels, {std::int64_t{kLevelKind}, last});
        database.run(kScores, {std::int64_t{kWeekScoreKind}, std::int64_t{period}, last});
        database.run(kBuddies, {std::int64_t{idx}, last});
    });
}

Pipeline::Pipeline(TestServer& server, const std::string& userId)
    : m_connection(std::make_shared<TcpConnection>(
          Ipv4Endpoint::fromDotted(server.endpoints().host, server.endpoints().authPort)))
{
    using namespace std::chrono_literals;
    m_connection->waitUntil([](const auto& progress) { return progress.state != TcpConnection::State::Connecting; },
                            5s);
    const std::string password(userId.rbegin(), userId.rend());
    send({server::object({{"Cmd", number(Command::Authenticate)}, {"UId", userId}, {"Pwd", password}})});
    const Json::Value granted = replies(1, 5s).front();
    send({server::object({{"Cmd", number(Command::Login)}, {"Idx", granted["Idx"]}, {"Token", granted["Token"]}})});
    if (replies(1, 5s).front()["Rtn"] != 0)
        throw DriverError("a pipeline could not sign in");
}

Pipeline::~Pipeline()
{
    m_connection->close();
}

void Pipeline::send(const std::vector<Json::Value>& requests)
{
    std::string frames;
    for (const Json::Value& request : requests)
        frames += wire::makeFrame(server::toText(request), ++m_sequence);
    m_connection->send(frames);
}

std::vector<Json::Value> Pipeline::replies(std::size_t count, std::chrono::milliseconds limit)
{
    using State = TcpConnection::State;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<Json::Value> found;
    for (;;) {
        while (const auto event = m_connection->nextEvent()) {
            m_reader.append(event->bytes);
            m_taken += event->bytes.size();
        }
        while (found.size() < count) {
            const auto body = m_reader.next();
            if (!body)
                break;
            Json::Value reply = server::parseObject(*body).value_or(Json::Value());
            if (server::intAt(reply, "Cmd") != number(Command::Heartbeat))
                found.push_back(std::move(reply));
        }
        if (found.size() == count)
            return found;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const bool more = m_connection->waitUntil(
            [this](const auto& progress) { return progress.received > m_taken || progress.state != State::Connected; },
            std::max(left, std::chrono::milliseconds(0)));
        if (!more || m_connection->progress().received == m_taken)
            throw DriverError("the server did not answer a pipeline in time");
    }
}

} // namespace pomo::test
