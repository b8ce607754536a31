#pragma once

#include "ingame_ui/RollCodes.h"

#include <optional>
#include <string_view>

namespace pomo {

/// Angles on the gauge are degrees clockwise from straight up.
inline constexpr float kGaugeEnd = 90;
inline constexpr float kDarkZoneOffset = 13.5f;

float drawGoldZoneAngle();
/// `needle` is empty after a mere tap or an automatic throw.
GaugeResult readGauge(RollType type, std::optional<float> needle, float goldZone);

/// What the roller gets for trailing `gap` positions behind the other piece.
int catchUpBonus(int gap);
/// In per cent, before the streak of doubles lowers it.
int baseDoubleChance(std::string_view hatName, int pomoLevel);

struct ThrowOdds {
    int doubleChance = 0;
    DiceItem item = DiceItem::None;
    GaugeResult gauge = GaugeResult::Normal;
};

/// Two dice that differ. The opponent's device throws them too, before it shows the dice it was sent, so that both
/// devices go on drawing alike.
Dice throwApart();
/// The faces that the dice show, also that of a die which is lost. Counts the doubles in a row in `streak`.
Dice throwDice(const ThrowOdds& odds, int& streak);

} // namespace pomo
