#pragma once

#include "Prelude.h"

namespace pomo {

/// One attack on the player's set.
class HistoryTableCell final : public TableCell {
public:
    HistoryTableCell();

    void show(const Dictionary& post);

    Label& getNameLabel() const { return *m_name; }
    Label& getPieLabel() const { return *m_points; }
    Button& getBtnAction() const { return *m_revenge; }

private:
    void showAttacker(const Dictionary& entry);

    Ref<Sprite> m_photo;
    Ref<Sprite> m_pomo;
    Ref<Label> m_name;
    Ref<Sprite> m_result;
    Ref<Label> m_points;
    Ref<Button> m_revenge;
};

/// The store's posts, when they are the defense results.
class HistoryTableDataSource final : public TableSource {
public:
    int rowCount() override;
    Size rowSize(int row) override;
    Ref<TableCell> cellAt(TableView& table, int row) override;

private:
    /// The button's tag is the attacker's server index.
    static void btnRevenge(Button& button);
};

} // namespace pomo
