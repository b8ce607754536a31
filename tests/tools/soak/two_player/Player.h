#pragma once

#include "Socket.h"
#include "Witness.h"
#include "tests/support/GameDriver.h"
#include "tests/tools/soak/Soak.h"

namespace pomo {
struct GameReady;
}

namespace pomo::soak {

/// The life of one device's process: from the sign-in, through one two-player match, back to the lobby.
class Player final : private engine::Owner {
public:
    /// Takes its orders from `conductor`, the first of them being the `Ports`.
    Player(const Socket& conductor, int seat, std::uint32_t seed, const std::string& dataDir);

    /// Any failure goes into the last report.
    void play();

private:
    void keepInStep();
    void sendReport(Report report);

    void openSearch();
    bool findOpponent();
    void prepare();
    void cancelSearch();
    void playMatch();
    void giveUp(const GameMain& match);
    bool tapIfShown(std::string_view picture);
    bool takeGiveUpOrder() { return m_order.giveUp && !std::exchange(m_gaveUp, true); }
    void dawdle(double longest) { m_game.advance(longest * m_run.below(100) / 100); }
    const GameReady& ready() const;

    const Socket& m_conductor;
    Run m_run;
    test::GameDriver m_game;
    Witness m_witness;
    Order m_order;
    bool m_blanketChosen = false;
    bool m_gaveUp = false;
};

} // namespace pomo::soak
