/*
 * Translates between item names, the `Item` values and their classes. The three public functions
 * share one table and one search, `find`, and differ only in the field they search by and the
 * field they return.
 */
#include "board/Items.h"

#include "data/Items.h"

#include <algorithm>
#include <array>

namespace pomo {
namespace {

struct ItemInfo {
    Item item;
    std::string_view name;
    ItemClass itemClass;
};

// Kept out of the table as the answer to a failed search. An unknown name thus becomes
// `Item::None`, and `Item::None` itself gets an empty name and `ItemClass::None`.
constexpr ItemInfo kNoItem{Item::None, "", ItemClass::None};

// An `Item` value without a row here would behave like `Item::None` in all three lookups, without
// an error.
constexpr auto kItems = std::to_array<ItemInfo>({
    {Item::Orange, item::kOrange, ItemClass::OwnerOnly},       {Item::Slip, item::kSlip, ItemClass::Harmful},
    {Item::Hammer, item::kHammer, ItemClass::Harmful},         {Item::Bomb, item::kBomb, ItemClass::Harmful},
    {Item::GiantBread, item::kGiantBread, ItemClass::Neutral}, {Item::Facebook, item::kFacebook, ItemClass::Neutral},
    {Item::Balloon, item::kBalloon, ItemClass::OwnerOnly},     {Item::Fireworks, item::kFireworks, ItemClass::Neutral},
    {Item::PopBread, item::kPopBread, ItemClass::Neutral},     {Item::Return, item::kReturn, ItemClass::Harmful},
    {Item::Speed, item::kSpeed, ItemClass::OwnerOnly},         {Item::Glue, item::kGlue, ItemClass::Harmful},
    {Item::Hypnosis, item::kHypnosis, ItemClass::Harmful},     {Item::Sweep, item::kSweep, ItemClass::Neutral},
    {Item::HellMove, item::kHellMove, ItemClass::Harmful},     {Item::Cannon, item::kCannon, ItemClass::Harmful},
    {Item::Casket, item::kCasket, ItemClass::Harmful},         {Item::DeadZone, item::kDeadZone, ItemClass::Harmful},
    {Item::Freeze, item::kFreeze, ItemClass::Harmful},         {Item::Blind, item::kBlind, ItemClass::Harmful},
});

// The field pointer picks the column and fixes the key's type. The returned reference stays valid
// because the table and `kNoItem` are both constants at namespace scope.
template <class Key>
const ItemInfo& find(Key ItemInfo::*field, Key key)
{
    const auto found = std::ranges::find(kItems, key, field);
    return found == kItems.end() ? kNoItem : *found;
}

} // namespace

Item itemNamed(std::string_view name)
{
    return find(&ItemInfo::name, name).item;
}

std::string_view nameOf(Item item)
{
    return find(&ItemInfo::item, item).name;
}

ItemClass classOf(Item item)
{
    return find(&ItemInfo::item, item).itemClass;
}

} // namespace pomo
