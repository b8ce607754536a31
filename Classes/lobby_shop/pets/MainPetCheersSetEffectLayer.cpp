/*
 * Shows one picture per entry of kPetSets in a vertical table. The table asks its source for the
 * number of rows and for each cell, and the cell swaps in the picture that belongs to its row.
 */
#include "lobby_shop/pets/MainPetCheersSetEffectLayer.h"

#include "data/PetRules.h"
#include "lobby_shop/pets/PetParts.h"

namespace pomo {
namespace {

constexpr Size kViewSize{600, 550};
constexpr int kTableZ = 14;

} // namespace

PetCheersSetEffectTableCell::PetCheersSetEffectTableCell() : m_holder(addAt(make<Sprite>(), {300, 90})) {}

void PetCheersSetEffectTableCell::showBar(int row)
{
    // The cell may have been used for another row, whose picture has to go first.
    m_holder->removeAllChildren();
    // Picture numbers start at 1: row 0 shows petset_bar01.png.
    m_holder->add(makePicture(kPetSetFolder, fmt::format("petset_bar{:02}.png", row + 1)));
}

int PetCheersSefEffectTableDataSource::rowCount()
{
    return static_cast<int>(kPetSets.size());
}

Ref<TableCell> PetCheersSefEffectTableDataSource::cellAt(TableView& table, int row)
{
    auto cell = table.reusableCell<PetCheersSetEffectTableCell>();
    cell->showBar(row);
    return cell;
}

MainPetCheersSetEffectLayer::MainPetCheersSetEffectLayer()
{
    setKeyboardEvent(*this);
    content().addAt(makePicture(kPetSetFolder, "petset_board01.png"), kCanvasCentre);
    petListTable();
}

void MainPetCheersSetEffectLayer::petListTable()
{
    const auto table =
        make<TableView>(make<PetCheersSefEffectTableDataSource>(), kViewSize, TableView::Direction::Vertical);
    content().addAt(table, fromCentre(-300, -300), kTableZ, kTableTag);
}

} // namespace pomo
