/*
 * Renders the figure for the match display as one sheet per layer: a body for each side, then
 * every blanket and every hat. All layers go through the same animations, frame size and figure
 * size, so equal frames of different layers line up when stacked.
 */
#include "art/characters/Animation.h"

#include <cctype>

namespace art {

namespace {

constexpr Size kFrame{170, 180};
constexpr double kSide = 148;

// Both sides look to the right; the game mirrors the opponent.
Animations hudAnimations()
{
    // The side, -1 or 1, turns the tilt and the stride in opposite directions, so the two cheers
    // mirror each other while the look stays to the right.
    const auto cheering = [](double side) {
        return Pose{.offset = {0, 9},
                    .tilt = 7 * side,
                    .squash = -0.06,
                    .look = 0.5,
                    .arms = 1,
                    .stride = -side,
                    .mouth = Mouth::Grin};
    };
    const auto dipping = [](double squash) {
        return Pose{.squash = squash, .look = 0.5, .arms = 0.4, .mouth = Mouth::Grin};
    };
    // The last key of myTurn continues the squash at 0.05 per frame, from -0.06 over -0.01 to
    // 0.04, so that going back to 0.09 in frame 0 is one more equal step.
    return {
        {"myTurn", {{0, dipping(0.09)}, {3, cheering(-1)}, {6, dipping(0.09)}, {9, cheering(1)}, {11, dipping(0.04)}}},
        {"standBy",
         {{0, {.look = 0.6}},
          {4, {.squash = 0.06, .look = 0.6, .eyes = Eyes::Closed}},
          {7, {.squash = 0.03, .look = 0.6}},
          {10, {.look = 0.6}}}},
    };
}

Pictures hudFrames(std::string name, const Pomo& layer)
{
    // Raises only the first letter, so myTurn and player join to the prefix myTurnPlayer_.
    name[0] = char(std::toupper(name[0]));
    Pictures pictures;
    for (const Animation& animation : hudAnimations())
        pictures = std::move(pictures) + layerFrames(animation.name + name + '_', animation, kFrame, kSide, layer);
    return pictures;
}

} // namespace

void describe(const Package& package)
{
    const Folder folder = package.shared("hudsprite/");
    folder.addSheet("hud_body_player", hudFrames("player", bodyLayer(Skin::Player)));
    folder.addSheet("hud_body_enemy", hudFrames("enemy", bodyLayer(Skin::Enemy)));
    for (const std::string blanket : kBlanketNames)
        folder.addSheet("hud_" + blanket, hudFrames(blanket, blanketLayer(blanket)));
    for (const std::string hat : kHatNames)
        folder.addSheet("hud_" + hat, hudFrames(hat, hatLayer(hat)));
}

} // namespace art
