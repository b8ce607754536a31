/*
 * Scales each clip by a single gain, the smaller of the one that reaches the wanted level and the
 * one that holds the highest sample at a ceiling.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// Low enough for a voice, two effects and the music to sound together without clipping.
constexpr double kShotLoudness = -20;
constexpr double kShotPeak = 0.4;
constexpr double kMusicPeak = 0.9;

double gainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

} // namespace

Sound shot(std::string name, const Clip& clip, double trim)
{
    const Clip sound = trimmed(inRoom(clip, 0.18));
    // The trim is applied after the ceiling, so a negative one also lowers a sound that the
    // ceiling holds back.
    const double gain = std::min(gainOf(kShotLoudness) / loudnessOf(sound), kShotPeak / peakOf(sound.samples));
    return {std::move(name), gain * gainOf(trim) * sound};
}

Sound music(std::string name, const Clip& loop, double level)
{
    return {std::move(name), std::min(gainOf(level) / rmsOf(loop.samples), kMusicPeak / peakOf(loop.samples)) * loop};
}

std::string numbered(std::string name, int number, size_t digits)
{
    const std::string figures = std::to_string(number);
    // 7 with two digits gives "07". The figures must fit into `digits`, since the unsigned
    // difference would wrap.
    return name.append(digits - figures.size(), '0').append(figures);
}

} // namespace synth
