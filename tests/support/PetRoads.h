#pragma once

#include "data/PetRules.h"
#include "tests/support/GameDriver.h"

#include <vector>

namespace pomo::test {

struct PetState {
    int kind = 0;
    int slot = kNoPetSlot;
    int mixPoints = 0;

    bool operator==(const PetState&) const = default;
};

/// Before the sign-in.
void givePets(GameDriver& game, const std::vector<PetState>& pets);
/// From the home panel, until the popup has come to rest.
void openPets(GameDriver& game);
/// In the strip that is in front.
void tapPetRow(GameDriver& game, int row);
void tapCheerSlot(GameDriver& game, int slot);
/// Taps a button, and waits for the popup that it opens or closes to come to rest.
void tapAndSettle(GameDriver& game, std::string_view picture);

} // namespace pomo::test
