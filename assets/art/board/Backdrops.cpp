/*
 * Draws the backdrops of the match and of its fever mode, and registers each under a file name
 * with its canvas size. Coordinates run from the canvas centre with y upwards, and boxes are given
 * by centre, width and height. Some functions draw directly, while others take colours and return
 * a drawing, so that variants share one shape. Later calls paint over earlier ones, so their order
 * matters.
 */
#include "kit/Kit.h"

namespace art {
namespace {

constexpr Size kScreen{640, 1136};
constexpr int kRows = 7;
constexpr double kTrackEnd = 272;

// From the centre of the screen.
constexpr double rowY(int row)
{
    // Row 0 lies at -408 and row 6 at 252.
    return -408 + 110 * row;
}

// The lane under the tiles. Its front lip carries arrows that show the way.
Drawing lane(Color color, Color arrows)
{
    // Captured by value, because the drawing runs after this function has returned.
    return [=](Canvas& c) {
        Path track;
        for (int row = 0; row < kRows; ++row) {
            track.add(roundRect({0, rowY(row) - 6, 624, 96}, 16));
            // Links alternate between the ends: row 0 joins row 1 on the right, row 1 joins row 2
            // on the left. The last row has none.
            if (row + 1 < kRows)
                track.add(roundRect({row % 2 ? -kTrackEnd : kTrackEnd, rowY(row) + 50, 80, 110}, 16));
        }
        c.shape(track, color, kWhite.alpha(0.75), 2.5);
        for (int row = 0; row < kRows; ++row) {
            // Even rows run right and odd rows left, matching the links; the sign also turns the
            // arrowheads.
            const double way = row % 2 ? -1 : 1;
            const double y = rowY(row) - 46.5;
            for (double x = -238; x < kTrackEnd; x += 68) {
                for (const double at : {x - 4, x + 4})
                    c.stroke(polyline({{at - 2 * way, y + 3.5}, {at + 2 * way, y}, {at - 2 * way, y - 3.5}}), arrows,
                             2.2);
            }
        }
    };
}

Drawing shelf(Color color)
{
    return [=](Canvas& c) {
        // The negative inset widens the box, so the outline's ends fall outside a picture as wide
        // as the shelf.
        const Box box = c.box().inset(-20, 3);
        c.shape(rect(box), vertical({color.lighter(0.7), color, color.mixed(kSky, 0.5)}), kDeep, 3);
    };
}

// What the counter, the clock and the two players stand on. The picture's centre lies at y 1020.
void hudStage(Canvas& c)
{
    c.place({0, 12, 640, 208}, Fill{vertical({kBlue, kSky, kIce})});
    c.place({-190, 78, 130, 50}, Cloud{});
    c.place({200, 88, 110, 44}, Cloud{});
    for (const double side : {-1, 1}) {
        c.place({side * 270, -40, 200, 120}, Iceberg{});
        c.place({side * 150, -56, 160, 84}, Iceberg{kSnow});
    }
    c.place({0, 12, 640, 208}, Snowfall{24});
    // Drawn after the icebergs to cover their feet.
    c.place({0, -121, 640, 66}, shelf(kSnow));
    for (const double labelEnd : {-204, 252}) {
        // For -204 the well spans -286 to -174, and the fish at -178 sits over its right end.
        c.place({labelEnd - 26, -134, 112, 28}, Well{kInk, 14});
        c.place({labelEnd + 26, -133, 40, 30}, sticker(Fish{}, 1.5));
    }
}

// The pets' stand. The picture's centre lies at y 56.
void cheerStand(Canvas& c)
{
    c.place({0, -36, 640, 60}, shelf(kSnow));
    for (int slot = 0; slot < 10; ++slot)
        c.fill(ellipse({-276.0 + 62 * slot, -28, 48, 14}), kSky.alpha(0.35));
    c.place({0, -8, 680, 18}, SnowCap{});
    constexpr Color kFlags[]{kRed, kYellow, kMint, kPink, kOrange};
    // Twenty flags stand 32 apart from -304 to 304, and the five colours repeat four times.
    for (int flag = 0; flag < 20; ++flag) {
        const double x = -304 + 32 * flag;
        c.shape(polygon({{x - 11, 44}, {x + 11, 44}, {x, 25}}, 2), shaded(kFlags[flag % 5]), kWhite, 1.5);
    }
    // The string comes last, so it covers the flags' upper edges at y 44.
    c.stroke(polyline({{-320, 45}, {320, 45}}), kWhite, 2.5);
}

void feverFloor(Canvas& c)
{
    const Box floor{0, -80, 640, 760};
    // The clip is held by this variable, so it needs a name to last through the calls below.
    const auto inside = c.clipped(rect(floor));
    c.place(floor, Fill{radial({kPurple.darker(0.2), rgb(0x2a1660)})});
    // The square is larger than the floor's diagonal of about 994, so the rays can reach the
    // corners; the clip cuts off the rest.
    c.place(square(floor.centre(), 1100), Rays{kPink.alpha(0.6), 18});
    c.place(floor, Sparkles{60, kYellow, 6});
    // The same lane as in the match backdrops, on a canvas of the same size, so the rows line up.
    c.draw(faded(0.55, lane(rgb(0x1c1048), kPink)));
}

Drawing feverTop(Color first, Color second)
{
    return [=](Canvas& c) {
        const auto inside = c.clipped(rect(c.box().inset(0, 10).moved(0, 15)));
        c.draw(Fill{first});
        // Each wedge is 7.5 degrees wide in a step of 15, so the first colour shows through in
        // equal gaps.
        for (int ray = 0; ray < 12; ++ray)
            c.fill(wedge({0, -120}, 0, 500, -90 + 15 * ray, -82.5 + 15 * ray), second);
        c.draw(Sparkles{20, kWhite, 8});
    };
}

Drawing upperBulbs(int first, Color color)
{
    return [=](Canvas& c) {
        // Starting at 0 gives bulbs 0, 2, 4 and 6, starting at 1 the four between them, so the two
        // pictures fill one arc without overlapping positions.
        for (int bulb = first; bulb < 8; bulb += 2) {
            const Point at = polar(72, -20 + 22 * bulb);
            c.place(square(at, 34), Glow{color});
            c.fill(circle(at, 5), kWhite);
        }
    };
}

// White, for the game to tint.
void ledLine(Canvas& c)
{
    const Path frame = roundRect({0, 0, 632, 774}, 18);
    // Two wide, faint strokes under the solid one make a soft glow. The frame shares the fever
    // floor's centre at y -80.
    for (const double width : {14, 9})
        c.stroke(frame.placed({0, -80}), kWhite.alpha(0.25), width);
    c.stroke(frame.placed({0, -80}), kWhite, 5);
}

} // namespace

// Most drawings use fixed coordinates, so a changed canvas size here needs matching changes in the
// drawing.
void describe(const Package& package)
{
    package.folder("ingame/").add({
        {"background.png", kScreen, layers({Sea{kSky, kBlue}, lane(kDeep.mixed(kSea, 0.45), kIce)})},
        {"background_boss.png", kScreen, layers({Sea{rgb(0xd8608c), rgb(0x6a3aa8)}, lane(rgb(0x35205e), kOrange)})},
        {"background_top.png", {640, 310}, hudStage},
        {"background_cheer.png", {640, 112}, cheerStand},
    });

    package.folder("fever/").add({
        {"fever_bg.png", kScreen, feverFloor},
        {"fever_backgroundTop01.png", {640, 236}, feverTop(kPurple, kPink)},
        {"fever_backgroundTop02.png", {640, 236}, feverTop(kPink, kGold)},
        {"fever_upperBulb_00.png", {180, 180}, upperBulbs(0, kYellow)},
        {"fever_upperBulb_01.png", {180, 180}, upperBulbs(1, kMint)},
        {"fever_ledline.png", {640, 960}, ledLine},
        {"fever_bulbAdd.png", {28, 28}, layers({Glow{kGold}, inset(8, Fill{radial({kWhite, kYellow}), 6})})},
        {"fever_allBright.png", kScreen, Fill{kWhite.alpha(0.8)}},
    });
}

} // namespace art
