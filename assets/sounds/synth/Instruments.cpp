/*
 * Turns written scores into sound. tune splits a score into words, finds when each one starts and
 * ends, and mixes in one note for each pitch of a chord. note adds up decaying sines under an
 * envelope, running past its nominal time by the instrument's release. Timing goes through
 * timeOfStep, so that starts and ends swing alike.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr double kHighestOvertone = 11000;
constexpr double kVibratoRate = 5.5;
constexpr double kVibratoOnset = 0.25;

} // namespace

double frequencyOf(double pitch)
{
    // Pitch 69 is 440 Hz, and 12 semitones more double it: 81 gives 880 Hz.
    return 440 * std::exp2((pitch - 69) / 12);
}

int pitchNamed(std::string_view name)
{
    const size_t letter = name.find_first_of("ABCDEFG");
    const std::string_view accidental = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
    // The letter test comes first because an empty name fails it, and back() needs at least one
    // character.
    if (letter != 0 || name.back() < '0' || name.back() > '8' ||
        !(accidental.empty() || accidental == "#" || accidental == "b"))
        throw std::runtime_error("not a note: " + std::string(name));

    // The position in the string is the semitone above C: F is at 5, so "F#4" becomes 12 * 5 + 5 +
    // 1 = 66.
    const auto semitone = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
    return 12 * (name.back() - '0' + 1) + semitone + (accidental == "#") - (accidental == "b");
}

Clip note(const Instrument& instrument, int pitch, double seconds)
{
    const double frequency = frequencyOf(pitch);
    const double length = seconds + instrument.release;
    std::vector<Overtone> overtones;
    for (const Overtone& overtone : instrument.overtones) {
        // Overtones too high to be kept are dropped before rendering, which also keeps them well
        // below half the sample rate, where they would fold back as false tones.
        if (overtone.gain > 0 && overtone.ratio * frequency < kHighestOvertone)
            overtones.push_back(overtone);
    }

    // The phase is summed sample by sample, since the vibrato keeps changing the frequency; this
    // relies on render calling the function in order of time.
    double phase = 0;
    return render(length, [&](double time) {
        const double depth = instrument.vibrato * std::min(time / kVibratoOnset, 1.0);
        const double bend = depth > 0 ? std::exp2(depth * std::sin(kTau * kVibratoRate * time) / 12) : 1;
        phase += kTau * frequency * bend / kSampleRate;
        double sum = 0;
        for (const Overtone& overtone : overtones)
            sum += overtone.gain * std::exp(-time / overtone.decay) * std::sin(overtone.ratio * phase);
        return sum * envelope(time, length, instrument.attack, instrument.release);
    });
}

Clip tune(const Instrument& instrument, double step, std::string_view score, double swing)
{
    const auto words = wordsOf(score);
    Clip mix;
    for (size_t first = 0; first < words.size(); ++first) {
        if (words[first] == "-" || words[first] == ".")
            continue;
        // `end` is the first step after the holds, so "C4 - - ." lasts three steps. A "-" with no
        // note before it is silent.
        size_t end = first + 1;
        while (end < words.size() && words[end] == "-")
            ++end;

        const double start = timeOfStep(first, step, swing);
        const auto chord = wordsOf(words[first], "+");
        for (const std::string_view name : chord) {
            // Dividing by the root of the chord's size keeps its power near that of one note: two
            // notes get about 0.71 each.
            mixInto(mix, note(instrument, pitchNamed(name), timeOfStep(end, step, swing) - start), start,
                    1 / std::sqrt(chord.size()));
        }
    }
    return mix;
}

std::vector<std::string_view> wordsOf(std::string_view score, std::string_view separators)
{
    std::vector<std::string_view> words;
    for (size_t start = score.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = score.find_first_of(separators, start);
        // For the last word `end` is npos; substr then stops at the end of the text and the next
        // search ends the loop.
        words.push_back(score.substr(start, end - start));
        start = score.find_first_not_of(separators, end);
    }
    return words;
}

double timeOfStep(size_t index, double step, double swing)
{
    // With a step of 0.2 and a swing of 0.5, step 1 falls at 0.3 instead of 0.2, while step 2
    // stays at 0.4.
    return step * (static_cast<double>(index) + (index % 2 == 1 ? swing : 0));
}

} // namespace synth
