/*
 * Draws the creature's head, face and mood effects in the figure's own units, with the pose
 * deciding where each piece goes. Pomo calls drawHead(), drawFace() and drawMood() in that order
 * inside its own transform, so later pieces cover earlier ones. Face parts are drawn about a local
 * origin that drawFace() sets up, and the left eye is the right one mirrored. Moods are mostly
 * placed about the figure itself and animated by the phase.
 */
#include "kit/Lettering.h"
#include "kit/PomoParts.h"

#include <cmath>

namespace art {

namespace {

constexpr double kEyeX = 17;
constexpr Color kTongue = rgb(0xff7f96);

Color furOf(Skin skin)
{
    switch (skin) {
    case Skin::Enemy: return rgb(0xb79cf5);
    case Skin::Boss: return rgb(0xf2504a);
    case Skin::Bruised: return rgb(0xcf8fe6);
    default: return rgb(0xfffaf0);
    }
}

// An inner end below the outer one looks angry, as in 5 and 11; above it, as in 13 and 8, it looks
// sad.
void brow(Canvas& c, double innerY, double outerY)
{
    c.stroke(polyline({{-7, innerY}, {6, outerY}}), kInk, 3.4);
}

/// The right eye, about its own centre; `side` is -1 when it is mirrored into the left.
void eye(Canvas& c, Eyes eyes, Skin skin, double side)
{
    const auto bead = [&](double radius) {
        if (skin == Skin::Boss)
            c.shape(ellipse({0, 0, 17, 17}), kYellow, kInk, 1.8);
        // The boss has a narrower pupil, to leave its yellow eyeball in view: a radius of 6.4
        // gives a width of about 7 instead of 11.2, at the same height.
        c.fill(ellipse({0, 0, radius * (skin == Skin::Boss ? 1.1 : 1.75), radius * 2.2}), kInk);
        // Multiplying by `side` undoes the mirroring, so the highlights sit at the same spot in
        // both eyes, as if lit from one direction.
        c.fill(circle({-1.5 * side, 2.6}, 2.2).add(circle({1.8 * side, -2.8}, 1)), kWhite);
    };
    switch (eyes) {
    case Eyes::Open:
        bead(6.4);
        if (skin == Skin::Enemy || skin == Skin::Boss)
            brow(c, 7, 12);
        break;
    case Eyes::Fierce:
        bead(5.8);
        brow(c, 5, 11);
        break;
    case Eyes::Sad:
        bead(6);
        brow(c, 13, 8);
        break;
    case Eyes::Closed: c.stroke(arc({0, 4}, 7, 122, 238), kInk, 3.2); break;
    case Eyes::Happy: c.stroke(arc({0, -3}, 6.5, -72, 72), kInk, 3.4); break;
    // The tip points to the nose, so the mirrored pair reads as > <.
    case Eyes::Squeezed: c.stroke(polyline({{5, 5.5}, {-5, 0}, {5, -5}}), kInk, 3.4); break;
    case Eyes::Wide:
        c.shape(circle({0, 1}, 8), kWhite, kInk, 2.2);
        c.fill(circle({-1, 1}, 3), kInk);
        break;
    case Eyes::Hearts: c.shape(heart({}, 8), kRed, kRed.darker(0.6), 1.2); break;
    case Eyes::Dizzy: {
        // The radius grows with the angle, to about 8.5 after 660 degrees, a little under two
        // turns.
        Path coil;
        for (int angle = 0; angle <= 660; angle += 20)
            coil.line(polar(angle / 78.0, angle));
        c.stroke(coil, kInk, 2.2);
        break;
    }
    }
}

void mouth(Canvas& c, Mouth kind, bool fanged)
{
    const auto open = [&](const Path& lips) {
        c.shape(lips, rgb(0x8a2340), kInk, 1.8);
        // The clip has to stay in a named variable until the tongue is drawn, which keeps the
        // tongue within the lips.
        const auto inside = c.clipped(lips);
        c.fill(ellipse({0, -9, 12, 10}), kTongue);
    };
    const auto fangs = [&](double y) {
        for (const double x : {-4.6, 4.6})
            if (fanged)
                c.shape(polygon({{x - 2.2, y}, {x + 2.2, y}, {x, y - 5}}), kWhite, kInk, 0.9);
    };
    switch (kind) {
    case Mouth::Smile:
        // Fangs come before the smile's line, which then covers their roots. In the grin they come
        // after the mouth's dark inside, which would otherwise hide them.
        fangs(-2);
        c.stroke(arc({-4.2, 2}, 4.2, 95, 250).add(arc({4.2, 2}, 4.2, 110, 265)), kInk, 2.6);
        break;
    case Mouth::Grin:
        open(Path().move({-9, 2}).line({9, 2}).curve({9, -13}, {-9, -13}, {-9, 2}).close());
        fangs(2);
        break;
    case Mouth::Small: open(ellipse({0, -2, 4, 4.6})); break;
    case Mouth::Gasp: open(ellipse({0, -4, 11, 14})); break;
    case Mouth::Frown: c.stroke(arc({0, -8}, 7, -55, 55), kInk, 2.8); break;
    case Mouth::Wavy:
        c.stroke(Path().move({-9, -3}).bend({-6, 2}, {-3, -2}).bend({0, -6}, {3, -2}).bend({6, 2}, {9, -3}), kInk, 2.5);
        break;
    }
}

// Wraps into 0 to 1 for negative phases too: 1.25 gives 0.25 and -0.25 gives 0.75.
double cycle(double phase)
{
    return phase - std::floor(phase);
}

} // namespace

void drawHead(Canvas& c, Skin skin, const Pose& pose)
{
    const Color fur = furOf(skin);
    const Paint coat = vertical({fur.lighter(0.3), fur, fur.mixed(kWood, 0.16)});
    const Box head = headBox(pose);
    // Horns go first, so that the head covers their lower ends.
    if (skin == Skin::Boss) {
        const Path horn = Path().move({14, 30}).bend({26, 38}, {28, 54}).bend({42, 36}, {29, 22}).close();
        for (const double side : {-1, 1})
            c.shape(horn.placed({head.x, 0}, side), shaded(kCream), kInk, 2.6);
    }
    c.shape(ellipse(head.inset(2)), coat, kInk, 2.4);
    for (const double side : {-1, 1}) {
        // Only the foot on the stride's side rises: a stride of 1 gives the right foot a lift of 1
        // and the left 0.
        const double lift = std::fmax(0, side * pose.stride);
        c.shape(ellipse({side * (22 + 4 * lift) + 3 * pose.look, -46 + 9 * lift, 22, 12}), coat, kInk, 2.6);
        // Raising the arms swings the paw up and outwards. With the head at x = 0, the right one
        // goes from about (28, -29) at rest to (50, 25) when raised. The head's sideways shift
        // fades out as the arms rise.
        const Point paw =
            Point{head.x * (1 - pose.arms), 0} + polar(40 + 16 * pose.arms, side * (136 - 72 * pose.arms));
        c.shape(circle(paw, 7.4), coat, kInk, 2.6);
    }
}

void drawFace(Canvas& c, Skin skin, const Pose& pose)
{
    const auto onFace = c.transformed({.at = faceCentre(pose)});
    for (const double side : {-1, 1}) {
        c.fill(ellipse({24 * side - 2.5 * pose.look, -8, 12, 8}), kTongue.alpha(0.6));
        // Ends with each pass of the loop, so the mirroring of the left eye doesn't carry over to
        // the right eye or the mouth.
        const auto socket = c.transformed({.at = {kEyeX * side, 2}, .stretch = {side, 1}});
        eye(c, pose.eyes, skin, side);
    }
    const auto onMouth = c.transformed({.at = {0, -8}});
    mouth(c, pose.mouth, skin == Skin::Enemy || skin == Skin::Boss);
}

void drawMood(Canvas& c, const Pose& pose)
{
    const double phase = cycle(pose.phase);
    // Looking straight ahead counts as facing right.
    const double facing = pose.look < 0 ? -1 : 1;
    switch (pose.mood) {
    case Mood::None: break;
    case Mood::Tears:
        for (const double side : {-1, 1}) {
            const Point corner = faceCentre(pose) + Point{side * 20, -4};
            c.stroke(polyline({corner, corner + Point{side * 2, -14}}), kSky, 6);
            const double t = cycle(phase + 0.5);
            // The drop arcs outwards: it rises to about 11 near t = 0.4, then ends about 19 below
            // its start.
            c.shape(drop(corner + Point{side * (12 + 28 * t), 14 * std::sin(t * 4) - 8 * t}, 4.4), kIce, kSea, 1.6);
        }
        break;
    case Mood::Sweat: c.shape(drop({44, 36 - 12 * phase}, 6), kIce, kSea, 2); break;
    case Mood::Stars:
        for (int i = 0; i < 3; ++i) {
            // One loop moves each star by 120 degrees, onto the place of the next, so the
            // animation repeats without a jump. Stars lower on the flattened ring are larger,
            // which makes them look nearer.
            const Point orbit = polar(1, 120 * (i + phase) + 50);
            c.shape(star({orbit.x * 54, 50 - orbit.y * 12}, 9 + 2 * orbit.y), kYellow, kBrown, 2);
        }
        break;
    case Mood::Snore:
        c.shape(circle(faceCentre(pose) + Point{9 + 5 * phase, -6}, 3 + 7 * phase), kIce.alpha(0.8), kSky, 1.4);
        c.place(square({48 + 8 * phase, 38 + 20 * phase}, 22 + 12 * phase), Caption{"Z"});
        break;
    case Mood::Love:
        for (const double side : {-1, 1}) {
            // side / 4 puts the hearts half a loop apart: the left one runs at `phase`, the right
            // one at `phase` + 0.5.
            const double t = cycle(phase + 0.25 + side / 4);
            c.shape(heart({side * (50 + 6 * t), 34 + 24 * t}, 6 + 5 * t), kPink, kRed.darker(0.5), 2);
        }
        break;
    case Mood::Sparkle:
        for (const double side : {-1, 1})
            c.shape(twinkle({side * 57, 48 + 6 * side}, 9 + 3 * side * std::cos(phase * 2 * kPi)), kYellow, kOrange,
                    1.4);
        break;
    case Mood::Puff:
        c.shape(cloud(square({facing * (34 + 20 * phase), -10}, 22 + 12 * phase), 6), kWhite, kSky, 1.6);
        break;
    case Mood::Dash:
        for (int i = 0; i < 3; ++i) {
            const double end = 65 + 6 * cycle(phase + i * 0.4);
            // Streaks trail on the side away from `facing`, and their steps of 0.4 in phase keep
            // the three lengths from changing together.
            const Path streak = polyline({{-facing * 56, 20.0 - 18 * i}, {-facing * end, 20.0 - 18 * i}});
            c.stroke(streak, kSea, 6.5);
            // The narrower white line leaves 1.5 of blue showing along each edge.
            c.stroke(streak, kWhite, 3.5);
        }
        break;
    }
}

} // namespace art
