#include "lobby_social/defense/MainDefSetLayer.h"

#include "data/CommData.h"
#include "data/TrophyManager.h"
#include "lobby_social/defense/DefenseSet.h"

namespace pomo {

using namespace defense;

namespace {

constexpr std::initializer_list<ItemGroup> kSavedGroups{ItemGroup::Defense, ItemGroup::Blanket};

} // namespace

/// One step of the save. An item that the player does not own is passed over.
void MainDefSetLayer::place(ItemGroup group, const Ref<Dictionary>& owned, Position position,
                            std::function<void()> next)
{
    if (!owned)
        return next();
    ++m_saveSteps;
    Exchange update = positionUpdate(group, *owned, position, std::move(next));
    update.indicator = Indicator::Kept;
    update.onFailure = [this] { reloadOwned(); };
    request(*this, std::move(update));
}

// The server writes the set when the profile is asked for with the number of steps, so a save that fails half-way
// leaves the set as it was, and the entries go back to match it.
void MainDefSetLayer::btnOkayCallback()
{
    if (!m_chosenItems.empty()) {
        TrophyManager::Instance().checkArchievementComplete(Achievement::DefenseSet,
                                                            static_cast<int>(m_chosenItems.size()));
    }
    m_beforeSave.emplace(kSavedGroups);
    m_saveSteps = 0;
    requestClearSlotItemPos(CommData::sharedObject().serverGetPosItemCount(ItemGroup::Defense, kInSet));
}

void MainDefSetLayer::requestClearSlotItemPos(int placedLeftToClear)
{
    if (placedLeftToClear == 0)
        return requestPrevBlaneketPos();
    place(ItemGroup::Defense, CommData::sharedObject().getServerItemDicAtPos(ItemGroup::Defense, kInSet), kOutOfSet,
          [=, this] { requestClearSlotItemPos(placedLeftToClear - 1); });
}

void MainDefSetLayer::requestPrevBlaneketPos()
{
    place(ItemGroup::Blanket, CommData::sharedObject().getServerBlanketDicAtPos(kInSet), kOutOfSet,
          [this] { requestChoicePomo(); });
}

void MainDefSetLayer::requestChoicePomo()
{
    place(ItemGroup::Blanket, CommData::sharedObject().getServerBlanketDicAtItemId(m_chosenBlanket), kInSet,
          [this] { requestSlotItemPos(0); });
}

void MainDefSetLayer::requestSlotItemPos(std::size_t nextChosenToPlace)
{
    if (nextChosenToPlace >= m_chosenItems.size())
        return requestUserFetch();
    const int id = slotItemId(m_chosenItems[nextChosenToPlace]);
    place(ItemGroup::Defense, CommData::sharedObject().getServerItemDicAtItemId(ItemGroup::Defense, id), kInSet,
          [=, this] { requestSlotItemPos(nextChosenToPlace + 1); });
}

void MainDefSetLayer::requestUserFetch()
{
    const int own = CommData::sharedObject().getPlayerDic()->getInt(key::kServerIdx);
    request(*this, {.send = [own, steps = m_saveSteps](CommNet& net) { net.requestUserInfo(own, steps); },
                    .commands = {Command::UserInfo},
                    .reply = note::kUserInfoFetchCompleted,
                    .onReply = [this] { userInfoFetchCompleted(); },
                    .onFailure = [this] { reloadOwned(); }});
}

// After a failed step the entries are asked for anew, which also tells the server that the save was given up: it
// could otherwise still hold steps that came after the wait, or written them when the profile was asked for.
void MainDefSetLayer::reloadOwned()
{
    m_beforeSave->restore();
    for (const auto& list : {std::pair{ItemGroup::Defense, note::kCompleteDefDataFetch},
                             std::pair{ItemGroup::Blanket, note::kCompletedBlanketDataFetch}}) {
        request(*this, {.send = [group = list.first](CommNet& net) { net.requestItemList(group); },
                        .commands = {Command::ItemList},
                        .reply = list.second,
                        .indicator = Indicator::None,
                        .message = std::nullopt});
    }
}

void MainDefSetLayer::userInfoFetchCompleted()
{
    m_setChanged = true;
    removePopupLayer();
}

} // namespace pomo
