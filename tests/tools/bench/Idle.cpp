#include "Bench.h"

#include "tests/support/MatchBot.h"

#include <sys/resource.h>

#include <thread>

namespace pomo::bench {
namespace {

/// A window of a common laptop's height, as the game opens on one.
constexpr Size kWindow{547, 972};
constexpr double kSecondsEach = 10;

double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Idle {
    /// The whole process, the renderer's threads among it.
    double cores = 0;
    /// The main thread's 99th percentile of a frame's drawing.
    double drawMs = 0;
    /// Below 60, the machine could not keep up and the figure of cores is low.
    double framesPerSecond = 0;
};

/// What the screen takes while it plays by itself in real time, frame by frame as the window runs them.
Idle whileIdle(test::GameDriver& game, bool inParts)
{
    using Clock = std::chrono::steady_clock;
    director().setDrawInParts(inParts);
    director().drawFrame(renderer());
    const double before = processSeconds();
    const auto start = Clock::now();
    const auto interval = std::chrono::duration<double>(director().frameInterval());
    std::vector<double> frames;
    for (int frame = 1; Clock::now() - start < std::chrono::duration<double>(kSecondsEach); ++frame) {
        game.step();
        const Stopwatch stopwatch;
        director().drawFrame(renderer());
        frames.push_back(stopwatch.seconds() * 1e3);
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(interval * frame));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {(processSeconds() - before) / seconds, percentile(frames, 0.99),
            static_cast<double>(frames.size()) / seconds};
}

void measure(test::GameDriver& game, std::string_view screen)
{
    const Idle parts = whileIdle(game, true);
    const Idle whole = whileIdle(game, false);
    report(fmt::format("idle_{}_cores", screen), parts.cores, "cores");
    report(fmt::format("idle_{}_full_cores", screen), whole.cores, "cores");
    report(fmt::format("idle_{}_draw_p99_ms", screen), parts.drawMs, "ms");
    report(fmt::format("idle_{}_full_draw_p99_ms", screen), whole.drawMs, "ms");
    report(fmt::format("idle_{}_fps", screen), parts.framesPerSecond, "fps");
    report(fmt::format("idle_{}_full_fps", screen), whole.framesPerSecond, "fps");
}

} // namespace

void measureIdle()
{
    // In a window on the display where there is one, as a player's, whose frames are copied out to the screen.
    test::GameDriver game(
        {.seed = 1, .pixels = true, .window = kWindow, .onDisplay = std::getenv("DISPLAY") != nullptr});
    game.toSignIn();
    measure(game, "signin");

    game.toHome();
    measure(game, "lobby");

    game.tapButton("main_btn_shop.png");
    game.advance(1);
    measure(game, "shop");
    game.pressBack();
    game.advance(1);

    game.toSingleMatch();
    test::MatchBot bot(game, 1);
    bot.playToFirstRoll();
    measure(game, "match");

    bot.playToResult();
    game.advance(1);
    measure(game, "result");
}

} // namespace pomo::bench
