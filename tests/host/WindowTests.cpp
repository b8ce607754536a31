#include "Display.h"

#include "engine/sdl/SdlRenderer.h"
#include "tests/support/GameDriver.h"
#include "tests/support/MatchBot.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

// SDL's X11 driver loads the D-Bus library, which loses a block.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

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

/// Whether the window's pixels on the screen come to be those that the renderer holds as its frame, colour for colour.
testing::AssertionResult screenShowsFrame(const Display& display, SdlRenderer& sdl)
{
    const Image frame = sdl.readKeptFrame();
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &left, &top);
    const auto differing = [&] {
        const Image screen = display.screen();
        int count = 0;
        for (int y = 0; y < frame.height && y + top < screen.height; ++y) {
            for (int x = 0; x < frame.width && x + left < screen.width; ++x) {
                const Color shown = screen.pixels[static_cast<std::size_t>((y + top) * screen.width + x + left)];
                const Color held = frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
                count += shown.r != held.r || shown.g != held.g || shown.b != held.b ? 1 : 0;
            }
        }
        return count;
    };
    // The X server draws what it is sent a little later.
    int count = differing();
    for (int tries = 0; tries < 20 && count > 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        count = differing();
    }
    if (frame.pixels.empty() || count > 0)
        return testing::AssertionFailure() << count << " pixels on the screen are not the frame's";
    return testing::AssertionSuccess();
}

// With Mesa's CPU renderer on X11, a window shows its frame by copying it out of its one back buffer, so the changed
// parts are painted straight over what it holds, and only they go to the screen; every other frame is also painted
// whole and compared with that, and now and then the screen itself is.
TEST(Window, PartsPaintedOverTheWindowMakeTheWholeFrameOnEveryScreen)
{
    const Display display;
    setenv("DISPLAY", display.setting().substr(display.setting().find('=') + 1).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    GameDriver game({.window = {338, 600}, .onDisplay = true, .checkRedraw = 2});
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    auto& sdl = dynamic_cast<SdlRenderer&>(renderer());
    if (!sdl.mayWindowKeepFrame())
        GTEST_SKIP() << "this display has a graphics card";

    // It looks at the window again now and then, for a few frames.
    const auto trusted = [&] {
        for (int frame = 0; frame < 10 && !sdl.windowKeepsFrame(); ++frame)
            game.step();
        return sdl.windowKeepsFrame();
    };
    game.toHome();
    game.advance(2);
    EXPECT_TRUE(trusted());
    EXPECT_TRUE(screenShowsFrame(display, sdl));
    game.tapButton("main_btn_shop.png");
    game.advance(2);
    game.pressBack();
    game.advance(1);
    game.toSingleMatch();
    MatchBot bot(game, 1);
    bot.playToFirstRoll();
    game.advance(2);
    EXPECT_TRUE(trusted());
    EXPECT_TRUE(screenShowsFrame(display, sdl));
}

} // namespace
} // namespace pomo::test
