/*
 * Holds the key poses for the piece on the board and turns them into named pictures. One table
 * covers moves, the other reactions and moods; both contain only keys, and pieceFrames passes each
 * animation to layerFrames, which blends a pose for every frame. Body, blankets and hats are
 * rendered from the same tables at the same size, so equal frames line up when stacked. In each
 * animation the keys must start at frame 0 and rise, because the blending searches forward for the
 * next key, and the last key sets the number of frames. An animation's name becomes part of its
 * picture names.
 */
#pragma once

#include "art/characters/Animation.h"

namespace art {

// The figure's box leaves (128 - 104) / 2 = 12 on each side, the room in which offsets, tilts and
// raised arms can move.
constexpr Size kPieceFrame{128, 128};
constexpr double kPieceSide = 104;

// Negates only the values that have a left and a right: the sideways offset, tilt, look and
// stride. Height, squash, arms, face and frame numbers stay, so both directions keep the same
// timing. In fallLeft, frame 7 has a tilt of -28 and a stride of 1; FallRight gets 28 and -1. The
// animation comes in by value, so the source table is unchanged and can still be used itself.
inline Animation mirrored(const std::string& name, Animation animation)
{
    animation.name = name;
    for (Key& key : animation.keys)
        for (double* value : {&key.pose.offset.x, &key.pose.tilt, &key.pose.look, &key.pose.stride})
            *value = -*value;
    return animation;
}

// The second part starts one frame after the last of the first, so no frame lies between them to
// be blended across the joint. For Speed the first part covers 0 to 12 and the mirrored one 13 to
// 25, and its key 3 lands on 16. The result keeps the first name, and the second name is dropped.
// The first animation must have at least one key, since its last one is read.
inline Animation followedBy(Animation first, const Animation& second)
{
    const int start = first.keys.back().frame + 1;
    for (const Key& key : second.keys)
        first.keys.push_back({start + key.frame, key.pose});
    return first;
}

// clang-format off
inline Animations pieceMoves()
{
    using enum Eyes;
    using enum Mouth;
    using enum Mood;

    // 0-3 wind up, 4-5 run, 6-12 brake.
    const Animation dashLeft{"Speed", {
        {0, {.look = -0.5, .eyes = Fierce}},
        {3, {.offset = {8, 0}, .tilt = 12, .squash = 0.16, .look = -1, .eyes = Fierce}},
        {4, {.offset = {0, 4}, .tilt = -18, .look = -1, .arms = 0.5, .stride = 1, .eyes = Fierce, .mouth = Grin, .mood = Dash}},
        {5, {.tilt = -15, .squash = 0.06, .look = -1, .arms = 0.2, .stride = -1, .eyes = Fierce, .mouth = Grin, .mood = Dash}},
        {6, {.offset = {-6, 0}, .tilt = 16, .look = -1, .arms = 0.8, .stride = -1, .eyes = Squeezed, .mouth = Gasp}},
        {9, {.offset = {-4, 0}, .tilt = -9, .squash = 0.1, .look = -0.5, .eyes = Happy, .mouth = Grin}},
        {12, {}}}};
    // 0 sees it coming, 1-6 is flattened and knocked off, 7 flies, 8-11 lands.
    const Animation fallLeft{"Fall", {
        {0, {.squash = -0.06, .look = 0.8, .arms = 0.6, .eyes = Wide, .mouth = Gasp, .mood = Sweat}},
        {4, {.squash = -0.1, .look = 0.4, .arms = 1, .eyes = Squeezed, .mouth = Gasp}},
        {6, {.squash = 0.34, .arms = 0.5, .eyes = Squeezed, .mouth = Wavy}},
        {7, {.tilt = -28, .arms = 1, .stride = 1, .eyes = Squeezed, .mouth = Gasp, .mood = Tears}},
        {8, {.tilt = -6, .squash = 0.26, .eyes = Dizzy, .mouth = Wavy, .mood = Stars}},
        {10, {.squash = -0.05, .eyes = Dizzy, .mouth = Wavy, .mood = Stars}},
        {11, {}}}};
    // 0-3 is tugged, 4-8 is dragged, 9-11 recovers.
    const Animation backLeft{"BackLeft", {
        {0, {.eyes = Wide, .mouth = Small}},
        {3, {.tilt = -12, .look = 0.8, .arms = 0.7, .eyes = Wide, .mouth = Gasp}},
        {4, {.tilt = -14, .look = 0.8, .arms = 0.9, .stride = 1, .eyes = Sad, .mouth = Gasp, .mood = Sweat}},
        {6, {.offset = {0, 6}, .tilt = -18, .look = 0.8, .arms = 0.5, .stride = -1, .eyes = Sad, .mouth = Gasp, .mood = Sweat}},
        {8, {.tilt = -14, .look = 0.8, .arms = 0.9, .stride = 1, .eyes = Squeezed, .mouth = Wavy}},
        {10, {.tilt = 5, .squash = 0.12, .eyes = Sad, .mouth = Frown}},
        {11, {.eyes = Sad, .mouth = Frown}}}};

    // The left-hand tables above serve as they are and as the source of their mirrored twins, so a
    // change to one of them alters both directions. An empty pose stands for the neutral stance,
    // with which many of the moves end.
    return {
        // 1-3 set off to the right and 12-10 to the left; the steps 4-8 serve both ways, so they face front.
        {"ToFoward", {
            {0, {}},
            {2, {.tilt = -5, .squash = 0.1, .look = 0.8}},
            {4, {.squash = 0.1, .look = 0.2, .mouth = Grin}},
            {5, {.offset = {0, 8}, .tilt = -5, .squash = -0.06, .arms = 0.5, .stride = 1, .mouth = Grin}},
            {6, {.offset = {0, 13}, .squash = -0.04, .arms = 0.7, .mouth = Grin}},
            {7, {.offset = {0, 8}, .tilt = 5, .squash = -0.02, .arms = 0.5, .stride = -1, .mouth = Grin}},
            {8, {.squash = 0.08, .arms = 0.2, .mouth = Grin}},
            {10, {.tilt = 5, .squash = 0.1, .look = -0.8}},
            {12, {.look = -0.3}}}},
        {"ToUp", {
            {0, {.squash = 0.18, .eyes = Squeezed}},
            {2, {.squash = -0.16, .arms = 1, .mouth = Grin}},
            {4, {.offset = {0, 12}, .arms = 1, .stride = 1, .eyes = Happy, .mouth = Grin}},
            {6, {.squash = 0.1, .mouth = Grin}}}},
        // 0-8 swells and shakes, 9-15 is one hop, 16-19 lands.
        {"PopBread", {
            {0, {.eyes = Wide, .mouth = Small}},
            {3, {.tilt = -7, .squash = 0.14, .eyes = Squeezed, .mouth = Small}},
            {5, {.tilt = 7, .squash = 0.2, .eyes = Squeezed, .mouth = Small}},
            {8, {.squash = 0.3, .eyes = Squeezed, .mouth = Wavy}},
            {9, {.squash = 0.2, .arms = 0.3, .eyes = Happy, .mouth = Grin}},
            {10, {.squash = -0.16, .arms = 0.8, .eyes = Happy, .mouth = Grin}},
            {12, {.arms = 1, .stride = 1, .eyes = Happy, .mouth = Grin, .mood = Sparkle}},
            {14, {.squash = -0.16, .arms = 0.8, .eyes = Happy, .mouth = Grin}},
            {16, {.squash = 0.26, .eyes = Happy, .mouth = Grin}},
            {18, {.squash = -0.06}},
            {19, {}}}},
        followedBy(dashLeft, mirrored("Speed", dashLeft)),
        // 0-3 crouches, 4 leaps, 5 stomps, 6-8 bounces, 9-12 gloats.
        {"Push", {
            {0, {.eyes = Fierce}},
            {3, {.squash = 0.26, .eyes = Fierce}},
            {4, {.squash = -0.16, .arms = 1, .eyes = Fierce, .mouth = Grin}},
            {5, {.squash = 0.3, .arms = 0.6, .eyes = Squeezed, .mouth = Grin}},
            {6, {.squash = -0.12, .arms = 1, .eyes = Happy, .mouth = Grin}},
            {8, {.squash = 0.14, .arms = 0.6, .eyes = Happy, .mouth = Grin}},
            {10, {.squash = -0.06, .arms = 1, .eyes = Happy, .mouth = Grin, .mood = Sparkle}},
            {12, {}}}},
        fallLeft,
        mirrored("FallRight", fallLeft),
        backLeft,
        mirrored("BackRight", backLeft),
        {"BackDown", {
            {0, {.arms = 0.5, .eyes = Wide, .mouth = Gasp}},
            {3, {.squash = -0.16, .arms = 1, .eyes = Squeezed, .mouth = Gasp, .mood = Sweat}},
            {4, {.squash = 0.14, .eyes = Sad, .mouth = Frown}}}},
    };
}

// The lambdas build the poses that several keys share, with parameters for what varies, and the
// table then mixes them with poses written out in place. The three enums are opened in one scope
// so that the keys can use bare names such as Happy or None. An enumerator may therefore occur in
// only one of them, or the names would collide.
inline Animations pieceReactions()
{
    using enum Eyes;
    using enum Mouth;
    using enum Mood;

    // The look follows the lean, so the head turns the way the body tips: a tilt of 10 gives 0.71
    // and a tilt of 0 looks straight ahead.
    const auto reeling = [](double tilt, double squash) {
        return Pose{.tilt = tilt, .squash = squash, .look = tilt / 14, .eyes = Dizzy, .mouth = Wavy, .mood = Stars};
    };
    // The side scales everything sideways and also the arms: 1 raises them to 1 and -1 lowers them
    // to 0.4, so they flail as the sides alternate. A side of 0, as in Bomb at frame 6, stands
    // upright with the arms at 0.7.
    const auto panicking = [](double side) {
        return Pose{.offset = {4 * side, 0}, .tilt = 5 * side, .arms = 0.7 + 0.3 * side, .stride = side, .eyes = Wide, .mouth = Gasp, .mood = Sweat};
    };
    // The top of a dance step, 7 above the ground and slightly stretched, with the stride against
    // the lean. Fractions work as well: 0.5 in Fireworks is half a swing, and 0 in Facebook is a
    // straight hop.
    const auto dancing = [](double side, Eyes eyes, Mood mood) {
        return Pose{.offset = {3 * side, 7}, .tilt = 11 * side, .squash = -0.05, .look = 0.5 * side, .arms = 1, .stride = -side, .eyes = eyes, .mouth = Grin, .mood = mood};
    };
    // The low beat between two dance steps, on the ground and squashed. Blending between the two
    // is what makes the figure bounce.
    const auto dipping = [](Eyes eyes, Mood mood) {
        return Pose{.squash = 0.12, .arms = 0.4, .eyes = eyes, .mouth = Grin, .mood = mood};
    };
    // Only the squash varies. Alternating high and low values, 0.14, 0, 0.16 and 0.02 in Sad,
    // makes the body heave while the crying face stays put.
    const auto sobbing = [](double squash) {
        return Pose{.squash = squash, .arms = 0.2, .eyes = Squeezed, .mouth = Gasp, .mood = Tears};
    };
    // Keys one frame apart jump straight from side to side. Where the gap is two, as from 5 to 7
    // in Trembling, the frame between lies halfway and stands in the middle.
    const auto shivering = [](double side) {
        return Pose{.offset = {3 * side, 0}, .tilt = 2 * side, .squash = 0.06, .eyes = Squeezed, .mouth = Wavy};
    };
    // In Sleepy the tilt grows from 3 to 15 while the squash goes up and down, so the figure sinks
    // sideways as it breathes.
    const auto dozing = [](double tilt, double squash) {
        return Pose{.tilt = tilt, .squash = squash, .eyes = Closed, .mouth = Small, .mood = Snore};
    };

    // Turns are blended as plain numbers, so Bomb really spins: 30 at frame 7, 150 at 8 and 270 at
    // 9. The next key follows at once on frame 10 with a tilt of 0, and with no frame between them
    // nothing spins back; Slip ends its fall from -160 in the same way. GiantBread has the same
    // dipping pose at 3 and 9, which is why its loop of six frames can start at 3 or at 4.
    return {
        // 0-4 looks up, 5-10 is hit, 11-21 loops.
        {"Hammer", {
            {0, {.eyes = Wide, .mouth = Small}},
            {4, {.squash = -0.1, .arms = 1, .eyes = Wide, .mouth = Gasp, .mood = Sweat}},
            {5, {.squash = 0.4, .arms = 0.5, .eyes = Squeezed, .mouth = Wavy}},
            {7, {.squash = 0.34, .arms = 0.5, .eyes = Squeezed, .mouth = Wavy}},
            {9, reeling(0, -0.08)}, {11, reeling(0, 0.1)}, {14, reeling(10, 0.05)}, {19, reeling(-10, 0.05)}, {21, reeling(-3, 0.1)}}},
        // 2-6 panics, 7-9 tumbles, 10-12 crashes, 13-14 shakes it off.
        {"Bomb", {
            {0, {.eyes = Wide, .mouth = Small}},
            {2, panicking(-1)}, {3, panicking(1)}, {4, panicking(-0.8)}, {5, panicking(0.8)}, {6, panicking(0)},
            {7, {.offset = {0, 7}, .tilt = 30, .arms = 1, .eyes = Squeezed, .mouth = Gasp}},
            {9, {.offset = {0, 7}, .tilt = 270, .arms = 1, .eyes = Squeezed, .mouth = Gasp}},
            {10, reeling(0, 0.34)}, {11, reeling(5, -0.06)}, {12, reeling(0, 0.1)},
            {13, {.tilt = -6, .look = -1, .eyes = Squeezed, .mouth = Wavy}},
            {14, {.tilt = 6, .look = 1, .eyes = Squeezed, .mouth = Wavy}},
            {15, {}}}},
        // Both 3-8 and 4-9 loop.
        {"GiantBread", {
            {0, {.eyes = Wide, .mouth = Small}},
            {3, dipping(Happy, Sparkle)}, {5, dancing(-1, Happy, Sparkle)}, {6, dipping(Happy, Sparkle)},
            {8, dancing(1, Happy, Sparkle)}, {9, dipping(Happy, Sparkle)}, {12, {}}}},
        {"Facebook", {
            {0, {}},
            {3, {.look = -1, .mouth = Small}},
            {7, {.look = 1, .mouth = Small}},
            {10, dipping(Hearts, Love)}, {13, dancing(-1, Hearts, Love)}, {16, dipping(Hearts, Love)}, {19, dancing(1, Hearts, Love)},
            {22, dipping(Hearts, Love)}, {25, dancing(0, Happy, Love)}, {29, {}}}},
        {"Fireworks", {
            {0, {}},
            {2, {.squash = 0.1, .arms = 0.5, .eyes = Squeezed, .mouth = Wavy}},
            {7, {.squash = 0.28, .arms = 0.6, .eyes = Squeezed, .mouth = Wavy}},
            {9, {.squash = -0.16, .arms = 1, .eyes = Wide, .mouth = Gasp, .mood = Sparkle}},
            {13, dancing(0.5, Happy, Sparkle)}, {15, dipping(Happy, Sparkle)}, {18, {}}}},
        // 0-9 loses its footing, 10 drops, 11-18 lands.
        {"Slip", {
            {0, {.eyes = Wide, .mouth = Small}},
            {2, panicking(-1)}, {4, panicking(1)}, {6, panicking(-1)},
            {9, {.tilt = -95, .arms = 1, .stride = 1, .eyes = Wide, .mouth = Gasp}},
            {10, {.tilt = -160, .arms = 1, .eyes = Squeezed, .mouth = Gasp}},
            {11, reeling(0, 0.34)}, {14, reeling(8, -0.05)}, {16, reeling(-6, 0.06)}, {18, {}}}},
        // 0-8 dangles, 9-12 lets go.
        {"Balloon", {
            {0, {.squash = -0.08, .arms = 1, .eyes = Happy, .mouth = Grin}},
            {2, {.tilt = 7, .squash = -0.08, .arms = 1, .stride = 1, .eyes = Happy, .mouth = Grin}},
            {6, {.tilt = -7, .squash = -0.08, .arms = 1, .stride = -1, .eyes = Happy, .mouth = Grin}},
            {9, {.squash = -0.12, .arms = 1, .eyes = Wide, .mouth = Small}},
            {11, {.squash = -0.08, .arms = 0.7, .mouth = Grin}},
            {12, dipping(Happy, None)}}},
        {"Joyful", {
            {0, {.mouth = Grin}},
            {2, dipping(Happy, None)}, {4, dancing(-1, Happy, Sparkle)}, {6, dipping(Happy, Sparkle)},
            {9, dancing(1, Happy, Sparkle)}, {12, {.eyes = Happy, .mouth = Grin}}}},
        {"Sad", {
            {0, {.eyes = Sad, .mouth = Frown}},
            {3, sobbing(0.14)}, {5, sobbing(0)}, {7, sobbing(0.16)}, {9, sobbing(0.02)},
            {12, {.squash = 0.06, .eyes = Sad, .mouth = Frown}}}},
        {"Sleepy", {
            {0, {}},
            {2, {.eyes = Closed, .mouth = Gasp}},
            {7, {.squash = -0.1, .arms = 0.9, .eyes = Closed, .mouth = Gasp}},
            {12, dozing(3, 0.08)}, {18, dozing(8, 0.02)}, {24, dozing(11, 0.12)}, {29, dozing(15, 0.06)},
            {30, {.squash = -0.1, .arms = 0.6, .eyes = Wide, .mouth = Small}},
            {34, {}}}},
        {"Sneeze", {
            {0, {}},
            {2, {.look = 0.4, .eyes = Closed, .mouth = Small}},
            {5, {.tilt = -8, .squash = -0.08, .look = 0.5, .eyes = Closed, .mouth = Gasp}},
            {8, {.tilt = -13, .squash = -0.14, .look = 0.5, .arms = 0.4, .eyes = Closed, .mouth = Gasp}},
            {9, {.tilt = 14, .squash = 0.14, .look = 0.9, .arms = 0.7, .eyes = Squeezed, .mouth = Small, .mood = Puff}},
            {12, {.tilt = 7, .squash = 0.08, .look = 0.5, .eyes = Squeezed, .mouth = Wavy}},
            {16, {}}}},
        {"Trembling", {
            {0, {}},
            {2, shivering(1)}, {3, shivering(-1)}, {4, shivering(1)}, {5, shivering(-1)}, {7, shivering(1)}, {8, shivering(-1)},
            {9, shivering(1)}, {11, shivering(-1)}, {12, shivering(1)}, {13, shivering(-1)}, {16, {}}}},
        {"Waiting", {
            {0, {}},
            {3, {.tilt = -4, .look = -1, .stride = 1}},
            {6, {.tilt = -4, .look = -1, .mouth = Small}},
            {10, {.tilt = 4, .look = 1, .stride = -1, .mouth = Small}},
            {13, {.tilt = 4, .look = 1}},
            {16, {}}}},
        {"Happy", {
            {0, {}},
            {3, {.tilt = -9, .arms = 0.4, .stride = 1, .eyes = Happy, .mood = Love}},
            {6, dipping(Happy, Love)},
            {10, {.tilt = 9, .arms = 0.4, .stride = -1, .eyes = Happy, .mood = Love}},
            {13, dipping(Happy, None)}, {16, {}}}},
    };
}
// clang-format on

/// The frames of one layer, named as in "crownSlip_04.png".
inline Pictures pieceFrames(const std::string& prefix, const Animations& animations, const Pomo& layer)
{
    // The list grows in table order. It is moved into the sum and assigned again in the same
    // statement, so it is not read in its moved-from state. Without animations the result is an
    // empty list.
    Pictures pictures;
    for (const Animation& animation : animations)
        pictures =
            std::move(pictures) + layerFrames(prefix + animation.name + '_', animation, kPieceFrame, kPieceSide, layer);
    return pictures;
}

} // namespace art
