#pragma once

#include "Prelude.h"

// The ice board that an opponent stands on, in the friend strip and in two-player matching.

namespace pomo::opponentBoard {

inline constexpr Size kSize{176, 216};
inline constexpr Size kPhotoSize{50, 50};
inline constexpr float kPomoScale = 0.65f;

// From the board's bottom-left corner.
inline constexpr Vec2 kName{88, 32};
/// The figure stands on it, so that it clears the hat.
inline constexpr Vec2 kLevel{88, 165};
/// Under a window of the board.
inline constexpr Vec2 kPhoto{143, 180};
inline constexpr Vec2 kInfoButton{kSize.width * (0.5f - 0.28f), kSize.height*(0.5f + 0.32f)};

Ref<Sprite> makeBoard();
Ref<Label> makeLevel(int level);
Ref<Label> makeName(std::string name);
Ref<Sprite> makePomo(const Dictionary& entry);
std::string infoButtonPath();

/// How a pomo reacts to being picked or dressed.
Action squash();
void addAppearance(Node& parent, Vec2 position, float scale);

} // namespace pomo::opponentBoard
