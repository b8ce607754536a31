/*
 * Draws everything for rolling the dice: the table, the power gauge and its zones, the timer, roll
 * and item buttons, captions, dice and sums. Gauge parts are separate pictures of one size with
 * the pivot in the middle, so they can be stacked, and turned about the middle, without offsets.
 * Angles count from straight up, which makes -90 to 90 the upper half and 90 to 270 the lower.
 * Small builders such as rollFace, itemFace and curse give whole families of pictures one layout,
 * and describe files them by folder.
 */
#include "kit/Kit.h"

namespace art {
namespace {

constexpr Size kTable{560, 740};
constexpr Size kGauge{310, 310};
// Half of this, 64, is also the radius of the hole in blindfold; a larger button would be partly
// covered.
constexpr Size kRollButton{128, 128};
constexpr Size kItemButton{92, 92};
constexpr Size kCaption{330, 92};
constexpr Size kDie{84, 84};

// The gauge is the upper half of a ring about its pivot, and the timer the lower half of a smaller one.
constexpr double kGaugeInner = 74;
constexpr double kGaugeOuter = 134;
constexpr double kTimerRadius = 78;

Drawing table(Color felt)
{
    return [=](Canvas& c) {
        const Point middle{2, 50};
        c.shadow(circle(middle, 226), 10, {0, -8});
        c.candy(circle(middle, 226), kIce, 4);
        c.shape(circle(middle, 204), radial({felt.lighter(0.2), felt, felt.darker(0.35)}), kInk, 3);
        c.stroke(circle(middle, 186), kWhite.alpha(0.22), 3);
        c.place(square(middle, 250), Snowflake{kWhite.alpha(0.1)});
        // Sixteen studs at 22.5 degrees close the circle. Radius 215 is the middle of the ice rim
        // between 204 and 226.
        for (int stud = 0; stud < 16; ++stud)
            c.shape(circle(middle + polar(215, 22.5 * stud), 4), kWhite, kSky, 1.5);
    };
}

Drawing gauge(Color color)
{
    return [=](Canvas& c) {
        // The backing goes 9 past the coloured band and 3 degrees below it at both ends, so a pale
        // border stays visible around it.
        c.shape(wedge({}, 0, kGaugeOuter + 9, -93, 93), shaded(kIce), kInk, 4);
        c.shape(wedge({}, kGaugeInner, kGaugeOuter, -90, 90), radial({color.darker(0.3), color}), kInk, 2);
        for (int degrees = -80; degrees <= 80; degrees += 10)
            c.stroke(polyline({polar(kGaugeOuter - 12, degrees), polar(kGaugeOuter - 4, degrees)}), kWhite.alpha(0.7),
                     2);
    };
}

void goldZone(Canvas& c)
{
    // Points straight up and covers 18 degrees, so it has to be turned to mark another part of the
    // gauge. The patch in roll_gagedark.png covers 9 degrees, half as much.
    c.fill(wedge({}, kGaugeInner, kGaugeOuter, -9, 9), vertical({kYellow.lighter(0.4), kGold}));
    c.place(square({0, 112}, 26), Star{kWhite});
}

void deadGauge(Canvas& c)
{
    c.fill(wedge({}, kGaugeInner, kGaugeOuter, -90, 90), kInk.darker(0.6));
    // Five skulls 36 degrees apart stand in the middle of five equal parts of the half ring: -72,
    // -36, 0, 36 and 72.
    for (int degrees = -72; degrees <= 72; degrees += 36)
        c.place(square(polar(105, degrees), 30), faded(0.5, Emoji{"💀", kNone}));
}

void needle(Canvas& c)
{
    // Starts 50 from the pivot, crosses the band from 74 to 134 and ends at 148, just past the
    // backing's edge at 143.
    c.shape(polygon({{-9, 50}, {0, 148}, {9, 50}}, 2), shaded(kRed), kWhite, 2.5);
}

// Its centre lies 69 above the pivot; the hole leaves the roll button free.
void blindfold(Canvas& c)
{
    const Point pivot{-4, -69};
    c.shape(wedge(pivot, 0, 152, -97, 97), kInk.darker(0.5), kWhite, 3);
    // Nine blots from -84 to 84 degrees break up the smooth edge. One of radius 23 reaches 136 +
    // 23 = 159, past the wedge's 152, and covers the white outline there.
    for (int blot = 0; blot < 9; ++blot)
        c.fill(circle(pivot + polar(136, -84 + 21 * blot), 15 + 8 * noise(blot)), kInk.darker(0.5));
    c.place(square(pivot + Point{0, 110}, 64), ItemIcon{"blind"});
    for (const double side : {-1, 1})
        c.place(square(pivot + polar(112, side * 52), 46), Caption{"?", 40, kPurple.lighter(0.4)});
    // Has to come last, since whatever is drawn after it would fill the hole again.
    c.erase(circle(pivot, 64));
}

Drawing timer(const Paint& paint, double width)
{
    // The empty track is 19 wide and the full one 13, both on this radius, so the full one leaves
    // a dark margin of 3 on either side.
    return [=](Canvas& c) { c.stroke(arc({}, kTimerRadius, 90, 270), paint, width); };
}

Drawing rollFace(const Words& big, const Words& small, Color color)
{
    // A radius of 999 is far more than half the button's side, so the corners meet and the button
    // becomes a disc.
    return layers({Button{.color = color, .radius = 999},
                   at({0, 14, 104, 44}, Caption{big, 34, kWhite, color.darker(0.8)}),
                   at({0, -20, 92, 24}, Caption{small, 15, kCream, color.darker(0.8)})});
}

// The name stays readable on an item that cannot be used.
Drawing itemFace(const Drawing& icon, const Words& name, Color color, bool usable = true)
{
    // disabled is applied to this disc alone. The caption is laid on afterwards with colours of
    // its own.
    const Drawing disc = layers({inset(5, Button{.color = color, .radius = 999}), at({0, 8, 52, 52}, icon)});
    const Caption caption{name, 20, usable ? kWhite : kIce, usable ? color.darker(0.8) : kInk};
    return layers({usable ? disc : disabled(disc), at({0, -28, 88, 28}, caption)});
}

Pictures diceItems()
{
    // word goes into the file names and name is the text shown, so a new translation leaves the
    // files' names alone.
    struct Item {
        std::string word;
        Words name;
        Color color;
        Drawing icon;
    };
    const Item items[]{
        {"double", {"Double", "더블"}, kGold, ItemIcon{"double"}},
        {"change", {"Swap", "체인지"}, kMint, ItemIcon{"change"}},
        {"odd", {"Odd", "홀수"}, kPink, inset(4, Die{3, kWhite, -10})},
        {"even", {"Even", "짝수"}, kBlue, inset(4, Die{4, kWhite, 10})},
    };
    Pictures pictures;
    for (const auto& [word, name, color, icon] : items) {
        const Drawing face = itemFace(icon, name, color);
        const Drawing roll = rollFace(name, {"tap to use", "눌러서 사용"}, color);
        // Lies behind the face, whose disc has a radius of 46 - 5 = 41. The halo reaches 43 plus
        // half its stroke, 44.5, and so shows as a thin ring that still fits the picture.
        const Drawing halo = [](Canvas& c) { c.shape(circle({}, 43), kYellow, kWhite, 3); };
        // Adds five pictures per item: three small buttons and two large ones. The small ones join
        // their state with a hyphen, the large ones with an underscore, and both spellings are
        // part of the file names.
        pictures =
            pictures + Pictures{
                           {"roll_btn_" + word + ".png", kItemButton, face},
                           {"roll_btn_" + word + "-selected.png", kItemButton,
                            layers({halo, face, at({-28, 28, 32, 32}, Badge{.color = kGreen, .icon = Symbol{}})})},
                           {"roll_btn_" + word + "-noneuse.png", kItemButton, itemFace(icon, name, color, false)},
                           {"roll_button_" + word + ".png", kRollButton, roll},
                           {"roll_button_" + word + "_noneuse.png", kRollButton, disabled(roll)},
                       };
    }
    return pictures;
}

Drawing curse(const Words& title, const Words& rule, Color color)
{
    // The ribbon spans y -22 to 46 and the rule's card -45 to -13, which fills the height of
    // kCaption, 92. The card comes second and covers the ribbon's lowest 9.
    return layers({at({0, 12, 330, 68}, Ribbon{title, color}), at({0, -29, 320, 32}, Card{kInk, 15, kWhite}),
                   at({0, -28, 300, 28}, Caption{rule, 21})});
}

Drawing deadZone(int rollsLeft)
{
    const auto count = std::to_string(rollsLeft);
    return curse({"Dead zone: " + count + " left", "데드존 " + count + "회 남음"},
                 {"Hit gold or lose a die", "골드존이 아니면 주사위 하나!"}, kSlate.darker(0.4));
}

Pictures dice()
{
    // Returns a drawing that takes the frame number as its pips, which is why the calls below
    // count from 1 to 6.
    const auto face = [](Color color) {
        return [=](Canvas& c, int pips) { c.place(square({}, 62), Die{pips, color}); };
    };
    const auto tumble = [](Canvas& c, int frame) {
        // Must hold an entry for frames 0 to 3. The die also turns 67 degrees a frame, from 20 to
        // 221, so that face and angle change together.
        constexpr int kFaces[]{5, 2, 6, 3};
        c.place(square({}, 72), Die{kFaces[frame], kWhite, 20.0 + 67 * frame});
    };
    return frames("diceA_", 1, 6, kDie, face(kWhite)) + frames("diceB_", 1, 6, kDie, face(kYellow.lighter(0.6))) +
           frames("diceRoll_", 0, 3, kDie, tumble) +
           Pictures{{"dicesheetBase.png", kDie, inset(11, Die{})}, {"diceShadow.png", {84, 36}, Glow{kInk.alpha(0.7)}}};
}

void sum(Canvas& c, int pips)
{
    c.candy(burst(c.box().inset(4), 14, 0.82), kOrange);
    c.place(c.box().inset(20, 22), Headline{std::to_string(pips), kWhite});
}

// The right end is left for the sum.
void doubleBanner(Canvas& c)
{
    c.draw(Ribbon{.color = kPink});
    // Text boxes end at x 110 of a half width of 310, and the rest stays free.
    c.place({-50, 26, 320, 76}, Headline{{"DOUBLE!", "더블!"}});
    c.place({-50, -24, 320, 32},
            Caption{{"Roll again after this move", "이동한 뒤 한 번 더!"}, 23, kWhite, kPink.darker(0.8)});
}

} // namespace

void describe(const Package& package)
{
    const Drawing rollButton = rollFace({"ROLL", "굴리기"}, {"hold & let go", "꾹 눌렀다 떼기"}, kOrange);
    const auto roll = package.folder("roll/");
    roll.add({
        {"roll_back.png", kTable, table(kSea)},
        {"roll_back_vs.png", kTable, table(kPurple.darker(0.2))},
        {"roll_name.png",
         {334, 136},
         layers({at({0, 0, 330, 76}, Card{kDeep, 36, kIce}), at({0, 46, 190, 38}, Card{kPurple.darker(0.4), 18, kIce}),
                 at({0, 47, 170, 30}, Caption{{"Rival's roll", "상대 차례"}, 22})})},
        {"roll_button.png", kRollButton, rollButton},
        {"roll_button_noneuse.png", kRollButton, disabled(rollButton)},
        {"roll_bt_hide.png",
         {72, 72},
         layers({Card{kInk, 20, kWhite}, at({0, 12, 36, 36}, Emoji{"👀", kNone}),
                 at({0, -16, 60, 22}, Caption{{"Peek", "판 보기"}, 17})})},
        {"roll_btn_shield.png", kItemButton, itemFace(ItemIcon{"shield"}, {"Shield", "방패"}, kPurple)},

        {"roll_gageback.png", kGauge, gauge(kSea)},
        {"roll_gagebackon.png", kGauge, gauge(kSky)},
        {"roll_gageback_deadzone.png", kGauge, deadGauge},
        {"roll_gagegold.png", kGauge, goldZone},
        {"roll_gagedark.png", kGauge,
         [](Canvas& c) { c.fill(wedge({}, kGaugeInner, kGaugeOuter, -4.5, 4.5), kInk.darker(0.6)); }},
        {"roll_gage.png", kGauge, needle},
        {"roll_gage_blind.png", {360, 230}, blindfold},
        {"roll_time_empty.png",
         {200, 200},
         layers({[](Canvas& c) { c.shape(circle({}, 93), shaded(kIce), kInk, 4); }, timer(kInk, 19)})},
        {"roll_time_full.png", {200, 200}, timer(horizontal({kGreen, kYellow, kRed}), 13)},

        {"roll_backTurn.png", {250, 76}, Ribbon{{"Your turn!", "내 차례!"}}},
        {"roll_backHypnosis.png", kCaption,
         curse({"Hypnosis", "최면"}, {"Send your rival back!", "나온 만큼 상대가 뒤로!"}, kPurple)},
        {"roll_backCasket_even.png", kCaption,
         curse({"Roll EVEN", "짝수가 나와야 해"}, {"to break out of the casket", "성공하면 관에서 탈출!"}, kBlue)},
        {"roll_backCasket_odd.png", kCaption,
         curse({"Roll ODD", "홀수가 나와야 해"}, {"to break out of the casket", "성공하면 관에서 탈출!"}, kPink)},
        {"roll_backDeadzone1.png", kCaption, deadZone(1)},
        {"roll_backDeadzone2.png", kCaption, deadZone(2)},
        {"roll_backDeadzone3.png", kCaption, deadZone(3)},
    });
    // Sums start at 1, which a single die can give, and end at 12, the most that two dice can.
    roll.add(diceItems() + frames("roll_result_", 1, 12, {124, 124}, sum));
    roll.addSheet("dicesheet", dice());

    package.folder("roll/effect/")
        .add({
            {"roll_goldenBack.png", kTable, table(kGold)},
            {"roll_goldzone.png",
             {400, 150},
             layers({at({0, 22, 400, 100}, Headline{{"Gold zone!", "골드존!"}}),
                     at({0, -48, 300, 40}, Caption{{"9 or more", "9 이상 확정"}, 30})})},
            {"roll_goldenAll_00.png", {640, 640}, Rays{kOrange.alpha(0.7), 16}},
            {"roll_goldenAll_01.png", {460, 460}, Sparkles{22, kWhite, 14}},
            {"roll_deadBack.png", kTable, table(kInk)},
            {"roll_deadzone.png",
             {400, 150},
             layers({at({0, 22, 400, 100}, Headline{{"Dead zone!", "데드존!"}, kPurple}),
                     at({0, -48, 340, 40}, Caption{{"One die is lost", "주사위 하나가 날아가요"}, 30})})},
        });

    const auto doubles = package.folder("roll/double/");
    doubles.add({{"double_bg.png", {620, 140}, doubleBanner}});
    // Two equal dice add up to an even number, from 1 + 1 = 2 to 6 + 6 = 12, so six pictures are
    // enough. The lambda copies pips, as the loop variable changes and then ends.
    for (int pips = 2; pips <= 12; pips += 2)
        doubles.add({{numbered("double_diceNum_", pips), {124, 124}, [=](Canvas& c) { sum(c, pips); }}});
}

} // namespace art
