#include "Bench.h"

#include "match/GameMain.h"
#include "tests/support/Program.h"

#include <thread>

namespace pomo::bench {
namespace {

constexpr int kRepeats = 5;

double medianMilliseconds(double (*takeSeconds)())
{
    std::vector<double> samples(kRepeats);
    for (double& sample : samples)
        sample = takeSeconds() * 1e3;
    return median(samples);
}

/// The real program on an empty data folder, its local server included.
double launch()
{
    const test::TempDir data;
    const Stopwatch watch;
    test::Program game({test::Program::built("pomo"), "--verbose", "--data-dir", data.path()},
                       {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    game.waitForLine("the first frame is drawn");
    return watch.seconds();
}

/// From the tap that opens the loading scene to the match's first frame.
double load()
{
    test::GameDriver game({.pixels = true});
    game.toSignIn();
    drawFrame();
    const Vec2 guest = game.button("intro_guestlogin.png")->worldBox().centre();
    game.press(guest);

    // In real time, as the window runs them: the driver's own frames would wait for the pictures.
    const Stopwatch watch;
    input().touchEnded(guest);
    for (;;) {
        const Stopwatch frame;
        director().update(director().frameInterval());
        drawFrame();
        if (game.screen<GameMain>())
            return watch.seconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(director().frameInterval() - frame.seconds()));
    }
}

} // namespace

void measureLaunch()
{
    report("launch_ms", medianMilliseconds(launch), "ms");
}

void measureLoading()
{
    report("loading_ms", medianMilliseconds(load), "ms");
}

} // namespace pomo::bench
