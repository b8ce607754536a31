#pragma once

#include "Prelude.h"

namespace pomo {

/// The row of the player's cheering pets under the board. It has no bearing on the rules.
class GamePetCheersLayer final : public Layer {
public:
    GamePetCheersLayer();

    void doJump();

private:
    Vec2 slotPoint(int slot) const;
    void cheerSlotCheck();
    void cheerSlotCheckAdd(int slot, const std::string& petName);

    /// All that the player owns, placed or not.
    int m_petCount = 0;
};

} // namespace pomo
