/*
 * Plays a song section by section into one mix. Each section adds its melody through tune, then
 * one bar of backing for each chord, while `start` moves on bar by bar. Backings are kept by chord
 * name, since band, drums and tempo are the same throughout the song. At the end `start` is the
 * loop's length, and whatever rings beyond it is folded onto the beginning.
 */
#include "Song.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr size_t kStepsPerBar = 8;

double stepOf(const Song& song)
{
    // A step is half a beat: at 120 beats a minute it lasts 0.25 seconds, and a bar 2 seconds.
    return 30 / song.beatsPerMinute;
}

std::vector<int> pitchesOf(char symbol, std::string_view chord, int lowestRoot)
{
    const bool minor = chord.ends_with('m');
    chord.remove_suffix(minor);
    // Octave 8 puts the chord above the usual lowest roots, so the remainder is not negative. For
    // "Dm" from A2 (45), D8 is 110, 65 % 12 is 5, and the root is 50, or D3.
    const int root = lowestRoot + (pitchNamed(std::string(chord) + '8') - lowestRoot) % 12;
    const int third = root + (minor ? 3 : 4);
    // Whole chords are inverted into one octave, so that they move smoothly from bar to bar.
    const auto folded = [&](int pitch) { return lowestRoot + (pitch - lowestRoot) % 12; };
    switch (symbol) {
    case '1': return {root};
    case '3': return {third};
    case '5': return {root + 7};
    case '8': return {root + 12};
    case 'x': return {root, folded(third), folded(root + 7)};
    // Holds and rests end up here and sound nothing, so backing can pass on every character.
    default: return {};
    }
}

/// One bar of everything but the melody.
Clip backing(const Song& song, std::string_view chord)
{
    const auto timeOf = [&](size_t step) { return timeOfStep(step, stepOf(song), song.swing); };
    Clip bar;
    for (const auto& [instrument, lowestRoot, figure, gain] : song.band) {
        for (size_t step = 0; step < figure.size(); ++step) {
            // A hold that runs to the end of the figure finds npos, which min turns into the bar's
            // end.
            const size_t end = std::min(figure.find_first_not_of('-', step + 1), figure.size());
            // Notes stop a little early to keep repeated ones apart.
            const double held = 0.85 * (timeOf(end) - timeOf(step));
            for (const int pitch : pitchesOf(figure[step], chord, pitchNamed(lowestRoot)))
                mixInto(bar, note(instrument, pitch, held), timeOf(step), gain);
        }
    }
    for (const auto& [stroke, figure] : song.drums) {
        for (size_t step = 0; step < figure.size(); ++step) {
            // Any character but "." strikes, and those other than "x" do so at half gain.
            if (figure[step] != '.')
                mixInto(bar, stroke, timeOf(step), figure[step] == 'x' ? 1 : 0.5);
        }
    }
    return bar;
}

} // namespace

Clip perform(const Song& song)
{
    Clip mix;
    // The keys point into the song's own text, which outlives this call.
    std::map<std::string_view, Clip> backings;
    double start = 0;
    for (const auto& [lead, chords, melody] : song.sections) {
        // Bar lines do not count as words. Without this check the melody would drift against the
        // chords in the sections that follow.
        if (wordsOf(melody).size() != kStepsPerBar * wordsOf(chords).size())
            throw std::runtime_error("the melody does not fill its bars: " + std::string(melody));

        mixInto(mix, tune(lead, stepOf(song), melody, song.swing), start);
        for (const std::string_view chord : wordsOf(chords)) {
            if (!backings.contains(chord))
                backings[chord] = backing(song, chord);
            mixInto(mix, backings[chord], start);
            // A bar has an even number of steps, so swing does not shift where the next one
            // begins.
            start += kStepsPerBar * stepOf(song);
        }
    }
    // The room comes before the folding, so that its tail also carries over into the start of the
    // loop.
    return looped(inRoom(mix, 0.35), start);
}

} // namespace synth
