#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    std::string font;
    float size = 0;
    /// Either side may be 0, which leaves it to the text.
    Size box;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    float maxWidth = 0;
    Color outlineColor;
    int outline = 0;
    Color shadowColor;
    std::optional<Vec2> shadow;
};

class TextLayout;

/// UTF-8 text in a TrueType font, anchored at its centre. White until `setColor`, which leaves outline and shadow
/// alone.
class Label : public Node {
public:
    Label(std::string text, std::string fontPath, float fontSize);
    ~Label() override;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const TextStyle& style() const { return m_style; }

    /// The label takes the box's size and wraps at its width. Text that is too tall for it is set smaller.
    void setBox(Size box, Align align = Align::Centre, VAlign valign = VAlign::Top);
    void setAlignment(Align align, VAlign valign = VAlign::Top);
    /// For a label without a box: wider text is set smaller.
    void setMaxWidth(float width);
    void setOutline(Color color, int thickness);
    void setShadow(Color color = kBlack, Vec2 offset = {2, -2});

    Size size() const override;
    /// Where the letters stand, in the label's own space.
    Rect textRect() const;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    const TextLayout& layout() const;
    void invalidate();

    std::string m_text;
    TextStyle m_style;
    mutable std::unique_ptr<TextLayout> m_layout;
    Ref<Texture> m_fill;
    Ref<Texture> m_edge;
};

} // namespace engine
