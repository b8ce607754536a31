#include "Bench.h"

#include "engine/sdl/SdlRenderer.h"

#include <algorithm>

namespace pomo::bench {
namespace {

/// The calls that SDL got for the frame just drawn, made again straight, for what the engine adds to them.
class RawFrames final {
public:
    RawFrames()
    {
        m_renderer.onBatch = [this](SDL_Texture* texture, const auto& vertices, const auto& indices) {
            Batch& batch = m_batches.emplace_back(Batch{texture, vertices, indices});
            if (texture)
                SDL_GetTextureBlendMode(texture, &batch.blend);
            else
                SDL_GetRenderDrawBlendMode(m_renderer.handle(), &batch.blend);
            if (SDL_RenderIsClipEnabled(m_renderer.handle()))
                SDL_RenderGetClipRect(m_renderer.handle(), &batch.clip.emplace());
        };
    }

    RawFrames(const RawFrames&) = delete;
    ~RawFrames() { m_renderer.onBatch = nullptr; }

    /// Makes the last frame's calls again, from the kept frame where the renderer copies one in, and tells the
    /// seconds that took; nothing where the frame repainted nothing, and so showed nothing new.
    std::optional<double> replay()
    {
        if (director().drawsInParts() && m_batches.empty() && m_renderer.lastParts().empty())
            return std::nullopt;
        const Stopwatch stopwatch;
        SDL_Renderer* sdl = m_renderer.handle();
        SDL_Texture* kept = director().drawsInParts() ? m_renderer.keptFrame() : nullptr;
        if (kept)
            SDL_RenderCopy(sdl, kept, nullptr, nullptr);
        else if (!director().drawsInParts())
            SDL_RenderClear(sdl);
        for (const Batch& batch : m_batches) {
            SDL_RenderSetClipRect(sdl, batch.clip ? &*batch.clip : nullptr);
            if (batch.texture)
                SDL_SetTextureBlendMode(batch.texture, batch.blend);
            else
                SDL_SetRenderDrawBlendMode(sdl, batch.blend);
            SDL_RenderGeometry(sdl, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                               batch.indices.data(), static_cast<int>(batch.indices.size()));
        }
        SDL_RenderSetClipRect(sdl, nullptr);
        if (kept)
            keepParts(kept);
        SDL_RenderPresent(sdl);
        finishDrawing();
        m_batches.clear();
        return stopwatch.seconds();
    }

private:
    /// As the renderer keeps what it repainted: read back, and handed to the kept texture.
    void keepParts(SDL_Texture* kept) const
    {
        std::vector<Uint32> pixels;
        for (const SDL_Rect& part : m_renderer.lastParts()) {
            pixels.resize(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h));
            SDL_RenderReadPixels(m_renderer.handle(), &part, SDL_PIXELFORMAT_ARGB8888, pixels.data(), part.w * 4);
            SDL_UpdateTexture(kept, &part, pixels.data(), part.w * 4);
        }
    }

    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        std::optional<SDL_Rect> clip;
    };

    SdlRenderer& m_renderer = dynamic_cast<SdlRenderer&>(renderer());
    std::vector<Batch> m_batches;
};

using Stretch = void (TimedGame::*)(TimedGame::OnFrame);

/// The median, over a stretch's frames, of what `rate` makes of each frame's seconds.
double medianOver(Stretch stretch, TimedGame::Backend backend, double (*rate)(double seconds))
{
    TimedGame game(backend);
    std::vector<double> samples;
    (game.*stretch)([&](double seconds) { samples.push_back(rate(seconds)); });
    return median(samples);
}

} // namespace

void measureFrameCost()
{
    // Each frame is replayed right after it was drawn, so that both meet the same load on the machine.
    double worst = 0;
    for (const Stretch stretch : {&TimedGame::timeLobby, &TimedGame::timeFever}) {
        TimedGame game(TimedGame::Backend::Sdl);
        RawFrames raw;
        std::vector<double> samples;
        (game.*stretch)([&](double seconds) {
            if (const std::optional<double> replayed = raw.replay())
                samples.push_back(seconds / *replayed);
        });
        worst = std::max(worst, median(samples));
    }
    report("frame_vs_raw", worst, "x");
}

void measureLogic()
{
    const auto inMicroseconds = [](double seconds) { return seconds * 1e6; };
    double worst = 0;
    for (const Stretch stretch : {&TimedGame::timeLobby, &TimedGame::timeFever, &TimedGame::timeMatch})
        worst = std::max(worst, medianOver(stretch, TimedGame::Backend::Null, inMicroseconds));
    report("logic_frame_us", worst, "us");
}

} // namespace pomo::bench
