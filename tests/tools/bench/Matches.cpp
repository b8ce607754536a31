#include "Bench.h"

#include "engine/sdl/SdlAudio.h"
#include "tests/support/MatchBot.h"
#include "tests/support/TestServer.h"

#include <SDL_hints.h>

#include <fstream>

namespace pomo::bench {
namespace {

constexpr int kSettledMatch = 10;
constexpr int kLastMatch = 200;

/// `field` is one of the kernel's: "VmRSS:" for now, "VmHWM:" for the peak.
double residentMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

void measureDrawnMatch()
{
    TimedGame game(TimedGame::Backend::Sdl);
    // The driver only notes sounds down, but decoding them is part of a frame's time and of the memory.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const std::unique_ptr<Audio> mixer = openAudio();

    std::vector<double> frames;
    game.timeMatch([&](double seconds) {
        const Stopwatch sounds;
        for (const test::PlayedSound& sound : game.sounds())
            mixer->playEffect(sound.path, sound.gain);
        game.clearSounds();
        frames.push_back((seconds + sounds.seconds()) * 1e3);
    });
    report("frame_median_ms", median(frames), "ms");
    report("frame_p99_ms", percentile(frames, 0.99), "ms");
    report("peak_rss_mb", residentMegabytes("VmHWM:"), "MB");
}

void measureManyMatches()
{
    test::GameDriver game;
    game.toHome();

    std::vector<double> speedups;
    double settled = 0;
    for (int match = 1; match <= kLastMatch; ++match) {
        game.toSingleMatch();
        const double start = game.now();
        const Stopwatch real;
        test::MatchBot(game, match).playToResult();
        speedups.push_back((game.now() - start) / real.seconds());

        game.server().account(game.userId(), [](server::Account& account) {
            account.credit({server::Point::Dice, 1});
        });
        game.leaveResult();
        game.closeAnnouncements();
        // The driver's notes would pass for the game's growth.
        game.clearSounds();
        game.clearPosted();
        game.server().clearLog();
        if (match == kSettledMatch)
            settled = residentMegabytes("VmRSS:");
    }
    report("match_speedup", median(speedups), "x");
    report("rss_growth_pct", (residentMegabytes("VmRSS:") / settled - 1) * 100, "%");
}

} // namespace pomo::bench
