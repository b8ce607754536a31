#include "Sound.h"
#include "synth/Instruments.h"
#include "synth/Noises.h"

namespace synth {
namespace {

Clip fuse(double length)
{
    return 0.35 * whoosh(4200, 5500, length);
}

Clip splat()
{
    return burst(1500, 300, 0.2) + pop(420, 130, 0.14);
}

} // namespace

// The delays follow each item's animation: the bomb goes off, and the hammer lands, when they do on screen.
std::vector<Sound> compose()
{
    return {
        // Picking up a boost, a tile that is used up, an item flying to another tile and landing there
        shot("effect/se_item_all", tune(kBlip, 0.05, "C5 E5 G5 C6") + at(0.2, tune(kBell, 0.1, "E6"))),
        shot("effect/se_itemremove", pop(900, 300, 0.12) + 0.5 * burst(2200, 700, 0.22), kSoft),
        shot("effect/se_itemcopy_01", whistle(450, 1100, 0.3, 0.5) + at(0.2, sparkle(0.3)), kSoft),
        shot("effect/se_itemcopy_02", pop(400, 1000, 0.08) + at(0.04, tune(kMarimba, 0.1, "C6")), kSoft),
        // Hypnosis
        shot("effect/se_item_01", whistle(760, 380, 1.2, 2.5) + 0.6 * whistle(570, 480, 1.2, 1.5)),
        // Glue
        shot("effect/se_item_02", splat() + at(0.06, whistle(200, 420, 0.2, 1)) + at(0.26, boing(300, 0.25))),
        // Sweep
        shot("effect/se_item_03", at(0.38, thud()) + at(0.6, whoosh(400, 2600, 2.1) + 0.4 * whistle(160, 420, 2, 0.3)) +
                                      at(0.9, 0.35 * repeat(10, 0.14, pop(600, 1300, 0.07)))),
        // Blind
        shot("effect/se_item_04", splat() + at(0.16, 0.5 * pop(300, 700, 0.08)) + at(0.3, 0.35 * pop(260, 600, 0.08))),
        // Freeze
        shot("effect/se_item_05", whoosh(900, 3600, 1.7) + at(0.5, 0.4 * tune(kBell, 0.11, "E7 B6 G6 E6 B6 F#6 E6"))),
        // The casket closing, and opening again
        shot("effect/se_item_06", whistle(900, 300, 0.3) + at(0.3, thud() + knock(280)) +
                                      at(0.45, 0.7 * tune(kGhost, 0.25, "E4+G4 Eb4+F#4 -"))),
        shot("effect/se_item_06_01", repeat(3, 0.06, knock(420)) + at(0.2, whistle(400, 1100, 0.25))),
        // Dead zone
        shot("effect/se_item_07", thud() + at(0.48, 0.5 * boom(0.8) + tune(kHorn, 0.2, "A3+E4 C4+G4 Eb4+A4 - - -"))),
        // Cannon
        shot("effect/se_item_08",
             at(0.33, knock(300)) + at(0.45, fuse(1)) + at(1.41, boom(0.8)) + at(1.5, 0.6 * whistle(1500, 450, 0.9))),
        // Hell move
        shot("effect/se_item_09", whoosh(1800, 200, 1.7) + whistle(620, 130, 1.7, 1.4)),
        // Bomb
        shot("effect/se_item_10", fuse(0.85) + 0.4 * repeat(4, 0.2, knock(1300)) + at(0.8, boom(0.9))),
        // Hammer
        shot("effect/se_item_11", whoosh(500, 1800, 0.42) + at(0.42, thud() + knock(480) + 0.6 * boing(520, 0.3)) +
                                      at(0.7, 0.35 * repeat(3, 0.18, pop(1700, 2500, 0.09)))),
        // Return, and the backward move that it causes
        shot("effect/se_item_12", whistle(420, 1000, 0.28) + at(0.26, whistle(1000, 300, 0.55, 0.8))),
        shot("effect/se_item_12_01", repeat(4, 0.15, whistle(950, 480, 0.14))),
        // Slip
        shot("effect/se_item_13", whistle(600, 1500, 0.42, 1) + at(0.4, whistle(1500, 350, 0.2)) + at(0.56, thud())),
        // Balloon
        shot("effect/se_item_14", whoosh(800, 2200, 0.25) + at(0.21, 0.8 * whistle(380, 950, 1.36, 0.4)) +
                                      at(1.6, pop(1100, 400, 0.06) + burst(2400, 1200, 0.07))),
        // The doubled move of speed
        shot("effect/se_item_15_01", whoosh(600, 4000, 0.55) + 0.7 * tune(kBlip, 0.04, "C5 D5 E5 G5 A5 C6 D6 E6 G6")),
        // Friend tiles
        shot("effect/se_item_16", tune(kMarimba, 0.11, "C5+E5 D5+G5 E5+A5 G5+C6 C6+E6") + at(0.44, sparkle(0.4))),
        // Fireworks
        shot("effect/se_item_17", 0.5 * whistle(1200, 2000, 0.18) + at(0.18, boom(0.6)) +
                                      at(0.3, sparkle(0.9) + 0.3 * repeat(7, 0.09, burst(3800, 3000, 0.03)))),
        // A step on pop bread
        shot("effect/se_item_18_01", pop(700, 1600, 0.05) + 0.4 * burst(2600, 1800, 0.03), kSoft),
        // Giant bread
        shot("effect/se_item_19", tune(kPad, 0.4, "F4+A4+C5 - G4+B4+D5 -") + 0.8 * sparkle(1.2) +
                                      at(1.2, 0.6 * whistle(1200, 400, 0.5)) +
                                      at(1.7, thud() + tune(kBell, 0.1, "C5+G5+E6"))),
    };
}

} // namespace synth
