/*
 * Frames an item slot: a card with a darker, translucent well set 2 above its centre.
 */
#pragma once

#include "kit/Kit.h"

namespace art {

inline Drawing slotFrame(Color color)
{
    return layers({Card{color, 16}, at({0, 2, 60, 56}, Well{color.darker(0.3).alpha(0.35), 11})});
}

} // namespace art
