/*
 * Checks the lobby's pure rules on fixed inputs, without a server or a running lobby, and the
 * functions that scroll a table to a row. The rules take the time, level or name as an argument,
 * so each case stands alone. The scrolling needs a `Driver` to stage the tables and to let time
 * pass.
 */
#include "lobby/LobbyRules.h"
#include "lobby/TableScroll.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

namespace pomo::test {
namespace {

// Fills only the weekday, counted from Sunday as 0, and the time of day. The other fields stay
// zero, so the result is no real date.
std::tm at(int weekday, int hour, int minute = 0, int second = 0)
{
    std::tm time{};
    time.tm_wday = weekday;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

// The flag in `WeekLeft` marks hours, used on Tuesday before four; otherwise the figure is in
// days. At 15:20 forty minutes are left and count as 1 hour. Monday at 20:00 still reads 1 day.
TEST(LobbyRules, TheWeekEndsOnTuesdayAtFourAndTheBossChangesAtTwo)
{
    const std::pair<std::tm, WeekLeft> cases[]{
        {at(2, 0), {16, true}}, {at(2, 15, 20), {1, true}}, {at(2, 16, 5), {6}}, {at(3, 9), {6}},
        {at(4, 9), {5}},        {at(6, 23), {3}},           {at(0, 9), {2}},     {at(1, 20), {1}}};
    for (const auto& [now, left] : cases)
        EXPECT_EQ(weekLeft(now), left) << "day " << now.tm_wday << " at " << now.tm_hour;

    EXPECT_EQ(secondsToNextBoss(at(3, 13, 59, 30)), 30);
    // At two exactly the next change is a whole day away, not zero seconds.
    EXPECT_EQ(secondsToNextBoss(at(3, 14)), 24 * 3600);
}

// The levels lie on both sides of an edge, such as 5 and 6 or 49 and 50. Level 51 is beyond the
// last band and gives 0.
TEST(LobbyRules, AmountsChangeAtTheEdgesOfTheirLevelBands)
{
    for (const auto& [level, score] : {std::pair{1, 100},
                                       {5, 100},
                                       {6, 500},
                                       {10, 500},
                                       {11, 1000},
                                       {45, 4000},
                                       {46, 4500},
                                       {49, 4500},
                                       {50, 10000},
                                       {51, 0}})
        EXPECT_EQ(getRecoverValue(level), score) << "level " << level;

    EXPECT_EQ(levelUpReward(49), (Reward{300, 1}));
    EXPECT_EQ(levelUpReward(50), (Reward{30000, 300}));
}

TEST(LobbyRules, TheRankingOpensNearThePlayer)
{
    EXPECT_EQ(rankingRowToShow(0, 5), 1);
    EXPECT_EQ(rankingRowToShow(3, 5), 3);
    EXPECT_EQ(rankingRowToShow(4, 5), 3);
    EXPECT_EQ(rankingRowToShow(2, 3), 2);
}

TEST(LobbyRules, ALongNameIsCutBetweenCharacters)
{
    EXPECT_EQ(shortName("123456789012345"), "123456789012345");
    EXPECT_EQ(shortName("1234567890123456"), "12345678901234...");
    // Each of these characters takes three bytes in UTF-8, 18 in all. Four are kept, 12 bytes,
    // because a cut after 14 would split the fifth.
    EXPECT_EQ(shortName("가나다라마바"), "가나다라...");
}

class Squares final : public TableSource {
public:
    explicit Squares(int count) : m_count(count) {}

    int rowCount() override { return m_count; }
    Size rowSize(int) override { return {116, 116}; }
    Ref<TableCell> cellAt(TableView&, int) override { return make<TableCell>(); }

private:
    int m_count;
};

TEST(TableScroll, BringsARowToItsPlaceEvenAtTheEnds)
{
    Driver driver;
    const auto list = driver.stage(make<TableView>(make<Squares>(6), Size{570, 445}, TableView::Direction::Vertical));
    // From row 1 on, each row adds its height of 116 to the offset. Row 99 ends at 316, which is
    // -32 + 3 * 116, the place of the last row, 5. Row 0 does not follow this step.
    for (const auto& [row, y] : {std::pair{1, -148}, {2, -32}, {0, -724}, {99, 316}}) {
        cellPositionAtIndex(*list, row, false);
        EXPECT_EQ(list->contentOffset().y, y) << "row " << row;
    }

    const auto strip =
        driver.stage(make<TableView>(make<Squares>(12), Size{570, 116}, TableView::Direction::Horizontal));
    // The two functions bring a row's left edge to 50 and to 215. For row 3, which begins at 348,
    // the offsets are -298 and -133. Both are read after 0.3 seconds, when the strip has moved.
    for (const int row : {0, 3, 11}) {
        PQFriendPosition(*strip, row);
        driver.advance(0.3);
        EXPECT_EQ(strip->contentOffset().x, 50 - row * 116);
        petPositionAtIndex(*strip, row);
        driver.advance(0.3);
        EXPECT_EQ(strip->contentOffset().x, 215 - row * 116);
    }
}

} // namespace
} // namespace pomo::test
