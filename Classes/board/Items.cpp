#include "board/Items.h"

#include <algorithm>
#include <array>

namespace pomo {
namespace {

struct ItemInfo {
    Item item;
    std::string_view name;
    ItemClass itemClass;
};

constexpr ItemInfo kNoItem{Item::None, "", ItemClass::None};

constexpr auto kItems = std::to_array<ItemInfo>({
    {Item::Orange, "orange", ItemClass::OwnerOnly},       {Item::Slip, "slip", ItemClass::Harmful},
    {Item::Hammer, "hammer", ItemClass::Harmful},         {Item::Bomb, "bomb", ItemClass::Harmful},
    {Item::GiantBread, "giantBread", ItemClass::Neutral}, {Item::Facebook, "facebook", ItemClass::Neutral},
    {Item::Balloon, "balloon", ItemClass::OwnerOnly},     {Item::Fireworks, "fireworks", ItemClass::Neutral},
    {Item::PopBread, "popBread", ItemClass::Neutral},     {Item::Return, "return", ItemClass::Harmful},
    {Item::Speed, "speed", ItemClass::OwnerOnly},         {Item::Glue, "glue", ItemClass::Harmful},
    {Item::Hypnosis, "hypnosis", ItemClass::Harmful},     {Item::Sweep, "sweep", ItemClass::Neutral},
    {Item::HellMove, "hellmove", ItemClass::Harmful},     {Item::Cannon, "cannon", ItemClass::Harmful},
    {Item::Casket, "casket", ItemClass::Harmful},         {Item::DeadZone, "deadZone", ItemClass::Harmful},
    {Item::Freeze, "freeze", ItemClass::Harmful},         {Item::Blind, "blind", ItemClass::Harmful},
});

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
