#pragma once

#include "data/Items.h"
#include "lobby/LobbyRequest.h"

#include <initializer_list>
#include <vector>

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

/// The places of the owned entries of some groups, kept while a save is under way. The server writes a save whole or
/// not at all, so when one fails the entries go back to these.
class SavedPositions final {
public:
    explicit SavedPositions(std::initializer_list<ItemGroup> groups);
    void restore() const;

private:
    struct Entry {
        ItemGroup group;
        int lIdx = 0;
        int hIdx = 0;
        int pos = 0;
    };
    std::vector<Entry> m_entries;
};

Ref<Label> makeLevel(const Dictionary& player);
/// One of the two figures on the player's card, which are the same for everybody.
Ref<Label> makeRating();

} // namespace pomo::defense
