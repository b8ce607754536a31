/*
 * Draws the pomo shop, the chooser for the defense set, and the upgrade screen with its results.
 * Shop and chooser build on the same showcase, shell, coming-soon tile and lock, so a change to
 * one of these shows in both. The upgrade boards are put together from shared parts, such as the
 * ruby option and the verdict line. Where word order or text width differs between English and
 * Korean, the layout asks the canvas for the language when it is drawn.
 */
#include "art/lobby/Lobby.h"

namespace art {
namespace {

constexpr Size kShowcase{620, 820};
constexpr Size kTile{176, 172};
constexpr Size kName{190, 44};
constexpr Size kUseButton{136, 76};
constexpr Size kActionButton{156, 76};
constexpr Size kEnchantBoard{620, 750};
constexpr Point kEnchantBoardPlace{0, 21};
constexpr Size kEnchantButton{340, 78};
constexpr Size kOptionButton{270, 64};
constexpr Size kBanner{400, 100};

// Used on the shop's button and on both upgrade buttons, so a longer word has to fit all three.
const Words kUpgrade{"Upgrade", "강화"};

void pomoStage(Canvas& c)
{
    const Path edge = roundRect(c.box(), 20);
    c.shape(edge, vertical({kSky, kIce}));
    // Must stay a named variable, as the clip ends with it. On the 244 by 272 stage the rays are
    // 300 wide and the sea reaches down to -141, 5 below the edge, so both would spill over the
    // rounded corners.
    const auto inside = c.clipped(edge);
    c.place({0, 24, 300, 300}, Rays{kWhite.alpha(0.7), 12});
    c.place({0, -96, c.box().w, 90}, Sea{});
    c.place({-4, -52, 190, 66}, Floe{3});
}

Drawing namePlate(const Words& name)
{
    return layers({Card{kCream, 20}, at({0, 2, 164, 32}, Caption{name, 25, kBrown, kNone})});
}

/// The level needed is written at the top.
void tileLock(Canvas& c)
{
    // A translucent veil, so the pomo beneath stays visible. It has the tile's size and the
    // shell's corner radius of 22, which makes it fit when laid over the tile. "Lv" stands left of
    // the centre, leaving room for the number to its right.
    c.fill(roundRect(c.box().inset(2), 22), kInk.darker(0.3).alpha(0.72));
    c.place({-50, 50, 40, 30}, Caption{"Lv", 24, kYellow});
    c.place({0, -16, 62, 68}, Symbol{Symbol::Lock, kGold});
}

void selectionFrame(Canvas& c)
{
    // The picture is 10 larger each way than a tile, so after the inset the edge measures 174 by
    // 170 and runs just inside the tile's rim. The inset of 6 also holds the outer half of the
    // stroke, which is 10 wide.
    const Path edge = roundRect(c.box().inset(6), 24);
    c.stroke(edge, kOrange, 10);
    c.stroke(edge, kYellow, 6);
}

// `beside` is drawn last, over the stage and the two wells, and is empty unless given. The wells
// leave y from -33 to 91 free on the right, which is where the chooser puts its hint.
Drawing showcase(const Words& title, Color ribbon, const Drawing& beside = layers({}))
{
    return panel({.title = title, .ribbon = ribbon},
                 {at({-158, 140, 244, 272}, pomoStage), at({125, 184, 306, 186}, Well{}),
                  at({6, -221, 572, 376}, Well{}), beside},
                 {0, -50});
}

Drawing shell()
{
    return layers({Card{kIce, 22, kSea}, inset(8, Glow{})});
}

Drawing comingSoon()
{
    // The layers go from back to front: the pomo is tinted to a plain sea colour, and the question
    // mark then stands on it.
    return layers({Card{kDeep, 22, kInk}, at({0, 16, 130, 130}, tinted(kSea, Pomo{})),
                   at({0, 20, 50, 60}, Caption{"?", 0, kIce}),
                   note({0, -54, 150, 28}, {"Coming soon", "준비 중"}, 21, Align::Centre, kIce)});
}

Pictures shop()
{
    return {
        {"upg_backimage.png", kShowcase, showcase({"My Pomos", "내 포모"}, kOrange)},
        {"upg_pomoname_none.png", kName, namePlate({"Plain Pomo", "기본 포모"})},
        {"upg_pomoname_glass.png", kName, namePlate({"Glasses Pomo", "안경 포모"})},
        {"upg_pomoname_crown.png", kName, namePlate({"Crown Pomo", "왕관 포모"})},
        {"upg_pomoname_helmet.png", kName, namePlate({"Helmet Pomo", "헬멧 포모"})},
        {"upg_pomoname_pirateHat.png", kName, namePlate({"Pirate Pomo", "해적 포모"})},
        {"upg_lvbar01.png", {244, 32}, Well{kInk, 16}},
        {"upg_lvbar02.png", {236, 24}, Bar{kGreen}},
        {"upg_lvball.png",
         {60, 84},
         layers({at({0, 0, 58, 58}, disc(kGold)), at({0, 29, 34, 22}, Caption{"Lv", 0, kYellow})})},
        {"upg_bt_power.png", kActionButton, Button{.caption = kUpgrade, .color = kOrange, .textSize = 28}},
        {"upg_bt_buy01.png", kActionButton,
         Button{.caption = {"Buy", "구매"}, .color = kGold, .gap = {0, -14, 132, 28}, .textSize = 24}},
        {"upg_bt_noneselect.png", kUseButton, Button{.caption = {"Use", "사용"}, .textSize = 28}},
        {"upg_bt_select.png", kUseButton, Button{.caption = {"In use", "사용 중"}, .color = kSlate, .textSize = 28}},
        {"upg_chaPomo_shell.png", kTile, shell()},
        {"upg_chaPomo_cs.png", kTile, comingSoon()},
        {"upg_chaPomoX.png", kTile, tileLock},
        {"upg_chaPomo_select.png", {186, 182}, selectionFrame},
        {"upg_chaPomo_my.png", kTile, at({-60, 58, 50, 50}, Badge{.color = kGreen, .icon = Symbol{}})},
    };
}

/// The defense set's chooser, whose tiles carry their prices.
Pictures chooser()
{
    // Each language breaks its own lines. Both have to fit the note's 300 by 60, so keep them to
    // two lines.
    const Words hint{"Tap a pomo that you own\nto put it on guard.",
                     "가지고 있는 포모를 누르면\n바로 방어 세트에 들어가요."};
    // The tiles repeat the shop's drawings under names of their own. Both lists go into the same
    // folder, so the names must stay different.
    return {
        {"upg_backimage02.png", kShowcase,
         showcase({"Defense Pomo", "방어 포모"}, kBlue, note({125, 44, 300, 60}, hint, 21, Align::Centre, kIce))},
        {"upg_chaPomo_shell02.png", kTile, shell()},
        {"upg_chaPomo_Comingsoon02.png", kTile, comingSoon()},
        {"upg_chaPomoX02.png", kTile, tileLock},
        {"upg_btn_buyB.png", {152, 46}, Button{.color = kGold, .gap = {0, -1, 132, 30}}},
    };
}

/// One block's captions stand beside its figures, whose places differ by language.
void block(Canvas& c)
{
    c.draw(Card{kDeep, 24, kInk});
    // Used twice, for the backdrop and for the glow, so that the two stay aligned.
    const Box stage{0, 80, 222, 196};
    c.shape(roundRect(stage, 16), vertical({kSky, kIce}), kInk, 2);
    c.place(stage, Glow{});
    c.place({0, -108, 222, 48}, Card{kCream, 16});
    c.place({34, -109, 16, 26}, Caption{"+", 20, kBrown, kNone});
    c.place({88, -110, 26, 30}, Caption{"%", 22, kBrown, kNone});
    // translate picks the text for the current language, so giving it the language codes as texts
    // returns the language itself. These two codes are not words to be shown.
    const bool korean = c.translate({"en", "ko"}) == "ko";
    // In Korean the word takes x from 30 to 94, in English from -43 to 47, as "Level" is the wider
    // one.
    c.place({korean ? 62.0 : 2.0, -158, korean ? 64.0 : 90.0, 36}, Caption{{"Level", "레벨"}, 28, kYellow});
}

/// What the protection or the reset is for, and the well of its price.
Drawing rubyOption(const Words& purpose)
{
    // Used on the board before an upgrade and on the failure board, so the price keeps its place
    // on both. The well spans x from 150 to 258 and the ruby starts at 207, which leaves the left
    // part for the number.
    return layers({note({70, -194, 140, 54}, purpose, 18, Align::Centre, kIce),
                   at({204, -194, 108, 46}, Well{kDarkWell, 23}), at({226, -194, 38, 38}, Ruby{})});
}

/// The game writes the number of levels into the gap of the sentence.
Drawing verdictLine(const Words& before, const Words& after)
{
    return [=](Canvas& c) {
        // Korean names the number early in the sentence and English at its end, so the gap moves.
        // In English `before` ends at 192 and `after` starts at 224 with only the full stop or
        // exclamation mark; in Korean they meet around -90, and most of the text follows.
        const double gap = c.translate({"en", "ko"}) == "ko" ? -90 : 210;
        // Takes the two ends of a text rather than its centre. Aligning the first part right and
        // the second left keeps both close to the gap, however long the words are.
        const auto write = [&](const Words& words, double left, double right, Align align) {
            c.place({(left + right) / 2, 327, right - left, 40}, Caption{words, 27, kBrown, kNone, align});
        };
        c.place({0, 325, 550, 58}, Card{kCream, 22});
        write(before, -264, gap - 18, Align::Right);
        write(after, gap + 14, 264, Align::Left);
    };
}

Drawing enchantButton(const Drawing& currency)
{
    // The button's gap spans x from 12 to 156. The currency takes 18 to 58 of it, and the price
    // has the rest.
    return layers({Button{.caption = kUpgrade, .color = kOrange, .gap = {84, 3, 144, 46}, .textSize = 32},
                   at({38, 3, 40, 40}, currency)});
}

Drawing protectionButton(bool on)
{
    // The empty box is the icon for off, and the same box with a check over it for on. Being
    // equally inset, it does not shift when the button is switched.
    const Drawing box = Card{kSnow, 8};
    return Button{.caption = on ? Words{"Protection ON", "레벨 보호 켬"} : Words{"Protection OFF", "레벨 보호 끔"},
                  .color = on ? kGreen : kSlate,
                  .icon = on ? layers({inset(4, box), Symbol{Symbol::Check, kGreen}}) : inset(4, box),
                  .textSize = 24};
}

Pictures enchanting()
{
    // Fixes the place for all three boards, so they stay in register when one takes over from
    // another. Their common size, kEnchantBoard, serves the same end.
    const auto board = [](const Panel& look, const std::vector<Drawing>& parts) {
        return panel(look, parts, kEnchantBoardPlace);
    };
    // The two option buttons are easily confused: upgResult_btn_off.png shows the protection off,
    // and upgResult_btn_off02.png shows it on.
    return {
        {"upgResult_backimage.png", kEnchantBoard,
         board({.title = {"Upgrade", "포모 강화"}},
               {note({-147, 284, 200, 32}, {"Now", "현재"}, 26, Align::Centre, kIce),
                note({147, 284, 200, 32}, {"Next", "강화 후"}, 26, Align::Centre, kYellow),
                at({0, 90, 42, 50}, Symbol{Symbol::Right, kYellow}),
                rubyOption({"Keeps the level\nif it fails", "실패해도\n레벨 유지"})})},
        {"upgResult_backimage_success.png", kEnchantBoard,
         board({.frame = kGold},
               {verdictLine({"Your pomo's level went up by", "레벨이"}, {"!", "올랐어요! 축하합니다!"}),
                at({0, 0, 540, 540}, Sparkles{22, kYellow, 14})})},
        {"upgResult_backimage_fail.png", kEnchantBoard,
         board({.color = kSlate.darker(0.45), .frame = kSilver},
               {verdictLine({"Unless protected, it drops by", "보호 없이는"}, {".", "레벨이 내려가요"}),
                rubyOption({"Takes the lost\nlevel back", "내려간 레벨\n되돌리기"})})},
        {"upgResult_block.png", {246, 390}, block},
        {"upgResult_success.png", {560, 400}, layers({Rays{kYellow, 16}, Glow{kYellow.alpha(0.6)}})},
        {"upgResult_fail.png",
         {560, 300},
         layers({at({-196, 40, 130, 130}, Emoji{"🌧"}), at({196, 0, 110, 110}, Emoji{"🌧"})})},
        {"upgResult_textSuccess.png", kBanner, at({0, 10, 400, 80}, Headline{{"SUCCESS!", "강화 성공!"}})},
        {"upgResult_textFail.png", kBanner, at({0, 10, 400, 80}, Headline{{"FAILED...", "강화 실패..."}, kSky})},
        {"upgResult_btn_power.png", kEnchantButton, enchantButton(Coin{})},
        {"upgResult_btn_power02.png", kEnchantButton, enchantButton(Ruby{})},
        {"upgResult_btn_off.png", kOptionButton, protectionButton(false)},
        {"upgResult_btn_off02.png", kOptionButton, protectionButton(true)},
        {"upgResult_btn_reset.png", kOptionButton,
         Button{.caption = {"Restore", "되돌리기"}, .color = kBlue, .icon = Symbol{Symbol::Again}, .textSize = 26}},
        {"upgResult_btn_OK.png", {220, 78}, Button{.caption = {"OK", "확인"}, .textSize = 34}},
    };
}

} // namespace

void describe(const Package& package)
{
    package.folder("main/upgrade/").add(shop() + chooser());
    package.folder("main/upgradeResult/").add(enchanting());
}

} // namespace art
