/*
 * Works out what the popup's item slots hold and how many of them a blanket opens.
 */
#include "lobby/ready/GameReadyState.h"

#include <algorithm>

namespace pomo {

std::array<std::string, kItemSlotCount> GameReady::slotNames() const
{
    std::array<std::string, kItemSlotCount> names;
    names.fill(item::kLock);
    // The copy does not check the length, so `slotItems` must never hold more than
    // `kItemSlotCount` names.
    std::ranges::copy(slotItems, names.begin());
    return names;
}

int openSlotsOf(std::string_view blanket)
{
    constexpr std::string_view kTwoSlots[]{item::kSlip, item::kSpeed, item::kHammer, item::kBomb};
    constexpr std::string_view kThreeSlots[]{item::kFireworks, item::kFacebook, item::kPopBread, item::kGiantBread};
    if (std::ranges::count(kThreeSlots, blanket) > 0)
        return 3;
    // A blanket in neither list opens one slot.
    return std::ranges::count(kTwoSlots, blanket) > 0 ? 2 : 1;
}

} // namespace pomo
