/*
 * Turns a clock time, level, rank or name into the figures the lobby shows, keeping no state
 * between calls.
 */
#include "lobby/LobbyRules.h"

#include "data/CommData.h"

namespace pomo {

namespace {

constexpr int kResetWeekday = 2;
constexpr int kResetHour = 16;
constexpr int kTopLevel = 50;

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

} // namespace

WeekLeft weekLeft(const std::tm& now)
{
    // Weekdays count from Sunday as 0, so Sunday gives (2 - 0 + 7) % 7 = 2 days. Tuesday counts
    // hours up to 16:00, then 6 days.
    if (now.tm_wday != kResetWeekday)
        return {(kResetWeekday - now.tm_wday + 7) % 7};
    return now.tm_hour < kResetHour ? WeekLeft{kResetHour - now.tm_hour, true} : WeekLeft{6};
}

int secondsToNextBoss(const std::tm& now)
{
    const int hours = kBossChangeHour - now.tm_hour + (now.tm_hour < kBossChangeHour ? 0 : 24);
    return hours * 3600 - now.tm_min * 60 - now.tm_sec;
}

int getRecoverValue(int level)
{
    if (level >= kTopLevel)
        return level == kTopLevel ? 10000 : 0;
    // Integer division makes steps of five levels: 6 to 10 give 500, 49 gives 4500.
    return level <= 5 ? 100 : (level - 1) / 5 * 500;
}

Reward levelUpReward(int level)
{
    return level < kTopLevel ? Reward{300, 1} : Reward{30000, 300};
}

Reward weeklyReward(int rank)
{
    switch (rank) {
    case 1: return {7000, 7};
    case 2: return {5000, 5};
    case 3: return {3000, 3};
    default: return {1000, 0};
    }
}

int rankingRowToShow(int position, int rankedCount)
{
    if (position <= 0)
        return 1;
    return rankedCount > 3 && position == rankedCount - 1 ? position - 1 : position;
}

std::string shortName(std::string_view name)
{
    constexpr std::size_t kLongestWhole = 15;
    if (name.size() <= kLongestWhole)
        return std::string(name);
    std::size_t kept = kLongestWhole - 1;
    // Backs up to the start of a UTF-8 character so that none is cut in half: six three-byte
    // characters (18 bytes) keep 12 bytes.
    while (kept > 0 && continuesCharacter(name[kept]))
        --kept;
    return std::string(name.substr(0, kept)) + "...";
}

} // namespace pomo
