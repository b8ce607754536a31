#pragma once

#include "kit/Canvas.h"

namespace art {

/// A value that each particle takes give or take `variance`.
struct Spread {
    double value = 0, variance = 0;
};

/// A particle effect. Sizes and speeds are before the node's scale, which the game often sets to 1.6.
struct Emitter {
    Drawing picture; ///< painted into `pictureSide` points; white takes the particle's colour
    int pictureSide = 48;
    int count = 30;
    double duration = -1; ///< seconds of emission; -1 is endless
    double rate = 0;      ///< particles a second; 0: count / life
    Spread life{1};
    Spread angle{90, 180}; ///< counter-clockwise from the right
    Spread speed;
    Point spread; ///< how far from the emitter a particle may start
    Point gravity;
    double drag = 0;
    Spread startSize{20};
    Spread endSize{20};
    Spread rotation;
    Spread spin;
    Color startColor = kWhite;
    Color endColor = kWhite.alpha(0);
    double colorVariance = 0; ///< above 0, each particle keeps a colour of its own and takes only `endColor`'s alpha
    bool additive = false;

    /// Copies with one thing changed: `emitters::sparkle().over(100, 40).lasting(2)`.
    Emitter over(double halfWidth, double halfHeight) const;
    Emitter lasting(double seconds) const;
    Emitter times(double countFactor) const;
    /// Sizes and distances.
    Emitter scaled(double factor) const;
    Emitter aimed(double degrees, double variance) const;
    Emitter showing(const Drawing& drawing) const;
};

namespace emitters {

// Endless.
Emitter sparkle(Color color = kYellow);
Emitter smoke(Color color = kWhite);
Emitter fire();
Emitter bubbles();
/// These two fall through a screen from an emitter at its top edge.
Emitter snow();
Emitter confetti();
/// Things thrown up that fall back: coins, hearts, fish.
Emitter fountain(const Drawing& picture);

// One shot.
Emitter burst(Color color = kYellow);
Emitter firework(Color color = kPink);
Emitter puff(Color color = kWhite);
Emitter shockwave(Color color = kWhite);

} // namespace emitters

} // namespace art
