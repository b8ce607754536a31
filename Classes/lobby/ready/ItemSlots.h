#pragma once

#include "Prelude.h"

#include <span>

// The row of six slots in the game-ready popup and in the defense-set editor: three for the blanket's item, and three
// that the player fills.

namespace pomo::ready {

void showBlanketItems(Node& popup, std::string_view blanket);
/// Draws the player's slots afresh. A filled one keeps its remove button.
void showSlots(Node& popup, std::span<const std::string> items, int openSlots);
/// The item flies in from its shelf, and the slot gets a button that calls `remove`.
void fillSlot(Node& popup, int slot, std::string_view name, Vec2 shelf, std::function<void()> remove);

} // namespace pomo::ready
