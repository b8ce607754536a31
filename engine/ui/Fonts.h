#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, placed from the pen's position and the top of the line.
struct GlyphMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One face at one size. It remembers every glyph that it has measured or painted.
class Font final {
public:
    /// A missing file is reported, and gives a font whose glyphs are blank.
    Font(const std::string& path, int size);
    ~Font();

    int lineHeight() const { return m_lineHeight; }
    int advance(char32_t character);
    /// `grownBy` pixels in every direction, for outlines.
    const GlyphMask& mask(char32_t character, int grownBy);

private:
    struct Face;
    GlyphMask paint(char32_t character) const;

    std::unique_ptr<Face> m_face;
    int m_lineHeight;
    std::unordered_map<char32_t, int> m_advances;
    std::map<std::pair<char32_t, int>, GlyphMask> m_masks;
};

class FontCache final {
public:
    Font& font(const std::string& path, int size)
    {
        return m_fonts.try_emplace({path, size}, path, size).first->second;
    }

private:
    std::map<std::pair<std::string, int>, Font> m_fonts;
};

FontCache& fontCache();

} // namespace engine
