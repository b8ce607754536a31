/*
 * Turns UTF-8 text into measured lines and paints them into images. The constructor does all the
 * measuring: it decodes once, then breaks the text anew at each smaller font size until it fits.
 * The painting methods only read the font, lines and sizes that this leaves behind. Rectangles
 * count y upwards while image rows run downwards, and the margin ties the two together: stamp
 * starts its pen as far inside the image as pictureRect reaches beyond textRect.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Fonts.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

/// Text that is still too large at this share of its size runs over instead.
constexpr float kSmallestShare = 0.5f;
/// Room for glyphs that reach past their advance.
constexpr int kOverhang = 3;

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The count of leading one bits is the sequence's length, and 0 for ASCII. C3 A9 gives
        // length 2 and the bits 3, then 3 << 6 | 0x29 = 0xE9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            character = character << 6 | (text[i++] & 0x3F);
        // A stray continuation byte has length 1. A sequence cut short leaves the byte that broke
        // it unread, so that byte is decoded as a character of its own.
        if (length == 1 || length > 4 || read < length)
            character = U'?';
        // Drops the other control characters, tabs and carriage returns among them.
        if (character >= U' ' || character == U'\n')
            characters += character;
    }
    return characters;
}

template <class Alignment>
float shareBefore(Alignment alignment)
{
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : m_style(style)
{
    const std::u32string characters = decodeUtf8(text);
    const int smallest = std::max(1, static_cast<int>(style.size * kSmallestShare));
    // A size of 24 is tried as 24, 23 and so on down to 12, which is kept even if the text still
    // does not fit.
    for (int size = std::max(1, static_cast<int>(std::lround(style.size)));; --size) {
        m_font = &fontCache().font(style.font, size);
        breakLines(characters);
        if (fits() || size <= smallest)
            break;
    }
    m_size = {style.box.width > 0 ? style.box.width : m_textSize.width,
              style.box.height > 0 ? style.box.height : m_textSize.height};
}

void TextLayout::breakLines(std::u32string_view text)
{
    m_lines.clear();
    // Because begin may equal the size, an empty text and one that ends in a newline still get a
    // last, empty line. The maximum below needs at least one line.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', begin), text.size());
        wrap(text.substr(begin, end - begin));
        begin = end + 1;
    }
    m_textSize = {std::ranges::max(m_lines, {}, &Line::width).width, m_lines.size() * m_font->lineHeight()};
}

void TextLayout::wrap(std::u32string_view paragraph)
{
    do {
        std::size_t length = paragraph.size();
        if (m_style.box.width > 0) {
            int width = 0;
            for (length = 0; length < paragraph.size(); ++length) {
                width += m_font->advance(paragraph[length]);
                // The first character is taken however wide it is; otherwise a narrow box would
                // never use up the paragraph.
                if (length > 0 && static_cast<float>(width) > m_style.box.width)
                    break;
            }
        }
        std::size_t next = length;
        if (length < paragraph.size()) {
            // The search includes the character that did not fit, so a word that just fills the
            // line stays whole. With advances of 10 and a box of 40, "ab cd" stops at length 4,
            // breaks at the space at 2 and goes on with "cd"; that space is in neither line.
            // Without a space after the start, the word itself is cut.
            if (const auto space = paragraph.rfind(U' ', length); space != std::u32string_view::npos && space > 0) {
                length = space;
                next = space + 1;
            }
        }
        const auto line = paragraph.substr(0, length);
        m_lines.push_back({std::u32string(line), widthOf(line)});
        paragraph.remove_prefix(next);
    } while (!paragraph.empty());
}

int TextLayout::widthOf(std::u32string_view characters) const
{
    int width = 0;
    for (const char32_t character : characters)
        width += m_font->advance(character);
    return width;
}

bool TextLayout::fits() const
{
    // A single line is never shrunk for its height, only for maxWidth.
    const bool tooTall = m_style.box.height > 0 && m_lines.size() > 1 && m_textSize.height > m_style.box.height;
    const bool tooWide = m_style.maxWidth > 0 && m_textSize.width > m_style.maxWidth;
    return !tooTall && !tooWide;
}

int TextLayout::margin() const
{
    const Vec2 shadow = m_style.shadow.value_or(Vec2{});
    // The larger shadow offset counts on all sides, which keeps the text in the middle of the
    // picture. An outline of 2 and a shadow of (2, -3.5) give 3 + 2 + 4 = 9.
    return kOverhang + m_style.outline + static_cast<int>(std::ceil(std::max(std::abs(shadow.x), std::abs(shadow.y))));
}

Rect TextLayout::textRect() const
{
    // The vertical share is turned round as y grows upwards: alignment value 0 puts a text of
    // height 40 in a box of 100 at y = 60. A text larger than its box gets a negative corner and
    // runs over.
    return {{(m_size.width - m_textSize.width) * shareBefore(m_style.align),
             (m_size.height - m_textSize.height) * (1 - shareBefore(m_style.valign))},
            m_textSize};
}

Rect TextLayout::pictureRect() const
{
    const auto edges = static_cast<float>(2 * margin());
    return Rect::around(textRect().centre(), {m_textSize.width + edges, m_textSize.height + edges});
}

Image TextLayout::blankPicture() const
{
    const Size size = pictureRect().size;
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

Image TextLayout::paintFill() const
{
    Image image = blankPicture();
    stamp(image, 0, {}, kWhite);
    return image;
}

Image TextLayout::paintEdge() const
{
    Image image = blankPicture();
    // The shadow is painted first, so that the outline covers it, and is grown by the same amount
    // to match the outlined letters.
    if (m_style.shadow)
        stamp(image, m_style.outline, *m_style.shadow, m_style.shadowColor);
    if (m_style.outline > 0)
        stamp(image, m_style.outline, {}, m_style.outlineColor);
    return image;
}

void TextLayout::stamp(Image& image, int grownBy, Vec2 offset, Color color) const
{
    int top = margin() - static_cast<int>(offset.y);
    for (const Line& line : m_lines) {
        // Lines are aligned within the widest one; textRect places the whole block in the box.
        int pen = margin() + static_cast<int>(offset.x + (m_textSize.width - static_cast<float>(line.width)) *
                                                             shareBefore(m_style.align));
        for (const char32_t character : line.characters) {
            const GlyphMask& mask = m_font->mask(character, grownBy);
            const int left = pen + mask.left;
            const int upper = top + mask.top;
            // The bounds clip the mask to the image, as a glyph may reach past any edge.
            for (int y = std::max(0, -upper); y < std::min(mask.height, image.height - upper); ++y) {
                for (int x = std::max(0, -left); x < std::min(mask.width, image.width - left); ++x) {
                    // Coverage 128 with a colour alpha of 128 gives 64. White over an empty pixel
                    // then becomes 64 in all four channels, so colours come out already multiplied
                    // by alpha.
                    const int alpha = mask.coverage[y * mask.width + x] * color.a / 255;
                    const auto over = [alpha](int ink, int below) {
                        return static_cast<std::uint8_t>((ink * alpha + below * (255 - alpha)) / 255);
                    };
                    Color& pixel = image.at(left + x, upper + y);
                    pixel = {over(color.r, pixel.r), over(color.g, pixel.g), over(color.b, pixel.b),
                             over(255, pixel.a)};
                }
            }
            pen += m_font->advance(character);
        }
        top += m_font->lineHeight();
    }
}

} // namespace engine
