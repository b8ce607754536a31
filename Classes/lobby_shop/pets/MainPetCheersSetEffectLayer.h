#pragma once

#include "data/ui/CommPopup.h"

namespace pomo {

class PetCheersSetEffectTableCell final : public TableCell {
public:
    PetCheersSetEffectTableCell();

    void showBar(int row);

private:
    Ref<Sprite> m_holder;
};

class PetCheersSefEffectTableDataSource final : public TableSource {
public:
    int rowCount() override;
    Size rowSize(int /*row*/) override { return {600, 150}; }
    Ref<TableCell> cellAt(TableView& table, int row) override;
};

/// Lists the line-ups of cheering pets that earn an extra bonus. The pictures tell it all.
class MainPetCheersSetEffectLayer final : public CommPopup {
public:
    static constexpr int kTableTag = 1000;

    MainPetCheersSetEffectLayer();
    static Ref<MainPetCheersSetEffectLayer> create() { return make<MainPetCheersSetEffectLayer>(); }

private:
    void petListTable();
};

} // namespace pomo
