#pragma once

#include "match/MatchState.h"

#include <string_view>

/// The rules of a match as a referee knows them: the game's numbers, written down apart from the game's own code so
/// that a mistake there shows as a difference here.
namespace pomo::test::rules {

inline constexpr int kStatusRounds = 3; ///< Freeze turns and dead-zone rolls that an item gives.
inline constexpr int kMostFish = 3;     ///< A normal tile's fish grow by one for each piece that passes, up to this.

inline constexpr double kRowHeight = 110;
/// Added hell tiles lie on the last rows.
inline constexpr int kFirstAddedHellTile = 37;

/// Off the turns of the track: the last tile of a row and the first of the next, above it, are the turns.
constexpr bool isStraight(int tile)
{
    return (tile - 1) % 9 < 7;
}

/// A share of a stake, truncated as the game truncates every score.
constexpr int share(int stake, double fraction, int count = 1)
{
    return static_cast<int>(stake * fraction * count);
}

/// A side's stake: level × 100, raised for a pirate hat by 1 + (hat level + 4) / 100 in single precision.
inline int stake(int level, bool pirateHat, int hatLevel)
{
    const int plain = level * 100;
    if (!pirateHat)
        return plain;
    const auto factor = static_cast<float>(1.0 + (hatLevel + 4) * 0.01);
    return static_cast<int>(static_cast<float>(plain) * factor);
}

constexpr int friendTile(int stake)
{
    return share(stake, 0.1);
}
constexpr int giantBread(int stake)
{
    return share(stake, 0.3);
}
constexpr int fishOnTile(int stake, int fish)
{
    return share(stake, 0.01, fish);
}
constexpr int fireworksFish(int stake)
{
    return share(stake, 0.1);
}
constexpr int popBreadStep(int stake)
{
    return share(stake, 0.02);
}
constexpr int sweptTile(int stake)
{
    return share(stake, 0.01);
}
constexpr int doubleBonus(int stake)
{
    return 2 * stake;
}
constexpr int friendBonus(int playerLevel)
{
    return playerLevel * 10;
}

/// The nth tap of the player's duel: every fifth tap pays n × 0.75 / 5 of the stake, the others 15 per cent.
constexpr int duelTap(int stake, int n)
{
    return n % 5 == 0 ? static_cast<int>(n * 0.75 / 5 * stake) : share(stake, 0.15);
}

/// The computer's hit takes 15 per cent of the player's plain stake, in single precision.
inline int computerHit(int playerLevel)
{
    return static_cast<int>(static_cast<float>(playerLevel * 100) * 0.15f);
}

/// A star of fever time pays by the local player's level, and by how long the streak has run.
constexpr int feverStar(int playerLevel, int combo)
{
    return share(playerLevel * 100, combo <= 9 ? 0.1 : combo <= 19 ? 0.2 : 0.8);
}

enum class Kind { Harmful, OwnerOnly, Neutral };

inline Kind kindOf(std::string_view item)
{
    for (const std::string_view owned : {"orange", "speed", "balloon"}) {
        if (item == owned)
            return Kind::OwnerOnly;
    }
    for (const std::string_view free : {"popBread", "giantBread", "facebook", "fireworks", "sweep"}) {
        if (item == free)
            return Kind::Neutral;
    }
    return Kind::Harmful;
}

/// What an item that acts leaves behind: the lander's new status, the counters that come with it, and the extra
/// turns that it gives or takes.
struct Outcome {
    Status landerStatus;
    int freezeTurns = -1;   ///< -1: unchanged
    int deadzoneTurns = -1; ///< -1: unchanged
    int landerExtra = 0;    ///< added to the lander's extra turns
    bool landerExtraCleared = false;
    int otherExtra = 0;     ///< added to the other side's
    double settlesIn = 0.6; ///< seconds after the item acts
};

/// Null for an item that moves a piece or scores, whose status stays as it was.
inline std::optional<Outcome> outcomeOf(std::string_view item, Status before)
{
    if (item == "orange")
        return Outcome{.landerStatus = before, .landerExtra = 1};
    if (item == "hammer")
        return Outcome{.landerStatus = Status::Hammer, .landerExtraCleared = true, .otherExtra = 1};
    if (item == "popBread")
        return Outcome{.landerStatus = Status::PopBread};
    if (item == "speed")
        return Outcome{.landerStatus = Status::Speed};
    if (item == "return")
        return Outcome{.landerStatus = Status::Return};
    if (item == "casket")
        return Outcome{.landerStatus = Status::Casket, .settlesIn = 1.2};
    if (item == "deadZone")
        return Outcome{.landerStatus = Status::DeadZone, .deadzoneTurns = kStatusRounds};
    if (item == "freeze")
        return Outcome{.landerStatus = Status::Freeze, .freezeTurns = kStatusRounds};
    if (item == "blind")
        return Outcome{.landerStatus = Status::Blind};
    return std::nullopt;
}

/// Experience of a match: level × 100, and a tenth of the pot on a win, raised for glasses.
inline int experience(int userLevel, bool won, int score, std::optional<float> glasses)
{
    float earned = static_cast<float>(userLevel * 100);
    if (won)
        earned = static_cast<float>(static_cast<int>(earned + static_cast<float>(score) * 0.1f));
    if (glasses)
        earned = static_cast<float>(static_cast<int>(earned * *glasses));
    return static_cast<int>(earned);
}

/// Gold of a match: nothing on a loss, otherwise a share of the pot that falls with the level, raised for a crown.
inline int gold(int userLevel, bool won, int score, std::optional<float> crown)
{
    if (!won)
        return 0;
    const float rate = userLevel <= 10 ? 0.02f : userLevel <= 20 ? 0.015f : userLevel <= 25 ? 0.011f : 0.01f;
    int earned = static_cast<int>(static_cast<float>(score) * rate);
    if (crown)
        earned = static_cast<int>(static_cast<float>(earned) * *crown);
    return earned;
}

/// The score of a won match for the ranking: the pot raised by the pet bonus, a percentage divided in single
/// precision.
inline int rankScore(int score, float petBonus)
{
    return static_cast<int>(score * (1.0 + static_cast<double>(petBonus / 100)));
}

/// The factor of a hat that raises a reward.
inline float hatFactor(int hatLevel)
{
    return static_cast<float>(1.0 + (hatLevel + 4) * 0.01);
}

} // namespace pomo::test::rules
