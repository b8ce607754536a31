#pragma once

#include "Clip.h"

#include <string_view>

namespace synth {

struct Mood {
    int pitch;
    /// Seconds a syllable.
    double beat;
    /// In semitones, and in shakes a second.
    double tremble;
    double trembleRate;
};

/// A creature's babble. Each word is a syllable: its letters, then its pitch in semitones above the mood's, sliding
/// through every ">", then a "~" for each extra beat. "." is a pause. So "ya0 hu7>12~~" is a cheer.
Clip say(const Mood& mood, std::string_view phrase);

} // namespace synth
