/*
 * Draws the pet screen: the cheering bench with its ten slots, the showcase, the mixing board, and
 * the buttons, verdicts and glows around them. The bench and the marker of a chosen slot share the
 * slot constants, so they keep fitting each other. Many pictures leave bare wells or gaps for
 * prices and figures, so moving one of these also moves the place kept free for its content.
 * Action buttons are made in pairs, one usable and one disabled.
 */
#include "kit/Kit.h"

namespace art {

namespace {

constexpr Size kAction{140, 68};
constexpr Size kBoxOffer{216, 88};
constexpr Size kMixStart{240, 84};
constexpr Size kSign{400, 76};
constexpr Size kVerdict{156, 70};
constexpr int kSlots = 10;

// The slots, 62 apart, span nearly the whole screen, more than the panel's frame holds. So the bench is a board of its
// own laid across the frame, whole to its rounded ends, which keep the same margin beyond the first and the last slot.
constexpr double kFirstSlot = -276;
// The pitch less the width leaves 8 between neighbours. The centres run from -276 to -276 + 62 * 9
// = 282, so the row is centred on 3, not on 0.
constexpr double kSlotPitch = 62;
constexpr double kSlotWidth = 54;

void cheerBoard(Canvas& c)
{
    // The bench is derived from the slots: its middle is 3 and its span 558 + 54 + 14 = 626, from
    // -310 to 316. That leaves 7 beyond each outer slot and just fits the picture's width of 640,
    // so a wider pitch needs a wider picture.
    const double middle = kFirstSlot + kSlotPitch * (kSlots - 1) / 2;
    const double span = kSlotPitch * (kSlots - 1) + kSlotWidth + 2 * 7;
    // The shadow has to come before the card, which then covers all but its rim.
    c.shadow(roundRect({middle, 18, span, 92}, 18), 4, {0, -4});
    c.place({middle, 18, span, 92}, Card{kIce, 18, kInk});
    // Shorter than the card by twice its corner radius of 18, so the line ends where the corners
    // begin to curve.
    c.fill(rect({middle, -26, span - 36, 6}), kInk.alpha(0.2));
    for (int slot = 0; slot < kSlots; ++slot) {
        const double x = kFirstSlot + kSlotPitch * slot;
        // Slots 1 to 5 are blue and 6 to 10 purple, matching the colours of the five-slot and
        // ten-slot set bars.
        c.place({x, 19, kSlotWidth, 72}, Well{(slot < kSlots / 2 ? kBlue : kPurple).alpha(0.5), 12});
        c.place({x, 19, 40, 32}, Caption{std::to_string(slot + 1), 26, kWhite.alpha(0.75), kNone});
    }
    // One figure's well runs from `left` to x + 50. The words take left + 10 to x - 34 and the
    // percent sign starts at x + 26, so 60 stay free around x for the number. For -292 and -68 the
    // well ends at -18, the words at -102, and the sign starts at -42.
    const auto figure = [&](double left, double x, const Words& words) {
        const double right = x + 50;
        c.place({(left + right) / 2, -60, right - left, 40}, Well{kInk.alpha(0.7), 20});
        c.place({(left + x - 24) / 2, -60, x - left - 44, 30}, Caption{words, 21, kYellow});
        c.place({x + 36, -60, 20, 24}, Caption{"%", 18, kCream, kNone});
    };
    figure(-292, -68, {"Score bonus", "점수 보너스"});
    figure(-6, 190, {"Set bonus", "세트 보너스"});
}

void showcase(Canvas& c)
{
    constexpr Box kAll{20, 5, 434, 246};
    c.shape(roundRect(kAll, 18), vertical({kSky, kIce}));
    // The clip lasts as long as this variable, so it must keep its name although nothing reads it.
    // The sea needs it: it reaches to x = 242, while the box ends at 237.
    const auto clip = c.clipped(roundRect(kAll, 18));
    c.place({-150, 104, 90, 40}, faded(0.8, Cloud{}));
    c.place({23, -70, 438, 112}, Sea{});
    c.place({-105, 39, 190, 190}, Glow{});
    c.place({-105, -22, 156, 60}, Floe{2});
    c.place(kAll, Snowfall{14});
    c.place({107, 54, 246, 132}, Well{kDeep, 16});
    c.fill(pill({107, 69, 222, 3}), kSky.alpha(0.5));
    c.place({20, -84, 410, 52}, Caption{{"Pets in the cheer slots raise\nyour score in every match!",
                                         "응원석에 앉은 펫은\n대전 점수를 올려 줘요!"},
                                        21});
}

// The suffix is part of the file name that goes with the disabled look, and both pictures have the
// same size, so one can replace the other in place.
Pictures action(const std::string& name, const Drawing& button)
{
    return {{name + ".png", kAction, button}, {name + "_noneuse.png", kAction, disabled(button)}};
}

Drawing actionButton(const Words& words, Color color, const Drawing& icon)
{
    return Button{.caption = words, .color = color, .icon = icon, .textSize = 25};
}

/// The price is written 10 right of the centre and 15 above it.
Drawing boxOffer(const Words& words, Color color, const Drawing& currency)
{
    // The button has no caption of its own, because the words have to sit low to leave the upper
    // half to the price.
    return layers({Button{.color = color}, at({6, 15, 140, 34}, Well{color.darker(0.8), 17}),
                   at({-56, 15, 38, 38}, currency),
                   at({0, -17, 190, 28}, Caption{words, 24, kWhite, color.darker(0.8)})});
}

void selectionFrame(Canvas& c)
{
    const Path edge = roundRect({-4, -6, 116, 168}, 16);
    c.shape(edge, vertical({kSky.alpha(0.75), kDeep}), kYellow, 3);
}

void slotMarker(Canvas& c)
{
    // 58 by 76 against a slot's 54 by 72, so the marker stands out by 2 on each side. The strokes
    // go from wide to narrow, or the orange would hide the yellow.
    const Path edge = roundRect({0, 4, kSlotWidth + 4, 76}, 13);
    c.fill(edge, kYellow.alpha(0.6));
    c.stroke(edge, kOrange, 6);
    c.stroke(edge, kYellow, 3);
}

void mixCards(Canvas& c)
{
    // Both cards share one layout and differ only in x, words and colour. The words are aligned
    // right and set 40 off the centre, which keeps the card's upper left corner free.
    const auto card = [&](double x, const Words& words, Color color) {
        c.place({x, 12, 228, 290}, Card{color, 18, kInk});
        c.place({x, 64, 190, 150}, Glow{});
        c.place({x, 10, 140, 44}, Floe{3});
        c.place({x, -70, 216, 112}, Well{kInk.alpha(0.85), 14});
        c.place({x + 40, 136, 120, 30}, Caption{.words = words, .size = 24, .align = Align::Right});
    };
    card(-160, {"Target", "키울 펫"}, kSky);
    card(160, {"Material", "재료 펫"}, kPink.lighter(0.25));
    // Points from the material to the target, in the space of 92 that the cards, 228 wide at -160
    // and 160, leave between them.
    c.candy(arrow({36, 58}, {-38, 58}, 62), kYellow);
}

void mixStart(Canvas& c)
{
    // The default button serves as the base here and, through disabled(), for the start button
    // that cannot be pressed, which therefore shows neither words nor price.
    c.draw(Button{});
    c.place({8, 10, 150, 32}, Well{kGreen.darker(0.8), 16});
    c.place({-58, 10, 36, 36}, Coin{});
    c.place({0, -19, 200, 26}, Caption{{"Mix!", "합성하기"}, 24, kWhite, kGreen.darker(0.8)});
}

} // namespace

void describe(const Package& package)
{
    const Folder folder = package.folder("main/petch/");
    // Each call yields two pictures and + joins the lists, so six are added here.
    folder.add(action("petch_bt_party01", actionButton({"Join", "참가"}, kGreen, Symbol{Symbol::Up})) +
               action("petch_bt_party02", actionButton({"Out", "빼기"}, kRed, Symbol{Symbol::Down})) +
               action("petch_bt_party03", actionButton({"Mix", "합성"}, kPurple, Star{})));
    folder.add({
        {"petch_bg03.png", {640, 800}, layers({Panel{}, at({0, -185, 574, 186}, Well{})})},
        {"petch_signboard01.png", kSign, Ribbon{{"Cheering Pets", "펫 응원단"}}},
        {"petch_cheerboard.png", {640, 170}, cheerBoard},
        {"petch_cheerboard_select.png", {70, 94}, slotMarker},
        // Low in its picture, to stay clear of the sign and the close button.
        {"petch_icon_direct.png",
         {44, 100},
         [](Canvas& c) {
             // Runs down from -12 to -44, and the picture ends at -50, so the upper half stays
             // empty.
             c.candy(arrow({0, -12}, {0, -44}, 34), kYellow);
         }},
        {"petch_cha-shell01.png", {500, 270}, showcase},
        {"petch_cha_select.png", {136, 190}, selectionFrame},
        // Placed on the name, and drawn above the pet.
        {"petch_cha_join.png",
         {112, 300},
         at({-8, 132, 92, 24}, layers({Card{kOrange, 11}, inset(2, Caption{{"Cheering", "응원 중"}, 16})}))},
        {"petch_bt_petlist.png", {100, 88}, Button{.caption = {"Album", "도감"}, .color = kBlue, .icon = Emoji{"📖"}}},
        {"petch_bt01.png", kBoxOffer, boxOffer({"Pet box", "일반 펫 상자"}, kGold, Coin{})},
        {"petch_bt02.png", kBoxOffer, boxOffer({"Premium box", "고급 펫 상자"}, kPurple, Ruby{})},

        {"petch_signboard02.png", kSign, Ribbon{{"Pet Mixing", "펫 합성"}, kPurple}},
        {"petch_union_board02.png", {548, 80}, Well{kInk.alpha(0.7)}},
        {"petch_union_board.png", {560, 320}, mixCards},
        {"petch_unionX_text.png", {52, 52}, Symbol{Symbol::Cross, kRed}},
        {"petch_balckbar.png", {252, 84}, at({6, 0, 240, 84}, Fill{kInk.darker(0.4), 28})},
        {"petch_bt_unionstart.png", kMixStart, mixStart},
        {"petch_bt_unionstartDis.png", kMixStart, disabled(Button{})},
        {"petch_bt_unionend.png", {116, 84}, Button{.caption = {"Done", "닫기"}, .color = kRed, .textSize = 30}},
        {"petch_icon_success.png", kVerdict, turned(-10, inset(6, Headline{{"SUCCESS!", "성공!"}}))},
        {"petch_icon_fail.png", kVerdict, turned(-10, inset(6, Headline{{"FAILED", "실패"}, kSlate}))},
        {"petGlow.png", {260, 260}, layers({Glow{}, inset(30, Glow{})})},
        {"petGlowBeam.png", {320, 320}, Rays{}},
    });
    package.shared("particle/")
        .addParticles({
            {"pet_starFollow.plist", emitters::sparkle().over(10, 10).times(3)},
            {"pet_starExp.plist", emitters::burst()},
        });
}

} // namespace art
