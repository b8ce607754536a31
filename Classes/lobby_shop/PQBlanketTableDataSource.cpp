/*
 * Shows the player's blankets as a horizontal strip with a shop row at its end. The source counts
 * the rows and fills cells that the table reuses, and selectedRow decides which one is
 * highlighted. A tap on a blanket moves selectedRow, reloads the rows concerned and then tells the
 * caller; a tap on the shop row goes to the lobby instead and leaves the highlight alone.
 */
#include "lobby_shop/PQBlanketTableDataSource.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby/MainScene.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "main/pomo/";
constexpr char kUnnamedBlanket[] = "base";

constexpr Size kViewSize{558, 170};
constexpr float kRowHeight = 240;
constexpr int kTableZ = 6;
constexpr Vec2 kNamePlace{110, 90};
constexpr Vec2 kPicturePlace{0, 70};
constexpr float kPictureScale = 0.65f;
constexpr float kNameMargin = 14;

// Highlight and picture are both children of m_background, so 3 puts the light behind the picture.
// The name hangs in the cell itself.
enum class Z { Highlight = 3, Picture = 4, Name = 4 };

Text nameText(std::string_view blanket)
{
    constexpr std::pair<std::string_view, Text> kNames[]{
        {item::kSpeed, Text::BlanketSpeed},
        {item::kBalloon, Text::BlanketBalloon},
        {item::kGiantBread, Text::BlanketGiantBread},
        {item::kPopBread, Text::BlanketPopBread},
        {item::kFacebook, Text::BlanketFacebook},
        {item::kFireworks, Text::BlanketFireworks},
        {item::kSlip, Text::BlanketSlip},
        {item::kReturn, Text::BlanketReturn},
        {item::kHammer, Text::BlanketHammer},
        {item::kBomb, Text::BlanketBomb},
    };
    for (const auto& [name, caption] : kNames) {
        if (name == blanket)
            return caption;
    }
    return Text::BlanketOrange;
}

// Blankets take the rows from 0, so their count is the row after them: with three blankets, rows 0
// to 2 are theirs, the shop is row 3 and rowCount gives 4.
int shopRow()
{
    return CommData::sharedObject().getServerBlanketCount();
}

} // namespace

PQBlanketTableCell::PQBlanketTableCell(float width)
    : m_background(addAt(make<Sprite>(), kNamePlace)),
      m_name(addAt(makeLabel(Text::BlanketPlaceholder, Font::Bold, 22, ink::kCream), kNamePlace, Z::Name))
{
    m_name->setMaxWidth(width - kNameMargin);
}

void PQBlanketTableCell::showBlanket(const std::string& blanket)
{
    const auto outfit = CommUtil::pomoMake(blanket, hat::kNone, kPictureScale);
    outfit->removeChild(CommUtil::kFaceTag);
    show(outfit, text(nameText(blanket)));
}

void PQBlanketTableCell::showShop()
{
    show(makePicture(kFolder, "pomo_blanket_buy.png"), text(Text::BuyBlanket));
}

void PQBlanketTableCell::show(const Ref<Sprite>& picture, std::string name)
{
    // A reused cell still carries the picture of its former row.
    m_background->removeChild(kPictureTag);
    m_background->addAt(picture, kPicturePlace, Z::Picture, kPictureTag)->setScale(kPictureScale);
    m_name->setText(std::move(name));
}

void PQBlanketTableCell::setHighlighted(bool highlighted)
{
    m_background->removeChild(kHighlightTag);
    if (!highlighted)
        return;
    m_background->addAt(makePicture(kFolder, "pomo_selectlight.png"), kPicturePlace, Z::Highlight, kHighlightTag)
        ->setScale(kPictureScale);
}

int PQBlanketTableDataSource::rowCount()
{
    return shopRow() + 1;
}

Size PQBlanketTableDataSource::rowSize(int /*row*/)
{
    return {CommData::sharedObject().isKorean() ? 170.f : 230.f, kRowHeight};
}

Ref<TableCell> PQBlanketTableDataSource::cellAt(TableView& table, int row)
{
    auto cell = table.reusableCell<PQBlanketTableCell>(rowSize(row).width);

    if (row == shopRow()) {
        cell->showShop();
    } else {
        const std::string blanket = blanketName(CommData::sharedObject().getServerBlanketItemIdAtIndex(row));
        cell->showBlanket(blanket.empty() ? kUnnamedBlanket : blanket);
    }
    // Called for plain rows too, because a reused cell may still bear the light.
    cell->setHighlighted(row == selectedRow);
    return cell;
}

Ref<TableView> addBlanketTable(Node& parent, std::function<void(int, bool)> chosen)
{
    const auto source = make<PQBlanketTableDataSource>();
    const auto table = make<TableView>(source, kViewSize, TableView::Direction::Horizontal);
    // Plain pointers, because the table holds this callback: a Ref to the table in here would keep
    // the table alive.
    table->onRowTapped([table = table.get(), source = source.get(), chosen = std::move(chosen)](TableCell& cell) {
        const int row = cell.index();
        CommSnd::sharedObject().effectPlay("sound_selected");
        if (row == shopRow()) {
            if (auto* lobby = runningLobby<MainScene>())
                lobby->btnShopCallback();
            return;
        }
        // Changed before the reloads, since cellAt reads it. With row 2 lit, a tap on 4 reloads 4
        // and 2 and reports a move; a second tap on 4 reports none. A first tap, with nothing lit,
        // counts as a move.
        const std::optional<int> previous = std::exchange(source->selectedRow, row);
        table->reloadRow(row);
        if (previous)
            table->reloadRow(*previous);
        chosen(row, previous != row);
    });
    addScrollHints(*table);
    return parent.addAt(table, fromCentre(-279, 16), kTableZ, PQBlanketTableDataSource::kTableTag);
}

} // namespace pomo
