#include "data/Ui.h"
#include "tests/support/Driver.h"
#include "tests/support/Program.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace pomo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// An X server on a free display number, with a mouse and a keyboard. Its screen is shorter than the canvas.
class Display final {
public:
    Display()
    {
        // The server's warnings may come before its number.
        std::string line;
        do
            line = m_server.waitForLine();
        while (line.empty() || line.find_first_not_of("0123456789") != std::string::npos);
        m_setting = "DISPLAY=:" + line;
    }

    const std::string& setting() const { return m_setting; }

    /// Runs xdotool commands on the game's window, and gives what they print.
    std::string onWindow(const std::vector<std::string>& commands) const
    {
        std::vector<std::string> words{"xdotool", "search", "--sync", "--name", "."};
        words.insert(words.end(), commands.begin(), commands.end());
        Program tool(words, {m_setting});
        if (tool.waitForExit() != 0)
            throw DriverError("xdotool failed: " + tool.output());
        return tool.output();
    }

    Size windowSize() const
    {
        const std::string report = onWindow({"getwindowgeometry", "--shell"});
        const auto number = [&](const std::string& name) {
            return std::stoi(report.substr(report.find(name) + name.size()));
        };
        return {number("WIDTH="), number("HEIGHT=")};
    }

    void click(Vec2 point) const
    {
        const Size window = windowSize();
        const auto x = std::lround(point.x / kCanvasSize.width * window.width);
        const auto y = std::lround((1 - point.y / kCanvasSize.height) * window.height);
        onWindow({"mousemove", "--window", "%1", std::to_string(x), std::to_string(y), "click", "1"});
    }

private:
    Program m_server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}};
    std::string m_setting;
};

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

    const std::pair<const char*, Vec2> road[]{
        {"waiting for a choice of sign-in", fromCentre(0, -495)},
        {"waiting for a dish to be picked", fromCentre(-141, -237)},
        {"waiting for the items to be placed", fromCentre(-2, -396)},
        {"waiting for the player's roll", fromCentre(-3, -252)},
    };
    for (const auto& [prompt, button] : road) {
        game.waitForLine(prompt);
        display.click(button);
    }
    game.waitForLine("MoveCount");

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
