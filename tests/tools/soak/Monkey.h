#pragma once

#include "Soak.h"

#include "tests/support/GameDriver.h"
#include "tests/support/MatchBot.h"

#include <deque>

namespace pomo::soak {

/// Taps, drags, types and presses the back key at random, mostly on what it has tried least.
class Monkey final {
public:
    using Words = std::vector<std::string_view>;

    Monkey(Run& run, test::GameDriver& game) : m_run(run), m_game(game), m_bot(game, run.seed)
    {
        m_bot.stutters = true;
    }

    /// One gesture, and a pause that is often too short for the game to finish what it began.
    void act();
    /// For finding out why a run failed.
    std::string lastGestures() const;

    /// Also goes for coupons, typed well or badly, and for gifts. Off, it plays as it always has for a seed.
    bool furtherAfield = false;

private:
    struct Target {
        std::string name;
        Vec2 point;
    };

    std::vector<Target> targets(const std::vector<Node*>& nodes) const;
    Target choose(std::vector<Target> targets, test::Tally& tried);
    void touch(const Target& target);
    void leaveAndReturn();
    void playOn();
    /// Returns the name of the frontmost.
    std::string tallyScreens(const std::vector<Node*>& nodes);
    Vec2 anywhere();
    void note(std::string gesture);

    Run& m_run;
    test::GameDriver& m_game;
    test::MatchBot m_bot;
    /// By screen.
    std::map<std::string, test::Tally> m_tries;
    /// What it mostly goes for at present.
    Words m_fancy;
    std::deque<std::string> m_lastGestures;
};

/// Front to back, as far as the first backdrop.
std::vector<Node*> uncoveredNodes(const test::Driver& driver);
/// Lets time pass in long frames, which cost no more than short ones.
void idle(test::Driver& driver, double seconds);

} // namespace pomo::soak
