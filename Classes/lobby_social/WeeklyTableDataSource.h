#pragma once

#include "Prelude.h"

namespace pomo {

/// The friend list follows, so a friend's row is the rank.
inline constexpr int kBossRow = 0;

/// Today's boss and the friends by their weekly score.
class WeeklyTableDataSource final : public TableSource {
public:
    int rowCount() override;
    Size rowSize(int index) override;
    Ref<TableCell> cellAt(TableView& table, int index) override;
};

} // namespace pomo
