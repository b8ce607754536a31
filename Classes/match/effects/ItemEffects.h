#pragma once

#include "data/Side.h"
#include "match/Stage.h"

// What all items share, and the items that move a piece. `at` is the piece's point.

namespace pomo {

void sndEffectItemGoodForPlayer();
void sndEffectItemBadForPlayer();
void sndEffectItemNiceBoth();
/// Bad for the player when it is the victim, else good.
void sndEffectItemAgainst(Side victim);

void effectCaption(Node& stage, Vec2 at, std::string_view picture);
/// A sprite that shows frame 0 of a sheet of "effect/" whose frames bear its name.
Ref<Sprite> makeProp(const std::string& sheet);
Action propFrames(std::string_view sheet, int first, int last, float seconds);
/// A hole that opens, whirls and closes while a piece is drawn into it.
void effectHole(Node& stage, Vec2 tile, std::string_view picture, std::string_view particles, float fadesAfter);

void effectItemBalloon(Node& stage, Vec2 at);
void effectItemBomb(Node& stage, Vec2 at);
void effectItemCannon(Node& stage, Vec2 at, Vec2 target, float flight);
void effectItemHellmove(Node& stage, Vec2 hell);
void effectItemHypnosis(Node& stage, Vec2 at);

void effectSpeedLines(Node& stage);
void effectGum(Node& stage, Vec2 tile, bool leftward);

} // namespace pomo
