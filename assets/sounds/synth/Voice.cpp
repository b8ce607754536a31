/*
 * Speaks nonsense syllables by shaping a harmonic tone with two moving resonances. say splits a
 * phrase into words, parse turns each word into mouth positions, a pitch contour and a length in
 * beats, and consonant and vowel render the two halves, which overlap. Time advances by whole
 * beats, so speech keeps the mood's rhythm whatever the consonants are. Pitches in a phrase are
 * semitones relative to the mood's pitch.
 */
#include "Voice.h"

#include "Instruments.h"
#include "Noises.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr int kHarmonics = 9;

/// The two resonances that make a vowel, set high as for a very small mouth.
struct Mouth {
    std::string_view letters;
    double low;
    double high;
};

// No letter stands in two rows, so a letter adds at most one mouth position.
constexpr Mouth kMouths[] = {{"a", 1150, 1750}, {"e", 720, 2600}, {"iy", 420, 3200},
                             {"o", 680, 1150},  {"uw", 430, 950}, {"mnl", 300, 500}};

// After parse, `lows` and `highs` are equally long, and neither they nor `contour` is empty; along
// depends on that.
struct Syllable {
    char onset = 0;
    std::vector<double> lows;
    std::vector<double> highs;
    std::vector<double> contour;
    double beats = 1;
};

Syllable parse(std::string_view word)
{
    // Letters end at the first digit or minus sign. "hey0>3~" has the onset h, the mouths of e and
    // y, a contour from 0 to 3, and 2 beats.
    const size_t pitches = word.find_first_of("-0123456789");
    Syllable syllable{.onset = word.front()};
    for (const char letter : word.substr(0, pitches)) {
        for (const Mouth& mouth : kMouths) {
            // A letter without a mouth, such as h, is skipped here and matters just as an onset.
            if (mouth.letters.find(letter) != std::string_view::npos) {
                syllable.lows.push_back(mouth.low);
                syllable.highs.push_back(mouth.high);
            }
        }
    }
    if (pitches == std::string_view::npos || syllable.lows.empty())
        throw std::runtime_error("not a syllable: " + std::string(word));

    for (const std::string_view pitch : wordsOf(word.substr(pitches), ">~"))
        syllable.contour.push_back(std::stod(std::string(pitch)));
    syllable.beats += static_cast<double>(std::ranges::count(word, '~'));
    return syllable;
}

// Reads a curve through evenly spaced points, easing in and out of each. Between 0 and 4, a
// progress of 0.25 gives 0.625 rather than 1. A single point yields a constant.
double along(const std::vector<double>& points, double progress)
{
    const double place = progress * static_cast<double>(points.size() - 1);
    const auto index = static_cast<size_t>(place);
    // The clamp on the next index covers a progress of 1, where there is no further point.
    const double part = place - std::floor(place);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], part * part * (3 - 2 * part));
}

// 1 at the centre and one half at a distance of `width`, falling off smoothly on both sides.
double resonance(double frequency, double centre, double width)
{
    const double distance = (frequency - centre) / width;
    return 1 / (1 + distance * distance);
}

Clip consonant(char letter)
{
    switch (letter) {
    case 'h': return 0.3 * whoosh(1400, 1800, 0.06);
    case 's': return 0.25 * whoosh(4500, 5200, 0.07);
    case 'k':
    case 'g': return 0.3 * burst(2000, 1600, 0.02);
    case 't':
    case 'd': return 0.25 * burst(3800, 3000, 0.018);
    case 'p':
    case 'b': return 0.4 * burst(700, 500, 0.018);
    // Other onsets, vowels included, give an empty clip, so the voice starts at once.
    default: return {};
    }
}

Clip vowel(const Mood& mood, const Syllable& syllable, double length)
{
    double phase = 0;
    return render(length, [&](double time) {
        const double progress = time / length;
        // Scooping up to the pitch is what tells a throat from a whistle.
        const double scoop = -2.5 * std::exp(-time / 0.018);
        // The tremble grows over the first 0.12 seconds, leaving the attack steady.
        const double tremble = mood.tremble * std::min(time / 0.12, 1.0) * std::sin(kTau * mood.trembleRate * time);
        const double frequency = frequencyOf(mood.pitch + along(syllable.contour, progress) + scoop + tremble);
        // Summed rather than computed from the time, because the frequency changes with every
        // sample and a jump in phase would click.
        phase += kTau * frequency / kSampleRate;

        // The root moves the mouth early: a quarter of the way through the syllable it is already
        // halfway along its positions.
        const double low = along(syllable.lows, std::sqrt(progress));
        const double high = along(syllable.highs, std::sqrt(progress));
        double sum = 0;
        double energy = 0;
        for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
            const double overtone = harmonic * frequency;
            // The fundamental gets a fixed share, so the pitch stays audible when both resonances
            // lie far above it.
            const double body = harmonic == 1 ? 0.4 : 0;
            const double gain =
                (body + resonance(overtone, low, 260) + 0.7 * resonance(overtone, high, 380)) / std::sqrt(harmonic);
            sum += gain * std::sin(harmonic * phase);
            energy += gain * gain;
        }
        // Dividing by the root of the energy evens out the loudness as harmonics move in and out
        // of the resonances.
        return 0.6 * sum / std::sqrt(energy) * envelope(time, length, 0.014, 0.4 * length);
    });
}

} // namespace

Clip say(const Mood& mood, std::string_view phrase)
{
    Clip speech;
    double start = 0;
    for (const std::string_view word : wordsOf(phrase)) {
        if (word == ".") {
            start += mood.beat;
            continue;
        }
        const Syllable syllable = parse(word);
        const Clip onset = consonant(syllable.onset);
        // The vowel enters halfway through the consonant: after an h of 0.06 seconds it starts at
        // 0.03. It is shortened by the same amount, so the syllable still ends on its beat.
        const double lead = 0.5 * static_cast<double>(onset.samples.size()) / kSampleRate;
        const double length = syllable.beats * mood.beat;
        mixInto(speech, onset + at(lead, vowel(mood, syllable, length - lead)), start);
        start += length;
    }
    return speech;
}

} // namespace synth
