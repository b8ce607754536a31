/*
 * Draws text as a fill picture with an optional edge picture behind it, both built on demand. The
 * setters change the text or the style and call `invalidate`, which drops the layout and the
 * textures. `layout` builds the layout again when a size, a rectangle or a picture is needed, and
 * `draw` makes the textures again.
 */
#include "engine/ui/Label.h"

#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"

namespace engine {

Label::Label(std::string text, std::string fontPath, float fontSize)
    : m_text(std::move(text)), m_style{.font = std::move(fontPath), .size = fontSize}
{
    setAnchor(anchor::kCentre);
}

Label::~Label() = default;

void Label::setText(std::string text)
{
    // Setting the same text again, perhaps in every frame, keeps the layout and textures.
    if (text == m_text)
        return;
    m_text = std::move(text);
    invalidate();
}

void Label::setBox(Size box, Align align, VAlign valign)
{
    m_style.box = box;
    // This also invalidates, which covers the new box.
    setAlignment(align, valign);
}

void Label::setAlignment(Align align, VAlign valign)
{
    m_style.align = align;
    m_style.valign = valign;
    invalidate();
}

void Label::setMaxWidth(float width)
{
    m_style.maxWidth = width;
    invalidate();
}

void Label::setOutline(Color color, int thickness)
{
    m_style.outlineColor = color;
    m_style.outline = thickness;
    invalidate();
}

void Label::setShadow(Color color, Vec2 offset)
{
    m_style.shadowColor = color;
    m_style.shadow = offset;
    invalidate();
}

Size Label::size() const
{
    return layout().size();
}

Rect Label::textRect() const
{
    return layout().textRect();
}

// Built inside a const method, hence the mutable member. The reference is good only until the next
// `invalidate`.
const TextLayout& Label::layout() const
{
    if (!m_layout)
        m_layout = std::make_unique<TextLayout>(m_text, m_style);
    return *m_layout;
}

void Label::invalidate()
{
    // The size follows the text, and the children's places follow the size.
    markChanged(Changed::Place);
    m_layout.reset();
    // `draw` makes an edge only when the style asks for one, so without this an outline since set
    // to 0 would go on being drawn.
    m_fill = m_edge = nullptr;
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    if (m_text.empty() || !renderer.hasPixels())
        return;
    if (!m_fill) {
        m_fill = renderer.makeTexture(layout().paintFill());
        if (m_style.outline > 0 || m_style.shadow)
            m_edge = renderer.makeTexture(layout().paintEdge());
    }

    // Letters stay crisp on whole points.
    const Rect rect = layout().pictureRect();
    Transform placed = toWorld;
    const Vec2 corner = toWorld.apply(rect.origin);
    // The shift is made in world space, after scaling and rotation: a corner at x = 10.4 moves by
    // -0.4 to 10.
    placed.tx += std::round(corner.x) - corner.x;
    placed.ty += std::round(corner.y) - corner.y;

    const Color color = tintAndOpacity();
    // The edge goes first, to lie behind the fill. It is drawn with white, which leaves its
    // painted colours as they are, and follows only the label's opacity.
    if (m_edge)
        renderer.draw(Quad::over(rect, placed, m_edge.get(), {255, 255, 255, color.a}));
    renderer.draw(Quad::over(rect, placed, m_fill.get(), color));
}

} // namespace engine
