#include "host/LocalServer.h"
#include "tests/support/PrivateNetwork.h"
#include "tests/support/TestServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pomo::test {
namespace {

/// Another program on two neighbouring ports, the second of which is where HTTP would go.
class HeldPorts final {
public:
    /// Listening but never answering, or only bound, which refuses connections.
    explicit HeldPorts(bool listening)
    {
        while (!hold(0, listening) || !hold(port() + 1, listening))
            m_sockets.clear();
    }
    HeldPorts(const HeldPorts&) = delete;
    HeldPorts& operator=(const HeldPorts&) = delete;
    ~HeldPorts()
    {
        for (const int socket : m_sockets)
            close(socket);
    }

    int port() const { return m_ports.front(); }
    Endpoints endpoints() const
    {
        return {.host = "127.0.0.1",
                .authPort = static_cast<std::uint16_t>(port()),
                .httpPort = static_cast<std::uint16_t>(port() + 1)};
    }

private:
    bool hold(int port, bool listening)
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || (listening && ::listen(socket, 4) != 0)) {
            close(socket);
            return false;
        }
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        if (m_sockets.empty())
            m_ports.assign(1, ntohs(address.sin_port));
        m_sockets.push_back(socket);
        return true;
    }

    std::vector<int> m_sockets;
    std::vector<int> m_ports;
};

