#pragma once

#include "art/shared/Slot.h"

// What the game-ready popup and the defense-set editor have in common.

namespace art {

inline Drawing heading(const Words& words, double size = 19, Align align = Align::Centre)
{
    return Caption{words, size, kIce, kInk, align};
}

/// The blanket strip and the six slots under it, placed from the centre of the screen.
inline Drawing wardrobe(const Words& ownSlots)
{
    return [=](Canvas& c) {
        c.place({0, 100, 576, 162}, Well{});
        for (int slot = 0; slot < 3; ++slot) {
            c.place({-228.0 + 80 * slot, -26, 76, 76}, slotFrame(kSky));
            c.place({72.0 + 80 * slot, -26, 76, 76}, slotFrame(kCream));
        }
        c.place({2, -26, 40, 40}, Symbol{Symbol::Plus, kYellow});
        c.place({-148, -81, 236, 28}, heading({"Blanket items", "담요 아이템"}));
        c.place({152, -81, 236, 28}, heading(ownSlots));
    };
}

/// The frame around the chosen item of a shelf.
inline void blockMark(Canvas& c)
{
    const Path edge = roundRect(c.box().inset(7), 16);
    c.stroke(edge, kOrange, 8);
    c.stroke(edge, kYellow, 5);
}

} // namespace art
