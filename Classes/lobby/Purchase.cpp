/*
 * Checks whether the player can pay for something and sends the matching purchase request. The
 * check and the purchase are separate calls, so buyOrExtend relies on its caller to have checked
 * the price.
 */
#include "lobby/Purchase.h"

#include "data/CommData.h"
#include "data/Ui.h"
#include "net/CommNet.h"

namespace pomo {

bool checkAffordable(Node& screen, Currency currency, int price)
{
    const auto& data = CommData::sharedObject();
    if ((currency == Currency::Ruby ? data.getUserRuby() : data.getUserGold()) >= price)
        return true;
    showShortage(screen, currency);
    return false;
}

// An item priced in anything but rubies or gold is refused without the shortage message.
bool checkAffordable(Node& screen, ItemGroup group, int id)
{
    const auto& data = CommData::sharedObject();
    const auto currency = static_cast<Currency>(data.serverGetPriceTypeWithItemId(group, id));
    return (currency == Currency::Ruby || currency == Currency::Gold) &&
           checkAffordable(screen, currency, data.serverGetPriceWithItemId(group, id));
}

void buyOrExtend(CommNet& net, ItemGroup group, int id)
{
    const auto& data = CommData::sharedObject();
    const int row = data.serverGetPostIdxWithItemId(group, id);
    // An item the player already holds is extended, which also needs its id.
    if (data.serverGetItemCount(group, id) < 1)
        net.requestItemBuy(group, group, row);
    else
        net.requestItemBuyExist(group, group, row, id);
}

} // namespace pomo
