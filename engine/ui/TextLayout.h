#pragma once

#include "engine/render/Image.h"
#include "engine/ui/Label.h"

namespace engine {

class Font;

/// A text broken into lines and fitted into its style's box.
class TextLayout final {
public:
    TextLayout(std::string_view text, const TextStyle& style);

    Size size() const { return m_size; }
    Rect textRect() const;
    /// What the two pictures cover, in the label's space.
    Rect pictureRect() const;
    /// The letters, in white.
    Image paintFill() const;
    /// The outline and the shadow, which lie behind the letters.
    Image paintEdge() const;

private:
    struct Line {
        std::u32string characters;
        int width = 0;
    };

    void breakLines(std::u32string_view text);
    void wrap(std::u32string_view paragraph);
    int widthOf(std::u32string_view characters) const;
    bool fits() const;
    int margin() const;
    Image blankPicture() const;
    void stamp(Image& image, int grownBy, Vec2 offset, Color color) const;

    TextStyle m_style;
    Font* m_font = nullptr;
    std::vector<Line> m_lines;
    Size m_textSize;
    Size m_size;
};

} // namespace engine
