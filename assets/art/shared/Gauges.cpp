/*
 * Adds the level medal, progress bars, a number badge and a loading icon to the main folders; two
 * of the pictures need drawing functions of their own.
 */
#include "kit/Kit.h"

namespace art {
namespace {

void levelMedal(Canvas& c)
{
    // The inset of 3 leaves room for the outline of 2.5, which lies outside the burst.
    c.candy(burst(c.box().inset(3), 14, 0.86), kGold, 2.5);
    c.shape(circle({}, 28), vertical({kWhite, kCream}), kBrown, 2);
}

void spinner(Canvas& c)
{
    // The radii grow from 3 to 6.85 round the circle. The largest dot reaches 20 + 6.85 + 2 =
    // 28.85 from the centre, just inside the picture's 30.
    for (int dot = 0; dot < 8; ++dot)
        c.shape(circle(polar(20, 45 * dot), 3 + dot * 0.55), kSky.mixed(kWhite, dot / 7.0), kInk, 2);
}

} // namespace

void describe(const Package& package)
{
    package.folder("main/").add({
        {"main_level_light.png", {84, 84}, levelMedal},
        {"main_level_bar_full.png", {130, 26}, Bar{kGreen}},
    });
    package.folder("main/weekly/")
        .add({
            {"weekly_barclean.png", {352, 42}, Well{kInk.alpha(0.85), 20}},
            {"weekly_bar.png", {340, 30}, Bar{kGreen.darker(0.35)}},
            {"weekly_present.png", {64, 64}, Emoji{"🎁"}},
        });
    package.folder("main/gameready/").add({{"grn_number.png", {34, 34}, Badge{.color = kRed.darker(0.12)}}});
    package.folder("main/gamereadyWith/").add({{"grm_icon_loading.png", {60, 60}, spinner}});
}

} // namespace art
