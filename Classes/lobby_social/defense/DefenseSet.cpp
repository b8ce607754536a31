/*
 * Provides the defense popups with position requests, a snapshot for undoing them, and labels for
 * the player's card. A popup takes a SavedPositions before its first request and calls restore()
 * if one fails. Both read the owned items held in CommData.
 */
#include "lobby_social/defense/DefenseSet.h"

#include "data/CommData.h"
#include "data/Keys.h"
#include "data/Ui.h"

namespace pomo::defense {
namespace {

constexpr Color kFigureInk{199, 248, 255};

} // namespace

int rentalDays(int secondsLeft)
{
    constexpr int kMinute = 60;
    constexpr int kDay = 86400;
    // 90000 seconds give 2, 3600 give 1 and 59 give 0.
    if (secondsLeft > kDay)
        return secondsLeft / kDay + 1;
    return secondsLeft >= kMinute ? 1 : 0;
}

Exchange positionUpdate(ItemGroup group, const Dictionary& owned, Position position, std::function<void()> done)
{
    // Read now and captured by value, so sending does not depend on the entry still being there.
    const int lIdx = owned.getInt(key::kLowIdx);
    const int hIdx = owned.getInt(key::kHighIdx);
    return {.send = [=](CommNet& net) { net.requestItemPosUpdate(group, lIdx, hIdx, position); },
            .commands = {Command::UpdateItemPos},
            .reply = note::kCompletedItemPosUpdate,
            .onReply = std::move(done)};
}

SavedPositions::SavedPositions(std::initializer_list<ItemGroup> groups)
{
    for (const ItemGroup group : groups) {
        for (const auto& owned : CommData::sharedObject().getOwnedItems(group)) {
            m_entries.push_back(
                {group, owned->getInt(key::kLowIdx), owned->getInt(key::kHighIdx), owned->getInt(key::kPos)});
        }
    }
}

void SavedPositions::restore() const
{
    // The high index goes before the low one here, the reverse of requestItemPosUpdate.
    for (const auto& [group, lIdx, hIdx, pos] : m_entries)
        CommData::sharedObject().updateServerPosAtServerIndex(group, hIdx, lIdx, pos);
}

Ref<Label> makeLevel(const Dictionary& player)
{
    auto label = makeLabel(std::to_string(player.getInt(key::kLevel)), Font::Display, 30, kFigureInk);
    label->setMaxWidth(42);
    return label;
}

Ref<Label> makeRating()
{
    return makeLabel("100", Font::ExtraBold, 26, kFigureInk, anchor::kRight);
}

} // namespace pomo::defense
