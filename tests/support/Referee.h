#pragma once

#include "data/Side.h"
#include "tests/support/Driver.h"

#include <map>
#include <optional>

namespace pomo {
class GameMain;
}

namespace pomo::test {

/// How often each special tile, item and gold card acted.
using Tally = std::map<std::string, int>;

/// So that a tally also names what has never acted.
void addEveryAct(Tally& tally);

/// Watches one match frame by frame, and throws from the driver's step when it breaks a rule or stands still.
class Referee final : private Owner {
public:
    Referee(Driver& driver, Tally& tally);

    /// With the result screen open: it names the side that was ahead when the match ended.
    void checkResult() const;

private:
    void look();
    void checkSettled(const GameMain& match, Side side) const;
    void expect(bool holds, std::string_view complaint) const;

    Driver& m_driver;
    int m_rolls = 0;
    double m_lastProgress = 0;
    std::optional<PerSide<int>> m_finalTiles;
};

} // namespace pomo::test
