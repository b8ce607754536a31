#pragma once

#include "synth/Clip.h"

#include <string>

namespace synth {

/// A file of the package, named from its "sound/" folder and without the ending.
struct Sound {
    std::string name;
    Clip clip;
};

/// Defined once by each table; every table is linked into a builder of its own, so that they build independently.
std::vector<Sound> compose();

/// Trims for sounds that come many times in a row, in decibels.
constexpr double kSoft = -4;
constexpr double kFaint = -8;

/// A one-shot sound, brought to the loudness that all of them share.
Sound shot(std::string name, const Clip& clip, double trim = 0);

/// A piece of music, brought to an average level in decibels below full scale.
Sound music(std::string name, const Clip& loop, double level);

/// `number` appended to `name` with leading zeros.
std::string numbered(std::string name, int number, size_t digits);

} // namespace synth
