#pragma once

#include "data/CommData.h"
#include "data/Side.h"
#include "match/Stage.h"

// What the HUD and the popups of a match have in common.

namespace pomo {

inline constexpr Color kNumberOrange{215, 92, 24};
inline constexpr Color kNameBrown{35, 8, 2};
inline constexpr Color kOutlineInk{31, 44, 92};
inline constexpr Color kPaleGold{255, 223, 145};
inline constexpr Color kPaleCream{255, 235, 200};
inline constexpr Color kBrightYellow{252, 224, 40};

/// An offset on the player's half of the screen, or its mirror image on the enemy's.
constexpr Vec2 onSideOf(Side side, Vec2 offset)
{
    return {side == Side::Player ? offset.x : -offset.x, offset.y};
}

int levelOf(Side side);

Ref<Label> makeNumber(int number, float size, Color color, Vec2 anchor = anchor::kCentre);
/// A picture that brightens what lies under it.
Ref<Sprite> makeGlow(std::string_view folder, std::string_view name);

/// Blinks a light for ever, after `wait` seconds.
void LoopLight(Node& light, float wait = 0);
/// A hop with squash and stretch that ends where it began.
Action springyHop(float height, float scale = 1);

} // namespace pomo
