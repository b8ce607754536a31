#pragma once

#include "match/Stage.h"

namespace pomo {

/// Runs when a flying score has reached the pot, which grows then and not when the score sets off.
using Arrival = std::function<void()>;

/// Flies on from `from` to the pot, a millisecond a point, squashing on the way.
Action flyToPot(Vec2 from);
/// The score fish with a number on it.
Ref<Node> makeScoreFish(const Ref<Label>& label, float fishScale);
/// Counts "+ 0" up to the total; the count ends with the label.
void numberCountAnimation(Label& label, int countTarget, float seconds);

/// What a piece earns on a tile that it passes.
void effectTileScore(Node& stage, Vec2 tile, int amount, float wait, Arrival arrived);
/// How long after it sets off a tile's score reaches the pot; scores of nearer tiles may overtake it.
float tileScoreSeconds(Vec2 tile, float wait);

} // namespace pomo
