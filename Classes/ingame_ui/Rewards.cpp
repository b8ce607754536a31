/*
 * Works out the stakes, hat and pet bonuses, and the experience and gold of a match. Stakes come
 * from the level and are raised only by the pirate hat, while the glass and crown hats act on the
 * rewards. Fractions are cut off, not rounded, at each step, so the order of the steps affects the
 * result.
 */
#include "ingame_ui/Rewards.h"

#include "data/CommData.h"
#include "match/Rules.h"

namespace pomo {
namespace {

constexpr int kExpPerLevel = 100;

// Single precision is part of the rules: 1700 x 1.05 gives 1784.
int scaled(int value, float factor)
{
    return static_cast<int>(static_cast<float>(value) * factor);
}

float goldRate(int level)
{
    // The upper bounds are inclusive: level 10 still gets 0.02, level 11 gets 0.015, and from
    // level 26 on it is 0.01.
    return level <= 10 ? 0.02f : level <= 20 ? 0.015f : level <= 25 ? 0.011f : 0.01f;
}

int stakeOf(int level, std::string_view hatName, int pomoLevel)
{
    const int stake = plainStake(level);
    return hatName == hat::kPirate ? withHatBonus(stake, pomoLevel) : stake;
}

} // namespace

int withHatBonus(int value, int pomoLevel)
{
    // At pomo level 1 the factor is 1.05, so 1700 becomes 1784.
    return scaled(value, static_cast<float>(1.0 + (pomoLevel + 4) * 0.01));
}

int withPetBonus(int score, float percent)
{
    // The product is taken in double precision here, unlike in `scaled`, so the two are not
    // interchangeable.
    return static_cast<int>(score * (1.0 + percent / 100));
}

int playerStake()
{
    const auto& data = CommData::sharedObject();
    return stakeOf(data.getPlayerLevel(), data.getUserPomoString(), data.getUserPomoLevel());
}

int enemyStake()
{
    const auto& data = CommData::sharedObject();
    const auto enemy = data.getMultiplayEnemeyDic();
    // Without a second player, or without that player's data, there is no hat to count and the
    // plain stake applies.
    if (!data.isMultiplayMode() || !enemy)
        return plainStake(data.getEnemyLevel());
    return stakeOf(data.getEnemyLevel(), enemy->getText(key::kPomoType), enemy->getInt(key::kPomoLevel));
}

int computerHitScore()
{
    return scaled(plainStake(CommData::sharedObject().getPlayerLevel()), 0.15f);
}

Rewards rewardsFor(bool win, int score, int level, std::string_view hatName, int pomoLevel)
{
    // A lost match still earns this base experience, but no gold.
    Rewards rewards{.exp = level * kExpPerLevel};
    if (win) {
        // A win at level 3 with a pot of 2000 gives 300 + 200 = 500 experience.
        rewards.exp = static_cast<int>(static_cast<float>(rewards.exp) + static_cast<float>(score) * 0.1f);
        rewards.gold = scaled(score, goldRate(level));
    }
    // Hat bonuses come last, so they raise the whole sum; the crown adds nothing to a loss, where
    // gold is 0.
    if (hatName == hat::kGlass)
        rewards.exp = withHatBonus(rewards.exp, pomoLevel);
    if (hatName == hat::kCrown)
        rewards.gold = withHatBonus(rewards.gold, pomoLevel);
    return rewards;
}

} // namespace pomo
