#pragma once

#include "Clip.h"

#include <array>
#include <string_view>

namespace synth {

/// One sine of a note: its frequency as a multiple of the note's, and the seconds in which it falls to a third.
struct Overtone {
    double ratio = 1;
    double gain = 0;
    double decay = 1;
};

struct Instrument {
    double attack;
    double release;
    /// In semitones.
    double vibrato;
    std::array<Overtone, 5> overtones;
};

constexpr Instrument kMarimba{0.002, 0.25, 0, {{{1, 1, 0.22}, {4, 0.3, 0.04}, {9.2, 0.06, 0.012}}}};
constexpr Instrument kBell{0.002, 0.6, 0, {{{1, 0.8, 0.4}, {2, 0.2, 0.25}, {3, 0.08, 0.12}, {5.4, 0.06, 0.04}}}};
constexpr Instrument kBlip{0.003, 0.05, 0, {{{1, 1, 0.08}, {2, 0.2, 0.05}, {3, 0.15, 0.04}}}};
constexpr Instrument kPluck{
    0.003, 0.08, 0, {{{1, 0.8, 0.4}, {2, 0.45, 0.22}, {3, 0.28, 0.13}, {4, 0.14, 0.08}, {5, 0.08, 0.05}}}};
constexpr Instrument kFlute{0.03, 0.1, 0.12, {{{1, 0.6, 3}, {2, 0.15, 2}, {3, 0.06, 1}}}};
constexpr Instrument kReed{0.015, 0.06, 0.1, {{{1, 0.55, 2}, {3, 0.22, 1}, {5, 0.1, 0.6}, {7, 0.03, 0.4}}}};
constexpr Instrument kHorn{
    0.02, 0.12, 0.08, {{{1, 0.5, 2}, {2, 0.35, 1.5}, {3, 0.22, 1}, {4, 0.12, 0.6}, {5, 0.06, 0.4}}}};
constexpr Instrument kPad{0.2, 0.4, 0.04, {{{1, 0.4, 9}, {1.004, 0.2, 9}, {2, 0.1, 6}, {2.995, 0.04, 4}}}};
constexpr Instrument kGhost{0.12, 0.3, 0.6, {{{1, 0.6, 4}, {2, 0.1, 3}}}};
// The overtones carry the bass line on speakers too small for its fundamental.
constexpr Instrument kBass{0.006, 0.06, 0, {{{1, 0.9, 0.7}, {2, 0.55, 0.35}, {3, 0.22, 0.2}, {4, 0.08, 0.1}}}};

/// Pitches count semitones, with middle C ("C4") at 60.
double frequencyOf(double pitch);
int pitchNamed(std::string_view name);

Clip note(const Instrument& instrument, int pitch, double seconds);

/// One word of a score per `step` seconds: a note ("F#4", "Bb3"), a chord ("C4+E4"), "-" to hold or "." to rest.
/// `swing` delays every second step by that part of a step.
Clip tune(const Instrument& instrument, double step, std::string_view score, double swing = 0);

/// The words of a score, without its bar lines.
std::vector<std::string_view> wordsOf(std::string_view score, std::string_view separators = " |");

double timeOfStep(size_t index, double step, double swing);

} // namespace synth
