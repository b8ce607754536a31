// A kill lands elsewhere each time: `--gtest_repeat` makes a long run of these.

#include "data/CommData.h"
#include "data/Settings.h"
#include "lobby/MainScene.h"
#include "net/CommNet.h"
#include "net/lobby/Receipts.h"
#include "net/socket/TcpConnection.h"
#include "net/wire/Frame.h"
#include "server/Samples.h"
#include "tests/support/GameDriver.h"
#include "tests/support/Program.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace pomo::test {
namespace {

using server::object;
using wire::Command;

constexpr int kKills = 5;

// Gives 0 to range - 1, so anyBelow(50) is 0 to 49. The range must be positive, as the remainder
// by zero is undefined.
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
        // Frames already read are handed out before waiting again, since one event may bring
        // several replies or only part of one.
        while (true) {
            if (const auto body = m_reader.next())
                return server::parseObject(*body).value();
            if (!awaitEvent())
                return {};
        }
    }

    // Replies are not matched to commands, so this holds only while no earlier request is still
    // waiting for its reply.
    Json::Value ask(Command command, const Json::Value& members)
    {
        send(command, members);
        return nextReply();
    }

private:
    // False when the connection is no longer up, or when no event has come within 30 seconds.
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
        // Counts only the bytes of the event just taken. Whatever arrived meanwhile still differs
        // from m_seen, so the next wait returns at once instead of sleeping over it.
        m_seen = {event->state, m_seen.received + event->bytes.size()};
        m_reader.append(event->bytes);
        return event->state == State::Connected;
    }

    TcpConnection m_connection;
    TcpConnection::Progress m_seen;
    wire::FrameReader m_reader;
};

// The books are checked at the start of a round, on the database that the previous kill left. Five
// kills therefore take six rounds, the last of which checks the fifth.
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
        // With nothing bought yet, an entry missing from the reply reads as 0, as JsonCpp turns
        // null into 0.
        const int owned = amy.ask(Command::ItemList, object({{"Type", offer.group}}))["Item"][0]["Amount"].asInt();
        // More may be owned than was answered: a purchase can be stored just before the kill stops
        // its reply.
        ASSERT_GE(owned, answered);
        // Gold taken without the item, or an item without its payment, would break this sum. At a
        // price of 100, three items must leave 999,700.
        ASSERT_EQ(gold + owned * offer.price.count, kFortune);

        answered = owned;
        // Sent without waiting for replies, so that the kill finds the server with work in hand.
        for (int sent = 0; sent < kBurst; ++sent)
            amy.send(Command::BuyItem, object({{"GroupIdx", offer.group}, {"PosIdx", offer.position}}));
        // Waits for 1 to 100 of the 200 replies, which leaves at least 100 unread when the kill is
        // sent.
        for (int awaited = 1 + anyBelow(kBurst / 2); awaited > 0; --awaited, ++answered)
            ASSERT_EQ(amy.nextReply()["Rtn"], wire::rtn::kOk);
        victim.signal(SIGKILL);
        victim.waitForExit();
        // Replies that left the server before it died are promises too, so they are counted until
        // the connection ends.
        while (!amy.nextReply().isNull())
            ++answered;
    }
}

// Saves first and reports afterwards, so every score that the test reads from the pipe is one
// whose saving had already returned. Starting from the stored score keeps the numbers rising from
// one kill to the next.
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
        // The test's own copy of the writing end must go, or the read below would never see the
        // end of the pipe after the child's death.
        close(ends[1]);

        int saved = 0;
        // Reading goes on after the kill until the pipe is empty, so `saved` ends as the last
        // score reported. The count then runs below zero, so the kill is sent once.
        for (int awaited = 1 + anyBelow(50); read(ends[0], &saved, sizeof saved) > 0;) {
            if (--awaited == 0)
                kill(victim, SIGKILL);
        }
        close(ends[0]);
        waitpid(victim, nullptr, 0);
        ASSERT_GT(saved, 0);

        const Driver game({.dataDir = folder.path()});
        // The stored score may be ahead by one that was saved but not yet reported.
        ASSERT_GE(settings().getInt(setting::kHighScore), saved);
    }
}

