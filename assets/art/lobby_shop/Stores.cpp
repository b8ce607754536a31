/*
 * Draws the pictures of three shops, for gold, rubies and blankets. The helpers build one bar,
 * button, row or plate from layered shapes, in coordinates that start at the picture's centre with
 * y pointing up, and describe() gives the results a file name and size in the package's folders.
 * Strips are left bare where a price, a number or an item has to stand, so the offsets here must
 * agree with whatever is set on top. The helpers share nothing but constants and can run in any
 * order.
 */
#include "art/lobby/Lobby.h"

namespace art {
namespace {

constexpr Point kPackBoardPlace{1, 26};
constexpr Size kPackButton{140, 100};
constexpr Size kRow{570, 194};
constexpr Size kRowButton{150, 84};

// The glow around goodsX is 120 wide, so -220 puts its left side at -280, exactly the edge of the
// 560 wide gold bar; a smaller value would run past the picture. The card comes first because it
// fills the picture and would hide the goods if it came later.
Drawing packBar(const Drawing& goods, double goodsX)
{
    return layers(
        {Card{kDeep, 22, kInk}, at({goodsX, 2, 120, 104}, Glow{kSky.alpha(0.8)}), at({goodsX, 2, 92, 84}, goods)});
}

/// The price stands in a well at the bottom, right of the sign of its currency.
Drawing packButton(Color color, const Drawing& currency)
{
    // The sign spans x -59 to -31 inside a gap of -60 to 60, which leaves the part from -31 to 60
    // for the price.
    return layers({Button{.caption = {"Buy", "구매"}, .color = color, .gap = {0, -24, 120, 30}, .textSize = 30},
                   at({-45, -24, 28, 28}, currency)});
}

Drawing blanketRow()
{
    std::vector<Drawing> parts{
        inset(3, Card{kDeep, 22, kInk}),
        at({-218, 40, 124, 104}, Glow{kSky.alpha(0.9)}),
        note({68, 79, 96, 20}, {"7 days", "7일"}, 16, Align::Centre, kIce),
        at({70, 54, 100, 28}, Well{kDarkWell, 14}),
        at({34, 54, 26, 26}, Coin{}),
        at({-148, -49, 226, 76}, Well{}),
        at({148, -49, 226, 76}, Well{}),
        at({0, -49, 34, 34}, Symbol{Symbol::Plus, kYellow}),
    };
    // The slots cover x 45 to 251 in the right-hand well of 35 to 261, so 10 stays free at both
    // ends. The 76.0 keeps the sum a double, since an int variable may not narrow inside braces.
    for (int slot = 0; slot < 3; ++slot)
        parts.push_back(at({76.0 + 72 * slot, -49, 62, 62}, Fill{kInk.alpha(0.45), 14}));
    return layers(parts);
}

void blanketLock(Canvas& c)
{
    // The fill is translucent, so a row of the same size underneath still shows through.
    c.fill(roundRect(c.box().inset(4), 22), kInk.darker(0.4).alpha(0.58));
    c.place({-12, -45, 228, 76}, Card{kSnow, 24, kSea});
    c.place({-88, -48, 54, 44}, Caption{"Lv", 36, kSky, kDeep});
    c.place({64, -43, 44, 48}, Symbol{Symbol::Lock, kGold});
}

Drawing rowButton(const Words& caption, Color color, Color well, const Drawing& currency)
{
    // One box serves as the button's gap and as the coloured well, so the caption keeps clear of
    // the well when the box is moved.
    constexpr Box kGap{0, -19, 126, 26};
    return layers({Button{.caption = caption, .color = color, .gap = kGap, .textSize = 26}, at(kGap, Fill{well, 13}),
                   at({-46, -19, 28, 28}, currency)});
}

Drawing rentalPlate(const Words& unit)
{
    // The unit starts at x -17 and the well at -65, which leaves 48 on the left for the number.
    return layers({inset(2, Card{kMint.darker(0.25), 22}),
                   note({0, 17, 130, 34}, {"Owned", "보유 중"}, 26, Align::Centre),
                   at({0, -22, 130, 28}, Well{kDarkWell, 14}), note({22, -22, 78, 24}, unit, 17)});
}

Pictures blanketNames()
{
    const std::pair<const char*, Words> names[]{
        {"balloon", {"Balloon", "풍선 담요"}},      {"return", {"Return", "리턴 담요"}},
        {"slip", {"Slip", "미끄럼 담요"}},          {"speed", {"Speed", "스피드 담요"}},
        {"hammer", {"Hammer", "망치 담요"}},        {"bomb", {"Bomb", "폭탄 담요"}},
        {"fireworks", {"Fireworks", "폭죽 담요"}},  {"facebook", {"Friend", "친구 담요"}},
        {"popBread", {"Pop Bread", "뻥튀기 담요"}}, {"giantBread", {"Giant Bread", "왕빵 담요"}},
    };
    Pictures pictures;
    // The name must become a std::string first, because two C strings cannot be joined with +.
    for (const auto& [name, words] : names)
        pictures.push_back(
            {"bshop_name_" + std::string(name) + ".png", {166, 42}, Caption{words, 28, kYellow, kInk, Align::Left}});
    return pictures;
}

} // namespace

void describe(const Package& package)
{
    const Drawing goldNote =
        note({0, -298, 520, 26}, {"Bigger packs come with bonus gold!", "큰 꾸러미에는 보너스 골드가 들어 있어요!"}, 20,
             Align::Centre, kIce);
    package.folder("main/goldshop/")
        .add({
            {"goldshop_bg.png", {620, 740}, panel({.title = {"Gold Shop", "골드 상점"}}, {goldNote}, kPackBoardPlace)},
            {"goldshop_bar.png", {560, 136}, packBar(Pile{Coin{}, 6}, -220)},
            {"goldshop_bt_buy.png", kPackButton, packButton(kGreen, Ruby{})},
        });

    package.folder("main/rubyshop/")
        .add({
            {"rubyshop_bg.png", {620, 740}, Panel{.title = {"Ruby Shop", "루비 상점"}, .ribbon = kRed}},
            {"rubyshop_bar.png", {560, 114}, packBar(Pile{Ruby{}, 3}, -210)},
            {"rubyshop_bt_buy.png", kPackButton, packButton(kGreen, Caption{"₩", 22, kYellow})},
            {"rubyshop_bt_buyDollar.png", kPackButton, packButton(kGreen, Caption{"$", 24, kYellow})},
        });

    // Both buying buttons of this shop share these words. packButton() holds its own copy, so a
    // new wording has to be entered in both places.
    const Words buy{"Buy", "구매"};
    package.folder("main/blanketshop/")
        .add(blanketNames() +
             Pictures{
                 {"bshop_bg.png",
                  {628, 844},
                  panel({.title = {"Blanket Shop", "담요 상점"}, .ribbon = kPurple},
                        {at({0, -63, 580, 698}, Well{kInk.alpha(0.35), 10}),
                         note({-148, -432, 250, 26}, {"Items it brings", "들어 있는 아이템"}, 20, Align::Centre, kIce),
                         note({148, -432, 250, 26}, {"Item slots it unlocks", "열리는 아이템 슬롯"}, 20, Align::Centre,
                              kIce)},
                        {2, -50})},
                 {"bshop_line.png", kRow, blanketRow()},
                 {"bshop_linedark.png", kRow, blanketLock},
                 {"bshop_btn_buy_gold.png", kRowButton, rowButton(buy, kGold, kBrown.darker(0.3), Coin{})},
                 {"bshop_btn_buy_ruby.png", kRowButton, rowButton(buy, kGold, kWhite, Ruby{})},
                 {"bshop_btn_open_ruby.png", kRowButton, rowButton({"Unlock", "잠금 해제"}, kPink, kWhite, Ruby{})},
                 {"bshop_btn_my01.png", kRowButton, rentalPlate({"d left", "일 남음"})},
                 {"bshop_btn_my02.png", kRowButton, rentalPlate({"h left", "시간 남음"})},
                 {"bshop_btn_my03.png", kRowButton, rentalPlate({"min left", "분 남음"})},
             });
}

} // namespace art
