#pragma once

#include "match/effects/ScoreEffects.h"

// The neutral items, which score or change the board.

namespace pomo {

void effectItemGiantBread(Node& stage, Arrival landed);
void effectItemFriend(Node& stage, Vec2 at);
void effectItemFireworks(Node& stage, Vec2 at);
void effectItemSweep(Node& stage);
void effectSweptFish(Node& stage, Vec2 tile, int amount, float wait, float flight);

} // namespace pomo
