#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

/// Keeps what a frame draws, so that it can be painted again, whole or part by part, and tells where each stretch of
/// it lands on the canvas. Everything but drawing goes straight to the renderer behind it.
class Recording final : public Renderer {
public:
    explicit Recording(Renderer& renderer) : m_renderer(renderer) {}

    bool hasPixels() const override { return m_renderer.hasPixels(); }
    Ref<Texture> makeTexture(const Image& image) override { return m_renderer.makeTexture(image); }
    Ref<Texture> makeTarget(Size size) override { return m_renderer.makeTarget(size); }
    void drawFrame(Size canvas, const std::function<void()>& paint) override { m_renderer.drawFrame(canvas, paint); }
    void redrawFrame(Size canvas, std::span<const Rect> parts, bool whole, const PaintPart& paint) override
    {
        m_renderer.redrawFrame(canvas, parts, whole, paint);
    }
    Image readKeptFrame() override { return m_renderer.readKeptFrame(); }
    Image paintWholeFrame(Size canvas, const std::function<void()>& paint) override
    {
        return m_renderer.paintWholeFrame(canvas, paint);
    }
    void drawInto(Texture& target, const std::function<void()>& paint) override { m_renderer.drawInto(target, paint); }
    Image readPixels(Texture& target) override { return m_renderer.readPixels(target); }

    void draw(const Quad& quad) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

    /// Paints everything recorded so far, or only what reaches into `part`.
    void replay(Renderer& renderer) const;
    void replay(Renderer& renderer, const Rect& part) const;

    /// Starts a stretch: what is drawn from here on, within the clips.
    void beginStretch();
    Rect stretchBounds() const { return m_stretch; }
    /// Whether a texture of the stretch has changed its pixels since `version` (see `Texture::version`).
    bool stretchShowsChangeSince(std::uint64_t version) const { return m_newestTexture > version; }

private:
    struct Step {
        enum class Kind { Quad, Clip, EndClip } kind;
        Quad quad;
        /// A quad's bounds, or a clip.
        Rect rect;
    };

    Renderer& m_renderer;
    std::vector<Step> m_steps;
    std::vector<Rect> m_clips;
    Rect m_stretch;
    std::uint64_t m_newestTexture = 0;
};

} // namespace engine
