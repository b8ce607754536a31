#pragma once

#include "Prelude.h"

// The lobby's ways to bring a row to a fixed place in its list. For a row near either end that leaves a gap, which
// closes when the list is next moved.

namespace pomo {

/// For the ranking lists.
void cellPositionAtIndex(TableView& table, int row, bool animated);
/// For the opponent strip.
void PQFriendPosition(TableView& table, int row);
/// For the pet strips.
void petPositionAtIndex(TableView& table, int row);

} // namespace pomo
