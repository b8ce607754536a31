/*
 * Draws the screen where two players look for a bun under a lid to settle who rolls first. The
 * dish, dome and crumbs drawings share one picture size and one set of coordinates, so plates,
 * lids and the empty result can be laid over one another without offsets. describe adds them to
 * one folder, together with the panels, captions and light effects.
 */
#include "kit/Kit.h"

namespace art {
namespace {

constexpr Size kDish{250, 220};

Drawing dish(Color color)
{
    return [=](Canvas& c) {
        c.shadow(ellipse({0, -52, 220, 70}), 6, {0, -6});
        // This darker ellipse lies 10 lower than the next one and shows below it as the thickness
        // of the dish.
        c.shape(ellipse({0, -46, 236, 84}), shaded(color.darker(0.25)), kInk, 4);
        c.shape(ellipse({0, -36, 236, 80}), shaded(color), kInk, 4);
        c.shape(ellipse({0, -35, 184, 54}), vertical({kSilver, kWhite}), color.darker(0.5), 2);
    };
}

void dome(Canvas& c)
{
    // The knob goes first so that the bell covers its foot: the knob starts at y 61, and the
    // bell's top is at about 64.
    c.candy(circle({0, 76}, 15), kGold, 4);
    const Path bell = Path{}.move({-98, -36}).curve({-98, 98}, {98, 98}, {98, -36}).bend({0, -78}, {-98, -36}).close();
    c.shape(bell, horizontal({kSilver, kWhite, kSilver, kSlate}), kInk, 4);
    c.stroke(Path{}.move({-94, -22}).bend({0, -60}, {94, -22}), kSlate, 3);
    c.stroke(arc({-6, -18}, 68, -62, -26), kWhite, 7);
}

void crumbs(Canvas& c)
{
    // No plate is drawn here. The heights fall within the inner ellipse of dish, which spans y -62
    // to -8. The second noise argument gives the size a value separate from the height.
    for (int crumb = 0; crumb < 6; ++crumb)
        c.shape(circle({-50.0 + 20 * crumb, -48 + 24 * noise(crumb)}, 2.5 + 2 * noise(crumb, 1)), kWood, kBrown, 1.5);
}

void steam(Canvas& c)
{
    c.stroke(Path{}.move({0, -28}).curve({22, -10}, {-22, 8}, {0, 28}), kWhite.alpha(0.85), 8);
}

// Reaches from behind a pomo to the sign between the two.
void spark(Canvas& c)
{
    c.place({-20, 10, 300, 300}, Rays{kSky.alpha(0.8), 12});
    c.fill(twinkle({112, 72}, 18), kYellow);
    c.fill(twinkle({124, -62}, 12), kYellow);
}

// The ring is the socket of the countdown clock.
void choose(Canvas& c)
{
    c.place({0, 0, 340, 96}, Card{kCream, 46});
    c.place({-38, 2, 224, 72},
            Caption{{"Find the bun\nto roll first!", "붕어빵을 찾으면\n먼저 시작!"}, 27, kBrown, kNone});
    // The stroke of rs_clockCircle ends at 26 + 4.5 = 30.5, just inside this radius of 31, so
    // change the two together. The caption's box ends at x 74, clear of the ring's left edge at
    // 90.
    c.shape(circle({121, 0}, 31), kWhite, kBrown, 3);
    c.place(square({121, 0}, 40), Emoji{"⏳", kNone});
}

} // namespace

// The closed lid is the open one with a question mark on top, so swapping the two pictures does
// not shift the dome.
void describe(const Package& package)
{
    package.folder("rollselect/")
        .add({
            {"rs_dim.png", {640, 1136}, Fill{kInk.darker(0.3).alpha(0.86)}},
            {"rs_playerPannel.png", {250, 60}, Card{kCream, 28, kOrange}},
            {"rs_enemyPannel.png", {250, 60}, Card{kPurple.lighter(0.75), 28, kPurple.darker(0.3)}},
            {"rs_lightBulb.png",
             {80, 100},
             layers(
                 {at({0, 0, 80, 80}, layers({Badge{.color = kGold}, inset(9, Fill{vertical({kWhite, kCream}), 31})})),
                  at({0, 35, 44, 26}, Card{kOrange, 12, kBrown}),
                  at({0, 36, 36, 22}, Caption{"Lv", 17, kWhite, kNone})})},
            {"rs_bulbGlow.png", {140, 140}, Glow{kGold}},
            {"rs_sparkEff.png", {340, 320}, spark},
            {"rs_vs.png", {140, 110}, Headline{"VS", kRed}},
            {"rs_choose.png", {344, 100}, choose},
            {"rs_clockCircle.png", {64, 64}, [](Canvas& c) { c.stroke(circle({}, 26), kOrange, 9); }},

            {"rs_bakeware_left.png", kDish, dish(kPink)},
            {"rs_bakeware_right.png", kDish, dish(kMint)},
            {"rs_capClose.png", kDish, layers({dome, at({0, 10, 70, 76}, Headline{"?"})})},
            {"rs_capOpen.png", kDish, dome},
            {"rs_bread.png", {180, 130}, sticker(inset(4, Fish{}))},
            {"rs_empty.png", kDish, crumbs},
            {"rs_dot.png", {26, 26}, Badge{.color = kSnow}},
            {"rs_shine.png", {340, 340}, Rays{}},
            {"rs_steam.png", {40, 70}, steam},
            {"rs_youFirst.png", {400, 84}, Headline{{"You go first!", "내가 먼저!"}}},
            {"rs_sorry.png", {460, 130}, Headline{{"Empty...\nYou go second", "텅 비었네...\n상대가 먼저!"}, kSky}},
        });
}

} // namespace art
