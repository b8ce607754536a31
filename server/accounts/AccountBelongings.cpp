/*
 * Reads and writes one account's items and posts through SQL, with the account's index bound in
 * each statement, so that a key of another account matches nothing. The item lookups first run
 * endRentals, which swaps lapsed blankets out of the defense set and deletes rentals that lapsed
 * long ago; the statement or a filter then decides which recent lapses the caller sees. Rows
 * become structs by column position, so a SELECT and its reader must agree on the order. Keys grow
 * with each insert, so ordering by key means oldest first.
 */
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
        // The braces fill Item in the order of its fields, which is also the column order named
        // above; a new field or column has to go in at the same place in both.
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

// Expiry is not tested here, so a rental of any kind is found until endRentals deletes it.
constexpr char kItemWithKey[] = "SELECT key, item_id, amount, enhance, in_defense_set, expires_at, data "
                                "FROM item WHERE key = ? AND account = ?";
// A defense item that has run out is still listed, with no time left.
constexpr char kOldestListed[] = "SELECT key, item_id, amount, enhance, in_defense_set, expires_at, data FROM item "
                                 "WHERE account = ?1 AND item_id = ?2 AND (expires_at = 0 OR expires_at > ?3 OR ?4) "
                                 "ORDER BY key LIMIT 1";
// Both number ranges are bound each time. A default ItemIds, 0 to -1, matches nothing in BETWEEN,
// so a caller with one range can leave the other as it is. LIMIT and OFFSET apply after the expiry
// test, so hidden rentals take no place on a page.
constexpr char kListedPage[] = "SELECT key, item_id, amount, enhance, in_defense_set, expires_at, data FROM item "
                               "WHERE account = ?1 AND (item_id BETWEEN ?2 AND ?3 OR item_id BETWEEN ?4 AND ?5) "
                               "AND (expires_at = 0 OR expires_at > ?6 OR item_id BETWEEN ?7 AND ?8) "
                               "ORDER BY key LIMIT ?9 OFFSET ?10";
// SQL cannot call kindOf, so this range stands in for it there.
constexpr ItemIds kDefenseItems{3000, 3999};
// Stops the build if kindOf moves the start of the range or makes the number after it a defense
// item.
static_assert(kindOf(kDefenseItems.first - 1) != ItemKind::Defense &&
              kindOf(kDefenseItems.first) == ItemKind::Defense && kindOf(kDefenseItems.last + 1) != ItemKind::Defense);
// Lapsed defense items are let through by their number, which is what sets this apart from
// kDefenseSet below.
constexpr char kListedSet[] = "SELECT key, item_id, amount, enhance, in_defense_set, expires_at, data FROM item "
                              "WHERE account = ?1 AND in_defense_set = 1 "
                              "AND (expires_at = 0 OR expires_at > ?2 OR item_id BETWEEN ?3 AND ?4) ORDER BY key";
constexpr char kDefenseSet[] = "SELECT key, item_id, amount, enhance, in_defense_set, expires_at, data FROM item "
                               "WHERE account = ? AND in_defense_set = 1 AND (expires_at = 0 OR expires_at > ?) "
                               "ORDER BY key";

// The mail and the defense results are read through indexes of their own, which these statements must name their
// types exactly as written to use.
static_assert(static_cast<int>(PostType::Defense) == 10 && static_cast<int>(PostType::CountedDefense) == 110);
// Each kind is cut to its oldest ?2 before the two are merged, so a flood of one cannot push out
// the other. The inner SELECTs are wrapped because SQLite takes no ORDER BY or LIMIT on a single
// arm of a UNION. Only keys are merged and paged; the full rows are joined for the page alone.
// With ?3 = 10 and ?4 = 20, the 21st to 30th of the merged keys come out.
constexpr char kListedPosts[] = R"(
WITH listed(key) AS (
    SELECT key FROM (SELECT key FROM post WHERE account = ?1 AND type NOT IN (10, 110) ORDER BY key LIMIT ?2)
    UNION ALL
    SELECT key FROM (SELECT key FROM post WHERE account = ?1 AND type = 10 ORDER BY key LIMIT ?2)),
page(key) AS (SELECT key FROM listed ORDER BY key LIMIT ?3 OFFSET ?4)
SELECT type, point_type, points, item_id, quantity, contents, sender, post.key
FROM page JOIN post ON post.key = page.key
ORDER BY page.key)";
constexpr char kAllPosts[] = "SELECT type, point_type, points, item_id, quantity, contents, sender, key FROM post "
                             "WHERE account = ? ORDER BY key";
