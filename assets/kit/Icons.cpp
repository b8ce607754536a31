/*
 * Draws the kit's icons as callables that paint whatever box the Canvas has at the moment. Most
 * begin with `fitted`, which lets them give coordinates in a fixed design size; the Scope it
 * returns has to stay in a named variable, as its end undoes the scaling. Later calls paint over
 * earlier ones, so the order of lines is the stacking order. ItemIcon and Symbol choose a picture
 * by name or kind, and Pile repeats a drawing that it is given.
 */
#include "kit/Icons.h"

#include "kit/Widgets.h"

#include <cmath>
#include <map>
#include <stdexcept>

namespace art {

namespace {

void cannon(Canvas& c)
{
    const auto scope = c.fitted(100, 100);
    {
        // The braces end this transform before the wheel is drawn, so the wheel isn't turned with
        // the barrel.
        const auto aim = c.transformed({.at = {-4, 4}, .turn = -34});
        const Color iron = rgb(0x56628a);
        c.candy(Path().arc({-20, 0}, 22, 180, 360).line({40, 16}).line({40, -16}).close(), iron);
        c.candy(roundRect({43, 0, 13, 42}, 6), kGold);
        c.stroke(polyline({{-18, 12}, {28, 8}}), kWhite.alpha(0.45), 4);
    }
    const Point hub{-8, -24};
    c.candy(circle(hub, 22), kWood);
    for (int angle = 0; angle < 180; angle += 60)
        c.stroke(polyline({hub + polar(16, angle), hub - polar(16, angle)}), kBrown, 3.5);
    c.shape(circle(hub, 5), kGold, kBrown, 2);
}

void glue(Canvas& c)
{
    const auto scope = c.fitted(100, 100);
    const Color goo = rgb(0x9be03c);
    c.candy(cloud({0, -30, 98, 36}, 7), goo);
    const auto tipped = c.transformed({.at = {6, 14}, .turn = 24});
    c.candy(polygon({{-10, -10}, {10, -10}, {3, -38}, {-3, -38}}, 2), kOrange);
    c.candy(roundRect({0, 9, 42, 44}, 10), kSnow);
    c.fill(drop({0, 7}, 9), goo.darker(0.2));
}

void rocket(Canvas& c)
{
    const auto scope = c.fitted(100, 100);
    c.candy(star({-31, 30}, 17), kYellow, 2.5);
    c.candy(star({31, -30}, 14), kSky, 2.5);
    const auto aim = c.transformed({.at = {3, 3}, .turn = 42});
    c.shape(drop({}, 11).placed({0, -36}, 1, -1.2), vertical({kYellow, kOrange}), kRed.darker(0.3), 2.5);
    const Path tube = roundRect({0, -4, 32, 52}, 5);
    c.candy(tube, kSnow);
    {
        // The stripes run 4 units past the tube on each side and are cut at its edge. The clip has
        // to end before the nose, which is wider than the tube.
        const auto inside = c.clipped(tube);
        for (const double y : {-22, -2, 18})
            c.stroke(polyline({{-20, y - 7}, {20, y + 7}}), kPurple, 9);
    }
    c.candy(polygon({{-27, 19}, {27, 19}, {0, 56}}, 6), kRed);
}

void spiral(Canvas& c)
{
    const auto scope = c.fitted(100, 100);
    c.candy(circle({}, 46), kPurple);
    Path coil;
    // The radius grows by 0.04 a degree, to 36 after two and a half turns. Raising the coil by 4
    // evens it out: it reaches about 28.8 + 4 = 32.8 at the top and 36 - 4 = 32 at the bottom.
    for (int angle = 0; angle <= 900; angle += 10)
        coil.line(polar(angle * 0.04, angle) + Point{0, 4});
    c.stroke(coil, kWhite, 7);
}

void friends(Canvas& c)
{
    const auto scope = c.fitted(100, 100);
    for (const auto& [x, color] : {std::pair{-22.0, kSky}, {22.0, kGold}}) {
        c.candy(circle({x, -20}, 25), color);
        for (const double eye : {-9, 9})
            c.fill(circle({x + eye, -15}, 3.4), kInk);
        c.stroke(arc({x, -20}, 8, 130, 230), kInk, 3);
    }
    c.candy(heart({0, 24}, 25), kPink.mixed(kRed, 0.5));
}

void swapArrows(Canvas& c)
{
    const auto scope = c.fitted(100, 100);
    c.candy(arrow({-34, 22}, {48, 22}, 54), kOrange);
    c.candy(arrow({34, -22}, {-48, -22}, 54), kMint);
}

// `where` is in fractions of the box's side, worked out when the drawing runs. With a side of 100,
// the back die of `dicePair` gets a box of 62 centred on (-18, 16).
Drawing share(Box where, const Drawing& drawing)
{
    return [=](Canvas& c) {
        const double side = c.box().side();
        c.place({where.x * side, where.y * side, where.w * side, where.h * side}, drawing);
    };
}

Drawing bare(const char* glyph)
{
    return Emoji{glyph, kNone};
}

Drawing dicePair(const Die& back, const Die& front)
{
    return layers({share({-0.18, 0.16, 0.62, 0.62}, back), share({0.18, -0.16, 0.62, 0.62}, front)});
}

// Throws for an unknown name, so a name added to `kItemNames` needs an entry here as well. The
// result is a copy because the table ends with the call.
Drawing itemPicture(const std::string& name)
{
    const std::map<std::string, Drawing> pictures{
        {"orange", bare("🍊")},
        {"slip", bare("🍌")},
        {"hammer", bare("🔨")},
        {"bomb", bare("💣")},
        {"giantBread", bare("🍞")},
        {"facebook", friends},
        {"balloon", bare("🎈")},
        {"fireworks", rocket},
        {"popBread", bare("🍿")},
        {"return", Symbol{Symbol::UTurn, kRed, kRed.darker(0.75)}},
        {"speed", bare("⚡")},
        {"glue", glue},
        {"hypnosis", spiral},
        {"sweep", bare("🧹")},
        {"hellmove", bare("😈")},
        {"cannon", cannon},
        {"casket", bare("⚰️")},
        {"deadZone", bare("💀")},
        {"freeze", bare("🧊")},
        {"blind", bare("🙈")},
        {"feveradd", bare("🔥")},
        {"change", swapArrows},
        {"oddEven", dicePair({1, kSky, -12}, {2, kPink, 10})},
        {"shield", Badge{.color = kBlue, .shape = Badge::Shape::Shield, .icon = Star{}}},
        {"double", dicePair({6, kYellow, -12}, {6, kYellow, 10})},
    };
    const auto found = pictures.find(name);
    if (found == pictures.end())
        throw std::runtime_error("no item is called " + name);
    return found->second;
}

// Angles run clockwise from the top: the tip is 17 out at `degrees`, and both arms end 32 out, 115
// degrees to either side.
Path chevron(double degrees)
{
    return polyline({polar(32, degrees - 115), polar(17, degrees), polar(32, degrees + 115)});
}

// Gives centre lines for Symbol to stroke thickly, not shapes to fill. `Lock` has none and falls
// to the empty path.
Path strokesOf(Symbol::Kind kind)
{
    switch (kind) {
    case Symbol::Cross: return polyline({{-24, -24}, {24, 24}}).add(polyline({{-24, 24}, {24, -24}}));
    case Symbol::Check: return polyline({{-30, 0}, {-9, -22}, {30, 24}});
    case Symbol::Plus: return polyline({{-30, 0}, {30, 0}}).add(polyline({{0, -30}, {0, 30}}));
    case Symbol::Minus: return polyline({{-30, 0}, {30, 0}});
    case Symbol::Left: return chevron(270);
    case Symbol::Right: return chevron(90);
    case Symbol::Up: return chevron(0);
    case Symbol::Down: return chevron(180);
    // The small inner triangle fills the middle: the outer one's coloured stroke reaches 9.5
    // inwards, while its centre is nearly 15 from the sides.
    case Symbol::Play: return polygon({{-17, 26}, {27, 0}, {-17, -26}}).add(polyline({{-4, 4}, {4, 0}, {-4, -4}}));
    case Symbol::Pause: return polyline({{-17, -26}, {-17, 26}}).add(polyline({{17, -26}, {17, 26}}));
    case Symbol::Again: return arc({0, -4}, 30, 90, 360).add(polygon({{2, 36}, {16, 25}, {2, 14}}));
    case Symbol::UTurn:
        return polyline({{-16, -31}})
            .arc({9, -7}, 24, 180, 0)
            .line({-16, 17})
            .add(polygon({{-16, 33}, {-34, 17}, {-16, 1}}));
    default: return {};
    }
}

void padlock(Canvas& c, Color color, Color outline)
{
    // The strokes of 20 and 10 leave 5 of outline on both sides of the shackle, as wide as the
    // body's. The body is painted afterwards and hides the shackle's open ends.
    const Path shackle = polyline({{-19, 0}}).arc({0, 20}, 19, -90, 90).line({19, 0});
    c.stroke(shackle, outline, 20);
    c.stroke(shackle, kSilver, 10);
    c.shape(roundRect({0, -17, 68, 52}, 12), shaded(color), outline, 5);
    c.fill(circle({0, -12}, 7).add(pill({0, -22, 7, 18})), outline);
}

} // namespace

void ItemIcon::operator()(Canvas& c) const
{
    c.draw(sticker(itemPicture(name), std::fmax(1.2, c.box().side() * 0.04)));
}

void Pet::operator()(Canvas& c) const
{
    // `at` throws for a kind outside 0 to 9. Raising `kPetKinds` without adding a glyph would
    // leave a null pointer at the end of the array.
    constexpr std::array<const char*, kPetKinds> kGlyphs{"🦐", "🦀", "🐠", "🐢", "🐡", "🐙", "🦦", "🦭", "🐬", "🐳"};
    c.draw(Emoji{kGlyphs.at(kind)});
}

void Coin::operator()(Canvas& c) const
{
    const auto scope = c.fitted(100, 100);
    c.candy(circle({}, 44), kGold, 5);
    c.shape(circle({0, 2}, 30), vertical({kGold, kYellow}), kOrange.darker(0.1), 3);
    c.shape(star({0, 1}, 21), kCream, kOrange, 2);
    c.stroke(arc({0, 1}, 38, -65, -25), kWhite.alpha(0.9), 4);
}

void Ruby::operator()(Canvas& c) const
{
    const auto scope = c.fitted(100, 100);
    const Color red = rgb(0xf5305e);
    const Path gem = polygon({{-26, 37}, {26, 37}, {47, 10}, {0, -44}, {-47, 10}}, 5);
    c.shape(gem, red, red.darker(0.75), 5);
    const auto inside = c.clipped(gem);
    c.fill(rect({0, 25, 100, 30}), red.lighter(0.3));
    c.fill(polygon({{-20, 10}, {0, 38}, {20, 10}}), red.lighter(0.6));
    c.fill(polygon({{-20, 10}, {20, 10}, {0, -44}}), red.lighter(0.16));
    c.fill(polygon({{20, 10}, {48, 10}, {0, -44}}), red.darker(0.28));
    c.fill(twinkle({-23, 21}, 13), kWhite);
}

void Die::operator()(Canvas& c) const
{
    const auto scope = c.fitted(100, 100);
    // A sharp square turned by `turn` is `reach` times as wide as before. The corners here are
    // round and stick out less, so only 0.6 of the growth is taken back: 10 degrees gives reach
    // 1.16 and scale 0.91, and 0 degrees leaves 1.
    const double reach = std::abs(polar(1, turn).x) + std::abs(polar(1, turn).y);
    const auto tilt = c.transformed({.turn = turn, .scale = 1 / (0.4 + 0.6 * reach)});
    c.shape(roundRect({0, 0, 88, 88}, 22), color.mixed(kSea, 0.28), kInk, 5);
    c.fill(roundRect({0, 4, 88, 80}, 22), vertical({color.lighter(0.5), color.mixed(kIce, 0.2)}));
    const auto pair = [&](Point pip) {
        c.fill(circle(Point{0, 3} + pip, 8.5).add(circle(Point{0, 3} - pip, 8.5)), kInk);
    };
    // An odd number adds the centre pip and the pairs do the rest: 5 is the centre and both
    // diagonals, 6 is both diagonals and the middle row. A single pip is larger and red.
    if (pips % 2)
        c.fill(circle({0, 3}, pips == 1 ? 14 : 8.5), pips == 1 ? kRed : kInk);
    if (pips >= 2)
        pair({21, 21});
    if (pips >= 4)
        pair({-21, 21});
    if (pips == 6)
        pair({21, 0});
}

void Fish::operator()(Canvas& c) const
{
    const auto scope = c.fitted(100, 68);
    const Color line = color.darker(0.45);
    c.candy(polygon({{14, 0}, {48, 27}, {41, 0}, {48, -27}}, 8), color.darker(0.1), 3.5);
    c.candy(polygon({{-22, 18}, {4, 35}, {16, 10}}, 8), color.darker(0.1), 3.5);
    c.candy(blob({{-50, -24}, {-42, 27}, {8, 27}, {36, 0}, {8, -29}}), color, 3.5);
    c.stroke(arc({-34, 0}, 20, 42, 138), line, 2.6);
    for (const Point scale : {Point{-6, 7}, {-6, -7}, {6, 0}})
        c.stroke(arc(scale, 6, 25, 155), line, 2.2);
    c.fill(circle({-29, 6}, 4.4), kInk);
    c.fill(circle({-30.3, 7.5}, 1.6), kWhite);
    c.stroke(arc({-39, -2}, 7, 130, 195), kInk, 2.2);
}

void Star::operator()(Canvas& c) const
{
    const auto scope = c.fitted(100, 100);
    c.candy(star({0, -4}, 48), color, 4.5);
    c.fill(ellipse({-10, 13, 11, 8}), kWhite.alpha(0.8));
}

void Pile::operator()(Canvas& c) const
{
    int base = 1;
    // Finds the shortest bottom row whose full triangle holds `count`: 3 icons give 2, and 4 give
    // 3, with room for 6.
    while (base * (base + 1) / 2 < count)
        ++base;
    // Neighbours are 0.66 of a side apart and rows 0.5, so the full triangle fits the box: 100 by
    // 100 with base 2 gives the smaller of 100 / 1.66 and 100 / 1.5, about 60.
    const double side = std::fmin(c.box().w / (1 + 0.66 * (base - 1)), c.box().h / (1 + 0.5 * (base - 1)));
    std::vector<Point> places;
    for (int row = 0; row < base; ++row)
        for (int i = 0; i < base - row && int(places.size()) < count; ++i)
            places.push_back({(i - (base - row - 1) / 2.0) * 0.66 * side, row * 0.5 * side});
    // Goes from the top down, so lower rows overlap upper ones; taking off half of the top row's
    // height centres the heap. With a count of 0 the loop doesn't run and `places.back()` isn't
    // reached.
    for (int i = count - 1; i >= 0; --i)
        c.place(square(places[i] - Point{0, places.back().y / 2}, side), turned(24 * noise(i) - 12, icon));
}

void Symbol::operator()(Canvas& c) const
{
    const auto scope = c.fitted(100, 100);
    if (kind == Lock)
        return padlock(c, color, outline);
    const Path strokes = strokesOf(kind);
    // The wider stroke underneath leaves 6 of outline on either side of the colour.
    c.stroke(strokes, outline, 31);
    c.stroke(strokes, color, 19);
}

} // namespace art
