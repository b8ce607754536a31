/*
 * Builds interface pieces out of canvas calls. The first functions wrap a Drawing in another one
 * that places, turns, fades or outlines it; the structs paint panels, buttons, badges and the
 * like, fitted to the box of their canvas. Raised pieces share one recipe: a dark base, a lighter
 * face moved up to leave a lip below, then highlights. Button, Badge and Tile hand their icon and
 * words to iconAndCaption, which settles the layout.
 */
#include "kit/Widgets.h"

#include "kit/Fonts.h"
#include "kit/Scenery.h"

#include <algorithm>

namespace art {

namespace {

// Pieces stroked this wide shrink their box first, so that the outline stays inside it.
constexpr double kOutline = 3;

Box spanning(double left, double right, double bottom, double top)
{
    return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
}

// Picks the largest of the four strips above, below, left and right of the gap. For a face of 100
// by 40 with a 30 by 30 gap centred at x -30, the right strip wins with 65 by 40. A gap without
// width leaves the whole face.
Box roomBeside(Box face, Box gap)
{
    if (gap.w <= 0)
        return face;
    const Box rooms[] = {spanning(face.left(), face.right(), gap.top(), face.top()),
                         spanning(face.left(), face.right(), face.bottom(), gap.bottom()),
                         spanning(face.left(), gap.left(), face.bottom(), face.top()),
                         spanning(gap.right(), face.right(), face.bottom(), face.top())};
    return *std::max_element(std::begin(rooms), std::end(rooms), [](Box a, Box b) { return a.w * a.h < b.w * b.h; });
}

void iconAndCaption(Canvas& c, Box room, const Drawing& icon, const Caption& caption)
{
    if (caption.words.empty())
        return c.place(room, icon);
    if (!icon)
        return c.place(room.inset(room.w * 0.03, 0), caption);
    // A room narrower than 1.6 times its height stacks the icon over the words. The icon reaches
    // slightly below the split, since words seldom fill their box.
    if (room.w < room.h * 1.6) {
        const double split = room.bottom() + room.h * 0.34;
        c.place(spanning(room.left(), room.right(), split - room.h * 0.04, room.top()), icon);
        return c.place(spanning(room.left(), room.right(), room.bottom(), split), caption);
    }
    const double side = std::min(room.h, room.w * 0.34);
    // The translated words are measured, because their length differs between languages. In a room
    // of 200 by 60 the icon takes 60; words measuring 80 make a pair of 140, which starts at -70
    // and is thus centred.
    const double textWidth = std::min(room.w - side, (glyphsOf(c.translate(caption.words)).width + 0.5) * caption.size);
    const double left = room.x - (side + textWidth) / 2;
    c.place(square({left + side / 2, room.y}, side), icon);
    c.place({left + side + textWidth / 2, room.y, textWidth, room.h}, caption);
}

Path badgeOutline(Badge::Shape shape, Box box)
{
    switch (shape) {
    // The star sits slightly low because its upper tip lies farther from its centre than the lower
    // tips do.
    case Badge::Shape::Star: return star({0, -box.side() * 0.04}, box.side() * 0.53, 5, 0.64);
    case Badge::Shape::Burst: return burst(box, 12, 0.82);
    case Badge::Shape::Shield:
        return polygon({{0, 0.52}, {0.48, 0.38}, {0.45, -0.22}, {0, -0.54}, {-0.45, -0.22}, {-0.48, 0.38}}, 0.14)
            .placed({}, box.w, box.h);
    default: return pill(box);
    }
}

} // namespace

Drawing layers(const std::vector<Drawing>& drawings)
{
    // The capture copies the drawings, so the result may outlive the arguments. The other wrappers
    // here do the same.
    return [=](Canvas& c) {
        for (const Drawing& drawing : drawings)
            c.draw(drawing);
    };
}

Drawing at(Box where, const Drawing& drawing)
{
    return [=](Canvas& c) { c.place(where, drawing); };
}

Drawing inset(double margin, const Drawing& drawing)
{
    // The box is read when drawing, so one wrapped drawing adapts to whatever size it is given.
    return [=](Canvas& c) { c.place(c.box().inset(margin), drawing); };
}

Drawing turned(double degrees, const Drawing& drawing)
{
    return [=](Canvas& c) {
        const auto scope = c.transformed({.turn = degrees});
        c.draw(drawing);
    };
}

Drawing faded(double opacity, const Drawing& drawing)
{
    return [=](Canvas& c) {
        const auto scope = c.faded(opacity);
        c.draw(drawing);
    };
}

Drawing tinted(Color color, const Drawing& drawing)
{
    return [=](Canvas& c) { c.tinted(drawing, color); };
}

Drawing disabled(const Drawing& drawing)
{
    return tinted(kSlate.alpha(0.72), drawing);
}

Drawing sticker(const Drawing& drawing, double width)
{
    return [=](Canvas& c) {
        const auto bounds = c.clipped(rect(c.box().inset(-c.box().side() / 4)));
        // The drawing shrinks by 1.7 widths to make room for the white outline of one width and
        // the ink outline of half a width around it.
        c.outlined([&](Canvas&) { c.outlined(inset(width * 1.7, drawing), kWhite, width); }, kInk.alpha(0.75),
                   width / 2);
    };
}

void Panel::operator()(Canvas& c) const
{
    const Box all = c.box();
    // A title needs the most room above the board and takes precedence over snow. The snow cap
    // rises 7 above the board, which fits within its 9.
    const double headroom = !title.empty() ? 26 : snow ? 9 : 4;
    const Box board = spanning(all.left() + 5, all.right() - 5, all.bottom() + 8, all.top() - headroom);
    const double radius = std::min(38.0, board.side() * 0.3);
    c.shadow(roundRect(board, radius), 4, {0, -4});
    c.candy(roundRect(board, radius), frame, 0);
    c.stroke(roundRect(board, radius), kInk, 4);

    const Box body = board.inset(11, 12).moved(0, 1);
    const Path bodyOutline = roundRect(body, radius - 10);
    // The greener the colour, the less its lower end darkens: g of 0.6 gives 0.1, and g of 0 gives
    // 0.22.
    c.shape(bodyOutline, vertical({color.lighter(0.08), color.darker(0.2 * (1.1 - color.g))}), frame.darker(0.6), 2);
    {
        const auto inside = c.clipped(bodyOutline);
        // Odd rows shift by 40, half the spacing, and the loops overshoot so that the pattern
        // reaches the edges. The clip trims the surplus.
        for (int row = 0; row * 56 < body.h + 56; ++row)
            for (double x = body.left() + row % 2 * 40 + 20; x < body.right() + 20; x += 80)
                c.place(square({x, body.top() - 28 - row * 56}, 24), Snowflake{kWhite.alpha(0.055)});
        c.stroke(bodyOutline.placed({0, -2}), kInk.alpha(0.14), 8);
    }
    if (snow)
        c.place({0, board.top() - 11, board.w + 2, 36}, SnowCap{});
    // Comes last so that the ribbon lies over the snow. Its top meets the top of the whole box,
    // and it hangs across the upper edge of the board.
    if (!title.empty())
        c.place({0, all.top() - 38, std::min(all.w * 0.74, 420.0), 76}, Ribbon{title, ribbon});
}

void Well::operator()(Canvas& c) const
{
    const Path outline = roundRect(c.box().inset(1), radius);
    c.fill(outline, color);
    c.stroke(outline, vertical({kInk.alpha(0.35), kWhite.alpha(0.35)}), 2);
    const auto inside = c.clipped(outline);
    // Draws an inner shadow. The outline is enlarged and moved down, so its stroke reaches about 3
    // inside at the top, 2 at the sides and not at all at the bottom, as if lit from above.
    c.stroke(roundRect(c.box().inset(-2, -4).moved(0, -3), radius + 3), kInk.alpha(0.16), 8);
}

void Window::operator()(Canvas& c) const
{
    // The stroke is twice the outline width because erasing the inside removes its inner half. The
    // remaining rim lies outside the box.
    c.stroke(roundRect(c.box(), radius), rim, 2 * kOutline);
    c.erase(roundRect(c.box(), radius));
}

void Card::operator()(Canvas& c) const
{
    const Box box = c.box().inset(kOutline);
    const double depth = std::min(5.0, box.h * 0.08);
    const Color rim = outline.visible() ? outline : color.darker(0.7);
    c.shape(roundRect(box, radius), color.darker(0.16), rim, 2.5);
    // Shrinking by half the depth and moving up by the same amount keeps the top edge in place and
    // bares the whole depth below.
    const Box face = box.inset(0, depth / 2).moved(0, depth / 2);
    c.fill(roundRect(face, radius), vertical({color.lighter(0.2), color}));
    c.stroke(roundRect(face.inset(1.5), radius - 1.5), vertical({kWhite.alpha(0.55), kWhite.alpha(0.05)}), 2);
}

void Button::operator()(Canvas& c) const
{
    const Box box = c.box().inset(kOutline + 0.5);
    // A radius of 0 or less means automatic: 36 percent of the shorter side, at most 28. Either
    // choice is limited to half that side.
    const double corner = std::min(radius > 0 ? radius : std::min(box.side() * 0.36, 28.0), box.side() / 2);
    const double depth = std::clamp(box.h * 0.09, 2.5, 8.0);
    const Box face = box.inset(0, depth / 2).moved(0, depth / 2);
    c.shape(roundRect(box, corner), color.darker(0.33), color.darker(0.85), kOutline);
    c.fill(roundRect(face, corner), shaded(color));
    {
        const auto inside = c.clipped(roundRect(face.inset(3), corner - 3));
        // The gloss is centred on the top edge of the face and the clip removes its upper half, so
        // it reaches 48 percent of the way down: 24 on a face 50 high.
        c.fill(roundRect({0, face.top(), face.w, face.h * 0.96}, corner * 0.7),
               vertical({kWhite.alpha(0.6), kWhite.alpha(0.1)}));
    }
    const Point shoulder{face.left() + corner, face.top() - corner};
    c.stroke(arc(shoulder, corner * 0.74, -66, -24), kWhite.alpha(0.85), std::clamp(corner * 0.16, 1.5, 4.0));

    if (gap.w > 0)
        c.place(gap, Well{color.darker(0.8), gap.h / 2});
    // The words and icon avoid the gap, which is given in the button's own coordinates.
    const Box room = roomBeside(face.inset(std::max(corner * 0.26, 3.0), face.h * 0.07), gap);
    const double size = textSize > 0 ? textSize : std::clamp(face.h * 0.48, 14.0, 44.0);
    iconAndCaption(c, room, icon, Caption{caption, size, kWhite, color.darker(0.8)});
}

void Ribbon::operator()(Canvas& c) const
{
    const Box box = c.box().inset(kOutline + 0.5);
    // Limiting the tails by width as well as height keeps most of a short ribbon for its words.
    const double tail = std::min(box.h * 0.55, box.w * 0.12);
    const Box band{0, box.h * 0.09, box.w - 2 * tail, box.h * 0.82};
    const double top = box.bottom() + box.h * 0.68;
    const Path end = polygon({{band.right() - tail, top},
                              {box.right(), top},
                              {box.right() - tail * 0.45, (top + box.bottom()) / 2},
                              {box.right(), box.bottom()},
                              {band.right() - tail, box.bottom()}},
                             4);
    // The tails start beneath the band, which is painted over them, and hang 0.18 of the box
    // height below it.
    for (const double side : {-1, 1})
        c.shape(end.placed({}, side), shaded(color.darker(0.24)), color.darker(0.8), kOutline);
    c.candy(roundRect(band, band.h * 0.24), color, kOutline);
    c.place(band.inset(band.h * 0.2, band.h * 0.06).moved(0, band.h * 0.04),
            Caption{caption, band.h * 0.6, kWhite, color.darker(0.8)});
}

void Badge::operator()(Canvas& c) const
{
    const double edge = std::clamp(c.box().side() * 0.05, 1.5, kOutline);
    const Box box = c.box().inset(edge + 0.5);
    c.candy(badgeOutline(shape, box), color, edge);
    // Pointed shapes need wider margins than the round one to keep the content off their notches.
    const Box room = shape == Shape::Round ? box.inset(box.side() * 0.12) : box.inset(box.w * 0.17, box.h * 0.19);
    iconAndCaption(c, room.moved(0, box.h * 0.02), icon, Caption{caption, room.h * 0.8, kWhite, color.darker(0.8)});
}

void Tile::operator()(Canvas& c) const
{
    const Box box = c.box().inset(2.5);
    const double depth = std::min(box.h * 0.14, 10.0);
    const Box face = box.inset(0, depth / 2).moved(0, depth / 2);
    c.shape(roundRect(box, radius), color.darker(0.3), color.darker(0.75), 2);
    c.fill(roundRect(face, radius), vertical({color.lighter(0.45), color}));
    c.stroke(roundRect(face.inset(2), radius - 2), vertical({kWhite.alpha(0.85), kWhite.alpha(0.2)}), 2);
    iconAndCaption(c, face.inset(4), icon, Caption{caption, face.h * 0.42, kWhite, color.darker(0.8)});
}

void Bar::operator()(Canvas& c) const
{
    const Box all = c.box().inset(0.5);
    // Grows from the left edge: a width of 200 filled to 0.25 paints the first 50.
    const Box box = spanning(all.left(), all.left() + all.w * filled, all.bottom(), all.top());
    c.fill(pill(box), shaded(color));
    const auto inside = c.clipped(pill(box));
    // Stripes lean to the right and start one height before x, so the loop runs one height past
    // the end to cover it.
    for (double x = box.left(); x < box.right() + box.h; x += box.h * 1.3)
        c.stroke(polyline({{x - box.h, -box.h}, {x + box.h * 0.4, box.h}}), kWhite.alpha(0.16), box.h * 0.42);
    c.fill(pill({box.x, box.h * 0.24, box.w - box.h * 0.6, box.h * 0.22}), kWhite.alpha(0.5));
}

void Bubble::operator()(Canvas& c) const
{
    const Box all = c.box().inset(kOutline + 0.5);
    const Box body = spanning(all.left(), all.right(), all.bottom() + 14, all.top());
    // The tail overlaps the body by 4, so the two join without a gap. Its tip uses the 14 kept
    // free below the body.
    const Path tail =
        polygon({{tailX - 15, body.bottom() + 4}, {tailX + 15, body.bottom() + 4}, {tailX, all.bottom()}}, 3);
    c.shape(roundRect(body, 24).add(tail), vertical({color, color.mixed(kSky, 0.14)}), kInk, kOutline);
    c.place(body.inset(14, 6), Caption{caption, textSize, kInk, kNone});
}

void Glow::operator()(Canvas& c) const
{
    c.fill(ellipse(c.box()), radial({color, color.alpha(0.72), color.alpha(0.34), color.alpha(0.1), color.alpha(0)}));
}

void Rays::operator()(Canvas& c) const
{
    Path rays;
    // Each ray fills half of its share of the circle. With 12 rays the share is 30 degrees, and
    // the first ray runs from -7.5 to 7.5.
    for (int i = 0; i < count; ++i)
        rays.add(wedge({}, 0, 0.5, 360.0 * (i - 0.25) / count, 360.0 * (i + 0.25) / count));
    c.draw(Glow{color.alpha(0.6)});
    const auto inside = c.clipped(rays.placed({}, c.box().w, c.box().h));
    c.fill(ellipse(c.box()), radial({color.lighter(0.6), color.alpha(0.6), color.alpha(0)}));
}

void Sparkles::operator()(Canvas& c) const
{
    const Box room = c.box().inset(size);
    for (int i = 0; i < count; ++i) {
        // Each sparkle gets its own vertical slice of the width, which prevents crowding on one
        // side. The offsets to the seed select other noise for height and size.
        const Point centre{room.left() + room.w * (i + noise(i, seed)) / count,
                           room.bottom() + room.h * noise(i, seed + 101)};
        c.fill(twinkle(centre, size * (0.45 + 0.55 * noise(i, seed + 202))), color);
    }
}

void Fill::operator()(Canvas& c) const
{
    c.fill(roundRect(c.box(), radius), paint);
}

} // namespace art
