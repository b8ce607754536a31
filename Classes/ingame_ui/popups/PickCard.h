#pragma once

#include "Prelude.h"
#include "data/Side.h"

namespace pomo {

class Portrait;

/// One side's pomo, name and level in the turn-order pick. It slides in from its edge of the screen.
class PickCard final : public Node {
public:
    explicit PickCard(Side side);

    /// Jumps, and lands cheering as `onCheer` runs.
    void win(std::function<void()> onCheer);
    void lose();

private:
    Ref<Portrait> m_portrait;
    Ref<Sprite> m_plate;
    Ref<Sprite> m_bulb;
    Ref<Sprite> m_glow;
};

} // namespace pomo
