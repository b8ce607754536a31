/*
 * Draws the screens for setting up a match: against one rival, against the boss and between two
 * players. background stacks a panel, a stage, the item slots and the shelves; the stage is what
 * differs between the three, so a change to the slots or shelves shows in them all. Each stage
 * builds on the function stage and on versus, then adds its own opponent's side. The cards, item
 * blocks and buttons are separate pictures. Each start button's greyed twin is made from the same
 * drawing, so the pair can't drift apart.
 */
#include "Wardrobe.h"

namespace art {

namespace {

constexpr Size kBackground{640, 1040};
constexpr Size kStart{300, 78};
constexpr Size kShelfButton{124, 52};
constexpr Size kKindButton{116, 52};
constexpr Size kBlock{88, 96};

const Words kStartWords{"START", "게임 시작"};
const Words kReadyWords{"READY", "준비 완료"};

/// Where the two sides face each other.
Drawing stage(Color top, Color bottom, double pomoX)
{
    // Captures by value because the drawing runs after this function has returned, when its
    // parameters are gone.
    return [=](Canvas& c) {
        constexpr Box kStage{0, 312, 576, 252};
        c.shape(roundRect(kStage, 18), vertical({top, bottom}));
        // Cuts what follows to the stage's rounded corners. The sea needs it: it spans y 171 to
        // 241, while the stage ends at 186, so its lowest 15 units are cut off.
        const auto clip = c.clipped(roundRect(kStage, 18));
        c.place({-90, 410, 110, 50}, faded(0.7, Cloud{}));
        c.place({0, 206, 576, 70}, Sea{});
        c.place({pomoX, 316, 250, 250}, Glow{kWhite.alpha(0.55)});
        c.place({pomoX, 238, 170, 64}, Floe{1});
        // Falls in front of the floe but behind the tag, which is drawn next and so stays
        // readable.
        c.place(kStage, Snowfall{22});
        c.place({pomoX, 396, 84, 34}, layers({Fill{kOrange, 17}, inset(3, Caption{{"YOU", "나"}, 22})}));
    };
}

// The two wells nearly touch: the upper one ends at y -266 and the lower one starts at -270. Each
// heading sits in its well's upper right corner.
void shelves(Canvas& c)
{
    c.place({0, -192, 576, 148}, Well{});
    c.place({216, -134, 132, 28}, heading({"Attack items", "공격 아이템"}, 18));
    c.place({0, -338, 576, 136}, Well{});
    c.place({216, -304, 132, 28}, heading({"Chance items", "찬스 아이템"}, 18));
}

Drawing background(const Words& title, Color ribbon, const Drawing& top)
{
    // The panel spans y -463 to 517 in a picture that reaches from -520 to 520. Each further layer
    // places its own parts from the picture's centre, so moving the panel moves none of them.
    return layers({at({0, 27, 628, 980}, Panel{.title = title, .ribbon = ribbon}), top,
                   wardrobe({"Item slots", "아이템 슬롯"}), shelves});
}

// Its y of 312 is the stage's centre line, so callers choose just the place between the two sides.
Drawing versus(double x)
{
    return at({x, 312, 78, 66}, turned(-8, Headline{"VS", kRed}));
}

Drawing singleStage()
{
    // The window starts at x -24 and the player's tag ends at -131. The VS, 78 wide at -62, fits
    // between them, and being last it lies over the window's edge.
    return layers({stage(kSky, kIce, -173), at({128, 316, 304, 232}, Window{16}), versus(-62)});
}

Drawing twoPlayerStage()
{
    // Without a window for the opponent, the player stands nearer the middle and the VS moves
    // along with it.
    return layers({stage(kPurple.darker(0.2), kPink, -120), versus(-12)});
}

Drawing bossStage()
{
    // One line of the prize column. The lines are 50 apart and the wells 40 high, which leaves 10
    // between them. The icon covers its well's left end.
    const auto reward = [](double y, const Drawing& icon) {
        return layers({at({212, y, 132, 40}, Well{kInk.alpha(0.75), 20}), at({166, y, 42, 42}, icon)});
    };
    // The boss's tag has the same y and height as the player's in stage, so the two read as a
    // pair. The rays reach x 176, under the prize column, and have to come before it.
    return layers({stage(kPurple.darker(0.45), kOrange.lighter(0.25), -173), at({56, 312, 240, 240}, Rays{kRed}),
                   at({56, 236, 170, 64}, Floe{4}), versus(-62),
                   at({76, 396, 92, 34}, layers({Fill{kRed, 17}, inset(3, Caption{{"BOSS", "보스"}, 22})})),
                   at({212, 412, 132, 30}, Caption{{"Rewards", "승리 보상"}, 22, kYellow}), reward(372, Ruby{}),
                   reward(322, Coin{})});
}

void iceBoard(Canvas& c)
{
    c.draw(Card{kIce, 20, kSea});
    c.place({0, 14, 150, 150}, Glow{});
    c.fill(ellipse({2, -44, 100, 20}), kSky.alpha(0.6));
    c.place({0, -76, 156, 38}, Card{kCream, 14});
    c.place({0, 73, 48, 34}, Fill{kDeep, 17});
    c.place({55, 72, 46, 46}, Window{10, kSea});
}

void chosenBoard(Canvas& c)
{
    const Path edge = roundRect({0, 0, 178, 218}, 22);
    // Both strokes follow the same edge, so 6 of yellow over 10 of orange leaves 2 of orange
    // showing on each side. The edge is 2 units larger each way than the 176 by 216 board it
    // frames, and the middle stays empty.
    c.stroke(edge, kOrange, 10);
    c.stroke(edge, kYellow, 6);
    c.place({64, -33, 38, 38}, Badge{.color = kGreen, .icon = Symbol{}});
}

/// Points at the opponent on its right.
Drawing callout(Box body)
{
    return [=](Canvas& c) {
        // The pointer's base starts 8 units inside the body, so the body, drawn after it, hides
        // the joint.
        const double edge = body.right() - 8;
        // The tip stops 5 units short of the picture's right edge. For opponentCard the body ends
        // at 117 and the picture at 162, so the pointer runs from 109 to 157. A body that reached
        // the tip would swallow it.
        c.shape(polygon({{edge, 40}, {c.box().right() - 5, 18}, {edge, -4}}, 3), kIce, kInk, 3);
        c.shape(roundRect(body, 20), kIce, kInk, 3);
        c.fill(roundRect(body.inset(5), 16), shaded(kDeep));
    };
}

void opponentCard(Canvas& c)
{
    c.draw(callout({-20, 6, 274, 214}));
    c.place({-104, 82, 84, 30}, heading({"Stake", "판돈"}, 22));
    c.place({24, 81, 162, 36}, Well{kInk.alpha(0.7), 18});
    c.place({-38, 81, 38, 32}, Fish{});
    // Three columns at x -101, -20 and 61, centred on the body's own centre at -20. The .0 makes
    // the sum a double, since an int variable may not narrow to one inside braces.
    for (int slot = 0; slot < 3; ++slot) {
        c.place({-101.0 + 81 * slot, 27, 72, 72}, slotFrame(kSky));
        c.place({-101.0 + 81 * slot, -51, 74, 74}, slotFrame(kCream));
    }
}

void bossCard(Canvas& c)
{
    // Narrower than the opponent's card but with the same height and offset, so the pointer keeps
    // its height.
    c.draw(callout({2, 6, 222, 214}));
    c.place({2, 86, 200, 32}, Caption{{"Boss items", "보스 아이템"}, 24, kYellow});
    c.place({-56, 25, 74, 74}, slotFrame(kSky));
    c.place({44, 25, 112, 56}, heading({"Blanket\nitem", "담요\n아이템"}, 21));
    c.place({-56, -53, 74, 74}, slotFrame(kCream));
    c.place({44, -53, 112, 56}, heading({"Extra\nitem", "추가\n아이템"}, 21));
}

// The price well lies along the bottom with the currency over its left end. The well takes its own
// colour because the two blocks differ: dark for gold, white for rubies.
Drawing block(Color color, Color priceWell, const Drawing& currency)
{
    return layers({Card{color, 14}, at({6, -34, 66, 20}, Fill{priceWell, 10}), at({-26, -34, 24, 24}, currency)});
}

void windowLight(Canvas& c)
{
    // The strips' centres are at 3 - 138 = -135 and 3 + 138 = 141, so the pair is centred on x 3,
    // not 0. Each is strongest at its outer edge and fades to nothing inwards.
    for (const double side : {-1, 1})
        c.fill(rect({3 + side * 138, 0, 30, 270}),
               side < 0 ? horizontal({kSky.alpha(0.4), kSky.alpha(0)}) : horizontal({kSky.alpha(0), kSky.alpha(0.4)}));
}

// The caption is the same in both states, so colour alone tells the chosen kind from the other.
Drawing kindButton(const Words& words, bool on)
{
    return Button{.caption = words, .color = on ? kGreen : kSlate, .textSize = 23};
}

} // namespace

void describe(const Package& package)
{
    // Named because two entries need it, as it is and through disabled. Both use kStart, so one
    // can replace the other without a jump.
    const Drawing start = Button{.caption = kStartWords, .color = kOrange, .icon = Die{.turn = -12}, .textSize = 38};
    package.folder("main/gameready/")
        .add({
            {"grn_back.png", kBackground, background({"Single Match", "싱글 대전"}, kOrange, singleStage())},
            {"grn_boss_back.png", kBackground, background({"Boss Battle", "보스 대전"}, kRed, bossStage())},
            {"grn_vsback.png", {330, 270}, Sea{kSea, kDeep}},
            {"grn_vsbackdark.png", {330, 270}, windowLight},
            {"grn_iceBoard.png", {176, 216}, iceBoard},
            {"grn_iceBoard_select.png", {192, 250}, chosenBoard},
            {"grn_button_info.png", {46, 46}, Button{.caption = "i", .color = kBlue, .radius = 999, .textSize = 30}},
            {"grn_vsinfo.png", {324, 240}, opponentCard},
            {"grn_boss_vsinfo.png", {280, 240}, bossCard},
            {"grn_boss_petboard.png",
             {136, 84},
             layers({Card{kCream}, at({-40, 2, 30, 30}, Symbol{Symbol::Plus, kGold})})},
            {"grn_block_gold.png", kBlock, block(kSky, kInk, Coin{})},
            {"grn_block_ruby.png", kBlock, block(kPink.lighter(0.45), kWhite, Ruby{})},
            {"grn_block_select.png", {104, 112}, blockMark},
            {"grn_btn_sipping.png",
             {92, 92},
             layers({inset(5, Button{.color = kMint.darker(0.15), .radius = 999}),
                     at({0, 8, 52, 52}, ItemIcon{"oddEven"}),
                     at({0, -28, 88, 28}, Caption{{"Odd/Even", "홀짝"}, 20, kWhite, kMint.darker(0.8)})})},
            {"grn_equip.png", kShelfButton, Button{.caption = {"Equip", "장착"}, .textSize = 26}},
            {"grn_buy.png", kShelfButton, Button{.caption = {"Buy", "구매"}, .color = kGold, .textSize = 26}},
            {"grn_delete.png",
             {36, 36},
             Button{.color = kRed, .icon = Symbol{Symbol::Cross, kWhite, kRed.darker(0.7)}, .radius = 999}},
            {"grn_buttonGo.png", kStart, start},
            {"grn_buttonGoDis.png", kStart, disabled(start)},
            {"grn_buttonGoPopup.png", {380, 84}, Bubble{{"Choose a rival first!", "먼저 상대를 고르세요!"}}},
            {"grn_vs_alert.png", {250, 96}, Bubble{.caption = {"Tap a rival", "상대를 눌러 보세요"}, .color = kYellow}},
        });

    const Drawing ready = Button{.caption = kReadyWords, .color = kOrange, .icon = Symbol{}, .textSize = 38};
    // Each caption serves both the on and the off picture of its button.
    const Words friends{"Friends", "친구와"};
    const Words anyone{"Anyone", "누구나"};
    package.folder("main/gamereadyWith/")
        .add({
            {"grm_back_live.png", kBackground, background({"Two Players", "2인 대전"}, kPurple, twoPlayerStage())},
            {"grm_buttonBack.png", {190, 78}, Button{.caption = {"Back", "나가기"}, .color = kRed, .textSize = 34}},
            {"grm_buttonGo.png", kStart, ready},
            {"grm_buttonGoDis.png", kStart, disabled(ready)},
            {"grm_btn_choiceAon.png", kKindButton, kindButton(friends, true)},
            {"grm_btn_choiceAoff.png", kKindButton, kindButton(friends, false)},
            {"grm_btn_choiceBon.png", kKindButton, kindButton(anyone, true)},
            {"grm_btn_choiceBoff.png", kKindButton, kindButton(anyone, false)},
            {"grm_text_ready.png",
             {170, 120},
             at({0, -30, 156, 48}, turned(-6, Headline{{"READY!", "준비 완료!"}, kGreen}))},
        });

    package.folder("main/").add({
        {"icon_sale_item.png", {50, 36}, Badge{.caption = {"SALE", "할인"}, .shape = Badge::Shape::Burst}},
    });
    package.shared("particle/").addParticles({{"apperance_particle.plist", emitters::burst(kYellow).scaled(0.45)}});
}

} // namespace art
