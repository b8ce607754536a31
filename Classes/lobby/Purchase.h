#pragma once

#include "Prelude.h"
#include "data/Items.h"

namespace pomo {

class CommNet;

/// Whether the player can pay. One who cannot is offered the currency's shop on `screen`.
bool checkAffordable(Node& screen, Currency currency, int price);
/// By the item's list price; an item without one is refused silently.
bool checkAffordable(Node& screen, ItemGroup group, int id);

/// Buys a match item or a defense item: more of it, or a longer rental, when it is owned already.
void buyOrExtend(CommNet& net, ItemGroup group, int id);

} // namespace pomo
