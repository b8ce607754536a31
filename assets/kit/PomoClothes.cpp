/*
 * Paints what the figure wears: a blanket whose cloth is looked up by name, or a hat chosen by
 * name. Later shapes cover earlier ones, so the order of calls inside each function decides what
 * shows. The look value of the pose shifts parts sideways by different amounts, which makes the
 * figure seem to turn. Transforms and clips last as long as the local object that holds them, so
 * those variables matter even where nothing reads them. An unknown name ends in
 * std::runtime_error.
 */
#include "kit/PomoParts.h"

#include <map>
#include <stdexcept>

namespace art {

namespace {

struct Cloth {
    Color color, print;
    // Drawn around the origin, because drawBlanket moves and turns it to each print position.
    Path motif;
    Color tuft;
};

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid between calls.
const Cloth& clothNamed(const std::string& name)
{
    static const std::map<std::string, Cloth> cloths{
        {"orange", {kOrange, kYellow.alpha(0.7), circle({}, 2.6), kGreen}},
        {"speed", {kBlue, kYellow, polygon({{3, 9}, {-6, -2}, {-1, -2}, {-3, -9}, {6, 2}, {1, 2}}), kYellow}},
        {"balloon", {kPink, kWhite, ellipse({0, 2, 10, 12}).add(pill({0, -6, 1.6, 8})), kRed}},
        {"giantBread", {kWood, kCream, pill({-3, 0, 3.4, 13}).add(pill({3, 0, 3.4, 13})), kCream}},
        {"popBread", {kRed, kCream, cloud({0, 0, 14, 13}, 5), kCream}},
        {"facebook", {kMint, kWhite, heart({}, 6), kPink}},
        {"fireworks", {rgb(0x5548c8), kYellow, twinkle({}, 8), kPink}},
        {"slip", {kYellow, kBrown.alpha(0.6), wedge({0, 4}, 5, 8.5, 110, 250), kBrown}},
        {"return", {kGreen, kWhite, arrow({7, 0}, {-7, 0}, 12), kWhite}},
        {"hammer", {rgb(0xa4b4d0), kDeep, roundRect({0, 4, 13, 6}, 2).add(pill({0, -2, 3.4, 13})), kRed}},
        {"bomb", {rgb(0x474d6b), kOrange, burst({0, 0, 14, 14}, 7, 0.55), kOrange}},
    };
    const auto found = cloths.find(name);
    if (found == cloths.end())
        throw std::runtime_error("no blanket is called " + name);
    return found->second;
}

Path hood()
{
    return Path()
        .move({0, 51})
        .curve({30, 51}, {50, 28}, {52, -6})
        .curve({54, -38}, {34, -47}, {0, -47})
        .curve({-34, -47}, {-54, -38}, {-52, -6})
        .curve({-50, 28}, {-30, 51}, {0, 51})
        .close();
}

void glasses(Canvas& c, const Pose& pose)
{
    const auto onFace = c.transformed({.at = faceCentre(pose) + Point{0, 2}});
    Path frame = arc({0, -1}, 4.5, -55, 55);
    // The lenses are tinted before the frame is stroked, so the frame covers their edges. Each
    // spans 4 to 30 from the middle, and its side arm starts at 30. With look at 1 the arms end at
    // 34 and -46.
    for (const double side : {-1, 1}) {
        c.fill(circle({17 * side, 0}, 13), kSky.alpha(0.28));
        c.stroke(arc({17 * side, 0}, 9, 20, 60), kWhite.alpha(0.9), 2);
        frame.add(circle({17 * side, 0}, 13)).add(polyline({{30 * side, 2}, {40 * side - 6 * pose.look, 5}}));
    }
    // The same path is stroked twice: 3.2 of red over 6.4 of ink leaves an ink edge of 1.6 on both
    // sides.
    c.stroke(frame, kInk, 6.4);
    c.stroke(frame, kRed, 3.2);
}

void crown(Canvas& c)
{
    const auto perched = c.transformed({.at = {2, 42}, .turn = 5});
    c.candy(polygon({{-25, 0}, {-31, 27}, {-14, 15}, {0, 31}, {14, 15}, {31, 27}, {25, 0}}, 2), kGold, kFigureLine);
    for (const Point tip : {Point{-30, 26}, {0, 30}, {30, 26}})
        c.shape(circle(tip, 3.6), kCream, kGold.darker(0.78), 2.4);
    c.candy(pill({0, 1, 56, 9}), kYellow, 2.4);
    c.shape(ellipse({0, 13, 8, 10}), kRed, kGold.darker(0.6), 1.5);
}

void helmet(Canvas& c)
{
    const Path horn = Path().move({33, 38}).bend({62, 38}, {57, 70}).bend({48, 53}, {26, 54}).close();
    // The horns go first so that the dome hides their roots. A side of -1 mirrors the horn.
    for (const double side : {-1, 1})
        c.shape(horn.placed({}, side), shaded(kCream), kInk, kFigureLine);
    const Path dome = Path().move({-42, 32}).curve({-40, 74}, {40, 74}, {42, 32}).bend({0, 40}, {-42, 32}).close();
    c.shape(dome, vertical({kWhite, kSilver, kSlate}), kInk, kFigureLine);
    c.shape(roundRect({0, 52, 9, 26}, 3), kGold, kInk, 1.8);
    const Path band = Path().move({-41, 32}).bend({0, 43}, {41, 32});
    c.stroke(band, kInk, 14);
    c.stroke(band, kGold, 8.5);
    // The rivets follow the curve of the band, which peaks at 37.5 in the middle and falls to 32
    // at x 41. At x 32 the formula gives about 34.1.
    for (const double x : {-32, -16, 0, 16, 32})
        c.fill(circle({x, 37.5 - x * x / 305}, 1.8), kBrown);
}

void pirateHat(Canvas& c)
{
    const Path brim =
        Path().move({-56, 44}).bend({-36, 46}, {-27, 62}).bend({0, 88}, {27, 62}).bend({36, 46}, {56, 44});
    // The brim stays an open path so that it can also serve as the gold trim. The felt continues a
    // copy of it back along the lower edge.
    const Path felt = Path(brim).bend({50, 26}, {34, 32}).bend({0, 42}, {-34, 32}).bend({-50, 26}, {-56, 44}).close();
    c.shape(felt, shaded(rgb(0x3a3654)), kInk, kFigureLine);
    c.stroke(brim.placed({0, -1}, 0.96), kGold, 3.6);
    for (const double side : {-1, 1})
        c.stroke(polyline({{-13 * side, 44}, {13 * side, 57}}), kWhite, 3.2);
    c.shape(ellipse({0, 56, 17, 15}).add(roundRect({0, 48, 9, 7}, 2)), kWhite, rgb(0x3a3654), 1.3);
    c.fill(circle({-3.6, 55}, 2.3).add(circle({3.6, 55}, 2.3)), kInk);
}

} // namespace

void drawBlanket(Canvas& c, const std::string& name, const Pose& pose)
{
    const Cloth& cloth = clothNamed(name);
    const Color line = cloth.color.darker(0.86);
    {
        // The knot is painted before the hood, which then covers the roots of its leaves.
        const auto knot = c.transformed({.at = {0, 49}, .turn = -14 * pose.look});
        const Path leaf = Path().move({}).curve({-2, 13}, {10, 16}, {17, 12}).curve({16, 3}, {8, -1}, {}).close();
        c.shape(leaf.placed({}, -0.72, 0.72), shaded(cloth.tuft), line, 2.6);
        c.shape(leaf, shaded(cloth.tuft), line, 2.6);
    }
    c.shape(hood(), cloth.color.darker(0.22), line, kFigureLine);
    const auto inside = c.clipped(hood());
    // Shifting the lit copy up and to the left leaves a darker band of the hood visible along the
    // lower right.
    c.fill(hood().placed({-3, 6}), shaded(cloth.color));
    const Point prints[] = {{-27, 39},  {2, 46},    {29, 38},  {-46, 14}, {47, 12},
                            {-41, -23}, {-19, -35}, {12, -37}, {40, -25}};
    for (const Point print : prints) {
        // A print turns by half its x, so the one at -46 turns by -23 degrees. The clip trims
        // motifs that cross the hood's edge.
        const auto placed = c.transformed({.at = print + Point{3 * pose.look, 0}, .turn = print.x * 0.5});
        c.fill(cloth.motif, cloth.print);
    }
    const double seam = 5 * pose.look;
    c.stroke(Path().move({seam + 14, -22}).bend({seam - 4, -30}, {seam - 7, -48}), line.alpha(0.55), 2.4);
    c.stroke(arc({0, 2}, 45, -52, -28), kWhite.alpha(0.5), 3.4);

    const Box opening = headBox(pose);
    // The pale ellipse is larger than the dark one painted over it, so a light trim remains around
    // the opening. Both follow headBox and so move with the head.
    c.fill(ellipse(opening.inset(-4.5)), cloth.color.lighter(0.55));
    c.shape(ellipse(opening.inset(1.5)), vertical({cloth.color.darker(0.65), cloth.color.darker(0.3)}), line, 1.6);
}

void drawHat(Canvas& c, const std::string& name, const Pose& pose)
{
    if (name == "glass")
        return glasses(c, pose);
    // Glasses return before this shift because they place themselves through faceCentre, which
    // moves 11 per unit of look against 3 here.
    const auto turned = c.transformed({.at = {3 * pose.look, 0}});
    if (name == "crown")
        crown(c);
    else if (name == "helmet")
        helmet(c);
    else if (name == "pirateHat")
        pirateHat(c);
    else
        throw std::runtime_error("no hat is called " + name);
}

} // namespace art
