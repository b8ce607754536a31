#include "lobby/Purchase.h"

#include "data/CommData.h"
#include "data/Ui.h"
#include "net/CommNet.h"

namespace pomo {

bool checkAffordable(Node& screen, ItemGroup group, int id)
{
    const auto& data = CommData::sharedObject();
    const auto currency = static_cast<Currency>(data.serverGetPriceTypeWithItemId(group, id));
    if (currency != Currency::Ruby && currency != Currency::Gold)
        return false;
    const int balance = currency == Currency::Ruby ? data.getUserRuby() : data.getUserGold();
    if (balance >= data.serverGetPriceWithItemId(group, id))
        return true;
    showShortage(screen, currency);
    return false;
}

void buyOrExtend(CommNet& net, ItemGroup group, int id)
{
    const auto& data = CommData::sharedObject();
    const int row = data.serverGetPostIdxWithItemId(group, id);
    if (data.serverGetItemCount(group, id) < 1)
        net.requestItemBuy(group, group, row);
    else
        net.requestItemBuyExist(group, group, row, id);
}

} // namespace pomo
