#include "server/commands/Commands.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace pomo::server::commands {
namespace {

constexpr std::size_t kLongestItemData = 64;
constexpr std::ptrdiff_t kDefenseSlots = 3;

/// The numbers of the items that each list shows, by its "Type" from 1.
constexpr std::array<std::array<ItemIds, 2>, 6> kListedIds{{
    {{{1000, 1003}, {1000, 1003}}},
    {{{2000, 2003}, {2000, 2003}}},
    {{{3000, 3005}, {3000, 3005}}},
    {{{4000, 4010}, {4500, 4509}}},
    {{{5000, 5004}, {5000, 5004}}},
    {{{10000, 10009}, {10000, 10009}}},
}};

constexpr bool listsWhole(const std::array<ItemIds, 2>& ids, std::initializer_list<ItemKind> kinds)
{
    const auto listed = [&](int itemId) { return std::ranges::find(kinds, kindOf(itemId)) != kinds.end(); };
    return std::ranges::all_of(ids, [&](const ItemIds& range) {
        return listed(range.first) && listed(range.last) && !listed(range.first - 1) && !listed(range.last + 1);
    });
}
static_assert(listsWhole(kListedIds[0], {ItemKind::Attack}) && listsWhole(kListedIds[1], {ItemKind::Chance}) &&
              listsWhole(kListedIds[2], {ItemKind::Defense}) &&
              listsWhole(kListedIds[3], {ItemKind::Blanket, ItemKind::BlanketKey}) &&
              listsWhole(kListedIds[4], {ItemKind::Pomo}) && listsWhole(kListedIds[5], {ItemKind::Pet}));

// A pet's data is "cheer slot,mix points", or empty.
int mixPointsOf(const Item& pet)
{
    int points = 0;
    if (const std::size_t comma = pet.data.find(','); comma != std::string::npos)
        std::from_chars(pet.data.data() + comma + 1, pet.data.data() + pet.data.size(), points);
    return std::clamp(points, 0, kSureMixPoints);
}

void setMixPoints(Item& pet, int points)
{
    const std::string slot = pet.data.substr(0, pet.data.find(','));
    pet.data = (slot.empty() ? "999" : slot) + ',' + std::to_string(std::min(points, kSureMixPoints));
}

void recover(Account& player, Item& pomo)
{
    const int level = player.count(Tally::RecoverableLevel, pomo.key);
    require(level > 0);
    player.charge(kRecoveryPrice);
    player.setTally(Tally::RecoverableLevel, 0, pomo.key);
    pomo.enhance = level - 1;
}

bool attemptUpgrade(const Request& request, Item& pomo)
{
    require(pomo.enhance < std::ssize(kUpgrades));
    const Upgrade& upgrade = kUpgrades[static_cast<std::size_t>(pomo.enhance)];
    const bool isProtected = request.number("BlockFail") != 0;
    request.player.charge(upgrade.price);
    if (isProtected)
        request.player.charge(kProtectionPrice);

    const bool success = request.chance(upgrade.percent);
    const bool drops = !success && !isProtected;
    request.player.setTally(Tally::RecoverableLevel, drops ? pomo.enhance + 1 : 0, pomo.key);
    if (success)
        ++pomo.enhance;
    else if (drops && pomo.enhance > 0)
        --pomo.enhance;
    return success;
}

void place(Account& player, const std::vector<SetChanges::Change>& changes)
{
    for (const auto& [key, inDefenseSet] : changes) {
        Item item = player.itemWithKey(key);
        item.inDefenseSet = inDefenseSet;
        // The game may not know that the orange blanket has stood in for one that ran out.
        if (auto orange = player.findItem(kOrangeBlanket);
            orange && orange->key != item.key && kindOf(item.itemId) == ItemKind::Blanket && item.inDefenseSet) {
            orange->inDefenseSet = false;
            player.save(*orange);
        }
        player.save(item);
    }
}

} // namespace

// A list is read a page at a time, so that a great many pets cost no more to list than a few.
Json::Value itemList(const Request& request)
{
    require(request.number("Page") >= 0);
    const int type = request.number("Type");
    if (type < 1 || type > std::ssize(kListedIds))
        return object({{"Item", Json::arrayValue}, {"Rtn", wire::rtn::kNothingFound}});
    const auto& ids = kListedIds[static_cast<std::size_t>(type - 1)];
    const auto first = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{request.number("Page")} * kPageSize, std::numeric_limits<int>::max()));
    const auto items = request.player.listedItems(ids, first, kPageSize);
    if (std::ranges::any_of(items, [&](const Item& item) { return item.expiresAt == request.player.now().seconds; }))
        request.note("lapsed-rental");

    Json::Value reply =
        object({{"Item", arrayOf(items, [&](const Item& item) { return itemJson(request.player, item); })}});
    if (items.empty())
        reply["Rtn"] =
            request.player.listedItems(ids, 0, 1).empty() ? wire::rtn::kNothingFound : wire::rtn::kNoMoreData;
    return reply;
}

