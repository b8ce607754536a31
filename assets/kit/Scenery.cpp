/*
 * Paints a polar landscape and the pieces it is built from. Backdrop works from back to front:
 * sky, aurora or clouds, icebergs, sea, shore and falling snow, each placed in a box derived from
 * the horizon or shore share. The pieces can also be drawn alone, since each one sizes itself from
 * the box of its canvas. The y axis points up, and irregular detail comes from noise called with
 * differing arguments for position, size and opacity.
 */
#include "kit/Scenery.h"

#include "kit/Widgets.h"

#include <algorithm>

namespace art {

namespace {

struct Light {
    // The sky fades from zenith to haze at the horizon. Water also tints the icebergs and the
    // lower snow, and snow colours the clouds as well as the shore.
    Color zenith, haze, water, snow;
};

Light lightOf(Backdrop::Time time)
{
    switch (time) {
    case Backdrop::Time::Dusk: return {rgb(0x6f6fd8), rgb(0xffc9a8), rgb(0x8b9be8), rgb(0xfff0f2)};
    case Backdrop::Time::Night: return {rgb(0x141f52), rgb(0x3c6fb8), rgb(0x2c62ad), rgb(0xbcd6f7)};
    default: return {rgb(0x4ab4f5), rgb(0xdcf6ff), kSky, kWhite};
    }
}

// Makes a closed snow bank with a wavy upper edge; a negative swell swaps its humps and hollows.
// The sides and bottom run 9 past the box, so the caller's clip hides their outline. The control
// points assume a box centred on x 0.
Path drift(Box box, double crest, double swell)
{
    return Path()
        .move({box.left() - 9, crest})
        .curve({-box.w * 0.2, crest + 2 * swell}, {box.w * 0.15, crest - 2 * swell},
               {box.right() + 9, crest + swell / 2})
        .line({box.right() + 9, box.bottom() - 9})
        .line({box.left() - 9, box.bottom() - 9})
        .close();
}

void aurora(Canvas& c, Box sky)
{
    // Each band is brightest along its wavy lower edge and fades to nothing at the top. The path
    // is drawn in unit size and stretched to the sky.
    for (const auto& [color, height] : {std::pair{kMint, 0.1}, {kPurple, -0.08}}) {
        const Path band = Path()
                              .move({-0.5, 0})
                              .curve({-0.15, 0.25}, {0.1, -0.22}, {0.5, 0.08})
                              .line({0.5, 0.4})
                              .line({-0.5, 0.4})
                              .close();
        c.fill(band.placed({0, sky.y + sky.h * height}, sky.w, sky.h),
               vertical({color.alpha(0), color.alpha(0.04), color.alpha(0.2), color.alpha(0.4)}));
    }
}

} // namespace

void Backdrop::operator()(Canvas& c) const
{
    const Box box = c.box();
    const Light light = lightOf(time);
    // In a box 100 high, from -50 to 50, a horizon of 0.52 puts the waterline at 2. The sky is
    // then 48 high with its centre at 26.
    const double level = box.bottom() + box.h * horizon;
    const Box sky{0, (level + box.top()) / 2, box.w, box.top() - level};
    const auto inside = c.clipped(rect(box));

    c.fill(rect(box), light.haze);
    c.fill(rect(sky), vertical({light.zenith, light.haze}));
    if (time == Time::Night) {
        aurora(c, sky);
        c.place(sky, Sparkles{26, kCream, 7});
    } else {
        // Puff positions are offsets from the middle of the sky in shares of its size. The height
        // of 0.42 of the width matches the proportions in which Cloud is drawn.
        for (const Box& puff : {Box{-0.32, 0.24, 0.34}, {0.3, 0.06, 0.28}, {0.12, 0.38, 0.18}, {-0.08, -0.12, 0.16}})
            c.place({puff.x * box.w, sky.y + puff.y * sky.h, puff.w * box.w, puff.w * box.w * 0.42},
                    Cloud{light.snow.alpha(0.85)});
    }
    // Both sizes of an iceberg are shares of the width, so its proportions hold in any box. Its
    // foot lies 1 below the waterline, and the sea painted next covers it.
    for (const Box& berg :
         {Box{-0.12, 0, 0.3, 0.11}, {0.2, 0, 0.26, 0.09}, {-0.38, 0, 0.42, 0.22}, {0.42, 0, 0.38, 0.18}})
        c.place({berg.x * box.w, level + berg.h * box.w / 2 - 1, berg.w * box.w, berg.h * box.w},
                Iceberg{light.snow.mixed(light.water, 0.3)});
    c.place({0, (level + box.bottom()) / 2, box.w, level - box.bottom()}, Sea{light.water, light.water.darker(0.5)});
    if (shore > 0) {
        const double crest = box.bottom() + box.h * shore;
        // The nearer bank crests at half the height of the farther one, and its opposite swell
        // keeps the two edges from running parallel.
        c.shape(drift(box, crest, box.w * 0.04), vertical({light.snow, light.snow.mixed(light.water, 0.4)}),
                light.snow.alpha(0.35), 9);
        c.fill(drift(box, crest - box.h * shore * 0.5, -box.w * 0.045),
               vertical({light.snow, light.snow.mixed(light.water, 0.25)}));
    }
    // The count follows the area to keep the density even: 1100 by 500 gives 50 flakes, and an
    // area under 11000 gives none.
    c.draw(Snowfall{int(box.w * box.h / 11000)});
}

void Sea::operator()(Canvas& c) const
{
    const Box box = c.box();
    c.fill(rect(box), vertical({top, bottom}));
    const auto inside = c.clipped(rect(box));
    for (int row = 0; row * 42 < box.h; ++row) {
        // Odd rows start 75 further left, half a column, so the loop runs 75 past the width to
        // fill their right end.
        for (int column = 0; column * 150 < box.w + 75; ++column) {
            const double half = 9 + 8 * noise(row, column + 50);
            const Point start{box.left() + 150 * (column - row % 2 * 0.5) + 80 * noise(row, column),
                              box.top() - 18 - row * 42 - 14 * noise(column, row)};
            c.stroke(
                Path().move({}).bend({1, -0.7}, {2, 0}).bend({3, -0.7}, {4, 0}).placed(start, half * 0.7, half * 0.7),
                kWhite.alpha(0.22), 3);
        }
    }
}

void Floe::operator()(Canvas& c) const
{
    const Box box = c.box().inset(4);
    const double depth = std::min(box.h * 0.22, 26.0);
    std::vector<Point> corners;
    for (int i = 0; i < 11; ++i) {
        // The angular jitter is scaled to 0.4 of a step, so with noise between 0 and 1 the corners
        // keep their order and the outline does not cross itself.
        const Point unit = polar(0.44 + 0.06 * noise(i, seed), 360.0 * (i + 0.4 * noise(i, seed + 9)) / 11);
        corners.push_back({unit.x * box.w, unit.y * (box.h - depth) + depth / 2});
    }
    const Path top = polygon(corners, box.side() * 0.14);
    Path slab;
    // Stacks copies of the top, one unit lower each time, to form the thick side. A depth of 20.24
    // gives 21 copies. The top was raised by half the depth to leave room for them.
    for (double sink = 0; sink <= depth; sink += 1)
        slab.add(top.placed({0, -sink}));
    c.shape(slab, vertical({kIce, kSky}), kSea, 2.5);
    c.fill(top, vertical({kWhite, kSnow.mixed(kIce, 0.5)}));
}

void Iceberg::operator()(Canvas& c) const
{
    const Box box = c.box();
    const Path peaks =
        polygon({{-0.52, -0.5}, {-0.3, 0.05}, {-0.2, -0.02}, {0, 0.55}, {0.2, 0.08}, {0.3, 0.18}, {0.52, -0.5}}, 0.05)
            .placed({}, box.w, box.h);
    c.fill(peaks, vertical({color.lighter(0.85), color}));
    const auto inside = c.clipped(peaks);
    // This shade reaches well past the peaks on the right, and the clip cuts it to their outline.
    c.fill(polygon({{0, 0.55}, {-0.03, 0.1}, {0.09, -0.12}, {0.04, -0.5}, {0.6, -0.5}, {0.6, 0.55}})
               .placed({}, box.w, box.h),
           kSea.alpha(0.18));
}

void Igloo::operator()(Canvas& c) const
{
    const auto scope = c.fitted(110, 68);
    const Path dome = Path().move({-51, -30}).curve({-51, 50}, {51, 50}, {51, -30}).close();
    c.shape(dome, vertical({kWhite, kIce}), kSea, 2);
    {
        // The clip ends with this block, so the door drawn afterwards keeps its whole outline.
        const auto inside = c.clipped(dome);
        for (int row = 0; row < 4; ++row) {
            const double y = -30 + row * 16;
            c.stroke(polyline({{-55, y}, {55, y}}), kSky, 1.2);
            // Odd rows shift by 12, half a brick, to stagger the joints. Scaling x by 0.92 at the
            // upper end leans them inwards.
            for (double x = -48 + row % 2 * 12; x < 52; x += 24)
                c.stroke(polyline({{x, y}, {x * 0.92, y + 16}}), kSky, 1.2);
        }
    }
    const Path door = Path().move({-1, 0}).curve({-1, 2.3}, {1, 2.3}, {1, 0}).close();
    c.shape(door.placed({12, -30}, 20, 20), kSnow, kSea, 1.6);
    c.fill(door.placed({12, -30}, 13, 15), vertical({kInk, kDeep}));
}

void Cloud::operator()(Canvas& c) const
{
    Path puffs = pill({0, -9, 100, 24});
    // Together with the pill these circles span 100 by 42, the numbers the scaling below divides
    // by.
    puffs.add(circle({-22, 0}, 15)).add(circle({2, 2}, 19)).add(circle({25, -3}, 14));
    c.fill(puffs.placed({}, c.box().w / 100, c.box().h / 42), vertical({color, color.mixed(kIce, 0.35)}));
}

void SnowCap::operator()(Canvas& c) const
{
    const Box box = c.box().inset(2.5);
    const int drips = std::max(2, int(box.w / 52));
    const double step = box.w / drips;
    const double waist = box.top() - box.h * 0.5;
    Path snow;
    snow.move({box.left(), box.bottom() + box.h * 0.2})
        .bend({box.left(), box.top()}, {box.left() + box.h, box.top()})
        .line({box.right() - box.h, box.top()})
        .bend({box.right(), box.top()}, {box.right(), box.bottom() + box.h * 0.2});
    // The lower edge is drawn from right to left. The last drip ends where the path began, so
    // closing it adds no visible line. A width of 300 gives 5 drips of 60, and narrow boxes still
    // get 2.
    for (int i = 0; i < drips; ++i) {
        const double x = box.right() - i * step;
        const bool atEnd = i == 0 || i == drips - 1;
        const double low = waist - box.h * (atEnd ? 0.66 : 0.12 + 0.34 * noise(i, drips));
        snow.curve({x - step * 0.15, low}, {x - step * 0.8, low},
                   {x - step, i == drips - 1 ? box.bottom() + box.h * 0.2 : waist});
    }
    c.shape(snow.close(), vertical({kWhite, kWhite, kIce}), kInk, 2.5);
}

void Snowflake::operator()(Canvas& c) const
{
    const auto scope = c.fitted(100, 100);
    Path arms;
    for (int angle = 0; angle < 360; angle += 60) {
        const Point fork = polar(26, angle);
        // The arm reaches 45 and half the stroke adds 4.5, which stays within the 50 available.
        arms.move({}).line(polar(45, angle));
        arms.move(fork + polar(15, angle - 55)).line(fork).line(fork + polar(15, angle + 55));
    }
    c.stroke(arms, color, 9);
}

void Snowfall::operator()(Canvas& c) const
{
    const Box box = c.box();
    for (int i = 0; i < count; ++i)
        c.fill(circle({box.left() + box.w * noise(i, 1), box.bottom() + box.h * noise(i, 2)}, 1.5 + 3 * noise(i, 3)),
               kWhite.alpha(0.35 + 0.5 * noise(i, 4)));
}

} // namespace art
