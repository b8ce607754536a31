/*
 * Draws the main screen's background and the buttons that stand on it. The background is a stack
 * of backdrop, fairground, shore and header, from back to front, so its order decides what covers
 * what. Most buttons go through mainButton, which keeps their corners and text size alike, and
 * take small drawings such as twoDice as icons.
 */
#include "Lobby.h"

namespace art {

namespace {

// The common centre line of the header's plate, fields and icons. The plate spans 474 to 550,
// which leaves 18 units below the top of a picture 1136 high.
constexpr double kHeaderY = 512;
constexpr Size kPomoButton{130, 124};

void pinwheel(Canvas& c)
{
    constexpr Color kVanes[]{kRed, kYellow, kMint, kPink, kOrange, kPurple};
    // Six vanes at 60 degrees fill the circle, so the count, the angle and the number of colours
    // have to change together.
    for (int vane = 0; vane < 6; ++vane) {
        // The angle is counted from upright, 0 to 300, not from the vane before. Holding the
        // result in a local ends each turn with its pass of the loop.
        const auto turn = c.transformed({.turn = 60.0 * vane});
        Path blade;
        blade.move({}).curve({-22, 12}, {-16, 40}, {6, 46}).curve({20, 30}, {16, 12}, {}).close();
        c.candy(blade, kVanes[vane], 2.5);
    }
    // Comes last to cover the point where the vanes meet.
    c.candy(circle({}, 7), kWhite, 2.5);
}

// The panel hides all but the tops of these, until it flips.
void fairground(Canvas& c)
{
    c.place({0, 232, 660, 190}, Floe{2});
    // Each pole runs from y 270 up to its hub: for 416 it is 146 long with its centre at 343. The
    // first element names Point so that the list's type can be deduced.
    for (const Point hub : {Point{-256, 416}, {-164, 404}, {176, 402}, {262, 418}})
        c.candy(pill({hub.x, (hub.y + 270) / 2, 7, hub.y - 270}), kWood, 2);
    c.place({0, 318, 210, 130}, Igloo{});
    c.place({0, 414, 116, 116}, Pomo{.pose = kCheering});

    // From here down all is hidden while a panel of kPanelSize stands at kPanelPlace, which covers
    // y -322 to 378. The hubs, from 402 up, stay in sight.
    c.place({-170, 20, 220, 80}, Floe{4});
    c.place({-170, 76, 130, 130}, Pomo{"speed", "pirateHat", {.look = 0.6, .mouth = Mouth::Grin}});
    c.place({170, -110, 200, 74}, Floe{7});
    c.place({170, -66, 84, 84}, Pet{7});
    c.place({150, 80, 84, 84}, Pet{8});
}

void header(Canvas& c)
{
    const Box plate{0, kHeaderY, 624, 76};
    c.shadow(roundRect(plate.inset(4), 34));
    c.place(plate, Card{kIce, 34, kInk});
    c.place({-162, kHeaderY, 144, 36}, Well{kDarkWell, 18});
    c.place({14, kHeaderY, 150, 42}, Well{kInk.alpha(0.9), 21});
    // Drawn after its field, since it overlaps the field's left end by 31 units. The coin does the
    // same by 30.
    c.place({-56, kHeaderY, 52, 52}, Ruby{});
    c.place({212, kHeaderY, 156, 42}, Well{kInk.alpha(0.9), 21});
    c.place({138, kHeaderY, 52, 52}, Coin{});
}

Drawing shore()
{
    return layers({at({-250, -532, 44, 44}, Snowflake{kSky.alpha(0.5)}),
                   at({-80, -520, 30, 30}, Snowflake{kSky.alpha(0.4)}),
                   at({90, -538, 36, 36}, Snowflake{kSky.alpha(0.5)})});
}

Drawing mainButton(const Words& caption, Color color, const Drawing& icon, double textSize = 22)
{
    return Button{.caption = caption, .color = color, .icon = icon, .radius = 26, .textSize = textSize};
}

// Just a rim and a badge on an otherwise empty picture. It shares kPomoButton with the button
// itself, so the two line up when one is laid over the other.
void pomoButtonLight(Canvas& c)
{
    c.stroke(roundRect(c.box().inset(8), 22), kYellow.lighter(0.5), 4);
    c.place({45, 42, 30, 30}, Badge{.color = kGreen, .icon = Symbol{Symbol::Up}});
}

void twoDice(Canvas& c)
{
    // The dice are placed in a space of 100 by 70 rather than in the icon's own units, for as long
    // as this local lives.
    const auto fit = c.fitted(100, 70);
    c.place({-22, 2, 58, 58}, Die{5, kWhite, -14});
    c.place({24, -4, 52, 52}, Die{3, kYellow, 12});
}

void rivals(Canvas& c)
{
    const auto fit = c.fitted(100, 46);
    c.place({-25, 0, 58, 58}, Pomo{.pose = {.look = 0.8}});
    c.place({25, 0, 58, 58}, Pomo{"speed", "none", {.look = -0.8}, Skin::Enemy});
}

Drawing bigPomo(const Pomo& pomo)
{
    // A negative inset enlarges: the figure reaches 9 units past its box on each side.
    return inset(-9, pomo);
}

} // namespace

void describe(const Package& package)
{
    package.folder("main/").add({
        {"main_background.png",
         {640, 1136},
         layers({Backdrop{.horizon = 0.8, .shore = 0.235}, fairground, shore(), header})},
        {"main_wheel.png", {100, 100}, pinwheel},
        {"main_cloud.png", {200, 90}, Cloud{}},
        {"main_btn_plus.png",
         {48, 48},
         Button{.icon = Symbol{Symbol::Plus, kWhite, kGreen.darker(0.7)}, .radius = 999}},
        {"main_btn_pomo.png", kPomoButton, mainButton({"Pomo", "포모"}, kPurple, bigPomo({.hat = "crown"}))},
        {"main_btn_pomoBlink.png", kPomoButton, pomoButtonLight},
        {"main_btn_shop.png", {102, 124}, mainButton({"Blankets", "담요"}, kPink, bigPomo({.blanket = "balloon"}))},
        {"main_btn_cheer.png", {102, 124}, mainButton({"Pets", "펫"}, kMint, Pet{7})},
        {"main_btn_start01.png", {136, 136}, mainButton({"PLAY!", "시작!"}, kOrange, twoDice, 34)},
        {"main_btn_start02.png",
         {124, 92},
         layers({Button{.color = kRed, .radius = 24}, at({0, 17, 96, 44}, rivals),
                 at({0, -19, 104, 28}, Caption{{"2 Players", "둘이 대전"}, 21, kWhite, kRed.darker(0.8)})})},
        {"main_btn_awayGame.png", {124, 84}, mainButton({"Defense", "방어"}, kBlue, ItemIcon{"shield"}, 20)},
        {"main_live_deco.png", {44, 44}, layers({Glow{kYellow}, [](Canvas& c) { c.fill(twinkle({}, 16), kWhite); }})},
    });
}

} // namespace art
