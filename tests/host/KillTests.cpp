// A kill lands elsewhere each time: `--gtest_repeat` makes a long run of these.

#include "data/Settings.h"
#include "net/socket/TcpConnection.h"
#include "net/wire/Frame.h"
#include "tests/support/Program.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace pomo::test {
namespace {

using server::object;
using wire::Command;

constexpr int kKills = 5;

int anyBelow(int range)
{
    return static_cast<int>(std::random_device()() % static_cast<unsigned>(range));
}

class Client final {
public:
    explicit Client(int port) : m_connection(Ipv4Endpoint::fromDotted("127.0.0.1", port)) { awaitEvent(); }

    void send(Command command, Json::Value members)
    {
        members["Cmd"] = number(command);
        m_connection.send(wire::makeFrame(server::toText(members), 1));
    }

    /// Null once the connection has ended.
    Json::Value nextReply()
    {
        while (true) {
            if (const auto body = m_reader.next())
                return server::parseObject(*body).value();
            if (!awaitEvent())
                return {};
        }
    }

    Json::Value ask(Command command, const Json::Value& members)
    {
        send(command, members);
        return nextReply();
    }

private:
    bool awaitEvent()
    {
        using State = TcpConnection::State;
        const auto hasNews = [this](const TcpConnection::Progress& progress) {
            return progress.state != m_seen.state || progress.received != m_seen.received;
        };
        m_connection.waitUntil(hasNews, std::chrono::seconds(30));
        const auto event = m_connection.nextEvent();
        if (!event)
            return false;
        m_seen = {event->state, m_seen.received + event->bytes.size()};
        m_reader.append(event->bytes);
        return event->state == State::Connected;
    }

    TcpConnection m_connection;
    TcpConnection::Progress m_seen;
    wire::FrameReader m_reader;
};

TEST(Kill, TheServerKeepsEveryPurchaseThatItAnsweredAndHalfOfNone)
{
    constexpr int kBurst = 200;
    constexpr int kFortune = 1'000'000;
    const server::Offer& offer = server::kOffers.front();
    const TempDir folder;
    const std::string database = folder.path() + "/accounts.sqlite";
    {
        server::Environment world;
        server::Accounts accounts(database, world);
        accounts.transaction([&] { accounts.findOrCreate("amy").setBalance(server::gold(kFortune)); });
    }

    int answered = 0;
    for (int kills = 0; kills <= kKills; ++kills) {
        Program victim({Program::built("pomo-server"), "--port", "0", "--db", database});
        int port = 0;
        ASSERT_EQ(std::sscanf(victim.waitForLine("Serving").c_str(), "Serving on %*s port %d", &port), 1);
        Client amy(port);
        const Json::Value granted = amy.ask(Command::Authenticate, object({{"UId", "amy"}, {"Pwd", "yma"}}));
        const int gold = amy.ask(Command::Login, granted)["Point"][1]["Balance"].asInt();
        const int owned = amy.ask(Command::ItemList, object({{"Type", offer.group}}))["Item"][0]["Amount"].asInt();
        ASSERT_GE(owned, answered);
        ASSERT_EQ(gold + owned * offer.price.count, kFortune);

        answered = owned;
        for (int sent = 0; sent < kBurst; ++sent)
            amy.send(Command::BuyItem, object({{"GroupIdx", offer.group}, {"PosIdx", offer.position}}));
        for (int awaited = 1 + anyBelow(kBurst / 2); awaited > 0; --awaited, ++answered)
            ASSERT_EQ(amy.nextReply()["Rtn"], wire::rtn::kOk);
        victim.signal(SIGKILL);
        victim.waitForExit();
        while (!amy.nextReply().isNull())
            ++answered;
    }
}

[[noreturn]] void keepSavingScores(const std::string& dataDir, int reportTo)
{
    const Driver game({.dataDir = dataDir});
    int score = settings().getInt(setting::kHighScore);
    do
        saveSetting(setting::kHighScore, ++score);
    while (write(reportTo, &score, sizeof score) > 0);
    _exit(EXIT_FAILURE);
}

TEST(Kill, TheGameKeepsEverySettingThatItSaved)
{
    const TempDir folder;
    for (int kills = 0; kills < kKills; ++kills) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t victim = fork();
        ASSERT_GE(victim, 0);
        if (victim == 0)
            keepSavingScores(folder.path(), ends[1]);
        close(ends[1]);

        int saved = 0;
        for (int awaited = 1 + anyBelow(50); read(ends[0], &saved, sizeof saved) > 0;) {
            if (--awaited == 0)
                kill(victim, SIGKILL);
        }
        close(ends[0]);
        waitpid(victim, nullptr, 0);
        ASSERT_GT(saved, 0);

        const Driver game({.dataDir = folder.path()});
        ASSERT_GE(settings().getInt(setting::kHighScore), saved);
    }
}

} // namespace
} // namespace pomo::test