/// The stand-by looks on the wall clock.
bool soon(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool hasDatabase(const TempDir& data)
{
    return std::filesystem::exists(data.path() + '/' + server::kDatabaseFileName);
}

/// A network of its own where it can be had: the tests of the whole suite draw free ports from one range, and one that
/// a closing server gave up could be taken by another test before the game that takes over gets to it.
class LocalServer : public testing::Test {
protected:
    void SetUp() override { enterPrivateNetwork(); }
};

TEST_F(LocalServer, JoinsOneOfOursAndElseStartsItsOwn)
{
    Driver driver;
    TestServer other(driver);
    const Endpoints endpoints = other.endpoints();
    const TempDir data;

    {
        const host::LocalServer joined(endpoints, data.path(), "");
        EXPECT_EQ(joined.endpoints().authPort, endpoints.authPort);
        EXPECT_FALSE(hasDatabase(data));
    }

    other.stop();
    const host::LocalServer own(endpoints, data.path(), "");
    EXPECT_EQ(own.endpoints().authPort, endpoints.authPort);
    EXPECT_TRUE(server::isListening(endpoints.host, endpoints.authPort));
    EXPECT_TRUE(hasDatabase(data));
}

// The next game on the same data folder finds the server through the folder, and takes it over when the first game
// closes; a game on another folder starts its own.
TEST_F(LocalServer, TakesFreePortsWhenItsOwnAreHeldAndTellsTheNextGameOfThem)
{
    for (const bool listening : {true, false}) {
        SCOPED_TRACE(listening ? "listening" : "bound");
        const HeldPorts held(listening);
        const TempDir data;
        std::optional<host::LocalServer> first(std::in_place, held.endpoints(), data.path(), "");
        const Endpoints found = first->endpoints();
        EXPECT_NE(found.authPort, held.port());
        EXPECT_NE(found.httpPort, held.port() + 1);
        EXPECT_TRUE(server::isListening(found.host, found.authPort));

        const host::LocalServer second(held.endpoints(), data.path(), "");
        EXPECT_EQ(second.endpoints().authPort, found.authPort);
        EXPECT_EQ(second.endpoints().httpPort, found.httpPort);

        const TempDir elsewhere;
        const host::LocalServer apart(held.endpoints(), elsewhere.path(), "");
        EXPECT_NE(apart.endpoints().authPort, found.authPort);

        first.reset();
        EXPECT_TRUE(soon([&] { return server::isListening(found.host, found.authPort); }));
        const host::LocalServer third(held.endpoints(), data.path(), "");
        EXPECT_EQ(third.endpoints().authPort, found.authPort);
    }
}

// Games that start together on one folder share one server, whichever of them starts it.
TEST_F(LocalServer, GamesThatStartTogetherShareOneServer)
{
    const HeldPorts held(true);
    const TempDir data;
    std::deque<host::LocalServer> games;
    for (int game = 0; game < 3; ++game)
        games.emplace_back(held.endpoints(), data.path(), "");
    const Endpoints found = games.front().endpoints();
    EXPECT_NE(found.authPort, held.port());
    for (const host::LocalServer& game : games)
        EXPECT_EQ(game.endpoints().authPort, found.authPort);
}

// The owner closes first, then the game that took over from it: each time the next takes the same ports and accounts.
TEST_F(LocalServer, HandsTheServerOnFromGameToGameOnTheSamePorts)
{
    const HeldPorts held(true);
    const TempDir data;
    std::optional<host::LocalServer> first(std::in_place, held.endpoints(), data.path(), "");
    const Endpoints found = first->endpoints();
    std::optional<host::LocalServer> second(std::in_place, held.endpoints(), data.path(), "");
    const host::LocalServer third(held.endpoints(), data.path(), "");
    EXPECT_EQ(third.endpoints().authPort, found.authPort);

    first.reset();
    EXPECT_TRUE(soon([&] { return server::isListening(found.host, found.authPort); }));
    second.reset();
    EXPECT_TRUE(soon([&] { return server::isListening(found.host, found.authPort); }));
    const host::LocalServer fourth(held.endpoints(), data.path(), "");
    EXPECT_EQ(fourth.endpoints().authPort, found.authPort);
}

// A game that looks for the server just as the owner closes serves where the games that joined the owner wait, and
// never on ports that none of them knows.
TEST_F(LocalServer, AGameThatLooksAsTheOwnerClosesServesWhereTheOthersWait)
{
    const HeldPorts held(true);
    const TempDir data;
    std::optional<host::LocalServer> owner(std::in_place, held.endpoints(), data.path(), "");
    const Endpoints found = owner->endpoints();
    const host::LocalServer waiting(held.endpoints(), data.path(), "");
    EXPECT_EQ(waiting.endpoints().authPort, found.authPort);

    owner.reset();
    const host::LocalServer next(held.endpoints(), data.path(), "");
    EXPECT_EQ(next.endpoints().authPort, found.authPort);
    EXPECT_TRUE(soon([&] { return server::isListening(found.host, found.authPort); }));
}

// What a game leaves on record may name other ports, where it had to serve while the usual ones were held. Once they
// are free again, they are taken, and the record tells the next game of them.
TEST_F(LocalServer, ServesOnTheUsualPortsWhenTheyAreFreeWhateverPortTheRecordNames)
{
    const auto [usual, recorded] = [] {
        const HeldPorts first(false);
        const HeldPorts second(false);
        return std::pair(first.endpoints(), second.port());
    }();
    for (const std::string& left : {fmt::format("{}\n", recorded), fmt::format("{} 0123456789abcdef\n", recorded)}) {
        SCOPED_TRACE(left);
        const TempDir data;
        const std::string record = data.path() + '/' + host::LocalServer::kRecordName;
        std::ofstream(record) << left;
        const host::LocalServer game(usual, data.path(), "");
        EXPECT_EQ(game.endpoints().authPort, usual.authPort);
        int port = 0;
        std::ifstream(record) >> port;
        EXPECT_EQ(port, usual.authPort);
    }
}

// A record left by a game that was killed may name a port that a game of another folder has taken since: that server
// answers with a name of its own, and keeps other accounts.
TEST_F(LocalServer, NeverJoinsTheServerOfAnotherFolderOnTheRecordedPort)
{
    const HeldPorts held(true);
    const TempDir elsewhere;
    const host::LocalServer other(held.endpoints(), elsewhere.path(), "");
    const int taken = other.endpoints().authPort;
    const TempDir data;
    std::ofstream(data.path() + '/' + host::LocalServer::kRecordName) << fmt::format("{} 0123456789abcdef\n", taken);

    const host::LocalServer game(held.endpoints(), data.path(), "");
    EXPECT_NE(game.endpoints().authPort, taken);
    EXPECT_TRUE(hasDatabase(data));
}

// A record spoilt while its game still serves from it: the next game never opens the same accounts a second time.
TEST_F(LocalServer, NeverStartsASecondServerBesideALiveOneWhateverItsRecordSays)
{
    const HeldPorts held(true);
    const TempDir data;
    const host::LocalServer first(held.endpoints(), data.path(), "");
    const Endpoints found = first.endpoints();
    const std::string record = data.path() + '/' + host::LocalServer::kRecordName;
    const std::string whole = [&] {
        std::ifstream file(record);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();

    const std::pair<std::string, int> cases[]{
        {whole.substr(0, whole.size() / 2), found.authPort},
        {"", held.port()},
    };
    for (const auto& [text, port] : cases) {
        SCOPED_TRACE(text);
        std::ofstream(record, std::ios::trunc) << text;
        const host::LocalServer second(held.endpoints(), data.path(), "");
        EXPECT_EQ(second.endpoints().authPort, port);
    }
}

// A game stopped in a terminal or a debugger while it holds the folder's record keeps no other game from closing,
// whether that one still looks for its server or already serves.
TEST_F(LocalServer, ClosesWhileAStoppedGameHoldsTheRecord)
{
    for (const bool serving : {false, true}) {
        SCOPED_TRACE(serving ? "serving" : "looking");
        const HeldPorts held(true);
        const TempDir data;
        const std::string record = data.path() + '/' + host::LocalServer::kRecordName;
        std::optional<host::LocalServer> game;
        if (serving)
            game.emplace(held.endpoints(), data.path(), "").endpoints();
        const int stopped = open(record.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        flock(stopped, LOCK_EX);
        if (!serving)
            game.emplace(held.endpoints(), data.path(), "");

        auto closing = std::async(std::launch::async, [&] { game.reset(); });
        EXPECT_EQ(closing.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        close(stopped);
    }
}

// Nothing about the server stops the game: a guest plays without one. A second game of the folder is told why too,
// rather than waiting on a server that the first never started.
TEST_F(LocalServer, GoesOnWithoutAServer)
{
    const HeldPorts held(false);
    const TempDir data;
    std::filesystem::create_directory(data.path() + '/' + server::kDatabaseFileName);
    const host::LocalServer none(held.endpoints(), data.path(), "");
    EXPECT_EQ(none.endpoints().authPort, held.port());
    EXPECT_TRUE(none.trouble());

    const host::LocalServer second(held.endpoints(), data.path(), "");
    EXPECT_EQ(second.endpoints().authPort, held.port());
    EXPECT_TRUE(second.trouble());
}

TEST_F(LocalServer, SaysSoWhenTheAccountsCannotBeWritten)
{
    using enum std::filesystem::perms;
    const TempDir data;
    const server::Options options{.port = 0, .database = data.path() + "/accounts.sqlite"};
    server::Server{options};
    std::filesystem::permissions(data.path(), all);
    std::filesystem::permissions(options.database, owner_read | group_read | others_read);

    // Root may write anything. Anybody else stays who they are.
    constexpr uid_t kNobody = 65534;
    const uid_t self = geteuid();
    std::ignore = seteuid(kNobody);
    EXPECT_THAT([&] { server::Server{options}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot write")));
    EXPECT_EQ(seteuid(self), 0);
}

} // namespace
} // namespace pomo::test
