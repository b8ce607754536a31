/*
 * Defines the codes that a roll passes between its steps, and the pair of dice it ends with. The
 * predicates sort the roll types into casket, dead-zone and free rolls; Hypnosis belongs to none
 * of these groups.
 */
#pragma once

namespace pomo {

enum class RollType {
    Normal = 1010,
    Hypnosis = 1011,
    Blind = 1012,
    CasketEven = 1013,
    CasketOdd = 1014,
    DeadZone1 = 1015,
    DeadZone2 = 1016,
    DeadZone3 = 1017,
    // Stands for a plain roll by the other device, which is why isFreeRoll accepts it.
    Networked = 1200,
};

enum class GaugeResult { Normal = 1000, Dead = 1001, Gold = 1002 };

enum class DiceItem { None = 4001, Even = 4002, Odd = 4003, Double = 4004, Change = 4005 };

constexpr bool isCasketRoll(RollType type)
{
    return type == RollType::CasketEven || type == RollType::CasketOdd;
}

constexpr bool isDeadZoneRoll(RollType type)
{
    return type == RollType::DeadZone1 || type == RollType::DeadZone2 || type == RollType::DeadZone3;
}

// Only a free roll takes dice items and rewards a double.
constexpr bool isFreeRoll(RollType type)
{
    return type == RollType::Normal || type == RollType::Blind || type == RollType::Networked;
}

struct Dice {
    int a = 0; // 0 when it flew off the table
    int b = 0;

    // A lost die counts as 0, so faces 0 and 5 move the piece by 5.
    constexpr int sum() const { return a + b; }
    constexpr bool isDouble() const { return a == b; }
    constexpr bool operator==(const Dice&) const = default;
};

} // namespace pomo
