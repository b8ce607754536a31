#pragma once

#include "match/effects/ScoreEffects.h"

namespace pomo {

void effectFeverTitle(Node& stage);
void effectFlyingStar(Node& stage, Vec2 tile, float flight, Arrival arrived);
void effectCombo(Node& stage, Vec2 tile, int combo);
/// With the other player's total too in two-player play.
void effectFeverResult(Node& stage, int total, std::optional<int> enemyTotal);

/// A light that sweeps over the whole screen.
class Spotlight final : public Node {
public:
    /// 1 starts at the top left, -1 at the bottom right.
    explicit Spotlight(float way);
};

} // namespace pomo