constexpr char kPostWithKey[] = "SELECT type, point_type, points, item_id, quantity, contents, sender, key FROM post "
                                "WHERE key = ? AND account = ?";
// The equality leaves out type 110, so a result drops off this list once it is saved as counted.
constexpr char kListedDefenseResults[] =
    "SELECT type, point_type, points, item_id, quantity, contents, sender, key FROM post "
    "WHERE account = ? AND type = 10 ORDER BY key LIMIT ?";
constexpr char kDropCountedDefenses[] = "DELETE FROM post WHERE account = ? AND type = 110";

// Boxes and packs have the numbers between the pomos' and the pets'.
constexpr int kFirstWrapped = 6000;
constexpr int kLastWrapped = 9999;
// Checks the numbers on either side: 5999 has to be of no known kind, and 10000 a pet.
static_assert(kindOf(kFirstWrapped - 1) == ItemKind::Unknown && kindOf(kLastWrapped + 1) == ItemKind::Pet);
// A pack numbered outside the range would be missed by kUnsettled, so it stops the build.
static_assert(std::ranges::all_of(kPacks, [](const Pack& pack) {
    return pack.itemId >= kFirstWrapped && pack.itemId <= kLastWrapped;
}));
// UNION, unlike UNION ALL, drops equal rows, so a rental whose number lies in the wrapped range
// comes out once. Items owned for good have an expires_at of 0 and fail the second condition.
constexpr char kUnsettled[] = R"(
SELECT key, item_id, amount, enhance, in_defense_set, expires_at, data FROM item
WHERE account = ?1 AND item_id BETWEEN ?3 AND ?4
UNION
SELECT key, item_id, amount, enhance, in_defense_set, expires_at, data FROM item WHERE account = ?1 AND expires_at > ?2
ORDER BY key)";

/// The first found, as a list shows it: a rental that has lately run out has no time left.
std::optional<Item> firstAsListed(std::vector<Item> found, std::time_t now)
{
    if (found.empty())
        return std::nullopt;
    Item& item = found.front();
    // With now at 1000, an expiry of 900 becomes 1000, which leaves 0 seconds, while 1500 stays.
    // The 0 of a permanent item must be skipped, or max would turn it into a rental that ends now.
    // Only this copy changes, not the row.
    if (item.expiresAt != 0)
        item.expiresAt = std::max(item.expiresAt, now);
    return item;
}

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
    // Lapsed defense items go too, unlike in the lists. An expiry equal to now counts as run out,
    // as it does in the SQL.
    std::erase_if(items, [this](const Item& item) { return item.expiresAt != 0 && item.expiresAt <= m_now.seconds; });
    return items;
}

std::vector<Item> Account::listedItems(const std::array<ItemIds, 2>& ids, int first, int count)
{
    endRentals();
    // The statement names LIMIT before OFFSET, so count is bound before first.
    auto items =
        readItems(m_database->run(kListedPage, {m_idx, ids[0].first, ids[0].last, ids[1].first, ids[1].last,
                                                m_now.seconds, kDefenseItems.first, kDefenseItems.last, count, first}));
    for (Item& item : items) {
        if (item.expiresAt != 0)
            item.expiresAt = std::max(item.expiresAt, m_now.seconds);
    }
    return items;
}

// Expiries are passed on as stored, not raised to now as in listedItems.
std::vector<Item> Account::listedSet()
{
    endRentals();
    return readItems(m_database->run(kListedSet, {m_idx, m_now.seconds, kDefenseItems.first, kDefenseItems.last}));
}

