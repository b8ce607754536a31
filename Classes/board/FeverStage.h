#pragma once

#include "Prelude.h"

namespace pomo {

/// The lights of fever time, between the board's background and its tiles.
class FeverStage final : public Node {
public:
    /// Opens with a short show of all bulbs.
    explicit FeverStage(Vec2 centre);

    /// Lights the rows that the streak has earned, from the bottom.
    void feverBulbState(int combo);
    void feverBulbTenCombo();
    void feverBulbFiftyCombo();
    void feverTopTime(float halfPeriod);

private:
    enum class Z { Top = 2, Background = 3, UpperBulb = 5, UpperBulbFront = 6, Bulb = 10 };

    void addUpperBulbs(Vec2 centre);
    void initBulbSet();
    void feverBulbStartAnimation();
    /// Sets every bulb to rest in the dark, and hands it on with its row.
    void resetBulbs(const std::function<void(Node& bulb, int row)>& show);

    Ref<Sprite> m_topLight;
    std::vector<Ref<Sprite>> m_bulbs;
};

inline constexpr float kSlowTopLight = 0.5f;
inline constexpr float kFastTopLight = 0.12f;

Ref<Sprite> makeFeverPicture(const char* name);

} // namespace pomo
