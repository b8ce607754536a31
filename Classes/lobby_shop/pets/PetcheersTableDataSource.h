#pragma once

#include "lobby_shop/pets/OwnedPet.h"

#include <functional>

namespace pomo {

class PetCheersTableCell final : public TableCell {
public:
    PetCheersTableCell();

    void show(const OwnedPet& pet, bool selected, bool dimmed);
    void bounce(float wait, float dipTo);

private:
    Ref<Sprite> m_characters;
    Ref<Sprite> m_pet;
};

/// The owned pets, in the store's order.
class PetcheersTableDataSource final : public TableSource {
public:
    int rowCount() override;
    Size rowSize(int row) override;
    Ref<TableCell> cellAt(TableView& table, int row) override;

    int selectedRow = 0;
    std::optional<int> previousRow;
    /// While there is one, the pets that cannot be its material are dimmed.
    std::optional<int> mixTarget;
};

/// A strip of the owned pets, one of them selected.
class PetStrip final {
public:
    /// A tapped row is selected and scrolled into place before `chosen` hears of it.
    PetStrip(Node& parent, Vec2 position, Number tag, std::function<void(int row)> chosen);
    PetStrip(const PetStrip&) = delete;
    PetStrip& operator=(const PetStrip&) = delete;

    int selectedRow() const { return m_source->selectedRow; }
    void select(int row);
    void scrollToSelection();
    /// Redraws the rows in view, with the selection no longer new.
    void settle() { select(selectedRow()); }
    /// After pets have come or gone.
    void reload() { m_table->reloadData(); }
    void setMixTarget(int index) { m_source->mixTarget = index; }
    void setTouchEnabled(bool enabled) { m_table->setTouchEnabled(enabled); }

private:
    Ref<PetcheersTableDataSource> m_source;
    Ref<TableView> m_table;
};

} // namespace pomo
