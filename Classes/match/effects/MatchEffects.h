#pragma once

#include "data/Side.h"
#include "match/effects/ScoreEffects.h"

// The start and the end of a match, and what goes with any move.

namespace pomo {

/// Gives the seconds until the stake reaches the pot.
float effectStake(Node& stage, Side side, int stake, float wait);
/// Words that drop onto the screen, bounce and leave.
void effectBanner(Node& stage, std::string_view picture);
void effectDropPin(Node& stage, Vec2 point);
void effectSwap(Node& stage);

/// `arrived` runs once for each tile. Gives the seconds that the panel stays.
float effectFriendBonus(Node& stage, const std::vector<Vec2>& tiles, int perTile, const Arrival& arrived);
void effectPotToPlayer(Node& stage, float seconds);
void effectPotToEnemy(Node& stage, int stakes, float seconds);

} // namespace pomo
