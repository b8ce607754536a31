#pragma once

#include <numbers>
#include <span>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

/// Mono sound. Clips combine as they read: `tap + at(0.2, 0.5 * chime)`.
struct Clip {
    std::vector<float> samples;
};

size_t samplesIn(double seconds);

/// Samples `wave(seconds from the start)`, in order.
template <typename Wave>
Clip render(double seconds, Wave wave)
{
    Clip clip{std::vector<float>(samplesIn(seconds))};
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = static_cast<float>(wave(static_cast<double>(i) / kSampleRate));
    return clip;
}

/// The gain at `time` of a sound that fades in over `attack` and out over the last `release` of its `length`.
double envelope(double time, double length, double attack, double release);

void mixInto(Clip& mix, const Clip& clip, double start, double gain = 1);
Clip operator+(Clip a, const Clip& b);
Clip operator*(double gain, Clip clip);
Clip at(double start, const Clip& clip);
Clip repeat(int count, double interval, const Clip& clip);

/// Adds the reverberation of a small room, which lengthens the clip by its tail.
Clip inRoom(Clip clip, double wetness);

/// Lays whatever rings on past `seconds` over the beginning, so that the clip loops without a seam.
Clip looped(Clip clip, double seconds);

/// Cuts the inaudible end off.
Clip trimmed(Clip clip);

double peakOf(std::span<const float> samples);
double rmsOf(std::span<const float> samples);

/// The RMS of the loudest tenth of a second: how loud a short sound seems.
double loudnessOf(const Clip& clip);

} // namespace synth
