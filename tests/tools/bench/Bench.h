#pragma once

#include "tests/support/GameDriver.h"

#include <chrono>

namespace pomo::bench {

void measureLaunch();
void measureLoading();
void measureFrameCost();
void measureLogic();
void measureDrawnMatch();
void measureManyMatches();
/// HTTP answers among thousands of slow and idle connections.
void measureHttpCrowds();
/// Working off a pile of kept receipt checks.
void measureKeptReceipts();
/// Opening the accounts of many players, with the check for damage.
void measureAccountsCheck();
/// Sign-ins beside one account with a great many buddies, and one with a great many posts.
void measureCrowd();
/// The processor that still screens take, drawn in parts and drawn whole.
void measureIdle();

void report(std::string_view name, double value, std::string_view unit);
/// `share` runs from 0 to 1.
double percentile(std::vector<double> samples, double share);
double median(std::vector<double> samples);

class Stopwatch final {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - m_start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_start = Clock::now();
};

/// Draws the screen as the window does, and waits until the last pixel is there.
void drawFrame();
/// The wait alone: a renderer returns from presenting long before it has done the work.
void finishDrawing();

/// The signed-in game, with a stopwatch on its frames.
class TimedGame final : public test::GameDriver, private Owner {
public:
    /// Hears how many seconds a frame took: its touches, its update and its drawing.
    using OnFrame = std::function<void(double seconds)>;

    enum class Backend { Null, Sdl };
    explicit TimedGame(Backend backend);

    /// Each of these draws every frame of the stretch that it names, and none on the way there.
    void timeLobby(OnFrame onFrame);
    void timeFever(OnFrame onFrame);
    void timeMatch(OnFrame onFrame);

private:
    void time(OnFrame onFrame, const std::function<void()>& play);

    OnFrame m_onFrame;
    std::optional<Stopwatch> m_frame;
};

} // namespace pomo::bench
