/*
 * Draws the tutorial's pictures and adds them to the package under main/tutorial/. The trails and
 * rings come from functions that return a lambda, which holds copies of its arguments because it
 * runs after the function has returned. Places are measured from the centre of a picture, with y
 * growing upwards.
 */
#include "kit/Kit.h"

#include <cmath>

namespace art {

namespace {

constexpr Size kArrow{230, 330};
// Low enough that, set 444 below the centre over the ready popup, its snow stays under the attack items' buy button.
constexpr Size kBoard{600, 196};

void board(Canvas& c)
{
    c.draw(Panel{.color = kDeep});
    c.place({-192, 0, 176, 176}, Glow{kSky.alpha(0.7)});
    c.place({-192, -6, 164, 164}, Pomo{.hat = "glass", .pose = kCheering});
}

/// A trail of dots that bends from `from` down to an arrow head at `tip`.
Drawing pointer(Point from, Point tip)
{
    // The trail is a quadratic curve from `from` over `bend` to `tail`. For {50, 104} and {-84,
    // -142} the bend is {-70.6, 5.6}, nearly above the tip, so the trail swings sideways first and
    // then drops.
    return [=](Canvas& c) {
        const Point bend{tip.x * 0.9 + from.x * 0.1, from.y * 0.6 + tip.y * 0.4};
        const Point toBend = bend - tip;
        // The arrow starts 64 from the tip towards the bend, so it carries on the curve's
        // direction. `from` and `tip` must differ, or the length divided by is zero.
        const Point tail = tip + toBend * (64 / std::hypot(toBend.x, toBend.y));
        constexpr int kDots = 6;
        for (int dot = 0; dot < kDots; ++dot) {
            // t stops at 5/6, which leaves the tail itself to the arrow; the dots grow from 5 to
            // about 9.
            const double t = double(dot) / kDots;
            c.candy(circle(from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + tail * (t * t), 5 + 5 * t), kYellow);
        }
        c.candy(arrow(tail, tip, 56), kYellow);
    };
}

Drawing ring(double radius)
{
    return [=](Canvas& c) {
        const Box box = c.box().inset(8);
        const Path edge = roundRect(box, std::fmin(radius, box.side() / 2));
        c.fill(edge, kWhite.alpha(0.16));
        // The wider orange goes first, so that it still shows as a rim along the yellow.
        c.stroke(edge, kOrange, 11);
        c.stroke(edge, kYellow, 7);
    };
}

} // namespace

void describe(const Package& package)
{
    package.folder("main/tutorial/")
        .add({
            {"tutorial_board.png", kBoard, board},
            {"comon_btn_next.png", {140, 58}, Button{.caption = {"Next", "다음"}, .textSize = 28}},
            {"tutorial_circle02.png", {250, 200}, ring(36)},
            {"tutorial_circle03.png", {140, 156}, ring(40)},
            {"tutorial_circle04.png", {156, 108}, ring(34)},
            {"tutorial_circlePoint.png", {146, 124}, ring(44)},
            {"tutorial_number01.png", {64, 64}, Badge{"1"}},
            {"tutorial_number02.png", {64, 64}, Badge{"2"}},
            {"tutorial_arrowLeft.png", kArrow, pointer({50, 104}, {-84, -142})},
            {"tutorial_arrowLeft_in.png", kArrow, pointer({40, 104}, {-56, -142})},
            {"tutorial_arrow_center.png", kArrow, pointer({0, 94}, {-20, -152})},
            {"tutorial_arrowRight_in.png", kArrow, pointer({-50, 76}, {16, -138})},
            {"tutorial_arrowRight.png", kArrow, pointer({-70, 86}, {66, -136})},
            {"tutorial_textClick.png", {130, 66}, Bubble{.caption = {"Tap!", "꾹!"}, .tailX = -10}},
        });
}

} // namespace art
