#pragma once

#include "data/Ui.h"
#include "tests/support/Driver.h"
#include "tests/support/PrivateNetwork.h"
#include "tests/support/Program.h"

namespace pomo::test {

/// An X server on a free display number, with a mouse and a keyboard. Its screen is shorter than the canvas.
/// It always runs in the machine's own network: a server in a private one would not see the others' sockets there,
/// and could take a display number that one of them has, with its socket file and keyboard map.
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

    /// What the screen shows, once it has settled: 0xRRGGBB at each point.
    struct Screen {
        std::string pixels;
        int width = 0;
        int height = 0;
        int bytesPerLine = 0;

        std::uint32_t at(int x, int y) const;
    };
    Screen screen() const;
    /// Writes what the screen shows as a PNG.
    void screenshot(const std::string& path) const;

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
    /// Where the server keeps its screen as a file.
    TempDir m_screen;
    Program m_server{inMachineNetwork({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp",
                                       "-noreset", "-fbdir", m_screen.path()})};
    std::string m_setting;
};

/// From the pick of the turn order, by the mouse, to the first move of a match.
inline void playToFirstMove(Program& game, const Display& display)
{
    const std::pair<const char*, Vec2> road[]{
        {"waiting for a dish to be picked", fromCentre(-141, -237)},
        {"waiting for the items to be placed", fromCentre(-2, -396)},
        {"waiting for the player's roll", fromCentre(-3, -252)},
    };
    for (const auto& [prompt, button] : road) {
        game.waitForLine(prompt);
        display.click(button);
    }
    game.waitForLine("MoveCount");
}

/// From the sign-in screen, by the mouse, to the first move of a guest's match.
inline void playAsGuestToFirstMove(Program& game, const Display& display)
{
    display.click(fromCentre(0, -495));
    playToFirstMove(game, display);
}

} // namespace pomo::test
