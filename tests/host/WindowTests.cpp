#include "Display.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace pomo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Display numbers are told apart by sockets that each network has of its own, so a server started in a private one
// took the lowest number, whoever had it: two games then drew on one screen, or a game found no screen at all.
TEST(Window, AServerStartedInAPrivateNetworkTakesANumberOfItsOwn)
{
    const Display outside;
    if (!enterPrivateNetwork())
        GTEST_SKIP() << "a network of its own needs root";
    const Display inside;
    EXPECT_NE(inside.setting(), outside.setting());
}

TEST(Window, AGuestRollsWithTheMouseMinimisesAndQuits)
{
    const Display display;
    const TempDir data;
    // The D-Bus library, which SDL loads, loses a block.
    const std::string knownLeaks = data.path() + "/known-leaks";
    std::ofstream(knownLeaks) << "leak:libdbus-1.so\n";
    // A guest needs no server, and nothing listens on that port.
    Program game(
        {Program::built("pomo"), "--verbose", "--data-dir", data.path(), "--server", "127.0.0.1:1"},
        {display.setting(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=suppressions=" + knownLeaks});

    game.waitForLine("the first frame is drawn");
    const Size window = display.windowSize();
    EXPECT_LE(window.height, 600);
    EXPECT_NEAR(window.width / window.height, kCanvasSize.width / kCanvasSize.height, 0.01);

    game.waitForLine("waiting for a choice of sign-in");
    playAsGuestToFirstMove(game, display);

    // With no window manager, minimising comes down to this.
    display.onWindow({"windowunmap"});
    game.waitForLine("the window is minimised");
    display.onWindow({"windowmap"});
    game.waitForLine("the window is back");

    // SDL makes the same event of this as of the close button.
    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(), 0) << game.output();
    EXPECT_THAT(game.output(), Not(HasSubstr("missing")));
}

} // namespace
} // namespace pomo::test
