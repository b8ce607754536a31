#pragma once

#include "Prelude.h"

#include <span>

// What the game-ready popup and the defense-set editor share: a row of six slots, three for the blanket's item and
// three that the player fills, and the shelf from which they are filled.

namespace pomo::ready {

void showBlanketItems(Node& popup, std::string_view blanket);
/// Draws the player's slots afresh. A filled one keeps its remove button.
void showSlots(Node& popup, std::span<const std::string> items, int openSlots);
/// The item flies in from its shelf, and the slot gets a button that calls `remove`.
void fillSlot(Node& popup, int slot, std::string_view name, Vec2 shelf, std::function<void()> remove);

/// `makeFace` is asked twice: for the button at rest, and for the pressed one. The menu takes the tag too.
Button& addShelfButton(Node& popup, const std::function<Ref<Sprite>()>& makeFace, float pressedScale, Vec2 place,
                       Number tag, std::function<void()> chosen);
std::string describeItem(std::string_view name);

} // namespace pomo::ready
