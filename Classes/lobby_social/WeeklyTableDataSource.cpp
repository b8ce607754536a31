#include "lobby_social/WeeklyTableDataSource.h"

#include "data/CommData.h"
#include "lobby_social/WeeklyTableCell.h"

namespace pomo {

int WeeklyTableDataSource::rowCount()
{
    return CommData::sharedObject().getFriendCount() + 1;
}

Size WeeklyTableDataSource::rowSize(int)
{
    return WeeklyTableCell::kSize;
}

Ref<TableCell> WeeklyTableDataSource::cellAt(TableView& table, int index)
{
    auto cell = table.reusableCell<WeeklyTableCell>();
    if (index == kBossRow)
        cell->showBoss();
    else
        cell->showFriend(index);
    // A row filled behind a popup or the indicator is as still as its list.
    cell->getBtnAction().setEnabled(table.isTouchEnabled() && cell->getBtnAction().isVisible());
    return cell;
}

} // namespace pomo
