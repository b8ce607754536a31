#pragma once

#include "match/Rules.h"
#include "match/Stage.h"

// The friend tile and the gold cards.

namespace pomo {

void effectFriendCard(Node& stage, const Dictionary& entry, int amount);
void effectGoldCard(Node& stage, int tile, GoldCard card);
void effectItemFeverMove(Node& stage, Vec2 fever);
void effectItemHellAdd(Node& stage, Vec2 tile);

} // namespace pomo
