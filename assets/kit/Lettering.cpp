/*
 * Fits words and emoji into a canvas's box and paints them with their outlines. Text is translated
 * first, then typeset() wraps and shrinks it and returns one placed path for each line. Caption
 * and Headline paint those paths in layers from back to front, with stroke widths taken from the
 * size that typeset() settled on. Emoji scales a picture instead and leaves room for its edge.
 */
#include "kit/Lettering.h"

#include "kit/Fonts.h"

#include <algorithm>
#include <sstream>

namespace art {

namespace {

constexpr double kLineHeight = 1.22;
constexpr double kSmallestSize = 5;

// `width` is in ems, as the caller divides its room by the size. A word wider than that still gets
// its own line, and typeset() answers by shrinking. A blank paragraph keeps an empty line; empty
// text gives no lines.
std::vector<std::string> wrap(const std::string& text, double width)
{
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        lines.emplace_back();
        for (std::string word; words >> word;) {
            if (lines.back().empty())
                lines.back() = word;
            else if (glyphsOf(lines.back() + ' ' + word).width <= width)
                lines.back() += ' ' + word;
            else
                lines.push_back(word);
        }
    }
    return lines;
}

struct Block {
    std::vector<Path> lines;
    double size = 0;
};

/// `margin` is the room that outlines need around the letters, as a share of the size.
Block typeset(const std::string& text, Box box, double size, Align align, double margin)
{
    // One line and its margins fill the height: 100 with a margin of 0.13 gives 100 / 1.26, about
    // 79.4.
    const double tallest = box.h / (1 + 2 * margin);
    size = size > 0 ? std::min(size, tallest) : tallest;
    for (;; size *= 0.97) {
        const Box room = box.inset(margin * size);
        const auto lines = wrap(text, room.w / size);
        const double span = (double(lines.size()) - 1) * kLineHeight * size;
        const bool tooWide = std::any_of(lines.begin(), lines.end(),
                                         [&](const auto& line) { return glyphsOf(line).width * size > room.w; });
        // The 0.01 keeps rounding from rejecting a single line that fills the room exactly. At
        // size 5 or below the text is accepted even if it overflows, which ends the loop.
        if ((tooWide || span + size > room.h + 0.01) && size > kSmallestSize)
            continue;

        Block block{.size = size};
        double y = span / 2;
        for (const auto& line : lines) {
            const Glyphs& glyphs = glyphsOf(line);
            const double slack = room.w - glyphs.width * size;
            const double indent = align == Align::Left ? 0 : align == Align::Right ? slack : slack / 2;
            block.lines.push_back(glyphs.outline.placed({room.left() + indent, y}, size, size));
            y -= kLineHeight * size;
        }
        return block;
    }
}

} // namespace

void Caption::operator()(Canvas& c) const
{
    const Block block = typeset(c.translate(words), c.box(), size, align, outline.visible() ? 0.13 : 0);
    const double width = std::max(3.2, block.size * 0.22);
    // All outlines go down before the first letter is filled, so none covers the letters of a
    // neighbouring line.
    for (const Path& line : block.lines) {
        c.stroke(line.placed({0, -block.size * 0.05}), outline, width);
        c.stroke(line, outline, width);
    }
    for (const Path& line : block.lines)
        c.shape(line, color, color, outline.visible() ? block.size * 0.008 : 0);
}

void Headline::operator()(Canvas& c) const
{
    const Block block = typeset(c.translate(words), c.box(), size, Align::Centre, 0.27);
    const double em = block.size;
    // The widest rim reaches 0.4 / 2 + 0.06 = 0.26 em below a letter, within the margin of 0.27.
    const auto rim = [&](Color rimColor, double width) {
        for (const Path& line : block.lines)
            for (const double rise : {-0.06, -0.01, 0.03})
                c.stroke(line.placed({0, rise * em}), rimColor, width * em);
    };
    rim(kWhite, 0.4);
    rim(color.darker(0.85), 0.25);
    const Paint face = vertical({color.lighter(0.85), color.lighter(0.25), color.darker(0.06)});
    for (const Path& line : block.lines) {
        c.stroke(line.placed({0, 0.03 * em}), face, 0.05 * em);
        c.fill(line.placed({0, 0.03 * em}), face);
    }
}

void Emoji::operator()(Canvas& c) const
{
    const Image& source = emojiImage(glyph);
    const double edge = outline.visible() ? std::clamp(c.box().side() * 0.04, 1.2, 5.0) : 0;
    const Box room = c.box().inset(edge * 1.7);
    const double scale = std::min(room.w / source.width, room.h / source.height);
    const Drawing bare = [&](Canvas&) {
        const auto scope = c.transformed({.turn = turn, .stretch = {mirrored ? -1.0 : 1.0, 1}});
        c.image(source, {0, 0, source.width * scale, source.height * scale});
    };
    if (edge == 0)
        return bare(c);
    // A quarter of the side is added all round, so the corners of a turned picture aren't cut off
    // at the box.
    const auto bounds = c.clipped(rect(c.box().inset(-c.box().side() / 4)));
    c.outlined([&](Canvas&) { c.outlined(bare, outline, edge); }, kInk.alpha(0.75), edge * 0.5);
}

} // namespace art
