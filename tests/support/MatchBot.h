#pragma once

#include "tests/support/Driver.h"

#include <random>

namespace pomo {
class GameMain;
}

namespace pomo::test {

/// Plays the player's side of whatever match is running, by touches alone. Its choices come from its own seed.
class MatchBot final {
public:
    MatchBot(Driver& driver, std::uint32_t seed);

    /// Looks at the screen and makes at most one gesture. Steps at least one frame.
    void act();
    /// Throws when `seconds` pass first.
    void playUntil(std::string_view what, const std::function<bool()>& condition, double seconds = 30);
    /// Until the first roll has opened.
    void playToFirstRoll();
    /// Until the result screen can be left.
    void playToResult();
    bool seesResult() const;

    /// Lays its items by dragging them, where it would otherwise press the automatic button.
    bool dragsItems;
    /// Leaves every roll to its timer, so that the game clock may run out.
    bool dawdles = false;
    /// Waits in frames of up to half a second, like a machine under load.
    bool stutters = false;

private:
    int below(int range);
    bool oneIn(int times) { return below(times) == 0; }
    Button* popupButton(std::string_view picture) const;
    bool tapOneOf(std::initializer_list<std::string_view> pictures);

    bool placeItem(const GameMain& match);
    bool roll();
    bool tapEnemy(const GameMain& match);
    bool tapStar(const GameMain& match);

    Driver& m_driver;
    std::mt19937 m_chance;
};

} // namespace pomo::test
