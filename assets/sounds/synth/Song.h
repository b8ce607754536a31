#pragma once

#include "Instruments.h"

namespace synth {

/// A stretch of melody, eight steps a bar, with one chord ("F", "Dm", "Bb") for each bar.
struct Section {
    Instrument lead;
    std::string_view chords;
    std::string_view melody;
};

/// A figure played on every chord, a character a step: "1", "3", "5" or "8" is that degree of the chord,
/// "x" all of it, "-" holds and "." rests.
struct Accompaniment {
    Instrument instrument;
    /// Each chord's root is taken from the octave that starts here.
    std::string_view lowestRoot;
    std::string_view figure;
    double gain;
};

/// A bar of one drum, a character a step: "x" is a stroke, "o" a soft one.
struct Drum {
    Clip stroke;
    std::string_view figure;
};

struct Song {
    double beatsPerMinute;
    double swing;
    std::vector<Section> sections;
    std::vector<Accompaniment> band;
    std::vector<Drum> drums;
};

/// The song as a seamless loop.
Clip perform(const Song& song);

} // namespace synth
