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
    table.setContentOffset(table.clampedOffset({inset - startOf(table, row), 0}), true);
}

} // namespace

float rankingOffset(const TableView& table, int row)
{
    const float start = startOf(table, row);
    return start <= 0 ? start + kFirstRowOffset : start - table.rowStart(table.rowCount() - 1) + kLastRowOffset;
}

void cellPositionAtIndex(TableView& table, int row, bool animated)
{
    table.setContentOffset(table.clampedOffset({0, rankingOffset(table, row)}), animated);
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
