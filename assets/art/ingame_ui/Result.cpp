/*
 * Draws the screens after a match: the result board with its top bar, the winning and losing
 * scenes, and the new record stage. The boards leave wells and gaps empty for numbers that are
 * laid over them, so their coordinates are tied to labels placed elsewhere. Both scenes come from
 * stage, which wraps a given sky in the same frame and ice floe.
 */
#include "kit/Kit.h"

namespace art {
namespace {

constexpr Size kStage{440, 212};
constexpr Size kFigure{230, 230};
constexpr Size kRibbon{460, 104};

// Drawn in offsets from the centre of the screen, like the labels that land on it.
void board(Canvas& c)
{
    c.draw(Panel{});
    // Shifts what follows down by 15, so that offsets from the screen centre can be used as they
    // are: the card at y 197 lands at 182 in the picture. The panel is drawn before the shift and
    // still fills the picture.
    const auto onScreen = c.transformed({.at = {0, -15}});
    c.place({0, 197, 440, 68}, Card{kCream, 32});
    c.place({150, 198, 84, 60}, Fish{});

    c.place({-96, -129, 190, 50}, Well{kInk.darker(0.6), 24});
    c.place({-168, -128, 62, 62}, Badge{"EXP", kGreen, Badge::Shape::Burst});
    c.place({104, -129, 190, 50}, Well{kInk.darker(0.6), 24});
    c.place({34, -128, 54, 54}, Coin{});
}

void topBar(Canvas& c)
{
    c.place({0, 0, 620, 68}, Card{kSea, 32, kInk});
    c.place({-160, -2, 138, 34}, Well{kInk, 17});
    c.place({10, -2, 150, 36}, Well{kInk, 18});
    c.place({-56, 0, 44, 44}, Ruby{});
    c.place({206, -2, 172, 36}, Well{kInk, 18});
    c.place({126, 0, 44, 44}, Coin{});
}

Drawing stage(Color top, Color bottom, const Drawing& sky)
{
    // Capturing by value copies sky, which matters because the callers pass temporaries that are
    // gone by the time the picture is drawn.
    return [=](Canvas& c) {
        const Path frame = roundRect(c.box().inset(2), 24);
        {
            // The clip ends with this block. The frame is stroked after it, as the outer half of
            // the line would otherwise be cut away.
            const auto inside = c.clipped(frame);
            c.fill(frame, vertical({top, bottom}));
            c.draw(sky);
            // Measured from the lower edge, so the floe sits alike in the pictures of height 212
            // and 240. In the first its centre is at -106 + 26 = -80.
            c.place({0, c.box().bottom() + 26, 250, 64}, Floe{});
        }
        c.stroke(frame, kInk, 3);
    };
}

void rain(Canvas& c)
{
    for (int line = 0; line < 30; ++line) {
        const Point from{-210 + 420 * noise(line), -80 + 160 * noise(line, 1)};
        c.stroke(polyline({from, from + Point{-4, -16}}), kIce.alpha(0.5), 2.5);
    }
    // Clouds come after the streaks and reach down to y 62, so the highest rain starts behind
    // them.
    for (const double x : {-140, 150})
        c.place({x, 92, 150, 60}, Cloud{kSlate});
}

// The number ends at x 98.
void petBonus(Canvas& c)
{
    c.place({0, 0, 290, 42}, Card{kDeep, 20, kInk});
    c.place({-122, 2, 40, 40}, Pet{7});
    // This box ends at x 2 and the percent sign's box starts at 100, which leaves the space
    // between them for the number.
    c.place({-50, 0, 104, 32}, Caption{{"Pet bonus", "펫 보너스"}, 20});
    c.place({115, -1, 30, 32}, Caption{"%", 24, kYellow, kNone});
}

// The arch has a socket for each of the nine lights; the score ends at (110, -150).
void highscoreStage(Canvas& c)
{
    const Point hero{0, 70};
    c.candy(wedge(hero, 166, 206, -112, 112), kRed);
    // Radius 186 is the middle of the band from 166 to 206. Steps of 25 degrees run from -100 to
    // 100 and leave 12 degrees of arch beyond the last socket on either side.
    for (int socket = -4; socket <= 4; ++socket)
        c.shape(circle(hero + polar(186, 25 * socket), 10), kOrange.darker(0.3), kBrown, 2);
    c.place({0, -46, 400, 110}, Floe{});
    c.place({0, -148, 440, 84}, Card{kCream, 40, kGold.darker(0.4)});
    c.place({164, -147, 84, 60}, Fish{});
    c.place({-214, -140, 96, 96}, Emoji{"🏆", kWhite, -10});
}

// The result shows no pomo: a fixed one would contradict whatever the player wears.
const Drawing cup = layers({Glow{kYellow}, at({0, 0, 160, 160}, Emoji{"🏆"})});
const Drawing umbrella = layers({Glow{kBlue.alpha(0.6)}, at({0, 0, 150, 150}, Emoji{"☔", kWhite, -8})});
const Drawing medal = layers({Glow{kYellow}, at({0, -6, 230, 230}, Star{kGold}), at({0, 4, 150, 150}, Emoji{"🏅"})});

} // namespace

void describe(const Package& package)
{
    // Shared by both folders, so the two exit buttons look the same.
    const Drawing exit = Button{{"Continue", "확인"}, kGreen};
    package.folder("winlose/")
        .add({
            {"win_same_back.png", {520, 720}, board},
            {"win_highbar.png", {624, 76}, topBar},
            {"win_btn_exit.png", {250, 76}, exit},
            {"win_petbonus.png", {294, 46}, petBonus},

            {"win_ribbon.png", kRibbon, Ribbon{{"You win!", "승리!"}, kOrange}},
            {"win_bg01.png", kStage, stage(kGold, kYellow.lighter(0.5), at({0, 0, 640, 640}, Rays{kWhite}))},
            {"win_bg02.png", kStage, inset(14, Sparkles{16, kWhite, 11})},
            {"win_cha.png", kFigure, cup},
            {"win_rightAdd.png", {64, 64}, layers({Glow{kOrange}, [](Canvas& c) { c.fill(twinkle({}, 26), kWhite); }})},

            {"win_lose_ribbon.png", kRibbon, Ribbon{{"You lose...", "패배..."}, kSlate}},
            {"win_lose_bg.png", {440, 240}, stage(kInk, kSlate, rain)},
            {"win_lose_cha.png", kFigure, umbrella},
            {"win_lose_light.png", {48, 48}, layers({Glow{kBlue.alpha(0.6)}, inset(10, Snowflake{kIce})})},
        });

    package.folder("highscore/")
        .add({
            {"highscore_bg_01.png", {760, 760}, Rays{kGold, 16}},
            {"highscore_bg_02.png", {540, 580}, highscoreStage},
            {"highscore_cha.png", {290, 290}, medal},
            {"highscore_text.png", {540, 110}, Headline{{"New record!", "최고 기록!"}}},
            {"highscore_light.png", {52, 52}, layers({Glow{kYellow}, inset(16, Fill{kWhite, 10})})},
            {"highscore_btn_exit.png", {250, 76}, exit},
        });
}

} // namespace art
