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

/// The cores that the whole process, the renderer's threads among it, takes while the screen plays by itself in real
/// time, frame by frame as the window runs them.
double coresWhileIdle(test::GameDriver& game, bool inParts)
{
    using Clock = std::chrono::steady_clock;
    director().setDrawInParts(inParts);
    director().drawFrame(renderer());
    const double before = processSeconds();
    const auto start = Clock::now();
    const auto frame = std::chrono::duration<double>(director().frameInterval());
    for (int frames = 1; Clock::now() - start < std::chrono::duration<double>(kSecondsEach); ++frames) {
        game.step();
        director().drawFrame(renderer());
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(frame * frames));
    }
    return (processSeconds() - before) / std::chrono::duration<double>(Clock::now() - start).count();
}

void measure(test::GameDriver& game, std::string_view screen)
{
    const double parts = coresWhileIdle(game, true);
    const double whole = coresWhileIdle(game, false);
    report(fmt::format("idle_{}_cores", screen), parts, "cores");
    report(fmt::format("idle_{}_full_cores", screen), whole, "cores");
}

} // namespace

void measureIdle()
{
    test::GameDriver game({.seed = 1, .pixels = true, .window = kWindow});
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
