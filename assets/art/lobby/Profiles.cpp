/*
 * Draws the profile panels, for the player, for a friend and for each of seven bosses, with their
 * action buttons. The first two share one layout in profile and differ by title and ribbon. The
 * boss panels come from the table kBosses: frames counts the days from 1, and bossProfile turns
 * the matching entry into a panel.
 */
#include "Lobby.h"

namespace art {

namespace {

// Stands in for the default kPanelPlace on these panels. A part given at {2, -48} is drawn at {0,
// -74} in the picture.
constexpr Point kPlace{2, 26};
constexpr Size kAction{260, 80};

struct Boss {
    Words name;
    // Used twice, to dress the figure and to pick an item's icon, so the name has to be known to
    // both.
    const char* blanket;
    const char* item;
    int rubies;
    int gold;
    /// -1 for none.
    int pet;
};

// The order is the order of the numbered pictures, the first entry being day 1. Adding a boss also
// means raising the 7 in the call to frames.
const Boss kBosses[]{
    {{"Slippy", "미끌대장"}, "slip", "slip", 2, 1000, -1},
    {{"Bonker", "뿅망치대장"}, "hammer", "hammer", 3, 1500, -1},
    {{"Big Bun", "왕빵대장"}, "giantBread", "glue", 4, 2000, -1},
    {{"Gloomy", "으스스대장"}, "hammer", "deadZone", 4, 3000, 2},
    {{"Boomer", "폭탄대장"}, "bomb", "bomb", 5, 3500, 3},
    {{"Topsy", "거꾸로대장"}, "return", "hellmove", 5, 4000, 5},
    {{"Admiral", "대포대장"}, "slip", "cannon", 5, 4500, 6},
};

// The caption's box starts 14 units inside the well and is 108 wide, whatever the well's width. A
// well 368 wide from x -80 has its caption from -66 to 42 and stays empty to the right of that.
Drawing field(Box where, const Words& caption)
{
    return layers({at(where, Well{kDarkWell}), note({where.left() + 68, where.y, 108, where.h - 8}, caption, 20)});
}

Drawing profile(const Words& title, Color ribbon)
{
    return panel(
        {.title = title, .ribbon = ribbon},
        {at({64, 246, 448, 60}, Well{kDarkWell, 30}), at({-236, 246, 76, 80}, Window{9, kWhite}),
         at({-148, 244, 76, 76}, disc(kGold)), note({-148, 275, 40, 24}, "Lv", 19, Align::Centre),
         at({-186, 120, 210, 190}, Glow{kIce.alpha(0.6)}), at({-186, 68, 170, 52}, Floe{3}),
         field({104, 172, 368, 46}, {"Stake", "판돈"}), field({104, 108, 368, 66}, {"Best this week", "주간 최고"}),
         field({104, 38, 368, 58}, {"Best ever", "역대 최고"}), at({-146, -70, 276, 122}, Well{}),
         note({-146, -28, 250, 28}, {"Blanket items", "담요 아이템"}, 20, Align::Centre),
         at({150, -70, 276, 122}, Well{}),
         note({150, -28, 250, 28}, {"Defense items", "방어 아이템"}, 20, Align::Centre),
         field({-146, -168, 276, 60}, {"Wins", "승리"}), field({150, -168, 276, 60}, {"Losses", "패배"}),
         at({-228, -248, 70, 86}, medal(1)), at({-146, -248, 70, 86}, medal(2)), at({-64, -248, 70, 86}, medal(3))},
        kPlace);
}

Drawing prize(double x, const Drawing& icon, int amount)
{
    // An icon and its amount take up x - 28 to x + 121. With the next prize 170 further on, 21
    // units remain between them.
    return layers(
        {at({x, -62, 56, 56}, icon), note({x + 76, -62, 90, 40}, std::to_string(amount), 28, Align::Left, kYellow)});
}

Drawing bossProfile(const Boss& boss)
{
    const Pomo figure{boss.blanket, "none", {.arms = 0.7, .eyes = Eyes::Fierce, .mouth = Mouth::Grin}, Skin::Boss};
    std::vector<Drawing> parts{at({-130, 150, 330, 330}, Rays{kOrange}),
                               at({-130, 52, 250, 70}, Floe{5}),
                               at({-130, 152, 290, 290}, figure),
                               at({146, 250, 260, 70}, Headline{boss.name}),
                               note({146, 196, 200, 34}, "Lv 50", 28, Align::Centre),
                               at({146, 92, 250, 146}, Well{}),
                               note({146, 140, 220, 30}, {"Fights with", "보스의 아이템"}, 21, Align::Centre),
                               at({94, 74, 88, 88}, Tile{kCream, ItemIcon{boss.blanket}}),
                               at({198, 74, 88, 88}, Tile{kCream, ItemIcon{boss.item}}),
                               at({2, -48, 560, 116}, Well{}),
                               note({2, -12, 400, 30}, {"Prize for winning", "승리 보상"}, 22, Align::Centre),
                               at({2, -152, 560, 60}, Well{kDarkWell, 30}),
                               note({-130, -152, 260, 40}, {"Next boss in", "다음 보스까지"}, 25, Align::Right)};
    // Keeps the prizes roughly in the middle of their well. Two of them from -150 span -178 to
    // 141; with a pet they start at -220 and end at 71, and the pet fills 152 to 228.
    const double left = boss.pet < 0 ? -150 : -220;
    parts.push_back(prize(left, Ruby{}, boss.rubies));
    parts.push_back(prize(left + 170, Coin{}, boss.gold));
    // The same test as for the start position, so the two can't disagree. Pet 0 would count as a
    // pet.
    if (boss.pet >= 0)
        parts.push_back(at({190, -58, 76, 76}, Pet{boss.pet}));
    return panel({.title = {"Today's Boss", "오늘의 보스"}, .color = kPurple.darker(0.5), .ribbon = kRed}, parts,
                 kPlace);
}

} // namespace

void describe(const Package& package)
{
    const Folder folder = package.folder("main/profile/");
    folder.add({
        {"profile_bg.png", kPanelSize, profile({"My Profile", "내 프로필"}, kOrange)},
        {"profile_bg_friends.png", kPanelSize, profile({"Friend's Profile", "친구 프로필"}, kGreen)},
        {"profile_btn_fight.png", kAction,
         Button{.caption = {"Challenge!", "도전!"}, .color = kOrange, .icon = Die{5, kWhite, -10}}},
        {"profile_btn_close_set.png", kAction,
         Button{.caption = {"Defense set", "방어 설정"}, .color = kBlue, .icon = ItemIcon{"shield"}}},
    });
    // The days run from 1 to 7 and the table from 0, hence the - 1.
    folder.add(
        frames("profile_bg_boss", 1, 7, kPanelSize, [](Canvas& c, int day) { c.draw(bossProfile(kBosses[day - 1])); }));
}

} // namespace art
