#include "lobby_social/defense/MainDefSetLayer.h"

#include "data/CommData.h"
#include "data/TrophyManager.h"
#include "lobby_social/defense/DefenseSet.h"

namespace pomo {

using namespace defense;

namespace {

/// One step of the save. An item that the player does not own is passed over.
void place(Node& editor, ItemGroup group, const Ref<Dictionary>& owned, Position position, std::function<void()> next)
{
    if (!owned)
        return next();
    Exchange update = positionUpdate(group, *owned, position, std::move(next));
    update.indicator = Indicator::Kept;
    request(editor, std::move(update));
}

} // namespace

// A save that has failed half-way is made good by the next: it too begins by taking everything out.
void MainDefSetLayer::btnOkayCallback()
{
    if (!m_chosenItems.empty()) {
        TrophyManager::Instance().checkArchievementComplete(Achievement::DefenseSet,
                                                            static_cast<int>(m_chosenItems.size()));
    }
    requestClearSlotItemPos(CommData::sharedObject().serverGetPosItemCount(ItemGroup::Defense, kInSet));
}

void MainDefSetLayer::requestClearSlotItemPos(int placedLeftToClear)
{
    if (placedLeftToClear == 0)
        return requestPrevBlaneketPos();
    place(*this, ItemGroup::Defense, CommData::sharedObject().getServerItemDicAtPos(ItemGroup::Defense, kInSet),
          kOutOfSet, [=, this] { requestClearSlotItemPos(placedLeftToClear - 1); });
}

void MainDefSetLayer::requestPrevBlaneketPos()
{
    place(*this, ItemGroup::Blanket, CommData::sharedObject().getServerBlanketDicAtPos(kInSet), kOutOfSet,
          [this] { requestChoicePomo(); });
}

void MainDefSetLayer::requestChoicePomo()
{
    place(*this, ItemGroup::Blanket, CommData::sharedObject().getServerBlanketDicAtItemId(m_chosenBlanket), kInSet,
          [this] { requestSlotItemPos(0); });
}

void MainDefSetLayer::requestSlotItemPos(std::size_t nextChosenToPlace)
{
    if (nextChosenToPlace >= m_chosenItems.size())
        return requestUserFetch();
    const int id = slotItemId(m_chosenItems[nextChosenToPlace]);
    place(*this, ItemGroup::Defense, CommData::sharedObject().getServerItemDicAtItemId(ItemGroup::Defense, id), kInSet,
          [=, this] { requestSlotItemPos(nextChosenToPlace + 1); });
}

void MainDefSetLayer::requestUserFetch()
{
    const int own = CommData::sharedObject().getPlayerDic()->getInt(key::kServerIdx);
    request(*this, {.send = [own](CommNet& net) { net.requestUserInfo(own); },
                    .commands = {Command::UserInfo},
                    .reply = note::kUserInfoFetchCompleted,
                    .onReply = [this] { userInfoFetchCompleted(); }});
}

void MainDefSetLayer::userInfoFetchCompleted()
{
    m_setChanged = true;
    removePopupLayer();
}

} // namespace pomo
