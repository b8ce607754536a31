#include "Sound.h"
#include "synth/Instruments.h"
#include "synth/Noises.h"
#include "synth/Voice.h"

namespace synth {
namespace {

constexpr Mood kReaper{45, 0.19, 0.5, 24};

/// The pentatonic scale from C5 up, whose notes agree with each other and with all the music.
int scaleNote(int degree)
{
    constexpr int kSemitones[] = {0, 2, 4, 7, 9};
    return pitchNamed("C5") + 12 * (degree / 5) + kSemitones[degree % 5];
}

/// One rising note for each pip.
Clip countOut(int pips)
{
    Clip run;
    for (int pip = 0; pip < pips; ++pip)
        mixInto(run, note(kMarimba, scaleNote(pip) - 12, 0.02), 0.04 * pip, 0.5);
    return run + at(0.04 * pips, note(kBell, scaleNote(pips) - 12, 0.05));
}

Clip bouncingDie(double frequency)
{
    return at(0.16, knock(frequency)) + at(0.36, 0.8 * knock(0.9 * frequency)) + at(0.56, 0.6 * knock(frequency)) +
           at(0.64, 0.4 * knock(1.1 * frequency));
}

Clip petHops(int count)
{
    Clip hops;
    for (int pet = 0; pet < count; ++pet)
        mixInto(hops, pop(500 + 170 * (pet * 3 % 5), 1100 + 260 * (pet * 3 % 5), 0.11), 0.045 * pet);
    return hops;
}

Clip punch()
{
    return pop(520, 150, 0.11) + 0.6 * burst(1600, 600, 0.06);
}

} // namespace

std::vector<Sound> compose()
{
    std::vector<Sound> sounds = {
        // The turn order (picking, first, second), placing items, the start
        shot("effect/se_popupingame", pop(380, 900, 0.1) + 0.4 * whoosh(900, 2400, 0.14), kSoft),
        shot("effect/se_pick_01", pop(400, 900, 0.08) + at(0.08, drumRoll(0.5))),
        shot("effect/se_pick_02", tune(kBell, 0.08, "G5 C6 E6+G6")),
        shot("effect/se_pick_03", tune(kMarimba, 0.14, "E5 C5 G4 -")),
        shot("effect/se_itemset_01", pop(450, 1100, 0.09), kSoft),
        shot("effect/se_itemset_02", thud() + at(0.03, 0.6 * tune(kMarimba, 0.05, "G5 C6")), kSoft),
        shot("effect/se_start",
             tune(kHorn, 0.09, "G4 C5 E5 C5+E5+G5 - - - -") + at(0.27, 0.3 * burst(5000, 4000, 0.6))),

        // Rolling: the gauge, the throw, a gold throw, a dead throw, a double, the result, changing places
        shot("effect/sound_rollgage", whistle(400, 600, 0.4) + at(0.36, whistle(600, 400, 0.4)), kFaint),
        shot("sound_dice", 0.3 * whoosh(1800, 900, 0.18) + bouncingDie(820) + at(0.08, bouncingDie(1050))),
        shot("effect/se_dice_01", tune(kBell, 0.045, "C6 E6 G6 C7") + at(0.15, sparkle(0.4))),
        shot("effect/se_dice_02", bouncingDie(600) + at(0.25, whistle(900, 220, 0.6))),
        shot("effect/se_dice_04", tune(kBell, 0.1, "E6+G6 . G6+C7") + at(0.2, sparkle(0.4))),
        shot("effect/sound_rollresult", knock(700) + 0.4 * pop(500, 1000, 0.08), kSoft),
        shot("effect/se_diceitem_swap", whistle(350, 1200, 0.5) + whistle(1200, 350, 0.5) + at(0.45, sparkle(0.3))),

        // Moving: a step, a step on a special tile, backwards, passing, pushing
        shot("effect/se_roll_01", pop(480, 880, 0.08), kFaint),
        shot("effect/se_roll_02", pop(620, 1180, 0.08) + 0.3 * tune(kBlip, 0.05, "E6"), kFaint),
        shot("effect/se_goback", tune(kPluck, 0.08, "A5 G5 E5 D5 C5 A4")),
        shot("effect/se_catch_01", whoosh(700, 3000, 0.3) + at(0.08, whistle(600, 1400, 0.22))),
        shot("effect/se_catch_02", thud() + at(0.04, boing(260, 0.4))),

        // Good luck, bad luck, the shield, the cheering pets
        shot("effect/se_pomo_01", tune(kMarimba, 0.06, "C5 G5 C6"), kSoft),
        shot("effect/se_pomo_02", tune(kReed, 0.11, "Eb4 D4 C#4 -"), kSoft),
        shot("effect/se_guard", knock(1400) + tune(kBell, 0.1, "G5+D6+G6 -") + 0.6 * whistle(500, 1500, 0.35, 0.6)),
        shot("effect/se_pet_jump_01", petHops(1), kFaint),
        shot("effect/se_pet_jump_02", petHops(2), kFaint),
        shot("effect/se_pet_jump_05", petHops(5), kSoft),
        shot("effect/se_pet_jump_10", petHops(10), kSoft),

        // Special tiles: a gold card, a blank one, a friend, hell, the hit duel and its card, fever
        shot("effect/se_card_01", whoosh(1000, 3200, 0.28) + at(0.3, tune(kBell, 0.07, "E6 G6 C7") + sparkle(0.4))),
        shot("effect/se_card_02", whoosh(1000, 3200, 0.28) + at(0.3, tune(kHorn, 0.2, "E4 Eb4 D4 -"))),
        shot("effect/se_friend", tune(kBell, 0.08, "C6 E6 A6 G6") + 0.4 * whoosh(900, 2800, 0.5)),
        shot("effect/sound_friend_score", tune(kBell, 0.07, "G5 C6 E6")),
        shot("effect/se_hell", 0.7 * boom(1.4) + tune(kGhost, 0.3, "A4+C5 - Ab4+B4 - F4+Ab4 -")),
        shot("effect/se_hellvoice", at(0.7, say(kReaper, "mu0 ho7 ho5 ho3 ho0>-3~"))),
        shot("sound_hit", punch(), kSoft),
        shot("effect/se_hit_01", repeat(2, 0.16, tune(kBell, 0.1, "A5+E6"))),
        shot("effect/se_hit_02", 0.6 * knock(900) + at(0.02, tune(kBlip, 0.05, "G5")), kFaint),
        shot("effect/se_hit_03", punch() + tune(kHorn, 0.09, "A4+E5 . A4+E5 C5+G5 - -")),
        shot("effect/sound_fever", tune(kReed, 0.05, "C5 E5 G5 D5 F#5 A5 G5 B5 D6 G6 - -") + at(0.4, sparkle(0.5))),
        shot("effect/se_fever_02", tune(kBell, 0.08, "G6 D6 B5 G5+D6 -")),

        // The score and the end of the match
        shot("effect/se_score_01", tune(kBlip, 0.045, "E6 A6"), kFaint),
        shot("effect/se_calculate", repeat(10, 0.14, tune(kBlip, 0.07, "C6 G6")), kFaint),
        shot("effect/se_end_win", tune(kHorn, 0.1, "C5 E5 G5 E5+G5+C6 - - - -") + at(0.3, sparkle(0.7))),
        shot("effect/se_end_lose", tune(kHorn, 0.26, "G4 F#4 F4 E4 - -")),
        shot("effect/sound_gamewin", tune(kHorn, 0.11, "E5 G5 C6 - A5 C6 D6 - C6 - - - - -") +
                                         0.7 * tune(kPluck, 0.11, "C4+G4 - - - F4+A4 - G4+B4 - C4+E4+G4 - - - - -")),
        shot("effect/sound_gamelose",
             tune(kFlute, 0.2, "E5 D5 C5 B4 A4 - - -") + 0.6 * tune(kPluck, 0.2, "D4+F4 - E4+G#4 - A3+E4 - - -")),

        // The result: a loss, a reward landing, a high score
        shot("effect/se_gameover_03", tune(kMarimba, 0.22, "C5 A4 F4 A3+E4 -")),
        shot("effect/se_gameover_05", tune(kBell, 0.05, "G6 C7") + 0.5 * pop(500, 1000, 0.07), kSoft),
        shot("effect/se_gameover_06",
             tune(kHorn, 0.1, "C5+E5 . C5+E5 D5+F5 E5+G5 - F5+A5 - G5+B5 - E5+G5+C6 - - - - -") + at(1, sparkle(0.9))),
    };

    for (int sum = 2; sum <= 12; ++sum)
        sounds.push_back(shot(numbered("snd_dice", sum, 2), countOut(sum), kSoft));

    // A fever combo climbs the scale on coins, then again on gems.
    for (int combo = 1; combo <= 10; ++combo) {
        const Clip coin = note(kBlip, scaleNote(combo - 1), 0.04) + at(0.05, note(kMarimba, scaleNote(combo + 1), 0));
        const Clip gem = note(kBell, scaleNote(combo), 0) + at(0.04, 0.6 * note(kBell, scaleNote(combo + 3), 0));
        sounds.push_back(shot(numbered("effect/se_fever_01_coin_", combo, 3), coin, kSoft));
        sounds.push_back(shot(numbered("effect/se_fever_01_Gem_", combo, 3), gem, kSoft));
    }
    return sounds;
}

} // namespace synth
