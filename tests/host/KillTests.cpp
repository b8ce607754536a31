// A kill lands elsewhere each time: `--gtest_repeat` makes a long run of these.

#include "data/Settings.h"
#include "net/socket/TcpConnection.h"
#include "net/wire/Frame.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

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

/// A process that gets no chance to tidy up.
class Victim final {
public:
    explicit Victim(const std::function<void()>& work)
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        std::fflush(stdout);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(ends[1], STDOUT_FILENO);
            work();
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        m_output.reset(fdopen(ends[0], "r"));
    }

    ~Victim() { kill(); }

    void kill()
    {
        if (const pid_t pid = std::exchange(m_pid, 0); pid > 0) {
            ::kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    /// False at the end of what it has printed.
    bool scan(const char* format, int& number) { return std::fscanf(m_output.get(), format, &number) == 1; }

private:
    pid_t m_pid = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_output{nullptr, std::fclose};
};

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
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pomo-server");
    {
        server::Environment world;
        server::Accounts accounts(database, world);
        accounts.transaction([&] { accounts.findOrCreate("amy").setBalance(server::gold(kFortune)); });
    }

    int answered = 0;
    for (int kills = 0; kills <= kKills; ++kills) {
        Victim victim([&] { execl(program.c_str(), "pomo-server", "--port", "0", "--db", database.c_str(), nullptr); });
        int port = 0;
        ASSERT_TRUE(victim.scan("Serving on %*s port %d", port));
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
        victim.kill();
        while (!amy.nextReply().isNull())
            ++answered;
    }
}

TEST(Kill, TheGameKeepsEverySettingThatItSaved)
{
    const TempDir folder;
    for (int kills = 0; kills < kKills; ++kills) {
        Victim victim([&] {
            const Driver game({.dataDir = folder.path()});
            for (int score = settings().getInt(setting::kHighScore) + 1;; ++score) {
                saveSetting(setting::kHighScore, score);
                dprintf(STDOUT_FILENO, "%d\n", score);
            }
        });
        int saved = 0;
        for (int awaited = 1 + anyBelow(50); awaited > 0; --awaited)
            ASSERT_TRUE(victim.scan("%d", saved));
        victim.kill();
        while (victim.scan("%d", saved))
            continue;

        const Driver game({.dataDir = folder.path()});
        ASSERT_GE(settings().getInt(setting::kHighScore), saved);
    }
}

} // namespace
} // namespace pomo::test
