/*
 * Builds the welcome notice and the small portraits and adds them to the package's shared server
 * folder. Both helpers return layered drawings whose boxes are measured from the picture's centre
 * with y upwards, and later layers cover earlier ones.
 */
#include "kit/Kit.h"

// What the local server hands out over HTTP. It does not know the player's language, so the notice speaks both.

namespace art {
namespace {

constexpr Size kPortrait{100, 100};

Drawing portrait(Color background, const Pomo& pomo)
{
    // The figure's box spans -70 to 70 across and -82 to 58 upwards, while the picture ends at 50
    // each way, so the picture's edges crop it.
    return layers({Fill{background}, Glow{}, at({0, -12, 140, 140}, pomo)});
}

Drawing welcome()
{
    // The picture is 480 by 520, so y runs from -260 to 260. The card takes -243 to -93; the
    // coupon's caption, well, ruby and code lie on it and must come after it. The ruby ends at x =
    // -135 and the code's box begins at -129, which keeps them apart.
    return layers({
        Backdrop{.horizon = 0.56, .shore = 0.4},
        Snowfall{30},
        at({0, 196, 420, 84}, Headline{"Welcome!"}),
        at({0, 134, 300, 40}, Caption{"포모에 오신 것을 환영해요!"}),
        at({-150, 0, 170, 170}, Pomo{.blanket = "balloon", .hat = "glass", .pose = kRunning}),
        at({150, 0, 170, 170}, Pomo{.blanket = "slip", .hat = "pirateHat"}),
        at({0, 10, 240, 240}, Pomo{.pose = kCheering}),
        at({0, -168, 440, 150}, Card{}),
        at({0, -122, 400, 30}, Caption{.words = "A coupon for you · 선물 쿠폰", .color = kBrown, .outline = kNone}),
        at({0, -182, 400, 68}, Well{kDeep}),
        at({-160, -182, 50, 50}, Ruby{}),
        at({26, -182, 310, 44}, Caption{.words = "POMO-WELCOME", .color = kYellow}),
    });
}

} // namespace

void describe(const Package& package)
{
    package.shared("server/").add({
        {"welcome.png", {480, 520}, welcome()},

        {"sample-ann.png", kPortrait, portrait(kPink, {.blanket = "fireworks", .hat = "crown"})},
        {"sample-ben.png", kPortrait, portrait(kMint, {.blanket = "slip", .hat = "glass"})},
        {"sample-coco.png", kPortrait, portrait(kYellow, {.blanket = "balloon", .pose = kCheering})},
        {"sample-dot.png", kPortrait, portrait(kPurple, {.blanket = "hammer", .hat = "helmet"})},

        {"face0.png", kPortrait, portrait(kSky, {.pose = {.eyes = Eyes::Happy}})},
        {"face1.png", kPortrait, portrait(kPurple, {.blanket = "speed", .pose = {.mouth = Mouth::Grin}})},
        {"face2.png", kPortrait, portrait(kGreen, {.blanket = "return", .pose = {.tilt = 8}})},
        {"face3.png", kPortrait, portrait(kGold, {.blanket = "hammer", .pose = {.eyes = Eyes::Squeezed}})},
        {"face4.png", kPortrait, portrait(kBlue, {.blanket = "popBread", .pose = {.eyes = Eyes::Hearts}})},
        {"face5.png", kPortrait, portrait(kOrange, {.blanket = "bomb", .pose = {.tilt = -8, .mouth = Mouth::Grin}})},
    });
}

} // namespace art
