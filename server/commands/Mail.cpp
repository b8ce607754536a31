/*
 * Pays out what reaches a player as posts and wrapped items. Posts are listed page by page, and
 * taking them credits their points, gives their items and removes them. A pack or pet box is
 * unwrapped into rubies, gold or a pet, either on request or by finishDeliveries, which also folds
 * a second timed item into the one already owned. All of it works on the account in the request,
 * so each reply is built after the changes it reports.
 */
#include "server/commands/Commands.h"

#include "server/Environment.h"

#include <algorithm>

namespace pomo::server::commands {
namespace {

int drawPet(const Request& request, int boxId)
{
    // Each entry of the table is the share of one kind out of 100. The loop takes shares off the
    // draw until it falls within one: with shares 50, 30 and 20, a draw of 65 leaves 15 after the
    // first, which is below 30, so the second kind comes out. The last kind takes whatever is
    // left, so the index stays inside the table.
    const auto& odds = boxId >= kFirstPremiumBox ? kPremiumBoxOdds : kNormalBoxOdds;
    int draw = request.accounts.environment().draw(100);
    std::size_t kind = 0;
    while (kind + 1 < odds.size() && draw >= odds[kind])
        draw -= odds[kind++];
    return kFirstPet + static_cast<int>(kind);
}

bool isWrapped(const Item& item)
{
    return kindOf(item.itemId) == ItemKind::Pack || kindOf(item.itemId) == ItemKind::PetBox;
}

/// Gives the pet that was inside, if any.
std::optional<Item> unwrap(const Request& request, const Item& item)
{
    Account& player = request.player;
    player.remove(item);
    if (kindOf(item.itemId) == ItemKind::PetBox)
        return player.give(drawPet(request, item.itemId));

    // The row is used without a check for a missing one, so a new pack id needs its row in kPacks.
    // Callers test isWrapped first.
    const Pack& pack = *std::ranges::find(kPacks, item.itemId, &Pack::itemId);
    player.credit(rubies(pack.rubies));
    player.credit(gold(pack.gold));
    return pack.pet == 0 ? std::nullopt : std::optional(player.give(pack.pet));
}

Item merge(Account& player, Item kept, const Item& extra)
{
    // What is added is the time the extra one has left, not its end: at 1000, an item ending at
    // 1500 and an extra ending at 1300 make one that ends at 1800. An end of 0 means no expiry and
    // stays 0.
    if (kept.expiresAt != 0)
        kept.expiresAt += extra.expiresAt - player.now().seconds;
    player.save(kept);
    player.remove(extra);
    return kept;
}

Json::Value postJson(const Account& owner, const Post& post)
{
    return object({{"lIdx", post.key},
                   {"hIdx", owner.idx()},
                   {"Type", static_cast<int>(post.type)},
                   {"Contents", post.contents},
                   {"SenderIdx", post.sender},
                   {"ExpireTime", 0},
                   {"ItemId", post.reward.itemId},
                   {"ItemAmount", post.reward.quantity},
                   {"PointType", static_cast<int>(post.reward.points.type)},
                   {"Point", post.reward.points.count}});
}

} // namespace

Json::Value postList(const Request& request)
{
    require(request.number("Page") >= 0);
    // Multiplied in 64 bits and capped before the cast, so that a huge page number gives an empty
    // page instead of an overflow.
    const auto first = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{request.number("Page")} * kPageSize, 2 * kMostListedPosts));
    Account& player = request.player;
    Json::Value reply = object({{"Post", arrayOf(player.listedPosts(first, kPageSize),
                                                 [&](const Post& post) { return postJson(player, post); })}});
    // An empty page has two meanings: the player has no posts, or the pages have run out. Looking
    // for a first post tells them apart.
    if (reply["Post"].empty())
        reply["Rtn"] = player.listedPosts(0, 1).empty() ? wire::rtn::kNothingFound : wire::rtn::kNoMoreData;
    return reply;
}

// The game names no more posts than a list shows it.
Json::Value takePost(const Request& request)
{
    Account& player = request.player;
    const Json::Value& keys = arrayAt(request.body, "Post");
    require(keys.size() <= kMostListedPosts);
    Json::Value items(Json::arrayValue);
    for (const Json::Value& key : keys) {
        const auto post = player.findPost(intAt(key, "lIdx"));
        require(post && intAt(key, "hIdx") == player.idx());
        player.credit(post->reward.points);
        if (kindOf(post->reward.itemId) != ItemKind::Unknown)
            items.append(itemJson(player, player.give(post->reward.itemId, post->reward.quantity)));
        player.remove(*post);
    }
    return object({{"Point", pointsJson(player)}, {"Item", items}});
}

Json::Value unpackItem(const Request& request)
{
    const Item wrapped = request.item(request.body);
    require(isWrapped(wrapped));
    Json::Value items(Json::arrayValue);
    if (const auto pet = unwrap(request, wrapped))
        items.append(itemJson(request.player, *pet));
    return object({{"Point", pointsJson(request.player)}, {"Item", items}});
}

Json::Value mergeItem(const Request& request)
{
    const Item extra = request.item(request.body);
    const Item kept = request.item(memberAt(request.body, "Item"));
    // Merging an item with itself would remove it, and one without expiry has no time to hand
    // over.
    require(extra.key != kept.key && extra.itemId == kept.itemId && extra.expiresAt != 0);
    return object({{"Item", itemJson(request.player, merge(request.player, kept, extra))}});
}

void finishDeliveries(const Request& request)
{
    request.player.dropCountedDefenses();
    for (const Item& item : request.player.unsettledItems()) {
        if (isWrapped(item)) {
            unwrap(request, item);
        } else if (item.expiresAt != 0) {
            // The kept item is looked up anew for each duplicate, so that several add up on the
            // end saved by the merge before. When the search returns the item itself, there is
            // nothing to merge.
            if (const Item oldest = *request.player.findItem(item.itemId); oldest.key != item.key)
                merge(request.player, oldest, item);
        }
    }
}

} // namespace pomo::server::commands
