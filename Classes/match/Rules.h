#pragma once

#include "match/MatchState.h"

namespace pomo {

enum class GoldCard { Forward3, Forward5, Back3, Back5, HellMove, FeverMove, Swap, HellAdd, GiantBread, Blank };
inline constexpr int kGoldCardCount = 10;

inline constexpr int kStatusTurns = 3; ///< How long freeze and the dead zone last.
inline constexpr int kMinDuelSeconds = 5;
inline constexpr int kMaxDuelSeconds = 8;
inline constexpr int kTilesPerBoardItem = 5; ///< Tiles that the friend and fireworks items change.

/// Shares of a stake.
namespace share {
inline constexpr double kFriendTile = 0.1;
inline constexpr double kGiantBread = 0.3;
inline constexpr double kFireworksFish = 0.1;
inline constexpr double kPopBreadStep = 0.02;
inline constexpr double kFish = 0.01;
inline constexpr double kDuelTap = 0.15;
} // namespace share

constexpr int shareOf(int stake, double share, int count = 1)
{
    return static_cast<int>(stake * share * count);
}

/// A stake without the bonus of a hat.
constexpr int plainStake(int level)
{
    return level * 100;
}

constexpr bool isBigTap(int tap)
{
    return tap % 5 == 0;
}

/// What the `tap`th tap of a duel adds to the pot.
constexpr int tapScore(int stake, int tap)
{
    return isBigTap(tap) ? static_cast<int>(tap * 0.75 / 5 * stake) : shareOf(stake, share::kDuelTap);
}

constexpr int starScore(int level, int combo)
{
    return shareOf(plainStake(level), combo < 10 ? 0.1 : combo < 20 ? 0.2 : 0.8);
}

/// What each opened friend tile pays at the end of the match.
constexpr int friendBonus(int level)
{
    return level * 10;
}

/// A tie is the player's loss.
constexpr Side leader(int playerTile, int enemyTile)
{
    return playerTile > enemyTile ? Side::Player : Side::Enemy;
}

/// The roll that a side's status gives it.
constexpr RollType rollFor(const SideState& side, Parity casketParity)
{
    switch (side.status) {
    case Status::Casket: return casketParity == Parity::Odd ? RollType::CasketOdd : RollType::CasketEven;
    case Status::Blind: return RollType::Blind;
    case Status::DeadZone:
        return side.deadzoneTurns >= 3   ? RollType::DeadZone3
               : side.deadzoneTurns == 2 ? RollType::DeadZone2
                                         : RollType::DeadZone1;
    default: return RollType::Normal;
    }
}

} // namespace pomo
