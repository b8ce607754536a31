/*
 * Draws the home panel with its dice tray and weekly ranking, the rows and buttons of the ranking
 * list, and the dice shop. The two panels go through the lobby's panel helper, so their parts are
 * given in offsets from the screen's centre, while rows and buttons count from their own. row
 * draws what the three kinds of row share and lays the details it is given on top.
 */
#include "Lobby.h"

namespace art {

namespace {

constexpr Size kRow{570, 116};
constexpr Size kRowButton{100, 92};
constexpr Size kShortcut{66, 62};

void diceTray(Canvas& c)
{
    c.place({-106, 319, 348, 62}, Well{kDarkWell, 22});
    // Slots 46 wide stand 56 apart, from x -243 to -19, so the last ends at 4. The well goes on to
    // 68, which leaves 64 units free at its right end.
    for (int slot = 0; slot < 5; ++slot)
        c.fill(roundRect(square({-243 + 56.0 * slot, 319}, 46), 11), kWhite.alpha(0.1));
}

// The countdown starts further left in Korean.
void rankingTitle(Canvas& c)
{
    c.place({-74, 244, 412, 50}, Well{kDeep.darker(0.3).alpha(0.55), 25});
    c.place({-254, 245, 40, 40}, Emoji{"🏆"});
    // Asks for the language by translating a pair of marker words and looking at which one comes
    // back.
    const bool korean = c.translate({"en", "ko"}) == "ko";
    // Both boxes start at x -231, so the title begins at the same place in either language. The
    // Korean box ends at -151 instead of -49.
    c.draw(note(korean ? Box{-191, 244, 80, 34} : Box{-140, 244, 182, 34}, {"Weekly Ranking", "주간 랭킹"}, 24,
                Align::Left, kYellow));
}

Drawing row(Color color, const Drawing& details)
{
    // The window and the small card take darker shades of the row's colour, so a new kind of row
    // needs just one colour. The details go last and may cover any of these.
    return layers({inset(1, Card{color, 20}), at({-141, 2, 76, 76}, Window{9, color.darker(0.75)}),
                   at({-54, 25, 50, 36}, Card{kWhite, 14, color.darker(0.6)}), details});
}

Drawing scoreField(Color color)
{
    // The fish lies over the left end of the well, both starting at x -78. The well ends at 158,
    // leaving 127 units to the row's right edge, more than the 100 of kRowButton.
    return layers({at({40, -20, 236, 42}, Well{color.darker(0.88), 21}), at({-54, -20, 48, 34}, Fish{})});
}

Drawing bossField()
{
    // The dark well at y -20 has the same box as in scoreField, so the two kinds of row line up in
    // a list. The boss's name and the small well fill the left side, which scoreField leaves
    // empty.
    return layers({at({-232, 18, 88, 40}, Headline{{"BOSS", "보스"}, kRed}),
                   at({-229, -20, 92, 30}, Well{kDarkWell, 14}), at({40, -20, 236, 42}, Well{kInk.alpha(0.45), 21}),
                   at({-56, -20, 34, 34}, Ruby{}),
                   note({58, -20, 188, 32}, {"Win today's prize!", "오늘의 보상에 도전!"}, 21, Align::Left, kYellow)});
}

Drawing rowButton(const Words& caption, Color color, const Drawing& icon)
{
    return Button{.caption = caption, .color = color, .icon = icon, .radius = 22, .textSize = 20};
}

Drawing shortcut(Color color, const char* glyph)
{
    return Button{.color = color, .icon = Emoji{glyph}, .radius = 18};
}

Drawing diceShop()
{
    // The panel stands at kPanelPlace, 28 above the screen's centre, so the well given at y 86 is
    // drawn at 58 in the picture. The rays and the pile share x -90 to keep the burst behind the
    // dice.
    return panel({.title = {"Dice Shop", "주사위 상점"}},
                 {at({0, 86, 548, 380}, Well{kDeep.darker(0.3).alpha(0.6), 28}), at({-90, 90, 380, 380}, Rays{}),
                  at({-90, 86, 270, 230}, Pile{Die{}, 5}), at({-70, 100, 380, 300}, Sparkles{9}),
                  at({104, 76, 46, 46}, Symbol{Symbol::Cross, kYellow}),
                  note({0, -142, 540, 56},
                       {"A match costs one die.\nA new one comes every 8 minutes.",
                        "한 판에 주사위 하나! 8분마다 하나씩 채워져요."},
                       21, Align::Centre)});
}

} // namespace

void describe(const Package& package)
{
    // Held for the medals too, which are added to the same folder by a loop after the table.
    const Folder weekly = package.folder("main/weekly/");
    // In the first entry the layers run from the tray and the title to the list's well, which
    // spans y -236 to 216. The title's well ends at 219, just above it.
    weekly.add({
        {"weekly_bg.png", kPanelSize, panel({.snow = false}, {diceTray, rankingTitle, at({0, -10, 580, 452}, Well{})})},
        {"weekly_dice.png", {52, 52}, Die{}},
        {"achieve_btn.png", kShortcut, shortcut(kSky, "🏅")},
        {"weekly_option.png", kShortcut, shortcut(kSky, "⚙️")},
        {"weekly_letterbox.png", kShortcut, shortcut(kSky, "💌")},
        {"weekly_letterbox_red.png", {30, 30}, Badge{}},
        {"rubygift_btn.png", {140, 52}, Button{.caption = {"Free!", "무료!"}, .color = kPink, .icon = Ruby{}}},
        {"weekly_dailyquestion.png",
         {140, 54},
         Button{.caption = {"Mission", "미션"}, .color = kGold, .icon = Emoji{"🎯"}, .textSize = 21}},

        {"weekly_list_bg.png", kRow, row(kCream, scoreField(kWood))},
        {"weekly_list_bg_player.png", kRow, row(kYellow.lighter(0.25), scoreField(kOrange))},
        {"weekly_list_bg_boss.png", kRow, row(kPurple.darker(0.25), bossField())},
        {"weekly_list_btn_send.png", kRowButton, rowButton({"Gift", "선물"}, kGreen, Die{5, kWhite, -10})},
        {"weekly_list_btn_check.png", kRowButton, rowButton({"Sent", "보냄"}, kSlate, Emoji{"⏳"})},
        {"weekly_list_btn_block.png", kRowButton, rowButton({"No gifts", "수신 거부"}, kSlate, Emoji{"🚫"})},
        {"weekly_list_btn_on.png", kRowButton, rowButton({"Gifts on", "수신 중"}, kBlue, Emoji{"🔔"})},
        {"weekly_list_btn_off.png", kRowButton, rowButton({"Gifts off", "수신 끔"}, kSlate, Emoji{"🔕"})},
        {"weekly_list_btn_bossClear.png",
         {104, 104},
         turned(-10, inset(4, Badge{{"CLEAR", "격파!"}, kGreen, Badge::Shape::Burst}))},
    });
    // Builds the names by hand, as weekly_medal_1.png to weekly_medal_3.png without a leading
    // zero. medal has colours for ranks 1 to 4, so the loop can't go beyond 4 as it stands.
    for (int rank = 1; rank <= 3; ++rank)
        weekly.add({{"weekly_medal_" + std::to_string(rank) + ".png", {72, 88}, medal(rank)}});

    package.folder("main/icon/")
        .add({{"icon_diceNumber.png", {54, 44}, at({0, -5, 54, 34}, Card{kCream, 15, kOrange.darker(0.4)})}});
    package.folder("main/diceshop/")
        .add({
            {"diceshop_bg.png", kPanelSize, diceShop()},
            {"diceshop_bt.png",
             {320, 92},
             layers({Button{.caption = {"Buy", "구매"}, .color = kGold, .gap = {72, 4, 132, 52}},
                     at({38, 4, 44, 44}, Ruby{})})},
        });
}

} // namespace art
