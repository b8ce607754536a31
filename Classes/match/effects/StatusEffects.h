#pragma once

#include "match/MatchState.h"
#include "match/Stage.h"

// The items that give a status. `at` is the victim's point.

namespace pomo {

void effectItemHammer(Node& stage, Vec2 at);
void effectItemReturn(Node& stage, Vec2 at);
/// Gives the casket, which stays until it is removed.
Ref<Node> effectItemCasket(Node& stage, Vec2 at, Parity parity);
void effectCasketBreak(Node& stage, Vec2 at, Parity parity);
void effectItemDeadzone(Node& stage);
void effectItemFreeze(Node& stage);
void effectItemBlind(Node& stage, Vec2 at);

} // namespace pomo
