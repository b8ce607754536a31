#pragma once

namespace pomo {

/// What this device is waiting to hear from the other one. A match waits for at most one thing at a time.
enum class Wait { None, Load, Order, Map, Placement, Dice, ItemRequest, ItemResult, HitStart, HitTaps, FeverTotal };

} // namespace pomo
