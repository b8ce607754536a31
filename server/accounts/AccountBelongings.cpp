#include "server/accounts/Account.h"

#include "server/accounts/Database.h"

#include <algorithm>

namespace pomo::server {
namespace {

/// A running game does not list its rentals again, so it may still name one that has run out.
constexpr int kLapsedRentalKept = 4 * kWeek;

/// Of the columns key, item_id, amount, enhance, in_defense_set, expires_at and data.
std::vector<Item> readItems(const std::vector<Database::Row>& rows)
{
    std::vector<Item> items;
    for (const auto& row : rows) {
        items.push_back(
            {row.number(0), row.number(1), row.number(2), row.number(3), row.number(4) != 0, row.wide(5), row.text(6)});
    }
    return items;
}

std::vector<Item> storedItems(Database& database, int account)
{
    return readItems(database.run("SELECT key, item_id, amount, enhance, in_defense_set, expires_at, data "
                                  "FROM item WHERE account = ? ORDER BY key",
                                  {account}));
}

/// The stack of an item that stacks, which never runs out.
std::optional<Item> storedStack(Database& database, int account, int itemId)
{
    auto found = readItems(database.run("SELECT key, item_id, amount, enhance, in_defense_set, expires_at, data "
                                        "FROM item WHERE account = ? AND item_id = ? ORDER BY key LIMIT 1",
                                        {account, itemId}));
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

// The mail and the defense results are read through indexes of their own, which these statements must name their
// types exactly as written to use.
static_assert(static_cast<int>(PostType::Defense) == 10 && static_cast<int>(PostType::CountedDefense) == 110);
constexpr char kListedPosts[] = R"(
WITH listed(key) AS (
    SELECT key FROM (SELECT key FROM post WHERE account = ?1 AND type NOT IN (10, 110) ORDER BY key LIMIT ?2)
    UNION ALL
    SELECT key FROM (SELECT key FROM post WHERE account = ?1 AND type = 10 ORDER BY key LIMIT ?2)),
page(key) AS (SELECT key FROM listed ORDER BY key LIMIT ?3 OFFSET ?4)
SELECT type, point_type, points, item_id, quantity, contents, sender, post.key
FROM page JOIN post ON post.key = page.key
ORDER BY page.key)";
constexpr char kListedDefenseResults[] =
    "SELECT type, point_type, points, item_id, quantity, contents, sender, key FROM post "
    "WHERE account = ? AND type = 10 ORDER BY key LIMIT ?";
constexpr char kDropCountedDefenses[] = "DELETE FROM post WHERE account = ? AND type = 110";

/// Of the columns type, point_type, points, item_id, quantity, contents, sender and key.
std::vector<Post> readPosts(const std::vector<Database::Row>& rows)
{
    std::vector<Post> posts;
    for (const auto& row : rows) {
        const Reward reward{{static_cast<Point>(row.number(1)), row.number(2)}, row.number(3), row.number(4)};
        posts.push_back({static_cast<PostType>(row.number(0)), reward, row.text(5), row.number(6), row.number(7)});
    }
    return posts;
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
    std::optional<Item> item = isStacked(itemId) ? storedStack(*m_database, m_idx, itemId) : std::nullopt;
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
    return readPosts(m_database->run(
        "SELECT type, point_type, points, item_id, quantity, contents, sender, key FROM post WHERE account = ? ORDER BY key",
        {m_idx}));
}

std::vector<Post> Account::listedPosts(int first, int count) const
{
    return readPosts(m_database->run(kListedPosts, {m_idx, kMostListedPosts, count, first}));
}

std::vector<Post> Account::listedDefenseResults() const
{
    return readPosts(m_database->run(kListedDefenseResults, {m_idx, kMostListedPosts}));
}

std::optional<Post> Account::findPost(int key) const
{
    auto found = readPosts(m_database->run(
        "SELECT type, point_type, points, item_id, quantity, contents, sender, key FROM post WHERE key = ? AND account = ?",
        {key, m_idx}));
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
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

void Account::dropCountedDefenses()
{
    m_database->run(kDropCountedDefenses, {m_idx});
}

} // namespace pomo::server
