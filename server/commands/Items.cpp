#include "server/commands/Commands.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace pomo::server::commands {
namespace {

constexpr std::size_t kLongestItemData = 64;
constexpr std::ptrdiff_t kDefenseSlots = 3;

/// The "Type" of the list in which an item appears; 0 for none.
int listOf(const Item& item)
{
    switch (kindOf(item.itemId)) {
    case ItemKind::Attack: return 1;
    case ItemKind::Chance: return 2;
    case ItemKind::Defense: return 3;
    case ItemKind::Blanket:
    case ItemKind::BlanketKey: return 4;
    case ItemKind::Pomo: return 5;
    case ItemKind::Pet: return 6;
    default: return 0;
    }
}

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

Json::Value itemList(const Request& request)
{
    auto items = request.player.listedItems();
    std::erase_if(items, [&](const Item& item) { return listOf(item) != request.number("Type"); });
    if (std::ranges::any_of(items, [&](const Item& item) { return item.expiresAt == request.player.now().seconds; }))
        request.note("lapsed-rental");
    return page(request, "Item", arrayOf(items, [&](const Item& item) { return itemJson(request.player, item); }));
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

    const auto inSet = [items = request.player.listedItems()](ItemKind kind) {
        return std::ranges::count_if(
            items, [kind](const Item& item) { return item.inDefenseSet && kindOf(item.itemId) == kind; });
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
