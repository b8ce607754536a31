/*
 * Builds sounds by plain sample arithmetic. Addition, delay, repetition and the room all go
 * through mixInto, which lengthens its target whenever a clip reaches past the end. mixInto
 * changes its target in place, while the operations built on it return a new clip. The measuring
 * functions at the end supply the figures from which levels and cuts are derived.
 */
#include "Clip.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr double kRoomTail = 1.0;

// A feedback comb filter: a slot is read before it is overwritten, so it yields what was stored
// `delay` samples ago. Smoothing the fed-back signal makes high tones die sooner than low ones,
// and a feedback below 1 lets the echoes fade.
void addEchoes(Clip& wet, const Clip& dry, size_t delay)
{
    constexpr float kFeedback = 0.68f;
    constexpr float kDamping = 0.45f;
    std::vector<float> line(delay);
    float damped = 0;
    for (size_t i = 0; i < dry.samples.size(); ++i) {
        float& slot = line[i % delay];
        damped += (1 - kDamping) * (slot - damped);
        wet.samples[i] += slot;
        slot = dry.samples[i] + kFeedback * damped;
    }
}

// An all-pass filter: it smears the echoes in time but leaves the balance of frequencies alone.
void diffuse(Clip& clip, size_t delay)
{
    std::vector<float> line(delay);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = clip.samples[i] + 0.5f * slot;
        clip.samples[i] = slot - 0.5f * fed;
        slot = fed;
    }
}

} // namespace

size_t samplesIn(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double envelope(double time, double length, double attack, double release)
{
    const double rise = std::clamp(time / attack, 0.0, 1.0);
    // Zero from `length` on. Squaring bends the fall: halfway through the release a quarter of the
    // gain is left.
    const double fall = std::clamp((length - time) / release, 0.0, 1.0);
    return rise * fall * fall;
}

void mixInto(Clip& mix, const Clip& clip, double start, double gain)
{
    // `start` must not be negative, as the offset is unsigned.
    const size_t offset = samplesIn(start);
    mix.samples.resize(std::max(mix.samples.size(), offset + clip.samples.size()));
    for (size_t i = 0; i < clip.samples.size(); ++i)
        mix.samples[offset + i] += static_cast<float>(gain) * clip.samples[i];
}

Clip operator+(Clip a, const Clip& b)
{
    mixInto(a, b, 0);
    return a;
}

Clip operator*(double gain, Clip clip)
{
    for (float& sample : clip.samples)
        sample *= static_cast<float>(gain);
    return clip;
}

Clip at(double start, const Clip& clip)
{
    Clip delayed;
    mixInto(delayed, clip, start);
    return delayed;
}

Clip repeat(int count, double interval, const Clip& clip)
{
    Clip mix;
    for (int i = 0; i < count; ++i)
        mixInto(mix, clip, i * interval);
    return mix;
}

Clip inRoom(Clip clip, double wetness)
{
    clip.samples.resize(clip.samples.size() + samplesIn(kRoomTail));
    Clip wet{std::vector<float>(clip.samples.size())};
    // Prime delays share no resonance.
    for (const size_t delay : {1117, 1277, 1423, 1619})
        addEchoes(wet, clip, delay);
    for (const size_t delay : {557, 223})
        diffuse(wet, delay);
    // The wet signal is the sum of four echo lines, hence the division by 4.
    mixInto(clip, wet, 0, wetness / 4);
    return clip;
}

Clip looped(Clip clip, double seconds)
{
    const size_t length = samplesIn(seconds);
    // With a length of 4, samples 4 to 9 are added to 0, 1, 2, 3, 0 and 1. A clip shorter than the
    // loop is padded with silence below.
    for (size_t i = length; i < clip.samples.size(); ++i)
        clip.samples[i % length] += clip.samples[i];
    clip.samples.resize(length);
    return clip;
}

Clip trimmed(Clip clip)
{
    // About 50 dB under the peak. In a silent clip the floor is 0 and nothing is cut.
    const double floor = 0.003 * peakOf(clip.samples);
    while (!clip.samples.empty() && std::abs(clip.samples.back()) < floor)
        clip.samples.pop_back();
    return clip;
}

double peakOf(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double rmsOf(std::span<const float> samples)
{
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return samples.empty() ? 0 : std::sqrt(energy / static_cast<double>(samples.size()));
}

double loudnessOf(const Clip& clip)
{
    const std::span samples(clip.samples);
    // A clip shorter than the window is measured whole; an empty one gives 0.
    const size_t window = std::min(samplesIn(0.1), samples.size());
    double loudest = 0;
    for (size_t start = 0; start + window <= samples.size(); start += samplesIn(0.02))
        loudest = std::max(loudest, rmsOf(samples.subspan(start, window)));
    return loudest;
}

} // namespace synth
