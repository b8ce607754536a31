#pragma once

#include "Soak.h"

#include "tests/support/GameDriver.h"

namespace pomo::soak {

/// What the player's other device and the player's friends do meanwhile, so that the server changes behind the game's
/// back and answers as it must then: a balance that no longer covers a purchase, gifts and ads already used up today, a
/// weekly reward already taken, mail taken there, a sign-in that throws this one out or spoils its token.
class Elsewhere final {
public:
    /// A friend who has never played; ask for it before the first sign-in.
    static constexpr char kIdleFriend[] = "nobody";

    Elsewhere(Run& run, test::GameDriver& game) : m_run(run), m_game(game) {}

    void strike();

private:
    const std::string& userId() const;
    void spend();
    void giveGifts();
    void watchAdsAndTakeMail();
    void signInAndClaim();
    void spoilToken();

    Run& m_run;
    test::GameDriver& m_game;
};

} // namespace pomo::soak
