/*
 * Writes four looping tunes as text and turns them into clips. A song function names its sections,
 * each an instrument, a row of chords and a melody, then lists them in playing order above the
 * accompaniment and drum patterns. compose() passes each Song to perform() and gives the results
 * one shared level.
 */
#include "Sound.h"
#include "synth/Noises.h"
#include "synth/Song.h"

namespace synth {
namespace {

// Every loop is written at one level; the game sets how loud each one plays.
constexpr double kMusicLevel = -20;

// The fall from 170 to 55 makes the thump. Songs may scale it again: lobby() halves it, which
// leaves 0.25 of the pop.
Clip kick()
{
    return 0.5 * pop(170, 55, 0.14);
}

Clip snare()
{
    return 0.3 * burst(2400, 1700, 0.12) + 0.15 * pop(280, 190, 0.07);
}

// Its patterns leave no step of the bar empty, so it is kept low. fever() lifts it to about 0.154.
Clip shaker()
{
    return 0.11 * burst(6000, 5600, 0.06);
}

/// A stroll in the snow, in F major.
Song lobby()
{
    // Bars are divided by "|", with one chord to a bar and eight entries in each: a note, "-" to
    // hold it or "." for silence. Keep these counts when editing.
    const Section opening{kBell, "F Am Bb C",
                          "A4 - C5 - F5 - - E5 | E5 - C5 - A4 - - . | Bb4 - D5 - F5 - G5 F5 | E5 - - - C5 - . ."};
    const Section question{kBell, "F Dm Gm C",
                           "A4 - C5 - F5 - - G5 | A5 - F5 - D5 - - . | Bb4 - D5 - G5 - F5 D5 | C5 - - - - - . ."};
    const Section answer{kBell, "Dm Bb C F",
                         "F5 - E5 F5 A5 - F5 - | D5 - F5 - Bb5 - A5 G5 | G5 - E5 - C5 - D5 E5 | F5 - - - - - . ."};
    // Adjacent literals are joined with nothing between them, so the first must end in its own "|"
    // to keep bars four and five apart. The closing G4 and Bb4 lie either side of the A4 that
    // starts the loop again.
    const Section bridge{kFlute, "Bb C Am Dm Gm Am Bb C",
                         "D5 - - F5 F5 - D5 - | E5 - - G5 G5 - E5 - | C5 - E5 - A5 - G5 - | F5 - - - D5 - . . |"
                         "D5 - - F5 G5 - D5 - | E5 - - G5 A5 - E5 - | F5 - D5 - Bb4 - D5 - | C5 - - - G4 - Bb4 -"};
    // The opening is listed twice, so an edit to it is heard in both places. The loop is 4 + 4 + 4
    // + 4 + 8 = 24 bars long.
    return {104,
            0.25,
            {opening, question, opening, answer, bridge},
            {{kBass, "E2", "1--.5--.", 0.45}, {kPluck, "A3", "..x...xx", 0.14}, {kPad, "F3", "x-------", 0.22}},
            {{0.5 * kick(), "x...o..."}, {0.14 * knock(900), "..x...x."}, {shaker(), "xoxoxoxo"}}};
}

/// A bouncing race, in C major.
Song race()
{
    const Section opening{kMarimba, "C C F G",
                          "E5 . G5 E5 C5 . E5 G5 | C6 - G5 . E5 G5 - . | A5 . A5 G5 F5 . A5 . | G5 - D5 . B4 D5 - ."};
    // The last bar climbs G4 A4 B4 D5 towards the E5 of the opening, which is played next.
    const Section question{
        kMarimba, "C Am Dm G",
        "E5 . G5 E5 C5 . E5 G5 | C6 - A5 . E5 A5 - . | F5 . A5 F5 D5 . E5 F5 | G5 - - . G4 A4 B4 D5"};
    const Section answer{kMarimba, "F G C C",
                         "A5 . C6 A5 F5 . G5 A5 | B5 . D6 B5 G5 . A5 B5 | C6 - G5 . E5 . D5 E5 | C5 - - - . . . ."};
    const Section bridge{kFlute, "Am Em F C Dm Am F G",
                         "E5 - - A5 - - C6 - | B5 - - G5 - - E5 - | A5 - - F5 - - C5 F5 | E5 - - - G5 - . . |"
                         "F5 - - D5 - - A5 - | E5 - - C5 - - A4 - | C5 - F5 - A5 - C6 - | B5 - - - G5 - . ."};
    const Section chase{kPluck, "F G Em Am Dm G C G",
                        "C5 C5 . A4 C5 . F5 . | D5 D5 . B4 D5 . G5 . | E5 . G5 . B5 . G5 E5 | A5 - E5 - C5 - . . |"
                        "D5 D5 . F5 A5 . F5 . | D5 D5 . G5 B5 . G5 . | E5 G5 C6 . G5 . E5 . | D5 - G4 . B4 . D5 ."};
    return {128,
            0.1,
            {opening, question, opening, answer, bridge, chase},
            {{kBass, "E2", "1.5.1.53", 0.5}, {kPluck, "G3", ".x.x.x.x", 0.14}, {kPad, "E3", "x-------", 0.12}},
            {{kick(), "x...x..."}, {0.7 * snare(), "..x...x."}, {shaker(), "oxoxoxox"}}};
}

/// A pompous march, in A minor.
Song boss()
{
    const Section opening{
        kReed, "Am Am F E",
        "A4 . A4 C5 E5 - D#5 E5 | A5 - E5 . C5 . A4 . | F5 . F5 E5 F5 - A5 F5 | E5 - B4 . G#4 . B4 ."};
    const Section question{kReed, "Am C Dm E",
                           "A4 . A4 C5 E5 - D#5 E5 | G5 - E5 . C5 . E5 . | F5 . D5 . A4 . D5 F5 | E5 - - - . . E4 G#4"};
    const Section answer{kReed, "Dm Am E Am",
                         "D5 . F5 . A5 - G5 F5 | E5 . C5 . A4 - C5 E5 | B4 . E5 . G#5 - E5 B4 | A4 - - - . . . ."};
    const Section bridge{kHorn, "F G Am Am F Dm E E",
                         "A4 - - C5 F5 - - - | B4 - - D5 G5 - - - | E5 - - D5 C5 - B4 C5 | A4 - - - - - . . |"
                         "C5 - - F5 A5 - - - | A5 - - F5 D5 - - - | E5 - F5 - E5 - D5 - | B4 - - - G#4 - . ."};
    // Each pattern is one bar of eight characters, so it fits sections of four and of eight bars
    // alike.
    return {140,
            0,
            {opening, question, opening, answer, bridge},
            {{kBass, "D2", "11811585", 0.45}, {kHorn, "G3", "x..x..x.", 0.16}, {kMarimba, "D4", ".5.8.5.3", 0.14}},
            {{kick(), "x..ox..."}, {snare(), "..x...xo"}, {shaker(), "xoxoxoxo"}}};
}

/// A dance in G major, as long as one fever time.
Song fever()
{
    const Section dance{
        kPluck, "G D Em C G D C D",
        "G5 G5 . D5 G5 A5 B5 . | A5 A5 . F#5 D5 . F#5 A5 | B5 B5 . G5 E5 G5 B5 . | C6 - G5 . E5 G5 A5 . |"
        "B5 B5 . G5 B5 C6 D6 . | D6 . A5 . F#5 A5 D6 . | E6 . C6 . G5 . E5 G5 | A5 - D5 E5 F#5 G5 A5 F#5"};
    // The single section of eight bars is the whole loop. Its length is tied to the fever time, so
    // an added bar or section would break the match.
    return {168,
            0,
            {dance},
            {{kBass, "C2", "18181818", 0.5}, {kHorn, "A3", ".x.x.xx.", 0.15}, {kBell, "C5", "13581358", 0.1}},
            {{kick(), "x.x.x.x."}, {snare(), "..x...x."}, {1.4 * shaker(), "oxoxoxox"}}};
}

} // namespace

std::vector<Sound> compose()
{
    return {
        music("bgm_menu", perform(lobby()), kMusicLevel),
        music("bgm_ingame", perform(race()), kMusicLevel),
        music("bgm_boss", perform(boss()), kMusicLevel),
        music("fever_bgm", perform(fever()), kMusicLevel),
    };
}

} // namespace synth
