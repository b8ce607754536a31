/*
 * Sells points and items from constant tables whose rows are found by group and position. Points
 * come either from the store group, where a purchase record has to be redeemed, or from an
 * exchange of one kind for another. Buying an item charges the discounted price, then extends what
 * the player owns or gives a new item. Each purchase builds its point balance after the charge.
 */
#include "server/commands/Commands.h"

#include <algorithm>

namespace pomo::server::commands {
namespace {

// Returns a reference into the table, so the table has to outlive the call, as the constant ones
// here do. A pair that matches no row ends the request.
template <class Table>
const auto& requestedRow(const Request& request, const Table& table)
{
    const auto row = std::ranges::find_if(table, [&](const auto& candidate) {
        return candidate.group == request.number("GroupIdx") && candidate.position == request.number("PosIdx");
    });
    require(row != table.end());
    return *row;
}

// The store is a pretend one, so there is no receipt to verify: the purchase record is all the proof there is.
void creditStorePurchase(const Request& request)
{
    const auto product = std::ranges::find(kStoreProducts, request.number("PosIdx"), &StoreProduct::position);
    require(product != kStoreProducts.end());
    // Redeeming comes before the credit: without its consent no rubies are added.
    require(request.accounts.redeemPurchase(request.player, product->code,
                                            intAt(memberAt(request.body, "Charge"), "hseq")));
    request.player.credit(rubies(product->rubies));
}

Item extend(Account& player, Item item, const Offer& offer)
{
    require(item.itemId == offer.itemId);
    // The quantity of an offer has two meanings: a count for stacked items, and seconds for timed
    // ones. The seconds go on top of the present end, so an item ending at 5000 with an offer of
    // 3600 ends at 8600.
    if (isStacked(item.itemId))
        return player.give(item.itemId, offer.quantity);
    // An item without expiry cannot be made to last longer. Adding to its 0 would turn it into a
    // timed one that ended long ago.
    require(item.expiresAt != 0);
    item.expiresAt += offer.quantity;
    player.save(item);
    return item;
}

} // namespace

Json::Value pointList(const Request& request)
{
    return object({{"Point", pointsJson(request.player)}});
}

Json::Value pointShopList(const Request&)
{
    return object({{"ShopPoint", arrayOf(kStoreProducts, [](const StoreProduct& product) {
                        return object({{"PosIdx", product.position},
                                       {"Code", product.code},
                                       {"Point", product.rubies},
                                       {"PointType", static_cast<int>(Point::Ruby)},
                                       {"Price", product.cents},
                                       {"PriceType", 0},
                                       {"Discount", 0}});
                    })}});
}

Json::Value buyPoints(const Request& request)
{
    if (request.number("GroupIdx") == kStoreGroup) {
        creditStorePurchase(request);
    } else {
        const Exchange& exchange = requestedRow(request, kExchanges);
        // The price is taken before the goods are added, so they cannot help to pay for
        // themselves.
        request.player.charge(exchange.price);
        request.player.credit(exchange.goods);
    }
    return pointList(request);
}

Json::Value priceList(const Request& request)
{
    Json::Value offers(Json::arrayValue);
    for (const Offer& offer : kOffers) {
        if (offer.group != request.number("GroupIdx"))
            continue;
        offers.append(object({{"PosIdx", offer.position},
                              {"ItemId", offer.itemId},
                              {"ItemAmount", offer.quantity},
                              {"Price", offer.price.count},
                              {"PriceType", static_cast<int>(offer.price.type)},
                              {"Discount", offer.discount}}));
    }
    return page(request, "ShopItem", offers);
}

Json::Value buyItem(const Request& request)
{
    Account& player = request.player;
    const Offer& offer = requestedRow(request, kOffers);
    // The discount is an amount in the same kind of points, not a percentage: 500 with a discount
    // of 50 costs 450. The price list sends the two numbers apart.
    player.charge({offer.price.type, offer.price.count - offer.discount});

    const Json::Value& named = memberAt(request.body, "Item");
    // The game may name the item to extend; otherwise the player's item with the offered id is
    // used, if there is one.
    const auto owned = named.isObject() ? request.item(named) : player.findItem(offer.itemId);
    Json::Value reply = object({{"Point", pointJson(player, offer.price.type)}});
    // Pet boxes are not extended, since each one is opened for a draw of its own. The shape of the
    // reply differs: an extended item is a single object, while a new one comes in an array, which
    // append makes out of the null member.
    if (owned && kindOf(offer.itemId) != ItemKind::PetBox)
        reply["Item"] = itemJson(player, extend(player, *owned, offer));
    else
        reply["Item"].append(itemJson(player, player.give(offer.itemId, offer.quantity)));
    return reply;
}

} // namespace pomo::server::commands
