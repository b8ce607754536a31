/*
 * Decides a throw of two dice and the odds that go into it. The gauge is read against a drawn gold
 * zone, and its result goes with the double chance and the dice item into throwDice(). The streak
 * belongs to the caller and carries over from throw to throw.
 */
#include "ingame_ui/DiceRules.h"

#include "data/Items.h"
#include "engine/services/Environment.h"

#include <algorithm>
#include <cmath>

namespace pomo {
namespace {

constexpr float kGoldZoneReach = 9;
constexpr float kDarkZoneReach = 4.5f;
constexpr int kGoldMinimum = 9;
constexpr int kPlainDoubleChance = 12;
constexpr int kHelmetDoubleChance = 13;
constexpr int kChancePerDouble = 2;
constexpr int kCatchUpGap = 27;
constexpr int kCatchUpChance = 30;

int drawDie()
{
    return engine::randomBelow(6) + 1;
}

// Dice that already fit stay as they are; otherwise both are thrown afresh. The rule must accept
// some sum from 2 to 12, or the loop would not end.
template <class Rule>
void throwAgainUntil(Dice& dice, Rule accepts)
{
    while (!accepts(dice.sum()))
        dice = {drawDie(), drawDie()};
}

} // namespace

float drawGoldZoneAngle()
{
    // Draws 1 to 18 and pulls the ends in, so step 2 comes up for two draws and step 16 for three.
    // The angle then lies 20 to 160 past the start of the count.
    const int step = std::clamp(engine::randomBelow(18) + 1, 2, 16);
    return static_cast<float>(step) * 10 - kGaugeEnd;
}

GaugeResult readGauge(RollType type, std::optional<float> needle, float goldZone)
{
    // Gold is tested first and so wins even for a dead zone roll. Without a needle, the roll type
    // alone decides.
    if (needle && std::abs(*needle - goldZone) <= kGoldZoneReach)
        return GaugeResult::Gold;
    const bool onDarkZone = needle && std::abs(*needle - goldZone) < kDarkZoneOffset + kDarkZoneReach;
    return isDeadZoneRoll(type) || onDarkZone ? GaugeResult::Dead : GaugeResult::Normal;
}

int catchUpBonus(int gap)
{
    // A gap of 27 still gives nothing; 28 gives 30.
    return gap > kCatchUpGap ? kCatchUpChance : 0;
}

int baseDoubleChance(std::string_view hatName, int pomoLevel)
{
    // With the helmet, level 3 gives 13 + 3 = 16; without it the level does not matter.
    return hatName == hat::kHelmet ? kHelmetDoubleChance + pomoLevel : kPlainDoubleChance;
}

Dice throwApart()
{
    Dice dice{drawDie(), drawDie()};
    // Only the second die is thrown again, so the first keeps its even odds.
    while (dice.isDouble())
        dice.b = drawDie();
    return dice;
}

Dice throwDice(const ThrowOdds& odds, int& streak)
{
    // The dice fall apart at first, so that the chance alone decides on a natural double.
    Dice dice = throwApart();

    const auto makeDouble = [&] {
        ++streak;
        dice.b = dice.a;
    };
    // Each double in the streak takes 2 off the chance. At a chance of 12, draws 1 to 11 make a
    // double with no streak, 1 to 9 after one double, and none after six.
    if (engine::randomBelow(100) + 1 < odds.doubleChance - kChancePerDouble * streak)
        makeDouble();
    else
        streak = 0;

    if (odds.item == DiceItem::Double)
        makeDouble();
    else if (odds.item == DiceItem::Even)
        throwAgainUntil(dice, [](int sum) { return sum % 2 == 0; });
    else if (odds.item == DiceItem::Odd)
        throwAgainUntil(dice, [](int sum) { return sum % 2 == 1; });

    // Sums of 9 to 12 pass, and lower ones are thrown again.
    if (odds.gauge == GaugeResult::Gold)
        throwAgainUntil(dice, [](int sum) { return sum >= kGoldMinimum; });
    return dice;
}

} // namespace pomo
