#pragma once

#include "Device.h"
#include "tests/support/Referee.h"

namespace pomo::soak {

/// Holds two devices to the same match, and throws where they part. It tallies only what both have seen.
class Comparison final {
public:
    Comparison(const Device& first, const Device& second, test::Tally& tally);

    /// Those that both devices have reached since the last call.
    void compareTurns();
    /// `disturbed` says that one of them was killed or told to give up.
    void compareEndings(bool disturbed);

private:
    void tallyActs(const std::string& turn);
    [[noreturn]] void failTurn() const;

    const Device& m_first;
    const Device& m_second;
    test::Tally& m_tally;
    std::size_t m_compared = 0;
};

} // namespace pomo::soak
