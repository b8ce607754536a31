#pragma once

#include <ctime>

namespace pomo::server {

inline constexpr int kHour = 3600;
inline constexpr int kDay = 24 * kHour;
inline constexpr int kWeek = 7 * kDay;

/// A point in time. Its days and weeks are running numbers, in local time like the game's own.
struct Moment {
    std::time_t seconds = 0;
    long utcOffset = 0;

    static Moment now();

    int day() const { return static_cast<int>(local() / kDay); }
    int secondsToMidnight() const { return kDay - static_cast<int>(local() % kDay); }
    /// Rises at 14:00, when the next boss arrives.
    int bossDay() const { return static_cast<int>((local() - 14 * kHour) / kDay); }
    /// Rises on Tuesday at 16:00; at least 1.
    int rankingPeriod() const { return 1 + static_cast<int>((local() - 16 * kHour) / kWeek); }

private:
    // Counted from the Tuesday before the epoch, so that weeks divide evenly.
    std::time_t local() const { return seconds + utcOffset + 2 * kDay; }
};

} // namespace pomo::server