Json::Value useItem(const Request& request)
{
    Item item = request.item(request.body);
    const int amount = request.number("Amount");
    require(isStacked(item.itemId) && amount > 0 && amount <= item.amount);
    item.amount -= amount;
    if (item.amount == 0)
        request.player.remove(item);
    else
        request.player.save(item);
    return itemJson(request.player, item);
}

Json::Value updateItem(const Request& request)
{
    Item item = request.item(request.body);
    item.data = textAt(request.body, "Data");
    require(item.data.size() <= kLongestItemData);
    request.player.save(item);
    return itemJson(request.player, item);
}

Json::Value updateItemPos(const Request& request)
{
    try {
        Item item = request.item(request.body);
        const ItemKind kind = kindOf(item.itemId);
        require(kind == ItemKind::Defense || kind == ItemKind::Blanket || kind == ItemKind::Pomo);
        item.inDefenseSet = request.number("Pos") != 0;
        const SetChanges::Change change{item.key, item.inDefenseSet};
        SetChanges* held = request.setChanges;
        if (!held) {
            place(request.player, {change});
        } else if (kind != ItemKind::Pomo) {
            held->pomosOut.clear();
            held->changes.push_back(change);
        } else if (!item.inDefenseSet) {
            held->pomosOut.push_back(change);
        } else {
            // A pomo is swapped on its own: those in the set taken out, then the new one put in.
            std::vector<SetChanges::Change> swap = std::exchange(held->pomosOut, {});
            swap.push_back(change);
            place(request.player, swap);
        }
        return itemJson(request.player, item);
    } catch (const Refusal&) {
        if (request.setChanges)
            request.setChanges->clear();
        throw;
    }
}

// The editor ends its save by asking for its own profile with the number of its steps. The lobby asks for that profile
// too, when it opens and from its panels, maybe between the steps: that writes nothing. Steps that were dropped on the
// way, or that would leave the set without its one blanket or with more items than it has slots, refuse the save.
void commitSetChanges(const Request& request)
{
    const Json::Value& steps = memberAt(request.body, "Save");
    if (!request.setChanges || !steps.isInt())
        return;
    const std::vector<SetChanges::Change> changes = std::exchange(request.setChanges->changes, {});
    require(std::ssize(changes) == steps.asInt());
    place(request.player, changes);

    const auto inSet = [set = request.player.listedSet()](ItemKind kind) {
        return std::ranges::count_if(set, [kind](const Item& item) { return kindOf(item.itemId) == kind; });
    };
    require(inSet(ItemKind::Blanket) == 1 && inSet(ItemKind::Defense) <= kDefenseSlots);
}

Json::Value enhanceItem(const Request& request)
{
    Item pomo = request.item(request.body);
    require(kindOf(pomo.itemId) == ItemKind::Pomo && pomo.itemId != kPlainPomo);
    bool success = true;
    if (request.number("Recover") != 0)
        recover(request.player, pomo);
    else
        success = attemptUpgrade(request, pomo);
    request.player.save(pomo);
    if (!success)
        request.note("failed");

    Json::Value reply = itemJson(request.player, pomo);
    reply["Result"] = success ? 1 : 0;
    return reply;
}

Json::Value mixItem(const Request& request)
{
    Account& player = request.player;
    Item target = request.item(request.body);
    const Item material = request.item(memberAt(request.body, "Item"));
    require(kindOf(target.itemId) == ItemKind::Pet && kindOf(material.itemId) == ItemKind::Pet);
    const int kind = target.itemId - kFirstPet;
    const auto gap = static_cast<std::size_t>(target.itemId - material.itemId);
    require(target.key != material.key && kind < kPetKinds - 1 && gap < kMixPercent.size());

    player.charge(gold(kMixGold[kind][gap]));
    player.remove(material);
    const bool success = mixPointsOf(target) >= kSureMixPoints || request.chance(kMixPercent[gap]);
    // The game will send these points too; written now, they survive if it never does.
    setMixPoints(target, success ? 0 : mixPointsOf(target) + kMixPoints[gap]);
    target.itemId += success ? 1 : 0;
    player.save(target);
    if (!success)
        request.note("failed");

    Json::Value reply = itemJson(player, target);
    reply["Result"] = success ? 1 : 0;
    reply["Point"] = pointJson(player, Point::Gold);
    return reply;
}

} // namespace pomo::server::commands
