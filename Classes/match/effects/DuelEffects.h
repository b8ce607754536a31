#pragma once

#include "match/effects/ScoreEffects.h"

namespace pomo {

void effectGoCard(Node& stage);
/// Runs down over the `window` seconds in which the victim can be tapped.
void effectStopwatch(Node& stage, Vec2 victim, float window);
void effectTapScore(Node& stage, Vec2 victim, int amount, bool big, Arrival arrived);
/// The fish that the computer's hit shakes out of the player's piece.
void effectTakenFish(Node& stage, Vec2 victim, int amount, Arrival arrived);

} // namespace pomo
