/*
 * Builds particle effects as plain data: small white pictures for the particles, modifiers that
 * copy, and presets. Nothing here runs an effect; a preset fills an Emitter, and its caller may
 * chain modifiers on it. Fields that a preset leaves out keep the header's defaults, so one
 * without `duration` and `rate` is endless and one without `angle` sends particles every way.
 * Designated initializers must follow the order in which the struct declares its fields.
 */
#include "kit/Emitter.h"

#include "kit/Scenery.h"
#include "kit/Widgets.h"

namespace art {

namespace {

void glint(Canvas& c)
{
    c.draw(Glow{kWhite.alpha(0.55)});
    c.fill(twinkle({}, c.box().side() * 0.48), kWhite);
}

void plainStar(Canvas& c)
{
    c.fill(star({}, c.box().side() * 0.46), kWhite);
}

void wisp(Canvas& c)
{
    c.glow(cloud(c.box().inset(6), 7), kWhite, 5);
}

void scrap(Canvas& c)
{
    c.fill(roundRect(c.box().inset(4, 13), 4), kWhite);
}

void bubble(Canvas& c)
{
    c.fill(ellipse(c.box().inset(2)), radial({kWhite.alpha(0.05), kIce.alpha(0.15), kWhite.alpha(0.3), kWhite}));
    c.stroke(arc({}, c.box().side() * 0.3, -70, -20), kWhite, 4);
}

void ring(Canvas& c)
{
    // White without alpha, not `kNone`, which is black: neighbouring stops then differ in alpha
    // alone. Seven evenly spaced stops put the bright line at 5/6 of the radius, and the last one
    // fades it out by the edge.
    const Color clear = kWhite.alpha(0);
    c.fill(ellipse(c.box()), radial({clear, clear, clear, clear, kWhite.alpha(0.3), kWhite, clear}));
}

// Takes the emitter by value, so the one that a modifier is called on stays as it was. In the
// lambdas below, bare field names read that original and `e.` writes the copy.
template <class Change>
Emitter changed(Emitter emitter, Change change)
{
    change(emitter);
    return emitter;
}

} // namespace

Emitter Emitter::over(double halfWidth, double halfHeight) const
{
    return changed(*this, [&](Emitter& e) { e.spread = {halfWidth, halfHeight}; });
}

Emitter Emitter::lasting(double seconds) const
{
    return changed(*this, [&](Emitter& e) { e.duration = seconds; });
}

Emitter Emitter::times(double countFactor) const
{
    return changed(*this, [&](Emitter& e) {
        // Rounds to the nearest whole particle: 14 times 1.3 is 18.2 and gives 18, 18 times 0.7 is
        // 12.6 and gives 13. A rate of 0 stays 0 and goes on being derived from the count.
        e.count = int(count * countFactor + 0.5);
        e.rate *= countFactor;
    });
}

Emitter Emitter::scaled(double factor) const
{
    return changed(*this, [&](Emitter& e) {
        // Value and variance grow together, as do the start area and gravity, so the same flight
        // is drawn larger in the same time. `pictureSide`, spin and life stay as they are.
        for (Spread* length : {&e.speed, &e.startSize, &e.endSize})
            *length = {length->value * factor, length->variance * factor};
        e.spread = spread * factor;
        e.gravity = gravity * factor;
    });
}

Emitter Emitter::aimed(double degrees, double variance) const
{
    return changed(*this, [&](Emitter& e) { e.angle = {degrees, variance}; });
}

Emitter Emitter::showing(const Drawing& drawing) const
{
    return changed(*this, [&](Emitter& e) { e.picture = drawing; });
}

namespace emitters {

Emitter sparkle(Color color)
{
    return {.picture = glint,
            .count = 14,
            .life = {0.8, 0.3},
            .speed = {12, 8},
            .spread = {40, 40},
            .startSize = {22, 8},
            .endSize = {4},
            .spin = {0, 90},
            .startColor = color.lighter(0.5),
            .endColor = color.alpha(0.2)};
}

Emitter smoke(Color color)
{
    return {.picture = wisp,
            .count = 12,
            .life = {1, 0.3},
            .angle = {90, 16},
            .speed = {36, 10},
            .spread = {5, 2},
            .startSize = {14, 4},
            .endSize = {38, 8},
            .rotation = {0, 180},
            .spin = {0, 50},
            .startColor = color.alpha(0.75),
            .endColor = color.alpha(0)};
}

Emitter fire()
{
    return {.picture = Glow{},
            .count = 40,
            .life = {0.6, 0.2},
            .angle = {90, 12},
            .speed = {60, 20},
            .spread = {14, 4},
            .gravity = {0, 60},
            .startSize = {40, 8},
            .endSize = {10},
            .startColor = kGold,
            .endColor = kRed.alpha(0.1)};
}

Emitter bubbles()
{
    return {.picture = bubble,
            .count = 12,
            .life = {1.8, 0.5},
            .angle = {90, 14},
            .speed = {45, 15},
            .spread = {30, 6},
            .startSize = {10, 5},
            .endSize = {20, 6},
            .endColor = kWhite.alpha(0.1)};
}

// At 65 points a second for 10 seconds a typical flake falls 650 points before the node's scale;
// changing speed or life alone changes how far down the snow reaches.
Emitter snow()
{
    return {.picture = Snowflake{},
            .count = 50,
            .life = {10, 2},
            .angle = {270, 14},
            .speed = {65, 20},
            .spread = {320, 0},
            .startSize = {13, 6},
            .endSize = {10, 4},
            .rotation = {0, 60},
            .spin = {0, 60},
            .endColor = kWhite.alpha(0.1)};
}

// `colorVariance` above 0 gives each scrap its own colour around `startColor`, so the white of
// `endColor` counts only for its alpha.
Emitter confetti()
{
    return {.picture = scrap,
            .count = 90,
            .life = {3.2, 0.6},
            .angle = {270, 30},
            .speed = {120, 60},
            .spread = {320, 10},
            .gravity = {0, -60},
            .startSize = {14, 4},
            .endSize = {12, 3},
            .rotation = {0, 180},
            .spin = {0, 420},
            .startColor = {0.8, 0.7, 0.65, 1},
            .endColor = kWhite.alpha(0.5),
            .colorVariance = 0.5};
}

Emitter fountain(const Drawing& picture)
{
    return {.picture = picture,
            .pictureSide = 64,
            .count = 18,
            .life = {1.1, 0.2},
            .angle = {90, 32},
            .speed = {230, 50},
            .spread = {10, 4},
            .gravity = {0, -460},
            .startSize = {26, 6},
            .endSize = {24, 4},
            .rotation = {0, 30},
            .spin = {0, 200},
            .endColor = kWhite.alpha(0.4)};
}

// 240 a second for 0.1 seconds asks for 24 particles, more than the count of 18. `times`
// multiplies both numbers, which keeps that proportion.
Emitter burst(Color color)
{
    return {.picture = plainStar,
            .count = 18,
            .duration = 0.1,
            .rate = 240,
            .life = {0.5, 0.15},
            .speed = {140, 60},
            .drag = 0.9,
            .startSize = {20, 7},
            .endSize = {5},
            .rotation = {0, 180},
            .spin = {0, 300},
            .startColor = color.lighter(0.4),
            .endColor = color.alpha(0.4)};
}

Emitter firework(Color color)
{
    return {.picture = glint,
            .count = 60,
            .duration = 0.08,
            .rate = 900,
            .life = {0.9, 0.25},
            .speed = {150, 45},
            .gravity = {0, -60},
            .drag = 0.9,
            .startSize = {22, 6},
            .endSize = {8},
            .spin = {0, 200},
            .startColor = color.lighter(0.5),
            .endColor = color.alpha(0.1)};
}

Emitter puff(Color color)
{
    return {.picture = wisp,
            .count = 12,
            .duration = 0.1,
            .rate = 160,
            .life = {0.55, 0.15},
            .speed = {70, 25},
            .spread = {6, 6},
            .drag = 0.9,
            .startSize = {24, 6},
            .endSize = {44, 8},
            .rotation = {0, 180},
            .spin = {0, 80},
            .startColor = color,
            .endColor = color.alpha(0)};
}

// The rings have no speed, start area or variance, so both grow from the same centre, from 20 to
// 170; at 16 a second they are 1/16 second apart.
Emitter shockwave(Color color)
{
    return {.picture = ring,
            .pictureSide = 128,
            .count = 2,
            .duration = 0.15,
            .rate = 16,
            .life = {0.45},
            .startSize = {20},
            .endSize = {170},
            .startColor = color,
            .endColor = color.alpha(0)};
}

} // namespace emitters

} // namespace art
