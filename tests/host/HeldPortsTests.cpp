#include "Display.h"
#include "host/LocalServer.h"
#include "lobby/LobbyLayout.h"
#include "server/Environment.h"
#include "server/Samples.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "tests/support/PrivateNetwork.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pomo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A socket of this process on a loopback port. The port may still be closing from a program that was killed.
int bound(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw DriverError("cannot hold port " + std::to_string(port));
    return socket;
}

int connectedTo(int port, bool waits)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (waits ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::ignore = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return socket;
}

/// Another program on a port, which is not one of our servers.
class Squatter final {
public:
    enum class Kind {
        /// Takes connections and never answers.
        Silent,
        /// Greets whoever comes with a line of its own, and then hears nothing.
        Talking,
        /// Its queue is full, so that nobody gets through.
        Full,
    };

    Squatter(int port, Kind kind) : m_socket(bound(port))
    {
        if (listen(m_socket, kind == Kind::Full ? 0 : 4) != 0)
            throw DriverError("cannot listen on port " + std::to_string(port));
        if (kind == Kind::Talking) {
            m_talker = std::jthread([this](const std::stop_token& stop) { talk(stop); });
        } else if (kind == Kind::Full) {
            // Beyond its queue the system drops what knocks, and a connection waits for minutes.
            for (int queued = 0; queued < 4; ++queued)
                m_queued.push_back(connectedTo(port, false));
        }
    }
    Squatter(const Squatter&) = delete;
    Squatter& operator=(const Squatter&) = delete;
    ~Squatter()
    {
        m_talker = {};
        for (const int socket : m_queued)
            close(socket);
        close(m_socket);
    }

private:
    void talk(const std::stop_token& stop)
    {
        std::vector<int> met;
        while (!stop.stop_requested()) {
            pollfd knock{.fd = m_socket, .events = POLLIN};
            if (poll(&knock, 1, 50) <= 0)
                continue;
            const int visitor = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            constexpr std::string_view kGreeting = "220 ready for mail\r\n";
            std::ignore = send(visitor, kGreeting.data(), kGreeting.size(), MSG_NOSIGNAL);
            met.push_back(visitor);
        }
        for (const int visitor : met)
            close(visitor);
    }

    int m_socket;
    std::vector<int> m_queued;
    std::jthread m_talker;
};

/// Reads on to both lines, which may come in either order.
void waitForBoth(Program& game, const std::array<std::string_view, 2>& lines)
{
    for (const std::string_view line : lines) {
        if (game.output().find(line) == std::string::npos)
            game.waitForLine(line);
    }
}

void signInToLobby(Program& game, const Display& display);

/// A machine of its own, with only the loopback, on which the usual ports are free unless a test takes them.
class RealMachine : public testing::Test {
protected:
    void SetUp() override
    {
        if (!enterPrivateNetwork())
            GTEST_SKIP() << "a network of its own needs root";
        // The D-Bus library, which SDL loads, loses a block.
        std::ofstream(m_knownLeaks) << "leak:libdbus-1.so\n";
    }

    /// The game with the usual settings, on a display of its own: it starts a server or finds one, in this data
    /// folder, and has done so.
    std::unique_ptr<Program> startGame(const std::string& profile = "player")
    {
        const Display& display = m_displays.emplace_back();
        auto game = std::make_unique<Program>(
            std::vector<std::string>{Program::built("pomo"), "--verbose", "--data-dir", m_data.path(), "--profile",
                                     profile},
            std::vector<std::string>{display.setting(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                     "LSAN_OPTIONS=suppressions=" + m_knownLeaks});
        waitForBoth(*game, {"waiting for a choice of sign-in", "the server is on port"});
        return game;
    }

    static void quit(Program& game)
    {
        game.signal(SIGTERM);
        EXPECT_EQ(game.waitForExit(), 0) << game.output();
    }

    std::optional<int> recordedPort() const
    {
        int port = 0;
        if (std::ifstream(m_data.path() + '/' + host::LocalServer::kRecordName) >> port)
            return port;
        return std::nullopt;
    }

    /// A plain server on the usual port, on accounts of its own.
    std::unique_ptr<Program> startPlainServer() const
    {
        auto server = std::make_unique<Program>(std::vector<std::string>{
            Program::built("pomo-server"), "--port", std::to_string(build::kAuthPort), "--db", m_plainAccounts});
        server->waitForLine("Serving");
        return server;
    }

    /// A game signed in on a plain server, which has stopped since.
    std::unique_ptr<Program> signInOnAPlainServerThatStops()
    {
        const auto plain = startPlainServer();
        auto game = startGame();
        signInToLobby(*game, m_displays.back());
        plain->signal(SIGTERM);
        EXPECT_EQ(plain->waitForExit(), 0);
        return game;
    }

    /// Whether the player who signs in with the second button has an account in that file.
    static bool hasPlayer(const std::string& database)
    {
        if (!std::filesystem::exists(database))
            return false;
        server::Environment world;
        server::Accounts accounts(database, world);
        return accounts.find(std::string(server::kFriendsUserPrefix) + "player").has_value();
    }

    const TempDir m_data;
    const std::string m_knownLeaks = m_data.path() + "/known-leaks";
    const std::string m_folderAccounts = m_data.path() + '/' + server::kDatabaseFileName;
    const TempDir m_elsewhere;
    const std::string m_plainAccounts = m_elsewhere.path() + "/plain.sqlite";
    std::deque<Display> m_displays;
};

class HeldPorts : public RealMachine {
protected:
    void SetUp() override
    {
        RealMachine::SetUp();
        if (IsSkipped())
            return;
        m_squatters.emplace_back(std::make_unique<Squatter>(build::kAuthPort, Squatter::Kind::Silent));
        m_squatters.emplace_back(std::make_unique<Squatter>(build::kHttpPort, Squatter::Kind::Silent));
    }

