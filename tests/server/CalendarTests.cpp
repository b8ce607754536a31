/*
 * Checks when the calendar's periods turn and that the real clock takes its offset from the
 * machine's zone. The first test builds each `Moment` by hand from a time and an offset, so it
 * does not depend on the machine; the second changes the `TZ` variable of the whole process and
 * has to put it back.
 */
#include "server/Calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace pomo::test {
namespace {

using server::kDay;
using server::kHour;
using server::Moment;

// 1970-01-06 was a Tuesday.
constexpr std::time_t kTuesday = 5 * kDay;

// Each turns at its hour of the player's own day, wherever the machine's clock is set.
TEST(Calendar, EachPeriodTurnsAtItsLocalHour)
{
    const struct {
        const char* name;
        std::function<int(const Moment&)> period;
        std::time_t turnsAt;
        int length;
    } periods[]{
        {"day", &Moment::day, kTuesday, kDay},
        {"boss day", &Moment::bossDay, kTuesday + 14 * kHour, kDay},
        {"ranking week", &Moment::rankingPeriod, kTuesday + 16 * kHour, server::kWeek},
    };
    for (const auto& [name, period, turnsAt, length] : periods) {
        for (const long utcOffset : {0L, 9L * kHour, -5L * kHour}) {
            SCOPED_TRACE(testing::Message() << name << " at UTC" << utcOffset / kHour);
            // Taking the offset away turns a local hour into UTC: at UTC+9 a local midnight is
            // 15:00 UTC of the day before.
            const std::time_t turn = turnsAt + 7 * server::kWeek - utcOffset;
            const int before = period(Moment{turn - 1, utcOffset});
            EXPECT_EQ(period(Moment{turn, utcOffset}), before + 1);
            EXPECT_EQ(period(Moment{turn - length, utcOffset}), before) << "the whole of the period before";
            EXPECT_EQ(period(Moment{turn - length - 1, utcOffset}), before - 1);
        }
    }
}

// The real clock reads the machine's own zone.
TEST(Calendar, NowKeepsTheMachinesOffsetFromUtc)
{
    const char* const zone = std::getenv("TZ");
    // A copy, because `setenv` may overwrite the text that `getenv` points to.
    const std::string before = zone ? zone : "";
    for (const auto& [name, offset] :
         {std::pair("UTC0", 0L), std::pair("KST-9", 9L * kHour), std::pair("EST5", -5L * kHour)}) {
        setenv("TZ", name, 1);
        tzset();
        EXPECT_EQ(Moment::now().utcOffset, offset) << name;
    }
    if (zone)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    // Without this the C library could keep the last zone of the loop for later tests.
    tzset();
}

} // namespace
} // namespace pomo::test
