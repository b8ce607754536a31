/*
 * Draws the pictures around a running match: the score stall with its flip cards, bun and steam
 * effects, spotlights, boss fire and the time warning. A canvas has its origin in the middle of
 * the picture, y points up, and a box is given by its centre. Animated drawings also take a frame
 * number, and their arithmetic is fitted to the first and last numbers that describe passes to
 * frames, so the two must change together.
 */
#include "kit/Kit.h"

#include <cmath>

namespace art {
namespace {

// The score counter is the front of a stall that bakes fish-shaped buns.
constexpr Size kStall{320, 220};
// The stall's windows sit 41 apart, so cards 38 wide keep a gap of 3. Digits and flip frames share
// this size and can replace one another in place.
constexpr Size kDigit{38, 56};
constexpr double kDigitY = -16;
constexpr Color kBatter = rgb(0xffe9a8);

void stallFront(Canvas& c)
{
    c.shadow(roundRect({0, -39, 304, 126}, 16), 3, {0, -3});
    c.candy(roundRect({0, -39, 304, 126}, 16), kRed);
    c.shape(roundRect({1, kDigitY, 294, 66}, 10), shaded(kGold), kBrown, 2);
    for (int digit = 0; digit < 7; ++digit) {
        c.place({-122.0 + 41 * digit, kDigitY, 35, 52}, Window{5, kBrown});
        c.shape(circle({-121.0 + 40 * digit, -84}, 7), shaded(kOrange.darker(0.25)), kBrown, 2);
    }
    c.place({0, -63, 200, 20}, Caption{{"WINNER TAKES ALL", "이기면 모두 내 것"}, 14, kCream, kRed.darker(0.8)});
    c.shape(pill({0, 23, 312, 11}), shaded(kSilver), kInk, 2.5);
}

void stallBack(Canvas& c)
{
    c.fill(rect({0, kDigitY, 296, 62}), kBrown);
    for (const double x : {-144, 144})
        c.shape(rect({x, 58, 6, 76}), kWood, kBrown, 2);
    for (int stripe = 0; stripe < 10; ++stripe) {
        // Ten cloths of 31 make an awning 310 wide, centred on 0. Their tops reach y 132 but the
        // picture ends at 118, so the upper rounding is cut off and the lower ends stay scalloped.
        const Box cloth{-139.5 + 31 * stripe, 108, 31, 48};
        c.shape(roundRect(cloth, 15), shaded(stripe % 2 ? kWhite : kRed), kInk, 2);
    }
}

// A bun is tossed from its pan, turns over and lands again.
void pan(Canvas& c, int frame)
{
    // Frames 0 to 5 take t from 0 to 1. The sine is 0 at both ends, where the bun sits at height
    // 17, and frame 2 lifts it by about 25. A full turn makes the last pose equal the first.
    const double t = frame / 5.0;
    c.shape(roundRect({0, 0, 66, 13}, 6), shaded(kSlate.darker(0.5)), kInk, 2);
    // The transform lasts as long as this object, so it needs a name; a bare call would drop it
    // before the bun is drawn.
    const auto tossed = c.transformed({.at = {0, 17 + 26 * std::sin(t * kPi)}, .turn = 360 * t});
    c.place({0, 0, 56, 40}, Fish{});
}

void paste(Canvas& c, int frame)
{
    // Top and bottom of the falling batter for frames 0 to 7. Frame 1 gives 28 and 14, a stream 14
    // long centred on 21. Equal ends, as in the first and last entries, mean no stream.
    constexpr double kStream[][2]{{0, 0}, {28, 14}, {28, -6}, {28, -14}, {28, -14}, {16, -14}, {0, -14}, {0, 0}};
    const auto [top, bottom] = kStream[frame];
    if (top != bottom)
        c.shape(pill({-6, (top + bottom) / 2, 6, top - bottom}), kBatter, kBrown, 1.5);
    // The pool swells from 9 to 13 in frames 3 to 6, the ones where the stream's lower end is down
    // at -14.
    c.shape(ellipse({-4, -11, 30, frame > 2 && frame < 7 ? 13.0 : 9.0}), kBatter, kBrown, 1.5);
    c.shape(wedge({-4, -11}, 0, 18, 90, 270).placed({0, -3}, 1, 0.72), shaded(kBlue), kInk, 2);
}

void ladle(Canvas& c)
{
    c.shape(pill({0, 18, 6, 44}), kWood, kBrown, 2);
    c.shape(ellipse({0, 50, 24, 9}), kBatter, kBrown, 1.5);
    c.shape(wedge({0, 50}, 0, 13, 90, 270), shaded(kSilver), kInk, 2);
    c.candy(circle({}, 6), kGold, 2);
}

Drawing digitCard(const std::string& digit)
{
    return layers({Fill{vertical({kWhite, kCream, rgb(0xf0dcb4)}), 4}, at({0, 0, 38, 1.5}, Fill{kBrown.alpha(0.3)}),
                   at({0, 0, 38, 56}, Caption{digit, 44, kBrown.darker(0.3), kNone})});
}

void flippingCard(Canvas& c, int frame)
{
    c.draw(digitCard(" "));
    // The half step keeps the cosine away from 0, so the flap has some height in frames 0 to 5:
    // about 26, 19, 7, -7, -19 and -26. Centring it at half the reach holds one edge on the fold
    // while the other swings from top to bottom.
    const double reach = 27 * std::cos((frame + 0.5) / 6 * kPi);
    c.shape(roundRect({0, reach / 2, 35, std::abs(reach)}, 2), vertical({kCream, kGold.lighter(0.4)}), kBrown, 1);
}

// Blows to the right from the middle of its picture.
void strongSteam(Canvas& c, int frame)
{
    const double t = (frame + 1) / 6.0;
    for (int puff = 0; puff < 4; ++puff) {
        // Higher puffs fly faster and grow larger. In frame 5, puff 3 stands at x 70 and is 62
        // wide, so it ends at 101, inside the picture's half width of 105.
        const double along = t * (0.4 + 0.2 * puff);
        c.place(square({70 * along, (noise(puff) - 0.5) * 30 * along}, 18 + 44 * along),
                Glow{kWhite.alpha(0.75 - 0.6 * t)});
    }
}

// Rises from the middle of its picture, or falls for a negative reach.
Drawing jet(double reach)
{
    return [=](Canvas& c) {
        for (int puff = 0; puff < 7; ++puff) {
            const double t = puff / 6.0;
            c.place(square({0, reach * t}, c.box().w * (0.3 + 0.7 * t)), Glow{kWhite.alpha(0.55 - 0.35 * t)});
        }
    };
}

void rectLight(Canvas& c, int frame)
{
    const Box rim{0, 0, 296, 68};
    c.stroke(roundRect(rim, 10), kYellow.alpha(0.5), 7);
    // Bulbs stand 30 apart and move 6 a frame, so five frames close the loop: frame 0 starts at
    // -140, frame 4 at -116, and one more step would reach -110, the place of frame 0's second
    // bulb.
    for (double x = rim.left() + 8 + frame * 6; x < rim.right() - 4; x += 30) {
        // The lower bulb uses -x, so it runs left while the upper one runs right and the lights
        // circle the rim.
        for (const Point bulb : {Point{x, rim.top()}, Point{-x, rim.bottom()}}) {
            c.place(square(bulb, 18), Glow{kYellow});
            c.fill(circle(bulb, 3), kWhite);
        }
    }
}

// Shines down on the pomo to its right. The plate under it keeps the level readable in front of a wide hat.
Drawing lamp(bool on)
{
    return [=](Canvas& c) {
        if (on)
            c.fill(polygon({{-8, -8}, {12, 0}, {128, -140}, {0, -160}}),
                   vertical({kYellow.alpha(0.55), kWhite.alpha(0)}));
        c.shape(circle({0, -63}, 25), shaded(on ? kCream : kSilver), on ? kOrange : kSlate.darker(0.5), 3);
        c.stroke(polyline({{-6, 10}, {-20, 60}}), kInk, 4);
        const auto aimed = c.transformed({.turn = -28});
        c.shape(circle({0, -5}, 9), on ? kYellow.lighter(0.5) : kSlate, kInk, 2);
        c.candy(wedge({0, -4}, 0, 19, -90, 90), kMint, 2.5);
    };
}

void bossFire(Canvas& c, int frame)
{
    for (int flame = 0; flame < 7; ++flame) {
        const double x = -51 + 17 * flame;
        // Flames are tallest in the middle: before noise the tip is 76 at x 0 and about 40 at x
        // 51. Passing the frame to noise makes them flicker.
        const double tip = 76 - std::abs(x) * 0.7 + 22 * noise(flame, frame);
        c.fill(
            blob(
                {{x - 22, -52}, {x - 24, 0}, {x + 14 * noise(frame, flame) - 7, tip + 20}, {x + 24, 0}, {x + 22, -52}}),
            vertical({kRed.alpha(0.8), kOrange, kYellow}));
    }
}

void timeAlert(Canvas& c)
{
    for (const double width : {90, 66, 44, 24})
        c.stroke(roundRect(c.box().moved(0, -8), 30), kRed.alpha(0.2), width);
    c.place({0, 372, 280, 56}, Headline{{"Hurry up!", "서둘러요!"}});
}

Pictures digits()
{
    Pictures cards;
    for (int digit = 0; digit < 10; ++digit)
        cards.push_back({"flip_" + std::to_string(digit) + ".png", kDigit, digitCard(std::to_string(digit))});
    return cards;
}

} // namespace

void describe(const Package& package)
{
    const Color shade = kInk.alpha(0.42);
    const auto hud = package.folder("hud/");
    hud.add({
        {"hud_flipback.png", kStall, stallFront},
        {"hud_flipbackTop.png", {320, 236}, stallBack},
        {"hud_flipaddtive.png", kDigit, Fill{kGold.alpha(0.3), 4}},
        {"hud_fliplight.png", {34, 34}, layers({Glow{kGold}, inset(10, Fill{kYellow, 7})})},
        {"hud_scoreUp.png", {380, 150}, layers({Glow{kOrange.alpha(0.45)}, inset(24, Sparkles{9})})},
        {"hud_rollingani01.png", {36, 120}, ladle},
        {"hud_rollingani02.png", {20, 44}, at({0, -9, 12, 24}, Card{kSlate, 4})},
        {"hud_upSteam.png", {60, 200}, jet(66)},
        {"hud_smallSteam.png", {30, 100}, jet(-32)},
        {"hud_fish.png", {220, 160}, sticker(inset(6, Fish{}))},

        {"hud_dark_player.png", {320, 232}, Fill{horizontal({shade, shade, shade.alpha(0)})}},
        {"hud_dark_enemy.png", {320, 232}, Fill{horizontal({shade.alpha(0), shade, shade})}},
        {"hud_toplight.png", {260, 324}, lamp(true)},
        {"hud_toplightOff.png", {260, 324}, lamp(false)},
        {"hud_lightAdd.png", {84, 84}, Glow{kGold.alpha(0.55)}},
        {"hud_bossPomo.png",
         {160, 160},
         Pomo{"bomb", "none", {.arms = 0.4, .eyes = Eyes::Fierce, .mouth = Mouth::Grin}, Skin::Boss}},

        {"hud_timeback.png", {226, 28}, Well{kInk, 14}},
        {"hud_timefull.png", {216, 18}, Fill{horizontal({kMint, kGreen, kYellow, kRed}), 9}},
        {"hud_timeeff.png", {30, 30}, Glow{}},
        {"hud_timer.png", {42, 42}, Emoji{"⏰"}},
        {"hud_timealert.png", {640, 1136}, timeAlert},
    });
    // The ranges are limits too: paste reads a table of eight entries, and pan counts on 5 as its
    // last frame.
    hud.add(frames("hud_Roll_", 0, 5, {90, 150}, pan) + frames("hud_paste_", 0, 7, {52, 64}, paste) +
            frames("hud_bossFire_", 1, 4, {160, 200}, bossFire));
    hud.addSheet("flipani", digits() + frames("flipani_", 0, 5, kDigit, flippingCard));
    hud.addSheet("strongSteam", frames("steam_", 0, 5, {210, 90}, strongSteam));

    // The loading screen asks for the shared copy, the HUD for the language's.
    for (const auto& folder : {hud, package.shared("hud/")})
        folder.addSheet("RectLightSheet", frames("rectLight_", 0, 4, {316, 88}, rectLight));

    package.shared("particle/")
        .addParticles({{"hud_potSteam.plist", emitters::smoke().scaled(0.3).times(0.4).lasting(0.7)}});
}

} // namespace art
