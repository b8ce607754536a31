#pragma once

#include "data/CommData.h"
#include "data/ui/CommPopup.h"
#include "lobby/LobbyLayout.h"
#include "lobby/LobbyRequest.h"
#include "lobby/Purchase.h"

// What the shops have in common.

namespace pomo {

/// From a price list that has been fetched.
struct Price {
    Price(ItemGroup group, int item);

    int amount;
    bool inRubies;
};

/// A popup that sells. It stays open until what has been paid for is stored and shown.
class ShopPopup : public CommPopup {
public:
    /// Both are offsets from the centre of the canvas. It flies out of `origin`, and back there.
    ShopPopup(Vec2 origin, Vec2 closeButton);

    void removePopupLayer() override;

protected:
    virtual bool isTrading() const { return static_cast<bool>(m_trade); }
    /// One request of a purchase.
    void trade(Exchange exchange) { m_trade = request(*this, std::move(exchange)); }
    /// The request that costs something. The server may have served one that failed, so the balances and the player's
    /// belongings are then fetched anew.
    void pay(Exchange exchange);
    /// Fetches what the player owns of this shop's wares, and shows it.
    virtual void relist() {}

    /// A shop without its prices has nothing to show, and closes.
    void fetchPrices(ItemGroup group, const char* reply, Indicator indicator, std::function<void()> fetched);
    /// False when nothing was sent. Both this and the next fill in the sending side of `outcomes`.
    bool buy(ItemGroup group, int item, Exchange outcomes);
    /// Asks again until it is answered, because the store's list is empty meanwhile.
    void fetchOwned(ItemGroup group, Exchange outcomes);

private:
    Weak<LobbyRequest> m_trade;
};

void refreshHeader();
/// The lobby's header follows the answer.
void fetchBalances();

struct Figure {
    std::string digits;
    float size;
    Color color;
    /// From the picture's centre.
    Vec2 offset;
};

/// Writes on both pictures of the button.
void writeOn(Button& button, const Figure& figure, Number normalTag = kNoTag, Number pressedTag = kNoTag);

inline constexpr Color kPriceInk{255, 223, 145};
inline constexpr Color kSpentTint{80, 80, 80};

} // namespace pomo
