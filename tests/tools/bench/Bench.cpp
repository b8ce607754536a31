/*
 * Prints each figure as a line of name, value and unit, boils samples down to a percentile, and
 * drives the game whose frames are timed. The two hooks of TimedGame work as a pair: the first
 * ends the frame under way by drawing it and handing on its seconds, the second starts the
 * stopwatch for the next. Both do nothing until time() sets m_onFrame, so the frames on the way to
 * a stretch are neither drawn nor timed.
 */
#include "Bench.h"

#include "engine/sdl/SdlRenderer.h"
#include "match/Stage.h"
#include "tests/support/MatchBot.h"
#include "tests/support/StagedMatch.h"
#include "tests/support/TestServer.h"

#include <algorithm>
#include <iostream>

namespace pomo::bench {
namespace {

constexpr std::uint32_t kSeed = 1;
constexpr double kLobbySeconds = 5;

} // namespace

void report(std::string_view name, double value, std::string_view unit)
{
    std::cout << fmt::format("{} {:.2f} {}", name, value, unit) << std::endl;
}

double percentile(std::vector<double> samples, double share)
{
    // The rank is rounded up and nothing is interpolated: of four samples, a share of 0.5 gives
    // ceil(1.5) = 2, the third smallest.
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size() - 1))));
}

double median(std::vector<double> samples)
{
    return percentile(std::move(samples), 0.5);
}

void drawFrame()
{
    director().drawFrame(renderer());
    finishDrawing();
}

void finishDrawing()
{
    // Reading back even one pixel forces SDL to run the calls it has queued; any other renderer
    // passes straight through.
    if (const auto* sdl = dynamic_cast<SdlRenderer*>(&renderer())) {
        constexpr SDL_Rect kCorner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(sdl->handle(), &kCorner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    }
}

TimedGame::TimedGame(Backend backend) : GameDriver({.seed = kSeed, .pixels = backend == Backend::Sdl})
{
    // As the game takes it, for comparing the frames drawn whole with those drawn in parts.
    if (const char* drawing = std::getenv("POMO_DRAW"); drawing && std::string_view(drawing) == "whole")
        director().setDrawInParts(false);
    // Hooks run in this order, so the stopwatch stands still while the driver waits for the server.
    beforeFrame(*this, [this] {
        if (m_frame) {
            drawFrame();
            m_onFrame(m_frame->seconds());
        }
    });
    server();
    beforeFrame(*this, [this] {
        if (m_onFrame)
            m_frame.emplace();
    });
    toHome();
}

void TimedGame::timeLobby(OnFrame onFrame)
{
    time(std::move(onFrame), [this] { advance(kLobbySeconds); });
}

void TimedGame::timeFever(OnFrame onFrame)
{
    toSingleMatch();
    test::MatchBot bot(*this, kSeed);
    bot.playToFirstRoll();
    test::StagedMatch play(*this);
    play.land(Side::Player, play.board.tiles().lastOf(TileKind::Fever));
    time(std::move(onFrame), [&] {
        bot.playUntil("the fever's result", [&] { return play.match.child(MatchTag::FeverResult) != nullptr; });
    });
}

void TimedGame::timeMatch(OnFrame onFrame)
{
    toSingleMatch();
    time(std::move(onFrame), [this] { test::MatchBot(*this, kSeed).playToResult(); });
}

void TimedGame::time(OnFrame onFrame, const std::function<void()>& play)
{
    m_onFrame = std::move(onFrame);
    play();
    // Both must go: a stopwatch left running would make the next frame's hook call an empty
    // function. The last frame begun is dropped unreported.
    m_onFrame = nullptr;
    m_frame.reset();
}

} // namespace pomo::bench
