#pragma once

#include <string_view>

namespace pomo {

/// A hat raises its value by (pomo level + 4) per cent.
int withHatBonus(int value, int pomoLevel);
int withPetBonus(int score, float percent);

/// What each side pays into the pot of the running match, the pirate hat's bonus included.
int playerStake();
int enemyStake();
/// What the computer takes when it lands on a hit tile.
int computerHitScore();

struct Rewards {
    int exp = 0;
    int gold = 0;

    constexpr bool operator==(const Rewards&) const = default;
};

/// `score` is the pot without the pet bonus.
Rewards rewardsFor(bool win, int score, int level, std::string_view hatName, int pomoLevel);

} // namespace pomo
