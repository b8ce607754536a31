/*
 * Dresses the player in the game-ready popup and keeps the item slots in step with the blanket
 * worn. A tap in the blanket table stores the new blanket, redraws the pomo and recounts the open
 * slots, which may hand items back. The slot list and the item counts in m_ready change together:
 * an item put into a slot lowers its count by one, and taking it out raises the count again.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "data/ui/CommLoading.h"
#include "lobby/ready/ItemSlots.h"
#include "lobby/ready/ReadyLayout.h"
#include "lobby_shop/PQBlanketTableDataSource.h"
#include "lobby_social/OpponentBoard.h"

namespace pomo {

using namespace ready;

void MainScene::showOutfit()
{
    const auto& data = CommData::sharedObject();
    Layer& popup = *m_ready.popup;
    popup.removeChild(Tag::OwnPomo);
    popup.addAt(
        CommUtil::pomoMakeWithAnimation(data.getPlayerBlanket(), data.getPlayerPomo(), opponentBoard::kPomoScale),
        ownPomoPlace(m_ready.mode), Z::Content, Tag::OwnPomo);
    showBlanketItems(popup, data.getPlayerBlanket());
    blanketTypeSlotCheck();
}

void MainScene::pqBlanketTable()
{
    addBlanketTable(*m_ready.popup, [this](int row, bool moved) {
        if (moved)
            CommSnd::sharedObject().effectPlay("se_setting_03");
        // A second tap on the highlighted row comes here too, with `moved` false: no sound, but
        // the outfit is drawn again.
        PQchoiceBlaneket(row);
    });
}

void MainScene::pqBlanketTableReload()
{
    if (!m_ready.popup)
        return;
    const auto& data = CommData::sharedObject();
    auto& table = *m_ready.popup->child<TableView>(PQBlanketTableDataSource::kTableTag);
    // A new blanket may have moved the one that the pomo wears to another row.
    if (auto& selected = static_cast<PQBlanketTableDataSource&>(table.source()).selectedRow)
        selected = data.getServerBlanketIndexAtItemID(blanketId(data.getPlayerBlanket()));
    table.reloadData();
    if (!CommLoading::isShown())
        MenuStatusOn();
}

void MainScene::PQchoiceBlaneket(int row)
{
    auto& data = CommData::sharedObject();
    const std::string blanket = blanketName(data.getServerBlanketItemIdAtIndex(row));
    // Stored before showOutfit, which reads the blanket back from CommData. An id without a name
    // falls back to orange.
    data.setPlayerBlanket(blanket.empty() ? item::kOrange : blanket);
    showOutfit();
    m_ready.popup->child(Tag::OwnPomo)->run(opponentBoard::squash());
    opponentBoard::addAppearance(*m_ready.popup, ownPomoPlace(m_ready.mode), 2);

    // The other device has been told of another blanket, and maybe of more items.
    if (m_ready.twoPlayer.ownReady)
        sendReadyInfo();
}

void MainScene::blanketTypeSlotCheck()
{
    m_ready.openSlots = openSlotsOf(CommData::sharedObject().getPlayerBlanket());
    // Items go back from the last slot forwards: with three filled and one open, the third and
    // then the second are returned.
    while (std::ssize(m_ready.slotItems) > m_ready.openSlots) {
        recoverItemCount(m_ready.slotItems.back());
        m_ready.slotItems.pop_back();
    }
    rebuildSlots();
}

void MainScene::rebuildSlots()
{
    showSlots(*m_ready.popup, m_ready.slotItems, m_ready.openSlots);
}

void MainScene::itemEuipButton()
{
    playClickSound();
    const int slot = static_cast<int>(m_ready.slotItems.size());
    // The next free slot is the list's size: with two items and two open slots, 2 >= 2 ends the
    // call before a count is touched.
    if (!m_ready.attackChoice || slot >= m_ready.openSlots)
        return;
    const std::string name = CommData::getAttackItemArray()[*m_ready.attackChoice];
    if (m_ready.counts[slotItemId(name)] < 1)
        return;

    CommSnd::sharedObject().effectPlay("se_setting_05");
    changeItemCount(slotItemId(name), -1);
    m_ready.slotItems.push_back(name);

    Layer& popup = *m_ready.popup;
    const Vec2 shelf = findButton(popup, Tag::FirstAttackItem + *m_ready.attackChoice)->position();
    fillSlot(popup, slot, name, shelf, [this, slot] { RemoveItemFromSlot(slot); });
}

void MainScene::RemoveItemFromSlot(int slot)
{
    CommSnd::sharedObject().effectPlay("se_setting_06");
    // The name is read from the list, so the refund has to come before the entry is erased.
    recoverItemCount(m_ready.slotItems[slot]);
    m_ready.slotItems.erase(m_ready.slotItems.begin() + slot);
    // Later items have moved down by one, so the slots have to be drawn again to match the list.
    rebuildSlots();
}

void MainScene::recoverItemCount(std::string_view name)
{
    changeItemCount(slotItemId(name), 1);
}

} // namespace pomo
