/*
 * Checks the dice and reward rules as plain functions, without opening a match. The path follows a
 * throw: the needle is read against the gold zone, the result goes into the odds, and the odds
 * with the current streak produce the dice. Where a rule draws random numbers, a Driver must be
 * alive to supply the scripted ones, in the order in which the rule asks for them.
 */
#include "data/Items.h"
#include "ingame_ui/DiceRules.h"
#include "ingame_ui/Rewards.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

namespace pomo::test {
namespace {

TEST(Gauge, ReadsTheNeedleAgainstTheZones)
{
    using enum GaugeResult;
    const struct {
        std::optional<float> needle;
        GaugeResult plain, inDeadZone;
    } cases[]{
        {{}, Normal, Dead},  {30, Gold, Gold},    {39, Gold, Gold},   {21, Gold, Gold},   {39.1f, Dead, Dead},
        {20.9f, Dead, Dead}, {47.9f, Dead, Dead}, {48, Normal, Dead}, {12, Normal, Dead},
    };
    for (const auto& [needle, plain, inDeadZone] : cases) {
        SCOPED_TRACE(needle.value_or(-999));
        EXPECT_EQ(readGauge(RollType::Normal, needle, 30), plain);
        EXPECT_EQ(readGauge(RollType::DeadZone2, needle, 30), inDeadZone);
    }
}

TEST(Gauge, KeepsTheGoldZoneOffItsEnds)
{
    Driver driver;
    driver.scriptDraws({0, 1, 2, 8, 15, 17});
    // A draw stands for ten degrees, counted from -80 and held within 70 either way: 2 gives -60,
    // 8 gives 0, and 17 would give 90 but stops at 70.
    for (const float angle : {-70, -70, -60, 0, 70, 70})
        EXPECT_EQ(drawGoldZoneAngle(), angle);
}

TEST(Dice, FollowTheChanceTheStreakAndTheItem)
{
    using enum DiceItem;
    const struct {
        const char* name;
        ThrowOdds odds;
        int streak;
        std::vector<int> draws;
        Dice dice;
        int streakAfter;
    } cases[]{
        {"equal dice are thrown apart", {12}, 3, {2, 2, 2, 4, 99}, {3, 5}, 0},
        {"11 of 100 is a double", {12}, 0, {2, 4, 10}, {3, 3}, 1},
        {"12 of 100 is none", {12}, 0, {2, 4, 11}, {3, 5}, 0},
        {"a streak costs 2", {12}, 1, {2, 4, 9}, {3, 5}, 0},
        {"a streak goes on", {12}, 1, {2, 4, 8}, {3, 3}, 2},
        {"the item counts on top of a natural double", {12, Double}, 0, {2, 4, 0}, {3, 3}, 2},
        {"odd undoes a double but not its streak", {12, Odd}, 0, {2, 4, 0, 1, 1, 0, 5}, {1, 6}, 1},
        {"even may end on a double", {12, Even}, 0, {2, 3, 99, 1, 1}, {2, 2}, 0},
        {"gold throws until 9", {12, None, GaugeResult::Gold}, 0, {0, 1, 99, 3, 3, 2, 5}, {3, 6}, 0},
    };
    Driver driver;
    // Copied rather than bound by reference, because throwDice() updates the streak it is given.
    for (auto test : cases) {
        SCOPED_TRACE(test.name);
        driver.scriptDraws(test.draws);
        EXPECT_EQ(throwDice(test.odds, test.streak), test.dice);
        EXPECT_EQ(test.streak, test.streakAfter);
    }
}

TEST(Rewards, FollowTheLevelAndTheHat)
{
    const struct {
        bool win;
        int score, level;
        const char* hatName;
        Rewards rewards;
    } cases[]{
        {false, 5000, 7, hat::kCrown, {700, 0}},    {false, 5000, 17, hat::kGlass, {1784, 0}},
        {true, 5000, 10, hat::kNone, {1500, 100}},  {true, 5000, 11, hat::kHelmet, {1600, 75}},
        {true, 5000, 20, hat::kNone, {2500, 75}},   {true, 5000, 21, hat::kNone, {2600, 55}},
        {true, 5000, 25, hat::kNone, {3000, 55}},   {true, 5000, 26, hat::kPirate, {3100, 50}},
        {true, 5000, 10, hat::kCrown, {1500, 104}},
    };
    for (const auto& [win, score, level, hatName, rewards] : cases)
        EXPECT_EQ(rewardsFor(win, score, level, hatName, 1), rewards) << level << ' ' << hatName;
}

} // namespace
} // namespace pomo::test
