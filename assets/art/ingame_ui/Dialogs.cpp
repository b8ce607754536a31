/*
 * Draws the panels, buttons and cards that appear over a match: item placement, pause and giving
 * up, the shield question and the two hit cards. Simple pictures are written directly in the lists
 * at the end, while composed ones have a function of their own. Several pictures leave room for
 * something the game puts on top, such as a number, a clock or the lens, so their coordinates have
 * to agree with it.
 */
#include "kit/Kit.h"

namespace art {
namespace {

constexpr Size kMarker{66, 80};
constexpr Size kLongMarker{66, 108};
constexpr Size kHitCard{400, 560};

// The title of the placement panel, and under it the tray on which the items wait. Its centre lies 76 above the
// screen's.
void placementBoard(Canvas& c)
{
    c.place({1, -126, 470, 560}, Panel{.title = {"Place your items", "아이템 배치"}});
    c.place({1, 12, 410, 90}, Caption{{"Drag each item onto a free tile.\nThe rest land at random!",
                                       "아이템을 빈 칸으로 끌어 놓으세요.\n남은 것은 자동으로 놓여요!"},
                                      25});
    // Two rows of three wells, centred on x = 1 like the panel. Columns are 109 apart for wells 90
    // wide, which leaves gaps of 19, and rows 98 apart for a height of 86, which leaves 12.
    for (const double y : {-190, -288}) {
        for (const double x : {-108, 1, 110})
            c.place({x, y, 90, 86}, Well{});
    }
}

// Stands on the finger; the lens shows through its window, 150 above it.
void magnifier(Canvas& c)
{
    // Moves the origin to the middle of the bottom edge, so the heights below count from the
    // fingertip. The pointer's base at 80 disappears under the lens frame, which is drawn later
    // and reaches down to 150 - 73 = 77.
    const auto fromTip = c.transformed({.at = {0, c.box().bottom()}});
    c.shape(polygon({{-20, 80}, {0, 24}, {20, 80}}, 4), shaded(kGold), kBrown, 3);
    c.candy(roundRect({0, 150, 146, 146}, 22), kGold);
    c.place({0, 150, 126, 126}, Window{14, kBrown});
}

// Added light cannot tint a white tile, so this one is larger than the tile and turns the lane around it green.
void allowed(Canvas& c)
{
    c.fill(roundRect(c.box().inset(1), 14), rgb(0x30d000));
}

// Takes its size from the box, so one drawing marks both the plain and the long tile.
void refused(Canvas& c)
{
    c.shape(roundRect(c.box().inset(4), 10), kRed.alpha(0.5), kRed, 3);
    c.place(square({}, 36), Symbol{Symbol::Cross});
}

// The ring is the socket of the countdown, which the shield against hell does not have.
void shieldBoard(Canvas& c)
{
    c.draw(Panel{.title = {"Danger!", "위험해요!"}, .ribbon = kRed});
    c.place({0, 62, 330, 70}, Caption{{"Block it with your shield?\nIt works once per match.",
                                       "방패로 막을까요?\n한 판에 한 번만 쓸 수 있어요."},
                                      24});
    c.place(square({-70, -18}, 130), Glow{kSky});
    c.place(square({-70, -18}, 88), ItemIcon{"shield"});
    // The countdown ring is a circle of radius 32 with a stroke of 11 and so reaches 37.5, just
    // inside this socket of 38. A change to either has to keep them matched.
    c.shape(circle({68, -18}, 38), kCream, kInk, 3);
    c.place(square({68, -18}, 44), Emoji{"🤔", kNone});
}

// The common card for both hits. The order matters: the victim covers the rays, the fist lies over
// the victim, and the footer comes last. The footer is drawn on the card's own canvas, so its
// coordinates count from the centre of the card. Everything is captured by copy, so the
// temporaries passed in need not outlive the call.
Drawing hitCard(Color color, const Words& title, const Pomo& victim, const Drawing& footer)
{
    return [=](Canvas& c) {
        c.draw(Card{kWhite, 34, kInk});
        c.place(c.box().inset(16), Card{color, 22});
        c.place({0, 70, 360, 340}, Rays{kWhite.alpha(0.6)});
        c.place({0, 206, 340, 84}, Headline{title});
        c.place(square({-24, 52}, 270), victim);
        c.place(square({104, 104}, 110), Emoji{"👊", kWhite, -20});
        c.draw(footer);
    };
}

// The live number lands at (33, -219).
void duelFooter(Canvas& c)
{
    c.place({0, -120, 340, 84}, Caption{{"Tap your rival\nas fast as you can!", "상대 포모를\n마구 두드리세요!"}, 30});
    c.place({0, -217, 320, 76}, Card{kCream, 36});
    // This label's box ends at -1 and the one for the unit starts at 64, which leaves the gap
    // between them for the number.
    c.place({-66, -216, 130, 50}, Caption{{"Time", "제한 시간"}, 30, kBrown, kNone});
    c.place({104, -218, 80, 50}, Caption{{"sec", "초"}, 30, kBrown, kNone, Align::Left});
}

// The live number lands at about (43, -124).
void beatingFooter(Canvas& c)
{
    c.place({0, -123, 300, 72}, Card{kInk, 34, kWhite});
    c.place({-92, -122, 76, 56}, sticker(Fish{}, 2));
    // The plus sign ends at -23, and the card to the right of it stays empty for the number.
    c.place({-36, -123, 26, 26}, Symbol{Symbol::Plus, kOrange, kWhite});
    c.place({0, -208, 340, 84},
            Caption{{"Your rival whacks you\nand the pot grows!", "상대에게 맞은 만큼\n점수가 쌓여요!"}, 28});
}

} // namespace

// The long variants reuse the drawings of the plain ones at another size. The rival's card shows
// the enemy skin, while the other card leaves the skin at its default.
void describe(const Package& package)
{
    package.folder("placeitem/")
        .add({
            {"place_text.png", {480, 820}, placementBoard},
            {"place_timebar.png", {380, 34}, Well{kInk, 17}},
            {"place_timebar_full.png", {370, 24}, Bar{kGold}},
            {"place_btnAuto.png", {270, 80}, Button{{"Place for me", "자동 배치"}, kOrange, Die{5, kWhite, -10}}},
            {"place_magnifier.png", {156, 228}, magnifier},
            {"place_onboard.png", {72, 98}, allowed},
            {"place_onboard_long.png", {76, 122}, allowed},
            {"place_noboard.png", kMarker, refused},
            {"place_noboard_long.png", kLongMarker, refused},
        });

    package.folder("pause/").add({
        {"msg_pause_bt00.png", {66, 66}, Button{.color = kBlue, .icon = Symbol{Symbol::Pause}, .radius = 999}},
        {"msg_pause_bg.png", {420, 400}, Panel{.title = {"Paused", "일시 정지"}}},
        {"msg_pause_bt01.png", {320, 100}, Button{{"Resume", "계속하기"}, kGreen, Symbol{Symbol::Play}}},
        {"msg_pause_bt03.png", {320, 84}, Button{{"Leave match", "나가기"}, kRed}},
        {"msg_giveup_bt00.png", {104, 56}, Button{{"Give up", "기권"}, kRed}},
        {"msg_giveup_bg.png",
         {420, 300},
         layers({Panel{.title = {"Give up?", "기권할까요?"}},
                 at({0, 44, 360, 50}, Caption{{"The match goes on meanwhile.", "경기는 멈추지 않아요."}, 23})})},
        {"msg_giveup_btn01.png", {280, 56}, Button{{"Keep playing", "계속하기"}, kGreen}},
        {"msg_giveup_btn02.png", {280, 56}, Button{{"Give up", "기권하기"}, kRed}},
    });

    package.folder("ingame/").add({
        {"ingame_shield_bg.png", {400, 370}, shieldBoard},
        {"ingame_shield_bt01.png", {130, 68}, Button{{"Use", "사용"}, kGreen}},
        {"ingame_shield_bt02.png", {130, 68}, Button{{"Pass", "안 함"}, kRed}},
        {"ingame_shield_clock.png", {78, 78}, [](Canvas& c) { c.stroke(circle({}, 32), kOrange, 11); }},
    });

    package.folder("randomCard/")
        .add({
            {"RandomCardA.png", kHitCard,
             hitCard(kOrange, {"Whack time!", "때리기 찬스!"}, {"return", "none", kStartled, Skin::Enemy}, duelFooter)},
            {"RandomCardMEA.png", kHitCard,
             hitCard(kPurple, {"Ouch!", "아야!"}, {"orange", "none", kDazed}, beatingFooter)},
        });
}

} // namespace art
