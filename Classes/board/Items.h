#pragma once

#include <string_view>

namespace pomo {

/// What can lie on an item tile. `None` stands for every other name and acts as no item.
enum class Item {
    None,
    Orange,
    Slip,
    Hammer,
    Bomb,
    GiantBread,
    Facebook,
    Balloon,
    Fireworks,
    PopBread,
    Return,
    Speed,
    Glue,
    Hypnosis,
    Sweep,
    HellMove,
    Cannon,
    Casket,
    DeadZone,
    Freeze,
    Blind,
};

enum class ItemClass { None, Harmful, OwnerOnly, Neutral };

Item itemNamed(std::string_view name);
std::string_view nameOf(Item item);
ItemClass classOf(Item item);

} // namespace pomo
