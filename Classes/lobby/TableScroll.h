#pragma once

#include "Prelude.h"

// The lobby's ways to open a list at one of its rows. Each aims where its formula says, and then settles within the
// rows, so that no list is left standing empty.

namespace pomo {

/// Where `cellPositionAtIndex` aims.
float rankingOffset(const TableView& table, int row);

/// For the ranking lists.
void cellPositionAtIndex(TableView& table, int row, bool animated);
/// For the opponent strip.
void PQFriendPosition(TableView& table, int row);
/// For the pet strips.
void petPositionAtIndex(TableView& table, int row);

} // namespace pomo
