#pragma once

#include "lobby/LobbyRequest.h"

// What the defense popups share.

namespace pomo::defense {

/// An owned item's "Pos".
enum Position { kOutOfSet = 0, kInSet = 1 };

inline constexpr float kPomoScale = 0.65f;
inline constexpr float kPomoNameScale = 0.8f;
inline constexpr Color kNameInk{24, 63, 62};

/// A day that has begun counts, but the last minute does not.
int rentalDays(int secondsLeft);

/// The request that puts an owned item into the set or takes it out.
Exchange positionUpdate(ItemGroup group, const Dictionary& owned, Position position, std::function<void()> done);

Ref<Label> makeLevel(const Dictionary& player);
/// One of the two figures on the player's card, which are the same for everybody.
Ref<Label> makeRating();

} // namespace pomo::defense
