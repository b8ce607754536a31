#include "kit/Kit.h"

#include <cmath>

namespace art {

namespace {

constexpr Size kAnswer{196, 76};
constexpr int kLastSpinnerFrame = 10;
constexpr Size kScreen{640, 1136};
const Color kBackdrop = kInk.darker(0.4).alpha(0.66);

// The frames play forwards and then backwards: one way is a jump, the other the fall.
void spinner(Canvas& c, int frame)
{
    const double t = double(frame) / kLastSpinnerFrame;
    const double height = std::sin(std::fmax(0, t - 0.2) / 0.8 * kPi / 2);
    const double squash = t < 0.25 ? 0.2 - t : -0.1 * (1 - t);
    c.fill(ellipse({0, -52, 62 - 24 * height, 12 - 4 * height}), kInk.alpha(0.3));
    c.place({0, -16 + 36 * height, 100, 100},
            Pomo{.pose = {.squash = squash, .arms = height, .eyes = Eyes::Happy, .mouth = Mouth::Grin}});
}

} // namespace

void describe(const Package& package)
{
    package.folder("main/AlertMsg/")
        .add({
            // The whole screen, so that the box dims whatever it answers for, buttons and all.
            {"comon_infoboard.png", kScreen, layers({Fill{kBackdrop}, at({0, 0, 420, 340}, Panel{.color = kDeep})})},
            {"comon_btn_ok.png", kAnswer, Button{.caption = {"OK", "확인"}, .textSize = 34}},
            {"comon_btn_cancle.png", kAnswer, Button{.caption = {"Cancel", "취소"}, .color = kRed, .textSize = 34}},
        });
    package.folder("main/").add({
        {"popup_btn_close.png",
         {62, 62},
         Button{.color = kRed, .icon = Symbol{Symbol::Cross, kWhite, kRed.darker(0.7)}, .radius = 999}},
    });
    package.folder("placeitem/").add({{"place_back.png", kScreen, Fill{kBackdrop}}});
    package.folder("intro/").add(frames("loading_", 0, kLastSpinnerFrame, {120, 120}, spinner));
}

} // namespace art
