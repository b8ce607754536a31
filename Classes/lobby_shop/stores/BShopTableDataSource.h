#pragma once

#include "data/Screens.h"

#include <array>
#include <functional>

namespace pomo {

struct Figure;

/// One blanket: what it brings, and a button that buys it, buys its key, or tells the rental time left.
class BShopTableCell final : public TableCell, public LockKeeper {
public:
    static constexpr int kCoverTag = 444;

    BShopTableCell();

    void show(int row);
    void applyLocks() override;

    Button& getBtnAction() const { return *m_action; }

private:
    void showWares(int row);
    void showRental(int secondsLeft);
    void showPrice(int blanket);
    void showLock(int blanket, int levelNeeded);
    void setAction(std::string_view picture, const Figure& figure, int tag);
    void displayLevel(Sprite& cover, int level);

    Ref<Sprite> m_pomoPhoto;
    Ref<Sprite> m_namePhoto;
    Ref<Label> m_description;
    Ref<Label> m_price;
    std::array<Ref<Sprite>, 3> m_itemSlots;
    std::array<Ref<Sprite>, 3> m_gradeMarks;
    Ref<Button> m_action;
};

/// The ten blankets for sale. Row r is the blanket numbered `itemId::kFirstBlanket` + r.
class BShopTableDataSource final : public TableSource {
public:
    int rowCount() override;
    Size rowSize(int row) override;
    Ref<TableCell> cellAt(TableView& table, int row) override;
};

} // namespace pomo
