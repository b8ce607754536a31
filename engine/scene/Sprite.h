#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Every new picture sets its size. A missing one is reported and leaves it empty.
class Sprite : public Node {
public:
    /// Empty: no size, but it draws its children.
    Sprite();
    explicit Sprite(const std::string& path);
    explicit Sprite(Ref<SpriteFrame> frame);
    explicit Sprite(const Ref<Texture>& texture);
    /// By the name of a frame in a loaded sheet.
    static Ref<Sprite> fromSheet(const std::string& frameName);

    void setPicture(const std::string& path);
    void setSheetFrame(const std::string& frameName);
    void setFrame(Ref<SpriteFrame> frame);
    /// `rect` counts from the texture's top-left corner; what lies outside the texture is transparent.
    void setTexture(const Ref<Texture>& texture, Rect rect);
    const Ref<SpriteFrame>& frame() const { return m_frame; }
    /// The file's path or the sheet frame's name; empty for an empty sprite.
    std::string_view pictureName() const;

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped);
    void setBlend(Blend blend);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    /// Draws the part of the picture inside a convex shape, given in the sprite's own space.
    void drawPart(Renderer& renderer, const Transform& toWorld, const std::array<Vec2, 4>& corners) const;
    void drawPart(Renderer& renderer, const Transform& toWorld, const Rect& part) const;

private:
    Ref<SpriteFrame> m_frame;
    Blend m_blend = Blend::Normal;
    bool m_flippedX = false;
};

} // namespace engine
