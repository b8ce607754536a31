/*
 * Turns a line of text into a vector outline and an emoji into a cropped bitmap, both through
 * Pango on a private set of fonts. Each of the two functions keeps its own Typesetter, built on
 * the first call, and a map of finished results. The references they return stay valid as the maps
 * grow, since std::map doesn't move its elements and nothing here erases them.
 */
#include "kit/Fonts.h"

#include "kit/Cairo.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <map>
#include <stdexcept>

namespace art {

namespace {

constexpr double kOutlineSize = 256;
constexpr double kMidline = 0.36;
constexpr double kEmojiStrikeSize = 109;

/// Knows only the font files of the build, so the machine's own font settings cannot change a picture.
class Typesetter final {
public:
    // The configuration starts empty, so only the listed files can be found. The font map takes
    // its own reference to it, which lets `config` go at the end of the constructor.
    explicit Typesetter(std::initializer_list<const char*> files) : m_fonts(pango_cairo_font_map_new())
    {
        const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
        for (const char* file : files)
            if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file)))
                throw std::runtime_error(std::string("cannot read the font ") + file);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m_fonts.get()), config.get());
    }

    Owned<PangoLayout, g_object_unref> layOut(const std::string& text, const char* family, double size) const
    {
        const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(m_fonts.get()));
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        // Hinting would bend the outlines to the pixel grid of this one size, and they are scaled
        // afterwards.
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_language(context.get(), pango_language_from_string("en"));

        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), family);
        // An absolute size is in device units, not points, so no screen resolution enters; Pango
        // wants it times PANGO_SCALE.
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);

        Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context.get()));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
            throw std::runtime_error("the font lacks a character of \"" + text + '"');
        return layout;
    }

private:
    Owned<PangoFontMap, g_object_unref> m_fonts;
};

Path currentPath(cairo_t* cairo)
{
    const Owned<cairo_path_t, cairo_path_destroy> source(cairo_copy_path(cairo));
    Path path;
    // Each element is a header followed by its points, and `length` counts the header too: a curve
    // has length 4 and its points are at 1 to 3.
    for (int i = 0; i < source->num_data; i += source->data[i].header.length) {
        const auto point = [&](int n) { return Point{source->data[i + n].point.x, source->data[i + n].point.y}; };
        switch (source->data[i].header.type) {
        case CAIRO_PATH_MOVE_TO: path.move(point(1)); break;
        case CAIRO_PATH_LINE_TO: path.line(point(1)); break;
        case CAIRO_PATH_CURVE_TO: path.curve(point(1), point(2), point(3)); break;
        case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
    }
    return path;
}

} // namespace

const Glyphs& glyphsOf(const std::string& line)
{
    static const Typesetter typesetter({POMO_DISPLAY_FONT, POMO_SYMBOL_FONT});
    static std::map<std::string, Glyphs> known;
    if (const auto found = known.find(line); found != known.end())
        return found->second;

    const auto layout = typesetter.layOut(line, "NanumSquareRound", kOutlineSize);
    // Cairo drops glyphs that lie far outside a bounded surface.
    const Surface unbounded(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Context cairo(cairo_create(unbounded.get()));
    // Only the first line is traced, so text with a line break would lose the rest.
    pango_cairo_layout_line_path(cairo.get(), pango_layout_get_line_readonly(layout.get(), 0));
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    // Cairo's y runs down, so the negative scale flips it. The baseline lands at -0.36, and a
    // point 92.16 units above it at 92.16 / 256 - 0.36 = 0.
    return known[line] = {currentPath(cairo.get()).placed({0, -kMidline}, 1 / kOutlineSize, -1 / kOutlineSize),
                          width / kOutlineSize};
}

const Image& emojiImage(const std::string& glyph)
{
    static const Typesetter typesetter({POMO_EMOJI_FONT});
    static std::map<std::string, Image> known;
    if (const auto found = known.find(glyph); found != known.end())
        return found->second;

    const auto layout = typesetter.layOut(glyph, "Noto Color Emoji", kEmojiStrikeSize);
    Image image({480, 200});
    const Context cairo(cairo_create(surfaceOf(image).get()));
    // The baseline starts at (20, 150), which leaves room around the glyph in the 480 by 200
    // scratch image; the crop then cuts away what stays blank.
    cairo_move_to(cairo.get(), 20, 150);
    pango_cairo_show_layout_line(cairo.get(), pango_layout_get_line_readonly(layout.get(), 0));
    return known[glyph] = image.cropped(image.inkedArea());
}

} // namespace art
