/*
 * Adds the sample profile pictures, each a sitter in front of rays and a shaded backdrop.
 */
#include "kit/Kit.h"

namespace art {

namespace {

constexpr Size kPhoto{100, 100};

Drawing portrait(Color backdrop, const Drawing& sitter)
{
    // Captures by value, so the drawing keeps its own copy of the sitter after the parameter has
    // gone.
    return [=](Canvas& c) {
        // The clip has to last until the lambda ends: the rays (190) and the sitter (124) are
        // larger than the 100 picture, and it trims them to the rounded corners.
        const auto inside = c.clipped(roundRect(c.box(), 10));
        c.draw(Fill{vertical({backdrop.lighter(0.5), backdrop})});
        c.place({0, 0, 190, 190}, Rays{kWhite.alpha(0.6), 10});
        c.place({0, -8, 124, 124}, sitter);
    };
}

} // namespace

void describe(const Package& package)
{
    package.folder("sample/").add({
        {"defaultProfile.png", kPhoto, portrait(kSky, Pomo{.blanket = "hammer"})},
        {"face0.png", kPhoto, portrait(kSky, Pomo{})},
        {"npc01.png", kPhoto, portrait(kGold, Pomo{"speed", "pirateHat", {.tilt = -5, .mouth = Mouth::Grin}})},
        {"npc02.png", kPhoto, portrait(kPink, Pomo{"return", "pirateHat", {.tilt = 5, .look = -0.4}, Skin::Enemy})},
        {"npc03.png", kPhoto, portrait(kPurple, Pomo{"slip", "crown", {.eyes = Eyes::Happy}})},
        {"npc04.png", kPhoto, portrait(kMint, Pomo{"balloon", "helmet", {.look = 0.4, .mouth = Mouth::Small}})},
        {"profile_bosspomo.png", kPhoto, portrait(kOrange, Pomo{"bomb", "none", {.mouth = Mouth::Grin}, Skin::Boss})},
    });
}

} // namespace art
