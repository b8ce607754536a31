/*
 * Draws the pictures for gaining a level, changing places with a friend in the ranking, and last
 * week's result. Parts are given as boxes of centre x, centre y, width and height, with y growing
 * upwards, and later layers lie over earlier ones. Fields for amounts hold an icon but no number.
 * The weekly medals and praise are drawn once per rank, and both look their rank up in tables that
 * start at rank 1.
 */
#include "Lobby.h"

namespace art {

namespace {

constexpr Size kStage{636, 1000};
constexpr Size kRankBar{520, 220};
// The picture's centre on the screen. onScreen subtracts it from its parts, so one given at x 0 is
// drawn at x -2 here.
constexpr Point kOffCentre{2, 0};

// The icon goes on last because it overlaps the well: the well starts at x -115, while the icon
// runs from -131 to -69. A radius of 27 is half the height of 54, which rounds the ends fully.
Drawing amountField(double y, const Drawing& icon)
{
    return layers({at({10, y, 250, 54}, Well{kInk.alpha(0.9), 27}), at({-100, y, 62, 62}, icon)});
}

Drawing levelStage()
{
    return onScreen(kOffCentre, {at({0, 60, 636, 760}, Rays{kYellow, 18}), at({0, -150, 460, 130}, Floe{1}),
                                 [](Canvas& c) {
                                     // Shares its centre with the disc that follows. At 216 wide
                                     // against 186, it shows as a rim of up to 15 units around it.
                                     c.candy(burst(square({133, 388}, 216), 16, 0.87), kGold);
                                 },
                                 at({133, 388, 186, 186}, disc(kGold)), at({0, -330, 420, 230}, Panel{.color = kDeep}),
                                 note({0, -266, 360, 32}, {"A present is in your mail!", "우편함에 선물이 도착했어요!"},
                                      24, Align::Centre),
                                 amountField(-316, Coin{}), amountField(-384, Ruby{})});
}

// The arrow sits 4 units inside either end of the tall well, which spans -86 to 90: an Up arrow
// spans 42 to 86, the other -82 to -38. A direction other than Up gets the low, red arrow.
Drawing rankBar(Color color, Symbol::Kind direction)
{
    return layers({Card{color, 30}, at({-184, 2, 116, 176}, Well{kDarkWell, 24}),
                   at({-64, 30, 108, 108}, Fill{kWhite, 13}), at({120, 42, 240, 56}, Well{kInk.alpha(0.9)}),
                   at({120, -30, 240, 64}, Well{kInk.alpha(0.9)}),
                   at({-184, direction == Symbol::Up ? 64.0 : -60.0, 44, 44},
                      Symbol{direction, direction == Symbol::Up ? kGreen : kRed})});
}

Drawing weeklyBoard()
{
    return layers({at({0, 10, 636, 900}, Panel{.title = {"Last Week's Result", "지난주 결과"}}),
                   at({-150, 216, 240, 200}, Glow{kIce.alpha(0.6)}), at({-150, 166, 170, 52}, Floe{3}),
                   note({-134, 295, 36, 28}, "Lv", 22, Align::Right), at({-150, 90, 244, 46}, Well{kDarkWell, 23}),
                   at({117, 115, 190, 86}, Well{kDarkWell}), at({66, 135, 34, 34}, Ruby{}),
                   at({66, 96, 34, 34}, Coin{}),
                   note({0, 32, 540, 34}, {"Your reward is in your mail!", "보상은 우편함으로 보냈어요!"}, 25,
                        Align::Centre, kYellow),
                   at({0, -165, 582, 340}, Well{})});
}

// The game scatters sparkles from the middle of a winner's picture, which is why it has wide margins.
Drawing winnerMedal(int rank)
{
    // The number is centred on the medal's disc, not on its box. The box has its bottom at 4 - 78
    // = -74, and the disc's radius is 64, so the disc's centre is at -10.
    return layers({at({0, 0, 230, 230}, Rays{medalColor(rank).lighter(0.4)}), at({0, 4, 128, 156}, medal(rank)),
                   at({0, -10, 70, 76}, Headline{std::to_string(rank), medalColor(rank)})});
}

} // namespace

void describe(const Package& package)
{
    package.folder("main/levelup/")
        .add({
            {"levelup_bg_01.png", kStage, levelStage()},
            {"levelup_bg_02.png", kStage, at({0, 110, 600, 640}, Sparkles{16, kYellow.lighter(0.5), 16})},
            {"levelup_bluelight.png", {520, 520}, Glow{kSky.alpha(0.7)}},
            {"levelup_character.png", {420, 400}, at({0, -26, 440, 440}, Pomo{.pose = kCheering})},
            {"levelup_title.png", {250, 190}, Headline{{"LEVEL\nUP!", "레벨\n업!"}}},
        });

    package.folder("main/rankchange/")
        .add({
            {"rc_bg.png",
             {610, 880},
             layers(
                 {Panel{.title = {"Rank Up!", "순위 상승!"}}, at({-2, 166, 580, 400}, Rays{}),
                  note({0, 326, 500, 36}, {"You overtook a friend!", "친구를 앞질렀어요!"}, 28, Align::Centre, kYellow),
                  at({-190, -336, 170, 170}, Pomo{.pose = kRunning})})},
            {"rc_btn_close.png", {170, 76}, Button{.caption = {"OK", "확인"}, .textSize = 34}},
            {"rc_upbar.png", kRankBar, rankBar(kGold, Symbol::Up)},
            {"rc_downbar.png", kRankBar, rankBar(kSlate, Symbol::Down)},
        });

    // Kept in a variable because three calls add to the same folder. Rank 4 is listed by hand, as
    // its medal has its own size and no rays.
    const Folder weekly = package.folder("main/weekryranking/");
    weekly.add({
        {"rankweek_bg.png", {636, 920}, weeklyBoard()},
        {"rankweek_bg02.png", {640, 1116}, layers({Glow{kYellow.alpha(0.6)}, Sparkles{40, kYellow.lighter(0.5), 14}})},
        {"comon_btn_ok.png", {196, 70}, Button{.caption = {"OK", "확인"}, .textSize = 32}},
        {"rankweek_medal04.png", {180, 200}, at({-15, -6, 116, 158}, medal(4))},
        {"rankweek_ribbon.png", {270, 72}, at({0, -8, 270, 56}, Ribbon{{}, kRed})},
    });
    weekly.add(frames("rankweek_medal", 1, 3, {312, 340}, [](Canvas& c, int rank) { c.draw(winnerMedal(rank)); }));
    weekly.add(frames("rankweek_ribbon_text", 1, 4, {190, 44}, [](Canvas& c, int rank) {
        // Indexed by rank - 1, so it needs an entry for each rank that frames counts through, here
        // 1 to 4.
        const Words praise[]{
            {"Champion!", "우승!"}, {"2nd place!", "준우승!"}, {"3rd place!", "3위!"}, {"Well played!", "수고했어요!"}};
        c.place({0, 5, 190, 34}, Caption{praise[rank - 1], 26, kWhite, kRed.darker(0.8)});
    }));
}

} // namespace art
