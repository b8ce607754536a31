#pragma once

#include "Beat.h"
#include "data/Side.h"
#include "match/Wait.h"
#include "tests/support/Driver.h"

namespace pomo {
class GameMain;
}

namespace pomo::test {
class GameDriver;
}

namespace pomo::soak {

/// Watches one device, and writes its turns down in words that the other device's witness must use too.
/// Throws from the driver's step when the device stands in a wait for too long.
class Witness final : private engine::Owner {
public:
    /// Starts the line of a turn that tells of a tile, item or card that acted: "acted bomb ...".
    static constexpr char kActed[] = "acted";

    /// `seat` is the device's place in `kProfiles`.
    Witness(test::GameDriver& game, int seat);

    Phase phase() const;
    bool isPaired() const;
    Ending ending() const { return m_ending; }
    void noteRewards(int experience, int gold);
    /// Those since the last call, each a fact to a line.
    std::vector<std::string> takeTurns() { return std::exchange(m_turns, {}); }

private:
    void look();
    void noteAct(const std::string& name);
    void noteGiveUp();
    void noteEnd(const GameMain& match);
    void checkWait(const GameMain& match);
    std::string describe(const GameMain& match) const;
    Side sideOf(int seat) const { return seat == m_seat ? Side::Player : Side::Enemy; }
    const char* nameOf(Side side) const { return kProfiles[side == Side::Player ? m_seat : 1 - m_seat]; }

    test::GameDriver& m_game;
    const int m_seat;
    int m_rolls = 0;
    /// The player's level while the match is played.
    int m_level = 0;
    /// A frame ago: a roll that has arrived early puts the piece right in the very frame in which it opens.
    PerSide<int> m_tiles;
    std::string m_acts;
    Phase m_playing = Phase::Other;
    std::vector<std::string> m_turns;
    Wait m_wait = Wait::None;
    double m_waitingSince = 0;
    Ending m_ending;
};

} // namespace pomo::soak