    std::vector<std::unique_ptr<Squatter>> m_squatters;
};

/// From the sign-in screen, by the mouse, to the lobby of the player who takes the second button.
void signInToLobby(Program& game, const Display& display)
{
    display.click(fromCentre(0, -410));
    game.waitForLine("[ans ANS_ENTER GAME SERVER]");
    game.waitForLine("waiting for the notice to be closed");
}

/// From the sign-in screen of a new account, by the mouse, through the welcome notice and the tutorials that lead a
/// newcomer into a single match against the first friend, to its first move.
void signInAndPlayToFirstMove(Program& game, const Display& display)
{
    display.click(fromCentre(0, -410));
    game.waitForLine("waiting for the notice to be closed");
    display.click(fromCentre(-236, 326));

    constexpr Vec2 kLobbyNext = fromCentre(205, -35);
    constexpr int kLobbyPages = 8;
    for (int page = 0; page < kLobbyPages; ++page) {
        game.waitForLine(fmt::format("waiting for a touch on page {} of the lobby tutorial", page));
        display.click(kLobbyNext);
    }
    game.waitForLine(fmt::format("waiting for a touch on page {} of the lobby tutorial", kLobbyPages));
    display.click(mainButton::kSingleStart);

    // Over the game-ready popup the tutorial's board, and its button, move from page to page.
    constexpr Vec2 kReadyNext[]{fromCentre(205, -77), fromCentre(205, -281), fromCentre(205, -521),
                                fromCentre(205, -35)};
    for (int page = 0; page < std::ssize(kReadyNext); ++page) {
        game.waitForLine(fmt::format("waiting for a touch on page {} of the game-ready tutorial", page));
        display.click(kReadyNext[page]);
    }
    waitForBoth(game, {"waiting for an opponent to be picked", "the game-ready tutorial is over"});
    display.click(fromCentre(76, 243));
    // The go button, on the popup that rests a little below the middle.
    display.click(fromCentre(0, -527));
    playToFirstMove(game, display);
}

TEST_F(HeldPorts, AGuestPlays)
{
    const auto game = startGame();
    playAsGuestToFirstMove(*game, m_displays.back());
    quit(*game);
}

// The first game serves on free ports and says so in the data folder; the second finds its server there, and a new
// player plays on it.
TEST_F(HeldPorts, ASecondGamePlaysSignedInOnTheServerOfTheFirst)
{
    const auto first = startGame();
    const std::optional<int> port = recordedPort();
    ASSERT_TRUE(port.has_value());
    EXPECT_NE(*port, build::kAuthPort);

    const auto second = startGame();
    EXPECT_EQ(recordedPort(), port);
    EXPECT_THAT(second->output(), Not(HasSubstr("the local server cannot start")));
    signInAndPlayToFirstMove(*second, m_displays.back());
    // The stand-in sign-in names the player's picture where the server is, not on the usual ports.
    const auto pictures = std::filesystem::directory_iterator(m_data.path() + "/profiles/player");
    EXPECT_TRUE(std::any_of(begin(pictures), end(pictures), [](const std::filesystem::directory_entry& file) {
        return file.path().filename().string().starts_with("temp") && file.path().extension() == ".png";
    }));
    quit(*second);
    quit(*first);
    EXPECT_EQ(recordedPort(), std::nullopt);
}

} // namespace
} // namespace pomo::test

