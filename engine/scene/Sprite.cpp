/*
 * Draws a picture, or a rectangle of a texture, as one quad. Whatever gives the sprite a picture
 * goes through setFrame(), which keeps the frame, the node's size and the change mark in step.
 * draw() passes the area that the frame has pixels for to drawPart(), which places it and finds
 * its texture points. The sprite's space counts upwards and texture rows downwards, so
 * setTexture() and drawPart() convert between the two.
 */
#include "engine/scene/Sprite.h"

namespace engine {

Sprite::Sprite()
{
    setAnchor(anchor::kCentre);
}

Sprite::Sprite(const std::string& path) : Sprite(SpriteFrame::fromFile(path)) {}

Sprite::Sprite(Ref<SpriteFrame> frame) : Sprite()
{
    setFrame(std::move(frame));
}

Sprite::Sprite(const Ref<Texture>& texture) : Sprite()
{
    if (texture)
        setTexture(texture, {{}, texture->size()});
}

Ref<Sprite> Sprite::fromSheet(const std::string& frameName)
{
    return make<Sprite>(frameCache().frame(frameName));
}

void Sprite::setPicture(const std::string& path)
{
    setFrame(SpriteFrame::fromFile(path));
}

void Sprite::setSheetFrame(const std::string& frameName)
{
    setFrame(frameCache().frame(frameName));
}

void Sprite::setFlippedX(bool flipped)
{
    if (std::exchange(m_flippedX, flipped) != flipped)
        markChanged();
}

void Sprite::setBlend(Blend blend)
{
    if (std::exchange(m_blend, blend) != blend)
        markChanged();
}

void Sprite::setFrame(Ref<SpriteFrame> frame)
{
    // Compared before the move below gives `frame` away.
    if (frame != m_frame)
        markChanged();
    m_frame = std::move(frame);
    setSize(m_frame ? m_frame->size : Size{});
}

void Sprite::setTexture(const Ref<Texture>& texture, Rect rect)
{
    if (!texture)
        return setFrame(nullptr);
    const Rect inside = rect.intersection({{}, texture->size()});
    auto frame = make<SpriteFrame>(texture, inside);
    // The size stays as asked for, even where the texture ends earlier. For rows 50 to 150 of a
    // texture 120 high, 70 rows remain, and the offset is 150 - 120 = 30 from the bottom.
    frame->size = rect.size;
    // Texture rectangles count downwards, so their "top" is the picture's lower edge.
    frame->offset = {inside.left() - rect.left(), rect.top() - inside.top()};
    setFrame(std::move(frame));
}

std::string_view Sprite::pictureName() const
{
    return m_frame ? m_frame->name : std::string_view{};
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    if (m_frame)
        drawPart(renderer, toWorld, Rect{m_frame->offset, m_frame->rect.size});
}

void Sprite::drawPart(Renderer& renderer, const Transform& toWorld, const Rect& part) const
{
    // The corners run anticlockwise from the lower left.
    if (!part.size.empty())
        drawPart(renderer, toWorld,
                 {{part.origin, {part.right(), part.bottom()}, {part.right(), part.top()}, {part.left(), part.top()}}});
}

void Sprite::drawPart(Renderer& renderer, const Transform& toWorld, const std::array<Vec2, 4>& corners) const
{
    // Callers make sure that there is a frame.
    const SpriteFrame& frame = *m_frame;
    const Size sheet = frame.texture->size();
    Quad quad{{}, frame.texture.get(), tintAndOpacity(), m_blend};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner = corners[i];
        const Vec2 inPart = corner - frame.offset;
        // Only the place is mirrored, not the texture point. It is mirrored within the full size,
        // so that an offset changes sides too: in a width of 100, x = 10 goes to 90.
        const Vec2 placed{m_flippedX ? frame.size.width - corner.x : corner.x, corner.y};
        quad.corners[i] = {
            toWorld.apply(placed),
            {(frame.rect.left() + inPart.x) / sheet.width, (frame.rect.top() - inPart.y) / sheet.height}};
    }
    renderer.draw(quad);
}

} // namespace engine
