/*
 * Turns a row number into a content offset that brings the row to a fixed place, for vertical
 * lists and horizontal strips.
 */
#include "lobby/TableScroll.h"

#include <algorithm>

namespace pomo {

namespace {

constexpr float kFirstRowOffset = -724;
constexpr float kLastRowOffset = 316;
constexpr float kFriendInset = 50;
constexpr float kPetInset = 215;

float startOf(const TableView& table, int row)
{
    return table.rowStart(std::min(row, table.rowCount() - 1));
}

void scrollStrip(TableView& table, int row, float inset)
{
    // With the friend inset of 50, a row that starts at 300 gets the offset 50 - 300 = -250.
    table.setContentOffset({inset - startOf(table, row), 0}, true);
}

} // namespace

void cellPositionAtIndex(TableView& table, int row, bool animated)
{
    const float start = startOf(table, row);
    const float lastStart = table.rowStart(table.rowCount() - 1);
    // A positive start is measured from the last row's, so the last row itself gets 316.
    table.setContentOffset({0, start <= 0 ? start + kFirstRowOffset : start - lastStart + kLastRowOffset}, animated);
}

void PQFriendPosition(TableView& table, int row)
{
    scrollStrip(table, row, kFriendInset);
}

void petPositionAtIndex(TableView& table, int row)
{
    scrollStrip(table, row, kPetInset);
}

} // namespace pomo
