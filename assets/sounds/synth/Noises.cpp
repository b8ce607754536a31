/*
 * Makes effects from two sources: tone, a sine whose frequency and gain are functions of time, and
 * air, noise through a sliding filter. The simple effects choose the curves for one of these, and
 * the richer ones mix several simple effects at different gains. Both sources keep running state
 * between samples, so they depend on render going forward in time. sparkle is the exception,
 * scattering marimba notes instead.
 */
#include "Noises.h"

#include "Instruments.h"

#include <cmath>
#include <random>

namespace synth {
namespace {

constexpr double kClickFreeAttack = 0.002;

// Slides by equal ratios, as pitch is heard: halfway from 100 to 400 is 200. Both ends must be
// above zero.
double slide(double from, double to, double progress)
{
    return from * std::pow(to / from, progress);
}

// Summing the phase keeps the wave unbroken while the frequency moves. A faint second harmonic
// warms the sine.
template <typename Frequency, typename Gain>
Clip tone(double length, Frequency frequency, Gain gain)
{
    double phase = 0;
    return render(length, [&](double time) {
        phase += kTau * frequency(time) / kSampleRate;
        return gain(time) * (std::sin(phase) + 0.18 * std::sin(2 * phase));
    });
}

// White noise through a resonant band-pass filter, whose `low` and `band` feed each other, and
// then a smoothing stage. The seed comes from the two frequencies, so equal pairs give the same
// noise.
Clip air(double from, double to, double length, double attack)
{
    // Unlike the standard distributions, the generator itself gives the same numbers everywhere.
    std::minstd_rand random(static_cast<unsigned>(from + to));
    double low = 0;
    double band = 0;
    double soft = 0;
    return render(length, [&](double time) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // The filter's coefficient for the current frequency; it is worked out anew for each
        // sample because the centre slides.
        const double tuning = 2 * std::sin(kTau / 2 * slide(from, to, time / length) / kSampleRate);
        low += tuning * band;
        band += tuning * (white - low - 0.6 * band);
        soft += std::min(1.0, 1.2 * tuning) * (band - soft);
        // A higher band is wider and lets more through.
        return soft / std::sqrt(tuning) * envelope(time, length, attack, length - attack);
    });
}

} // namespace

Clip whistle(double from, double to, double length, double wobble)
{
    return tone(
        length,
        [&](double time) {
            return slide(from, to, time / length) * std::exp2(wobble * std::sin(kTau * 9 * time) / 12);
        },
        [&](double time) { return 0.45 * envelope(time, length, 0.02, length / 3); });
}

Clip pop(double from, double to, double length)
{
    // The root makes the pitch move fastest at the start: after a quarter of the time, half the
    // slide is done. The release spans the whole length, so the sound fades from the outset.
    return tone(
        length, [&](double time) { return slide(from, to, std::sqrt(time / length)); },
        [&](double time) { return envelope(time, length, kClickFreeAttack, length); });
}

Clip boing(double frequency, double length)
{
    return tone(
        length,
        [&](double time) {
            const double progress = time / length;
            // The pitch climbs to 1.7 times `frequency` while a shake of 20 swings a second
            // shrinks from 30 percent to nothing.
            return frequency * (1 + 0.7 * progress + 0.3 * (1 - progress) * std::sin(kTau * 20 * time));
        },
        [&](double time) { return 0.8 * envelope(time, length, kClickFreeAttack, length); });
}

Clip whoosh(double from, double to, double length)
{
    return 0.6 * air(from, to, length, 0.45 * length);
}

Clip burst(double from, double to, double length)
{
    return air(from, to, length, kClickFreeAttack);
}

Clip knock(double frequency)
{
    return pop(1.2 * frequency, frequency, 0.06) + 0.35 * pop(2.7 * frequency, 2.6 * frequency, 0.025) +
           0.25 * burst(2500, 1800, 0.012);
}

Clip thud()
{
    return pop(320, 80, 0.16) + 0.4 * burst(900, 300, 0.06);
}

Clip boom(double length)
{
    return 0.9 * pop(240, 50, 0.6 * length) + burst(900, 120, length) + 0.4 * burst(2600, 600, length / 3);
}

Clip drumRoll(double length)
{
    constexpr double kStroke = 0.055;
    Clip roll;
    for (int stroke = 0; stroke * kStroke < length; ++stroke) {
        const double start = stroke * kStroke;
        // Adding the stroke number shifts the seed in air, so that strokes do not repeat one
        // identical noise. The gain swells from 0.2 towards 0.65.
        mixInto(roll, burst(1800 + stroke, 1400, 0.09) + 0.5 * pop(260, 190, 0.06), start, 0.2 + 0.45 * start / length);
    }
    return roll;
}

Clip sparkle(double length)
{
    constexpr double kInterval = 0.055;
    const auto names = wordsOf("C7 G6 E7 A6 D7 G7 E6 C7 A6 E7 G6");
    Clip shower;
    // The count of bells uses unswung time, whereas `start` sets odd ones 0.011 seconds late.
    for (size_t i = 0; timeOfStep(i, kInterval, 0) < length; ++i) {
        const double start = timeOfStep(i, kInterval, 0.2);
        // A length of 0 leaves just the marimba's release to ring. The gain falls from 0.25
        // towards 0.1.
        mixInto(shower, note(kMarimba, pitchNamed(names[i % names.size()]), 0), start, 0.25 - 0.15 * start / length);
    }
    return shower;
}

} // namespace synth
