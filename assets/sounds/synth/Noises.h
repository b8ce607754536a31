#pragma once

#include "Clip.h"

/// Unpitched and sliding sounds. Frequencies are in hertz, lengths in seconds.
namespace synth {

/// A steady slide whistle; `wobble` shakes it by that many semitones.
Clip whistle(double from, double to, double length, double wobble = 0);

/// A slide that dies away at once: a bubble when it rises, a drum when it falls.
Clip pop(double from, double to, double length);

/// A twanged spring.
Clip boing(double frequency, double length);

/// Air that swells and fades while its colour slides.
Clip whoosh(double from, double to, double length);

/// Air that starts at full strength: a splat, a shaker, a cymbal.
Clip burst(double from, double to, double length);

/// A wood block.
Clip knock(double frequency);

Clip thud();
Clip boom(double length);
Clip drumRoll(double length);

/// A shower of tiny bells.
Clip sparkle(double length);

} // namespace synth
