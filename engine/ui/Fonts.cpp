/*
 * Measures and paints glyphs through SDL_ttf and remembers the results per character. `mask`
 * stores plain and grown masks in one map and derives a grown one from the plain one, so each
 * glyph is painted only once however many outlines use it. Without a loaded face, advances are 0
 * and plain masks are empty.
 */
#include "engine/ui/Fonts.h"

#include "engine/core/Log.h"
#include "engine/sdl/Handles.h"
#include "engine/services/Files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Each target pixel takes the strongest weighted coverage within reach. The weight is full up to
// `radius` and fades to nothing one pixel beyond, which smooths the rim: with radius 2, the offset
// (2, 1) is 2.24 away and weighs 194 of 255, while (2, 2) is 2.83 away and weighs 43.
GlyphMask grown(const GlyphMask& glyph, int radius)
{
    // A 10 by 12 glyph grown by 2 becomes 14 by 16, and its origin moves out by 2 so that it stays
    // centred on the original.
    GlyphMask result{glyph.left - radius, glyph.top - radius, glyph.width + 2 * radius, glyph.height + 2 * radius, {}};
    result.coverage.resize(static_cast<std::size_t>(result.width) * result.height);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int weight = static_cast<int>(255 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
            for (int y = 0; weight > 0 && y < glyph.height; ++y) {
                for (int x = 0; x < glyph.width; ++x) {
                    auto& target = result.coverage[(y + dy + radius) * result.width + x + dx + radius];
                    target =
                        std::max(target, static_cast<std::uint8_t>(glyph.coverage[y * glyph.width + x] * weight / 255));
                }
            }
        }
    }
    return result;
}

} // namespace

struct Font::Face {
    // The library counts its users.
    Face() { TTF_Init(); }
    Face(const Face&) = delete;
    ~Face()
    {
        // The font must close before the library shuts down. Left to the member's own destructor,
        // it would close after `TTF_Quit`.
        font.reset();
        TTF_Quit();
    }

    Handle<TTF_Font, TTF_CloseFont> font;
};

// The requested size stands in as the line height, and remains so when the file is missing.
Font::Font(const std::string& path, int size) : m_face(std::make_unique<Face>()), m_lineHeight(size)
{
    m_face->font.reset(TTF_OpenFont(files().fullPath(path).c_str(), size));
    if (!m_face->font) {
        reportMissing("font", path);
        return;
    }
    TTF_SetFontHinting(m_face->font.get(), TTF_HINTING_NONE);
    m_lineHeight = TTF_FontHeight(m_face->font.get());
}

Font::~Font() = default;

int Font::advance(char32_t character)
{
    const auto [entry, isNew] = m_advances.try_emplace(character, 0);
    if (isNew && m_face->font)
        TTF_GlyphMetrics32(m_face->font.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    return entry->second;
}

const GlyphMask& Font::mask(char32_t character, int grownBy)
{
    const auto [entry, isNew] = m_masks.try_emplace({character, grownBy});
    if (isNew)
        entry->second = grownBy > 0 ? grown(mask(character, 0), grownBy) : paint(character);
    return entry->second;
}

GlyphMask Font::paint(char32_t character) const
{
    TTF_Font* font = m_face->font.get();
    // `left` is the glyph's leftmost x and `rise` its highest point above the baseline. With an
    // ascent of 20, a rise of 23 puts the mask's top at -3, and a rise of 20 or less puts it at 0.
    int left = 0;
    int rise = 0;
    if (!font || TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &rise, nullptr) != 0)
        return {};
    const Surface surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!surface)
        return {};

    // The surface begins at the pen and the top of the line, unless the glyph reaches past them.
    GlyphMask mask{std::min(left, 0), std::min(TTF_FontAscent(font) - rise, 0), surface->w, surface->h, {}};
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
        // width. The top byte of each 32-bit pixel is its alpha, which is the coverage.
        const auto* row = static_cast<const Uint32*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x)
            mask.coverage.push_back(static_cast<std::uint8_t>(row[x] >> 24));
    }
    return mask;
}

} // namespace engine
