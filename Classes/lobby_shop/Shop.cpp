/*
 * Holds what the shop popups share: reading prices, fetching lists, paying, and writing figures on
 * buttons. A purchase passes from buy through pay to trade, and while a trade runs,
 * removePopupLayer does nothing and buy refuses another purchase.
 */
#include "lobby_shop/Shop.h"

#include "lobby/MainScene.h"

namespace pomo {

Price::Price(ItemGroup group, int item)
    : amount(CommData::sharedObject().serverGetPriceWithItemId(group, item)),
      inRubies(CommData::sharedObject().serverGetPriceTypeWithItemId(group, item) == static_cast<int>(Currency::Ruby))
{
}

ShopPopup::ShopPopup(Vec2 origin, Vec2 closeButton) : CommPopup(origin, origin, closeButton)
{
    setKeyboardEvent(*this);
}

void ShopPopup::removePopupLayer()
{
    if (!isTrading())
        CommPopup::removePopupLayer();
}

void ShopPopup::pay(Exchange exchange)
{
    // Replaces an onDismiss set by the caller. The balances are asked for again and the list is
    // renewed after a dismissal.
    exchange.onDismiss = [this] {
        fetchBalances();
        relist();
    };
    trade(std::move(exchange));
}

void ShopPopup::fetchPrices(ItemGroup group, const char* reply, Indicator indicator, std::function<void()> fetched)
{
    // Without prices the popup has nothing to offer, so dismissing the failure closes it.
    request(*this, {.send = [group](CommNet& net) { net.requestPriceList(group); },
                    .commands = {Command::PriceList},
                    .reply = reply,
                    .onReply = std::move(fetched),
                    .indicator = indicator,
                    .onDismiss = [this] { removePopupLayer(); }});
}

// True means that the request went out, not that the item was bought. False means that a trade is
// running or the price cannot be paid.
bool ShopPopup::buy(ItemGroup group, int item, Exchange outcomes)
{
    if (isTrading() || !checkAffordable(*this, group, item))
        return false;
    const int position = CommData::sharedObject().serverGetPostIdxWithItemId(group, item);
    outcomes.send = [=](CommNet& net) { net.requestItemBuy(group, group, position); };
    outcomes.commands = {Command::BuyItem};
    outcomes.message = Text::PurchaseFailed;
    pay(std::move(outcomes));
    return true;
}

void ShopPopup::fetchOwned(ItemGroup group, Exchange outcomes)
{
    // The copy is taken before the request is filled in, and the repeated call fills it in anew.
    // Dismissing a failure thus starts the same fetch again.
    outcomes.onDismiss = [this, group, outcomes] { fetchOwned(group, outcomes); };
    outcomes.send = [group](CommNet& net) { net.requestItemList(group); };
    outcomes.commands = {Command::ItemList};
    trade(std::move(outcomes));
}

void refreshHeader()
{
    if (auto* lobby = runningLobby<MainScene>())
        lobby->updateGoldAndRuby();
}

void fetchBalances()
{
    // A sign-in that is being renewed brings them anyway.
    if (CommNet& net = CommNet::sharedObject(); net.mode() == CommNet::Mode::LoggedIn)
        net.requestPointInfo();
}

void writeOn(Button& button, const Figure& figure, Number normalTag, Number pressedTag)
{
    const auto write = [&](Node& picture, Number tag) {
        picture.addAt(makeLabel(figure.digits, Font::Display, figure.size, figure.color),
                      picture.size().centre() + figure.offset, 0, tag);
    };
    // Both faces get the figure, or it would vanish while the button is pressed.
    write(*button.normalPicture(), normalTag);
    write(*button.pressedPicture(), pressedTag);
}

} // namespace pomo
