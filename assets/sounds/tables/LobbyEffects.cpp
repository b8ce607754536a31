/*
 * Builds the one-shot sounds for menus, getting ready, upgrading and pets by layering short clips.
 * A plus lays clips over each other, at() delays one, and a leading factor scales its volume.
 * compose() pairs each finished clip with a name and, for many, a level such as kSoft. Cues with a
 * common build-up or ending call cauldron() or fanfare(), so a change there is heard in several
 * sounds.
 */
#include "Sound.h"
#include "synth/Instruments.h"
#include "synth/Noises.h"

namespace synth {
namespace {

// The sparkle's delay of 0.2 is two steps of 0.1, so it enters with the third and fullest chord. A
// new step length needs a new delay.
Clip fanfare()
{
    return tune(kHorn, 0.1, "G4+E5 C5+G5 E5+G5+C6 - - - -") + at(0.2, sparkle(0.7));
}

Clip cauldron()
{
    Clip bubbles;
    for (int i = 0; i < 20; ++i) {
        // The last term runs 0, 140, 70 and repeats, so the pitch jumps about while 22 * i lifts
        // it: 260, 422, 374, 326 and so on, up to 818.
        const double frequency = 260 + 22 * i + 70 * (i * 2 % 3);
        // Bubbles start every 0.08 and last 0.09, so neighbours overlap slightly. The last runs
        // from 1.52 to 1.61, just before the outcome that compose() adds at 1.7.
        mixInto(bubbles, pop(frequency, 2 * frequency, 0.09), 0.08 * i, 0.6);
    }
    return bubbles;
}

} // namespace

// The table files each define this same function, so only one of them can be linked into a
// program.
std::vector<Sound> compose()
{
    // Built once because two names share it. The bell enters at 0.08, before the 0.12 whoosh has
    // ended.
    const Clip letter = 0.4 * whoosh(1500, 3500, 0.12) + at(0.08, tune(kBell, 0.09, "A5 E6"));
    return {
        // Buttons, popups opening and closing, a chosen row
        shot("effect/se_click_001", pop(600, 1050, 0.06), kSoft),
        shot("effect/se_click_002", pop(680, 1180, 0.06), kSoft),
        shot("effect/se_popup_01_001", pop(350, 700, 0.09) + at(0.05, tune(kBlip, 0.06, "E5 A5")), kSoft),
        shot("effect/se_popup_01_002", pop(380, 780, 0.09) + at(0.05, tune(kBlip, 0.06, "G5 C6")), kSoft),
        shot("effect/se_popup_02_001", tune(kBlip, 0.06, "A5 E5") + 0.3 * whoosh(2000, 800, 0.18), kSoft),
        shot("effect/se_popup_02_002", tune(kBlip, 0.06, "G5 C5") + 0.3 * whoosh(1800, 700, 0.18), kSoft),
        shot("effect/sound_selected", knock(950), kSoft),

        // The mail list plays this one as a voice.
        shot("effect/se_message_002", letter),
        shot("voice/se_message_002", letter),

        // A new level, the daily mission
        shot("effect/se_gameover_07", tune(kMarimba, 0.06, "C5 E5 G5 D5 F5 A5") + at(0.36, fanfare())),
        shot("effect/se_gameover_08", tune(kBell, 0.1, "G5 C6 E6 D6 G6 -") + at(0.4, sparkle(0.4))),

        // Getting ready: opening, a rival, a blanket, an item, equipping it, taking it back, starting
        shot("effect/se_setting_01", 0.5 * whoosh(600, 2400, 0.3) + tune(kPluck, 0.08, "C5 E5 G5 E5+C6 -")),
        shot("effect/se_setting_02", knock(520) + tune(kPluck, 0.07, "A4 E5"), kSoft),
        shot("effect/se_setting_03", whoosh(700, 1600, 0.2) + at(0.12, 0.7 * tune(kMarimba, 0.1, "G5")), kSoft),
        shot("effect/se_setting_04", tune(kBlip, 0.06, "C6"), kSoft),
        shot("effect/se_setting_05", knock(600) + at(0.05, tune(kMarimba, 0.06, "G5 D6")), kSoft),
        shot("effect/se_setting_06", pop(950, 400, 0.12), kSoft),
        shot("effect/se_setting_07", thud() + tune(kHorn, 0.08, "G4 C5 E5+G5 - -")),

        // Upgrading: the roll lasts until the outcome shows
        shot("effect/se_develop_good", drumRoll(1.4) + at(1.44, fanfare())),
        shot("effect/se_develop_bad", drumRoll(1.2) + at(1.24, thud() + tune(kHorn, 0.22, "F4 E4 Eb4 - -"))),

        // Pets: choosing one, seating it, taking it out, opening a box
        shot("effect/se_pet_01_001", repeat(2, 0.08, pop(800, 1500, 0.07)), kSoft),
        shot("effect/se_pet_01_002", pop(700, 1300, 0.07) + at(0.08, pop(950, 1750, 0.08)), kSoft),
        shot("effect/se_pet_02", boing(420, 0.22) + at(0.14, 0.6 * tune(kMarimba, 0.1, "C6")), kSoft),
        shot("effect/se_pet_03", whistle(1000, 480, 0.2), kSoft),
        shot("effect/se_pet_04", 0.6 * repeat(6, 0.2, knock(420) + at(0.09, knock(520))) +
                                     at(1.6, pop(300, 900, 0.1) + whistle(450, 1300, 0.68)) + at(2.3, fanfare())),

        // Mixing, and its outcome
        shot("effect/se_pet_05_good", cauldron() + at(1.7, tune(kBell, 0.05, "C6 E6 G6 C7"))),
        shot("effect/se_pet_05_bad", cauldron() + at(1.7, burst(1200, 250, 0.4))),
        shot("effect/se_pet_06", fanfare()),
        shot("effect/se_pet_07", tune(kReed, 0.18, "G4 E4 C4 -")),
    };
}

} // namespace synth
