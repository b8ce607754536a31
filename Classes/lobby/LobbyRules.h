#pragma once

#include <ctime>
#include <string>
#include <string_view>

// The lobby's figures, apart from their drawing.

namespace pomo {

struct Reward {
    int gold = 0;
    int rubies = 0;

    bool operator==(const Reward&) const = default;
};

/// Until the ranking starts afresh, on Tuesday at 16:00.
struct WeekLeft {
    int count = 0;
    /// Days otherwise.
    bool inHours = false;

    bool operator==(const WeekLeft&) const = default;
};

WeekLeft weekLeft(const std::tm& now);
int secondsToNextBoss(const std::tm& now);

/// The score with which a player of that level starts a week.
int getRecoverValue(int level);
Reward levelUpReward(int level);
/// Rank 0 is unranked.
Reward weeklyReward(int rank);

/// The row that the home panel's list opens at, for a position among that many ranked players.
int rankingRowToShow(int position, int rankedCount);
/// A name that fits a ranking row.
std::string shortName(std::string_view name);

} // namespace pomo