namespace pomo::test {
namespace {

class AKilledGamesRecord : public RealMachine, public testing::WithParamInterface<Squatter::Kind> {};

// Whatever holds the port that the record names, the game serves on other ports, from the folder's accounts.
TEST_P(AKilledGamesRecord, IsReplacedWhenAnotherProgramTookItsPort)
{
    {
        const auto killed = startGame();
        ASSERT_EQ(recordedPort(), build::kAuthPort);
        killed->signal(SIGKILL);
        killed->waitForExit();
    }
    const Squatter squatter(build::kAuthPort, GetParam());

    // On a quiet machine the sign-in screen comes in about five seconds, whatever holds the ports.
    constexpr auto kPatience = std::chrono::seconds(30);
    const auto start = std::chrono::steady_clock::now();
    const auto game = startGame();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
    signInToLobby(*game, m_displays.back());
    const std::optional<int> port = recordedPort();
    ASSERT_TRUE(port.has_value());
    EXPECT_NE(*port, build::kAuthPort);
    EXPECT_TRUE(hasPlayer(m_folderAccounts));
    quit(*game);
    EXPECT_EQ(recordedPort(), std::nullopt);
}

std::string holderName(const testing::TestParamInfo<Squatter::Kind>& kind)
{
    constexpr const char* kNames[]{"Silent", "Talking", "Full"};
    return kNames[static_cast<int>(kind.param)];
}

INSTANTIATE_TEST_SUITE_P(Holder, AKilledGamesRecord,
                         testing::Values(Squatter::Kind::Silent, Squatter::Kind::Talking, Squatter::Kind::Full),
                         holderName);

// A server that no game of the folder started keeps its accounts and its port: the game waits for it to come back.
TEST_F(RealMachine, APlainServerThatStopsIsWaitedForAndNeverReplaced)
{
    const auto game = signInOnAPlainServerThatStops();
    // Two attempts to sign in again, three seconds apart, are time enough for a game that would take the port over.
    for (int attempt = 0; attempt < 2; ++attempt)
        game->waitForLine("initServerConnect");
    EXPECT_EQ(recordedPort(), std::nullopt);

    const auto plain = startPlainServer();
    game->waitForLine("[ans ANS_ENTER GAME SERVER]");
    EXPECT_TRUE(hasPlayer(m_plainAccounts));
    EXPECT_FALSE(hasPlayer(m_folderAccounts));
    quit(*game);
}

std::string recordText(const std::string& dataDir)
{
    std::ifstream file(dataDir + '/' + host::LocalServer::kRecordName);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The game that owns the folder's server stops answering for a while, as a loaded machine may make it: a game that
// starts meanwhile waits for that server rather than open the same accounts in a second one.
TEST_F(RealMachine, AStalledServerOfTheFolderIsWaitedForAndNeverDoubled)
{
    const auto owner = startGame();
    const std::string record = recordText(m_data.path());
    ASSERT_EQ(recordedPort(), build::kAuthPort);

    owner->signal(SIGSTOP);
    std::unique_ptr<Program> second;
    try {
        second = startGame();
    } catch (...) {
        owner->signal(SIGCONT);
        throw;
    }
    const std::string recordWhileStalled = recordText(m_data.path());
    owner->signal(SIGCONT);

    EXPECT_EQ(recordWhileStalled, record);
    EXPECT_NE(second->output().find(fmt::format("the server is on port {}", build::kAuthPort)), std::string::npos);
    signInToLobby(*second, m_displays.back());
    quit(*second);
    quit(*owner);
}

// The game that owns the server is killed while another plays on it: that one takes over, on the same port and
// accounts, and its player signs in again to their own account.
TEST_F(RealMachine, AGameOnTheServerOfAKilledOneTakesItOver)
{
    const auto owner = startGame();
    const auto game = startGame("neighbour");
    signInToLobby(*game, m_displays.back());
    owner->signal(SIGKILL);
    owner->waitForExit();

    game->waitForLine(fmt::format("took the server over on port {}", build::kAuthPort));
    game->waitForLine("[ans ANS_ENTER GAME SERVER]");
    EXPECT_EQ(recordedPort(), build::kAuthPort);
    quit(*game);
    EXPECT_EQ(recordedPort(), std::nullopt);
}

// While a game waits for the plain server that it played on, a game that starts meanwhile waits with it: neither takes
// the port, and the player comes back to their own account.
TEST_F(RealMachine, APlainServerThatAGameWaitsForIsNotTakenByTheNextGame)
{
    const auto game = signInOnAPlainServerThatStops();
    game->waitForLine("initServerConnect");

    const auto next = startGame("neighbour");
    const auto plain = startPlainServer();
    game->waitForLine("[ans ANS_ENTER GAME SERVER]");
    EXPECT_TRUE(hasPlayer(m_plainAccounts));
    EXPECT_FALSE(hasPlayer(m_folderAccounts));
    EXPECT_EQ(recordedPort(), std::nullopt);
    quit(*next);
    quit(*game);
}

// Its lobby port answers while a crowd keeps its HTTP from answering anybody.
TEST_F(RealMachine, APlainServerWhoseWebServiceIsSwampedIsJoined)
{
    const auto plain = startPlainServer();
    constexpr int kCrowd = 1000;
    std::vector<int> crowd;
    for (int member = 0; member < kCrowd; ++member)
        crowd.push_back(connectedTo(build::kHttpPort, true));
    const auto game = startGame();
    for (const int member : crowd)
        close(member);

    signInToLobby(*game, m_displays.back());
    EXPECT_TRUE(hasPlayer(m_plainAccounts));
    EXPECT_FALSE(hasPlayer(m_folderAccounts));
    EXPECT_EQ(recordedPort(), std::nullopt);
    quit(*game);
}

} // namespace
} // namespace pomo::test