// A ruby purchase, killed at one moment of it

constexpr int kRubyPack = 1;
/// Enough to kill once at every point; by hand, POMO_PURCHASE_KILLS=60 kills six times at each.
constexpr int kPurchaseKills = 10;
constexpr char kPlayer[] = "player";

/// What the game tells the test before it dies.
struct Progress {
    // Raised after each report made at a moment, so such a report carries that moment's own
    // number, counted from 0.
    int moment = 0;
    bool paid = false;
    bool credited = false;
};

GameDriver& signedIn(const std::string& dataDir, const Endpoints& endpoints)
{
    // Static, so that the reference returned stays valid for the rest of the process.
    static std::optional<GameDriver> game;
    static const Owner pacing;
    game.emplace(DriverOptions{.dataDir = dataDir}, kPlayer);
    game->useServer(endpoints);
    // The server is another process, which answers in its own time.
    game->beforeFrame(pacing, [] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    game->beginSignIn();
    game->waitForScreen<MainScene>("the lobby");
    game->closeAnnouncements();
    return *game;
}

/// Where a purchase is killed: at a moment, or as its receipt check goes out.
struct KillPoint {
    // Matches no moment, as these count from 0. With both flags unset too, the purchase runs to
    // its end.
    int moment = -1;
    bool atCheck = false;
    /// A moment later, from another thread, while the check may be on its way or answered.
    bool afterCheck = false;
};

/// Pays for a pack as soon as the store asks, and dies at the kill point, or a little after the rubies have come.
/// Each frame has two moments, before and after paying, which happens in the first that shows the store. A kill at a
/// moment comes at a random point of its first millisecond, while the sockets are busy.
[[noreturn]] void buyRubies(const std::string& dataDir, const Endpoints& endpoints, KillPoint kill, int reportTo)
{
    GameDriver& game = signedIn(dataDir, endpoints);
    const int before = CommData::sharedObject().getUserRuby();
    Progress progress;
    const auto report = [&] {
        if (write(reportTo, &progress, sizeof progress) != sizeof progress)
            raise(SIGKILL);
    };
    const auto dieSoon = [] {
        std::this_thread::sleep_for(std::chrono::microseconds(anyBelow(1000)));
        raise(SIGKILL);
    };
    CommNet::sharedObject().link().setTap([&](std::string_view body) {
        if (body.find(R"("Charge")") == std::string_view::npos || !(kill.atCheck || kill.afterCheck))
            return;
        // Reported before dying, since the pipe is all that the test learns from this process.
        progress.paid = true;
        report();
        if (kill.atCheck)
            raise(SIGKILL);
        // A thread of its own lets the frames go on, so the kill can land in whatever the game
        // does next.
        std::thread(dieSoon).detach();
    });
    game.tap(*game.buttons("main_btn_plus.png").at(1));
    game.advance(0.5);
    // Packs lie 118 apart, so pack 1 is touched at a height of 237 - 118 = 119 from the centre.
    game.tap(fromCentre(196, 237 - 118 * kRubyPack));
    const auto reportOrDie = [&] {
        report();
        if (progress.moment++ == kill.moment)
            dieSoon();
    };
    // The frame that first sees the rubies counts as one of the three, so two more follow it.
    for (int afterCredit = 3; afterCredit > 0; game.step()) {
        reportOrDie();
        // Once paid, the button is no longer looked for, so one run pays at most once.
        if (Button* accept = progress.paid ? nullptr : game.button("host_buy.png")) {
            game.tap(*accept);
            progress.paid = true;
        }
        progress.credited = CommData::sharedObject().getUserRuby() > before;
        afterCredit -= progress.credited ? 1 : 0;
        reportOrDie();
    }
    // A finished purchase dies in the same way as an interrupted one, so the test expects a single
    // kind of ending.
    raise(SIGKILL);
    _exit(EXIT_FAILURE);
}

/// Signs in again and waits until no receipt is left unanswered.
[[noreturn]] void comeBack(const std::string& dataDir, const Endpoints& endpoints)
{
    GameDriver& game = signedIn(dataDir, endpoints);
    game.waitFor(
        "the receipts' answers", [&] { return storedReceipts(game.userId()).empty(); }, 10);
    _exit(EXIT_SUCCESS);
}

// Returns the raw wait status, which is 0 only if the run itself exits with success. A run that
// returns or throws exits with failure here, so the child never goes on into the rest of the
// tests.
template <class Run>
int inChild(Run run)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            run();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(Kill, APaidRubyPackIsCreditedOnceWhereverThePurchaseIsKilled)
{
    const char* asked = std::getenv("POMO_PURCHASE_KILLS");
    // Text that is no number gives 0, which leaves only the counting run.
    const int kills = asked ? std::atoi(asked) : kPurchaseKills;
    const TempDir folder;
    const std::string database = folder.path() + "/accounts.sqlite";
    const std::string userId = std::string(server::kFriendsUserPrefix) + kPlayer;
    {
        server::Environment world;
        server::Accounts accounts(database, world);
        accounts.transaction([&] { GameDriver::skipStartupPopups(accounts.findOrCreate(userId)); });
    }
    // This one server outlives all the kills; only the game's processes die.
    Program lobby({Program::built("pomo-server"), "--port", "0", "--db", database});
    int port = 0;
    int httpPort = 0;
    ASSERT_EQ(
        std::sscanf(lobby.waitForLine("Serving").c_str(), "Serving on %*s port %d (HTTP on %d)", &port, &httpPort), 2);
    const Endpoints endpoints{"127.0.0.1", static_cast<std::uint16_t>(port), static_cast<std::uint16_t>(httpPort)};
    const auto rubiesOnServer = [&] {
        Client client(port);
        const std::string password(userId.rbegin(), userId.rend());
        const Json::Value granted = client.ask(Command::Authenticate, object({{"UId", userId}, {"Pwd", password}}));
        return client.ask(Command::Login, granted)["Point"][0]["Balance"].asInt();
    };

    const int startingRubies = rubiesOnServer();
    // Moments from the touch to a few frames after the rubies have come, counted in a purchase that nothing kills;
    // then each of them and the two points around the receipt check in turn.
    int moments = 0;
    int paid = 0;
    for (int kill = 0; kill <= kills; ++kill) {
        // With 8 moments a cycle has 10 points: kills 1 to 8 take moments 0 to 7, kill 9 strikes
        // at the check, kill 10 after it, and kill 11 starts over at moment 0.
        const int cycle = kill == 0 ? -1 : (kill - 1) % (moments + 2);
        const KillPoint killAt{cycle < moments ? cycle : -1, cycle == moments, cycle == moments + 1};
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const int status = inChild([&] {
            close(ends[0]);
            buyRubies(folder.path() + "/game", endpoints, killAt, ends[1]);
        });
        close(ends[1]);
        Progress last;
        // Read only after the child has ended, so all its reports must fit in the pipe's buffer.
        // The last whole one tells how far it came.
        for (Progress got; read(ends[0], &got, sizeof got) == sizeof got;)
            last = got;
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the purchase broke off at " << cycle;
        if (kill == 0) {
            ASSERT_TRUE(last.credited);
            moments = last.moment + 1;
        }
        paid += last.paid ? 1 : 0;

        // Must come before the rubies are counted: a pack that was paid for may be credited only
        // when its kept receipt is sent at this sign-in.
        ASSERT_EQ(inChild([&] { comeBack(folder.path() + "/game", endpoints); }), 0) << "killed at " << cycle;
        // The total runs over all rounds, so a pack lost or credited twice shows at the kill that
        // caused it.
        ASSERT_EQ(rubiesOnServer(), startingRubies + paid * server::kStoreProducts[kRubyPack].rubies)
            << "killed at " << cycle << (last.paid ? ", paid" : ", not paid");
    }
}

} // namespace
} // namespace pomo::test
