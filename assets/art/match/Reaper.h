/*
 * Draws a hooded figure beside a scythe on a 140 by 140 grid that is scaled to the canvas's box,
 * and makes swirls of curved arms. The figure's parts are painted from back to front, so the order
 * of the calls is the layering.
 */
#pragma once

#include "kit/Kit.h"

namespace art {

constexpr Color kNight = rgb(0x43287a);

/// The keeper of hell: more sulky than scary.
inline void reaper(Canvas& c)
{
    const auto design = c.fitted(140, 140);
    // The ink is 5 wider than the wood, which leaves a rim of 2.5 on either side.
    c.stroke(polyline({{38, -56}, {50, 56}}), kInk, 10);
    c.stroke(polyline({{38, -56}, {50, 56}}), kWood, 5);
    c.shape(Path().move({54, 62}).bend({0, 76}, {-40, 46}).bend({6, 54}, {51, 42}).close(), shaded(kSilver));
    c.candy(blob({{-8, 58}, {34, 34}, {44, -20}, {46, -58}, {-4, -52}, {-56, -58}, {-52, -20}, {-44, 34}}), kNight);
    c.shape(ellipse({-5, 4, 60, 52}), vertical({kWhite, kSilver}), kInk, 4);
    for (const double side : {-1, 1}) {
        c.fill(ellipse({-5 + 13 * side, 6, 17, 20}), kInk);
        c.fill(circle({-5 + 12 * side, 4}, 4), kRed);
        c.stroke(polyline({{-5 + 4 * side, 14}, {-5 + 22 * side, 20}}), kInk, 3.5);
    }
    c.stroke(polyline({{-15, -11}, {-10, -15}, {-5, -11}, {0, -15}, {5, -11}}), kInk, 2.5);
    c.shape(circle({40, -22}, 8), kWhite);
}

/// Arms that wind outwards from the centre.
inline Drawing swirl(Color color, int arms, double turn, double width)
{
    return [=](Canvas& c) {
        // A stroke reaches half its width past its line, so the arms stop short of the edge: side
        // 100 and width 6 give a radius of 44, painted out to 47.
        const double radius = c.box().side() / 2 - width;
        for (int arm = 0; arm < arms; ++arm) {
            std::vector<Point> points;
            for (int step = 0; step <= 60; ++step)
                points.push_back(polar(radius * step / 60, 360.0 * arm / arms + turn * step / 60));
            c.stroke(polyline(points), color, width);
        }
    };
}

} // namespace art
