#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <functional>
#include <span>

namespace engine {

enum class Blend { Normal, Additive };

struct Vertex {
    /// On the canvas.
    Vec2 position;
    /// 0 to 1 from the texture's top-left corner.
    Vec2 uv;
};

/// Four corners in order around the shape; a triangle repeats its last.
struct Quad {
    std::array<Vertex, 4> corners;
    /// Null draws the plain colour.
    const Texture* texture = nullptr;
    Color color;
    Blend blend = Blend::Normal;

    /// The whole texture, or the plain colour, over a rectangle.
    static Quad over(const Rect& rect, const Transform& toWorld, const Texture* texture, Color color);
};

/// Draws what reaches into a rectangle of the canvas; it may draw more, which the clip trims.
using PaintPart = std::function<void(const Rect& part)>;

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Without pixels there is no need to decode pictures or paint text.
    virtual bool hasPixels() const = 0;
    virtual Ref<Texture> makeTexture(const Image& image) = 0;
    virtual Ref<Texture> makeTarget(Size size) = 0;

    /// Clears the screen, stretches the canvas over it and lets `paint` draw.
    virtual void drawFrame(Size canvas, const std::function<void()>& paint) = 0;
    /// Like `drawFrame`, but keeps a copy of the frame and repaints only `parts` of the canvas over the one kept last,
    /// clipped to them, running `paint` once for each. With `whole`, or when it keeps none that fits the screen, it
    /// paints all. With nothing to repaint, it shows nothing new.
    virtual void redrawFrame(Size canvas, std::span<const Rect> parts, bool whole, const PaintPart& paint) = 0;
    /// The kept frame as it was shown, and the same frame painted whole anew and not shown, for comparing the two.
    virtual Image readKeptFrame() = 0;
    virtual Image paintWholeFrame(Size canvas, const std::function<void()>& paint) = 0;
    /// The same into a texture made by `makeTarget`, cleared to transparent.
    virtual void drawInto(Texture& target, const std::function<void()>& paint) = 0;
    virtual Image readPixels(Texture& target) = 0;

    virtual void draw(const Quad& quad) = 0;
    /// Clips nest.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
};

class NullRenderer final : public Renderer {
public:
    bool hasPixels() const override { return false; }
    Ref<Texture> makeTexture(const Image& image) override { return makeTarget({image.width, image.height}); }
    Ref<Texture> makeTarget(Size size) override { return make<Texture>(size); }
    void drawFrame(Size, const std::function<void()>& paint) override { paint(); }
    void redrawFrame(Size canvas, std::span<const Rect>, bool, const PaintPart& paint) override { paint({{}, canvas}); }
    Image readKeptFrame() override { return {}; }
    Image paintWholeFrame(Size, const std::function<void()>& paint) override
    {
        paint();
        return {};
    }
    void drawInto(Texture& target, const std::function<void()>& paint) override
    {
        paint();
        target.markChanged();
    }
    Image readPixels(Texture&) override { return {}; }
    void draw(const Quad&) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

Renderer& renderer();

} // namespace engine
