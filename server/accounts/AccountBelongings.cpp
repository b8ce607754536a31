#include "server/accounts/Account.h"

#include "server/accounts/Database.h"

#include <algorithm>

namespace pomo::server {
namespace {

/// A running game does not list its rentals again, so it may still name one that has run out.
constexpr int kLapsedRentalKept = 4 * kWeek;

std::vector<Item> storedItems(Database& database, int account)
{
    std::vector<Item> items;
    for (const auto& row : database.run("SELECT key, item_id, amount, enhance, in_defense_set, expires_at, data "
                                        "FROM item WHERE account = ? ORDER BY key",
                                        {account})) {
        items.push_back(
            {row.number(0), row.number(1), row.number(2), row.number(3), row.number(4) != 0, row.wide(5), row.text(6)});
    }
    return items;
}

} // namespace

std::vector<Item> Account::items()
{
    endRentals();
    auto items = storedItems(*m_database, m_idx);
    std::erase_if(items, [this](const Item& item) { return item.expiresAt != 0 && item.expiresAt <= m_now.seconds; });
    return items;
}

std::vector<Item> Account::listedItems()
{
    endRentals();
    auto items = storedItems(*m_database, m_idx);
    std::erase_if(items, [this](const Item& item) {
        return item.expiresAt != 0 && item.expiresAt <= m_now.seconds && kindOf(item.itemId) != ItemKind::Defense;
    });
    for (Item& item : items) {
        if (item.expiresAt != 0)
            item.expiresAt = std::max(item.expiresAt, m_now.seconds);
    }
    return items;
}

void Account::endRentals()
{
    // A defense set is never without a blanket. A defense item that has run out keeps its place, for the game to
    // take it out; nobody meets it there.
    for (const auto& ended : m_database->run("SELECT key, item_id FROM item WHERE account = ? AND in_defense_set "
                                             "AND expires_at BETWEEN 1 AND ?",
                                             {m_idx, m_now.seconds})) {
        if (kindOf(ended.number(1)) != ItemKind::Blanket)
            continue;
        m_database->run("UPDATE item SET in_defense_set = 0 WHERE account = ? AND key = ?", {m_idx, ended.number(0)});
        m_database->run("UPDATE item SET in_defense_set = 1 WHERE account = ? AND item_id = ?",
                        {m_idx, kOrangeBlanket});
    }
    m_database->run("DELETE FROM item WHERE account = ? AND expires_at BETWEEN 1 AND ?",
                    {m_idx, m_now.seconds - kLapsedRentalKept});
}

std::optional<Item> Account::findItem(int itemId)
{
    const auto owned = listedItems();
    const auto found = std::ranges::find(owned, itemId, &Item::itemId);
    return found == owned.end() ? std::nullopt : std::optional(*found);
}

Item Account::itemWithKey(int key)
{
    endRentals();
    auto stored = storedItems(*m_database, m_idx);
    const auto found = std::ranges::find(stored, key, &Item::key);
    require(found != stored.end());
    if (found->expiresAt != 0)
        found->expiresAt = std::max(found->expiresAt, m_now.seconds);
    return *found;
}

Item Account::give(int itemId, int quantity)
{
    std::optional<Item> item = isStacked(itemId) ? findItem(itemId) : std::nullopt;
    if (!item) {
        const auto key =
            m_database->scalar("INSERT INTO item (account, item_id) VALUES (?, ?) RETURNING key", {m_idx, itemId});
        item = Item{.key = static_cast<int>(key), .itemId = itemId, .amount = isStacked(itemId) ? 0 : 1};
    }
    if (isStacked(itemId))
        item->amount += quantity;
    if (isRented(itemId))
        item->expiresAt = m_now.seconds + quantity;
    save(*item);
    return *item;
}

void Account::save(const Item& item)
{
    m_database->run(
        "UPDATE item SET item_id = ?, amount = ?, enhance = ?, in_defense_set = ?, expires_at = ?, "
        "data = ? WHERE account = ? AND key = ?",
        {item.itemId, item.amount, item.enhance, int{item.inDefenseSet}, item.expiresAt, item.data, m_idx, item.key});
}

void Account::remove(const Item& item)
{
    m_database->run("DELETE FROM item WHERE account = ? AND key = ?", {m_idx, item.key});
}

std::vector<Post> Account::posts() const
{
    std::vector<Post> posts;
    for (const auto& row : m_database->run("SELECT type, point_type, points, item_id, quantity, contents, sender, key "
                                           "FROM post WHERE account = ? ORDER BY key",
                                           {m_idx})) {
        const Reward reward{{static_cast<Point>(row.number(1)), row.number(2)}, row.number(3), row.number(4)};
        posts.push_back({static_cast<PostType>(row.number(0)), reward, row.text(5), row.number(6), row.number(7)});
    }
    return posts;
}

void Account::mail(const Post& post)
{
    // Nobody would ever empty a sample's mail box.
    if (sample())
        return;
    const Reward& reward = post.reward;
    m_database->run("INSERT INTO post (account, type, point_type, points, item_id, quantity, contents, sender) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {m_idx, static_cast<int>(post.type), static_cast<int>(reward.points.type), reward.points.count,
                     reward.itemId, reward.itemId == 0 ? 0 : reward.quantity, post.contents, post.sender});
}

void Account::save(const Post& post)
{
    m_database->run("UPDATE post SET type = ?, contents = ? WHERE account = ? AND key = ?",
                    {static_cast<int>(post.type), post.contents, m_idx, post.key});
}

void Account::remove(const Post& post)
{
    m_database->run("DELETE FROM post WHERE account = ? AND key = ?", {m_idx, post.key});
}

} // namespace pomo::server