void Account::endRentals()
{
    // A defense set is never without a blanket. A defense item that has run out keeps its place, for the game to
    // take it out; nobody meets it there.
    for (const auto& ended : m_database->run("SELECT key, item_id FROM item WHERE account = ? AND in_defense_set "
                                             "AND expires_at BETWEEN 1 AND ?",
                                             {m_idx, m_now.seconds})) {
        // Other kinds keep their flag, and the reading statements judge them by their expiry.
        if (kindOf(ended.number(1)) != ItemKind::Blanket)
            continue;
        // The lapsed blanket gives up its place and the orange one takes it. The second statement
        // goes by item number, so it changes nothing for an account that owns no orange blanket.
        m_database->run("UPDATE item SET in_defense_set = 0 WHERE account = ? AND key = ?", {m_idx, ended.number(0)});
        m_database->run("UPDATE item SET in_defense_set = 1 WHERE account = ? AND item_id = ?",
                        {m_idx, kOrangeBlanket});
    }
    // Has to follow the loop: a blanket that lapsed over four weeks ago is deleted here, and after
    // that nothing would show that its set needs another. The lower bound of 1 spares items owned
    // for good, whose expiry is 0.
    m_database->run("DELETE FROM item WHERE account = ? AND expires_at BETWEEN 1 AND ?",
                    {m_idx, m_now.seconds - kLapsedRentalKept});
}

std::optional<Item> Account::findItem(int itemId)
{
    endRentals();
    // Bound as ?4, where 1 switches the expiry test off for defense items and 0 leaves it on for
    // the rest.
    const std::int64_t lapsedListed = kindOf(itemId) == ItemKind::Defense;
    const auto found = m_database->run(kOldestListed, {m_idx, itemId, m_now.seconds, lapsedListed});
    return firstAsListed(readItems(found), m_now.seconds);
}

Item Account::itemWithKey(int key)
{
    endRentals();
    const auto found = firstAsListed(readItems(m_database->run(kItemWithKey, {key, m_idx})), m_now.seconds);
    // An unknown key, another account's key and that of a rental already deleted all end in a
    // Refusal.
    require(found.has_value());
    return *found;
}

std::vector<Item> Account::defenseSet()
{
    endRentals();
    return readItems(m_database->run(kDefenseSet, {m_idx, m_now.seconds}));
}

std::vector<Item> Account::unsettledItems()
{
    endRentals();
    return readItems(m_database->run(kUnsettled, {m_idx, m_now.seconds, kFirstWrapped, kLastWrapped}));
}

Item Account::give(int itemId, int quantity)
{
    std::optional<Item> item = isStacked(itemId) ? findItem(itemId) : std::nullopt;
    if (!item) {
        // Only the owner and the number are stored at first, to obtain the key; the save below
        // fills the other columns.
        const auto key =
            m_database->scalar("INSERT INTO item (account, item_id) VALUES (?, ?) RETURNING key", {m_idx, itemId});
        item = Item{.key = static_cast<int>(key), .itemId = itemId, .amount = isStacked(itemId) ? 0 : 1};
    }
    // A stack of 5 given 3 becomes 8; a new stack starts from 0 and becomes 3. For an item that
    // neither stacks nor is rented, quantity has no effect and one item is made.
    if (isStacked(itemId))
        item->amount += quantity;
    // Here quantity is the length of the rental in seconds, counted from now.
    if (isRented(itemId))
        item->expiresAt = m_now.seconds + quantity;
    save(*item);
    return *item;
}

// Writes all the fields back, so saving a copy that was read before another change to the same
// item undoes that change.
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
    return readPosts(m_database->run(kAllPosts, {m_idx}));
}

std::vector<Post> Account::listedPosts(int first, int count) const
{
    return readPosts(m_database->run(kListedPosts, {m_idx, kMostListedPosts, count, first}));
}

std::vector<Post> Account::listedDefenseResults() const
{
    return readPosts(m_database->run(kListedDefenseResults, {m_idx, kMostListedPosts}));
}

// Finds a post of any type, including a defense result that is already counted.
std::optional<Post> Account::findPost(int key) const
{
    auto found = readPosts(m_database->run(kPostWithKey, {key, m_idx}));
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

void Account::mail(const Post& post)
{
    // Nobody would ever empty a sample's mail box.
    if (sample())
        return;
    const Reward& reward = post.reward;
    // The key in post is ignored, as the database assigns one. A reward without an item is stored
    // with quantity 0, whatever the struct holds.
    m_database->run("INSERT INTO post (account, type, point_type, points, item_id, quantity, contents, sender) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {m_idx, static_cast<int>(post.type), static_cast<int>(reward.points.type), reward.points.count,
                     reward.itemId, reward.itemId == 0 ? 0 : reward.quantity, post.contents, post.sender});
}

// The reward and sender of a stored post stay as they were mailed. Saving a defense result as
// CountedDefense takes it off both lists and leaves it to dropCountedDefenses.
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
