#include "Display.h"
#include "host/LocalServer.h"
#include "lobby/LobbyLayout.h"
#include "tests/support/PrivateNetwork.h"

#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <deque>
#include <fstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pomo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Another program on a port: it takes connections and never answers.
class Squatter final {
public:
    explicit Squatter(int port) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(m_socket, 4) != 0)
            throw DriverError("cannot hold port " + std::to_string(port));
    }
    Squatter(const Squatter&) = delete;
    Squatter& operator=(const Squatter&) = delete;
    ~Squatter() { close(m_socket); }

private:
    int m_socket;
};

class HeldPorts : public testing::Test {
protected:
    void SetUp() override
    {
        if (!enterPrivateNetwork())
            GTEST_SKIP() << "a network of its own needs root";
        m_squatters.emplace_back(std::make_unique<Squatter>(build::kAuthPort));
        m_squatters.emplace_back(std::make_unique<Squatter>(build::kHttpPort));
        // The D-Bus library, which SDL loads, loses a block.
        std::ofstream(m_knownLeaks) << "leak:libdbus-1.so\n";
    }

    /// The game with the usual settings, on a display of its own: it starts a server or finds one, in this data
    /// folder.
    std::unique_ptr<Program> startGame()
    {
        const Display& display = m_displays.emplace_back();
        auto game = std::make_unique<Program>(
            std::vector<std::string>{Program::built("pomo"), "--verbose", "--data-dir", m_data.path()},
            std::vector<std::string>{display.setting(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                     "LSAN_OPTIONS=suppressions=" + m_knownLeaks});
        game->waitForLine("waiting for a choice of sign-in");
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

    const TempDir m_data;
    const std::string m_knownLeaks = m_data.path() + "/known-leaks";
    std::vector<std::unique_ptr<Squatter>> m_squatters;
    std::deque<Display> m_displays;
};

/// Reads on to both lines, which may come in either order.
void waitForBoth(Program& game, const std::array<std::string_view, 2>& lines)
{
    for (const std::string_view line : lines) {
        if (game.output().find(line) == std::string::npos)
            game.waitForLine(line);
    }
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
    quit(*second);
    quit(*first);
    EXPECT_EQ(recordedPort(), std::nullopt);
}

} // namespace
} // namespace pomo::test
