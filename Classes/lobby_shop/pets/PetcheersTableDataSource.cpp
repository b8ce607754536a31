/*
 * Draws the owned pets as a horizontal strip with one selected. PetStrip changes selectedRow in
 * its source and reloads the table, and cellAt() then draws each requested row from a fresh copy
 * of the pet. previousRow tells a new selection from a redraw, which helps decide how the selected
 * pet bounces.
 */
#include "lobby_shop/pets/PetcheersTableDataSource.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby/TableScroll.h"
#include "lobby_shop/pets/PetParts.h"

namespace pomo {
namespace {

constexpr Size kViewSize{558, 178};
constexpr Size kRowSize{120, 240};
constexpr int kStripZ = 14;
constexpr Vec2 kRowOrigin{110, 90};
constexpr Vec2 kPetPlace{-50, 100};
constexpr float kPetScale = 0.8f;
constexpr float kNameRoom = 72;

enum class Z { Frame = 3, Name = 4, Level = 5, Pet = 14, Badge = 15 };

} // namespace

PetCheersTableCell::PetCheersTableCell() : m_characters(addAt(make<Sprite>(), kRowOrigin)) {}

void PetCheersTableCell::show(const OwnedPet& pet, bool selected, bool dimmed)
{
    const std::string name = pet.name();
    m_characters->removeAllChildren();

    const auto holder = m_characters->add(make<Sprite>(), Z::Pet);
    holder->setScale(kPetScale);
    m_pet = holder->addAt(CommUtil::petMake(name, 1), kPetPlace);
    if (dimmed)
        m_pet->child(CommUtil::kPictureTag)->setColor(kSpentTint);
    if (pet.isCheering())
        m_characters->addAt(makePetPicture("petch_cha_join.png"), {-40, 0}, Z::Badge);
    if (selected)
        m_characters->addAt(makePetPicture("petch_cha_select.png"), {-45, 68}, Z::Frame);

    const bool korean = CommData::sharedObject().isKorean();
    // A Korean name ends at 0 and another starts at -70, so with a room of 72 both stay right of
    // the level icon's place at -90.
    const auto label = makePetLabel(name, korean ? 24 : 15, kNameRoom, korean ? anchor::kRight : anchor::kLeft);
    m_characters->addAt(label, {korean ? 0 : -70, -1}, Z::Name)->setColor(kPetNameInk);
    m_characters->addAt(CommUtil::levelIconMake(name, 0.8f), {-90, 0}, Z::Level);
}

void PetCheersTableCell::bounce(float wait, float dipTo)
{
    const float x = kPetPlace.x;
    // Needs show() to have run, as that sets m_pet. The last step returns to kPetPlace at scale 1,
    // whatever `dipTo` was.
    m_pet->run(sequence(delay(wait), squashTo(0.08f, {x, dipTo}, 1.1f, 0.85f), squashTo(0.08f, {x, 107}, 0.92f, 1.08f),
                        squashTo(0.12f, {x, 97}, 1.04f, 0.96f), squashTo(0.16f, kPetPlace, 1, 1)));
}

int PetcheersTableDataSource::rowCount()
{
    return CommData::sharedObject().getPetCount();
}

Size PetcheersTableDataSource::rowSize(int /*row*/)
{
    return kRowSize;
}

Ref<TableCell> PetcheersTableDataSource::cellAt(TableView& table, int row)
{
    // A strip that is still gliding may reach the last row after a mix has taken a pet and before it is reloaded.
    const auto pet = petAt(row);
    if (!pet)
        return make<TableCell>();

    auto cell = table.reusableCell<PetCheersTableCell>();
    const auto target = mixTarget ? petAt(*mixTarget) : std::nullopt;
    // Without a target nothing is dimmed.
    cell->show(*pet, row == selectedRow, target && !suitsAsMaterial(*target, *pet));
    if (row != selectedRow)
        return cell;
    // A redraw of a selected pet outside any slot takes the second branch, whose 0.24 s equal the
    // 0.04 + 0.12 + 0.08 s of the figure's exit in BtnOutPetCallBack().
    if (previousRow != selectedRow || pet->isCheering())
        cell->bounce(0, 86);
    else
        cell->bounce(0.24f, 75); // It lands as its figure drops out of the slot.
    return cell;
}

PetStrip::PetStrip(Node& parent, Vec2 position, Number tag, std::function<void(int)> chosen)
    : m_source(make<PetcheersTableDataSource>()),
      m_table(
          parent.addAt(make<TableView>(m_source, kViewSize, TableView::Direction::Horizontal), position, kStripZ, tag))
{
    m_table->onRowTapped([this, chosen = std::move(chosen)](TableCell& cell) {
        // Kept in a variable because select() reloads the table and the cell may then serve
        // another row.
        const int row = cell.index();
        CommSnd::sharedObject().effectPlayOneOf({"se_pet_01_001", "se_pet_01_002"});
        if (row != selectedRow())
            select(row);
        scrollToSelection();
        chosen(row);
    });
    addScrollHints(*m_table);
    scrollToSelection();
}

void PetStrip::select(int row)
{
    // After select(5) from row 2, previousRow is 2; a second select(5), as in settle(), makes both
    // 5 and so marks the selection as old.
    m_source->previousRow = std::exchange(m_source->selectedRow, row);
    reload();
}

void PetStrip::scrollToSelection()
{
    petPositionAtIndex(*m_table, selectedRow());
}

} // namespace pomo
