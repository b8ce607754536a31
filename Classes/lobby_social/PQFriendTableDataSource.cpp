/*
 * Fills the rows of a friend table from CommData's friend list, passing over the player's own
 * entry. The data source turns a row into a friend index, takes a reusable cell, shows that
 * friend's entry in it and then sets up the info button. Since cells are recycled, each fill has
 * to replace what the last one left behind.
 */
#include "lobby_social/PQFriendTableDataSource.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "lobby_social/OpponentBoard.h"

namespace pomo {
namespace {

constexpr Size kRowSize{200, 240};
constexpr Vec2 kBoardCorner = kRowSize.centre() - opponentBoard::kSize.centre();
/// The pomo's place is measured from here, a little below the board's centre, so that a crown clears the level.
constexpr Vec2 kOrigin = kRowSize.centre() - Vec2{0, 9};
constexpr Vec2 kPomoPlace{0, 9};
constexpr int kInfoButtonTag = 1;

// Mark and Pomo order the children of m_background; the other values order the children of the
// cell itself.
enum class Z { Photo = 2, Board = 3, Labels = 4, Mark = 5, Pomo = 6 };

} // namespace

PQFriendTableCell::PQFriendTableCell()
    : m_background(addAt(make<Sprite>(), kOrigin, Z::Board)),
      m_level(addAt(opponentBoard::makeLevel(0), kBoardCorner + opponentBoard::kLevel, Z::Labels)),
      m_name(addAt(opponentBoard::makeName({}), kBoardCorner + opponentBoard::kName, Z::Labels)),
      m_photo(addAt(make<Sprite>(), kBoardCorner + opponentBoard::kPhoto, Z::Photo)),
      m_info(addButton(*this, opponentBoard::infoButtonPath(), kBoardCorner + opponentBoard::kInfoButton, {}, Z::Labels,
                       kInfoButtonTag))
{
    // Undoes the 9 points by which kOrigin lies below the centre, so the board picture is centred
    // on the row: 111 + 9 = 120.
    m_background->addAt(opponentBoard::makeBoard(), kRowSize.centre() - kOrigin);
}

void PQFriendTableCell::show(const Dictionary& entry, bool chosen)
{
    m_name->setText(entry.getText(key::kName));
    m_level->setText(std::to_string(entry.getInt(key::kLevel)));
    m_photo->setFrame(makeProfilePhoto(entry)->frame());
    stretchTo(*m_photo, opponentBoard::kPhotoSize);

    // A reused cell still holds the last friend's pomo and perhaps a mark; without this they would
    // pile up.
    m_background->removeChild(kPomoTag);
    m_background->removeChild(kMarkTag);
    const auto figure = m_background->addAt(opponentBoard::makePomo(entry), kPomoPlace, Z::Pomo, kPomoTag);
    if (!chosen)
        return;
    m_background->addAt(makePicture("main/gameready/", "grn_iceBoard_select.png"), kPomoPlace, Z::Mark, kMarkTag);
    figure->run(opponentBoard::squash());
    opponentBoard::addAppearance(*figure, {}, 2.6f);
}

int PQFriendTableDataSource::friendInRow(int row)
{
    // With the player at index 3, row 2 is friend 2 but row 3 is friend 4.
    return row < CommData::sharedObject().getPlayerIndex() ? row : row + 1;
}

int PQFriendTableDataSource::rowOfFriend(int friendIndex)
{
    // The inverse of friendInRow, for any index but the player's own, which has no row.
    return friendIndex < CommData::sharedObject().getPlayerIndex() ? friendIndex : friendIndex - 1;
}

int PQFriendTableDataSource::rowCount()
{
    return CommData::sharedObject().getFriendCount() - 1;
}

Size PQFriendTableDataSource::rowSize(int /*row*/)
{
    return kRowSize;
}

Ref<TableCell> PQFriendTableDataSource::cellAt(TableView& table, int row)
{
    auto cell = table.reusableCell<PQFriendTableCell>();

    const int friendIndex = friendInRow(row);
    // An empty selectedIndex equals no index, so then no row is shown as chosen.
    cell->show(*CommData::sharedObject().getFriendDicAtIndex(friendIndex), friendIndex == selectedIndex);
    cell->getInfoBtn().setEnabled(table.isTouchEnabled());
    // Set at each fill, because a reused cell's callback still holds the index of the friend it
    // showed before.
    cell->getInfoBtn().setCallback([friendIndex] { btnInfoViewCallBack(friendIndex); });
    return cell;
}

void PQFriendTableDataSource::btnInfoViewCallBack(int friendIndex)
{
    if (auto* lobby = runningLobby<MainScene>())
        lobby->viewFriendInfo(friendIndex);
}

} // namespace pomo
