#pragma once

#include "Soak.h"

#include "data/Items.h"
#include "tests/support/GameDriver.h"

namespace pomo::soak {

/// Either language, at any hour of any day of the week.
test::DriverOptions drawOptions(Run& run);
/// Gives the account a past: a level, balances from empty to rich, items, rentals, pomos, pets and mail.
void drawAccount(Run& run, test::GameDriver& game, test::SignIn kind);

// Each throws when the game and the server differ.

/// Gold and rubies, also as the header shows them, level and experience.
void checkBalances(test::GameDriver& game, test::SignIn kind);
/// The game counts the refill by itself, so this holds only soon after it has asked.
void checkDice(test::GameDriver& game, test::SignIn kind);
void checkPets(test::GameDriver& game, test::SignIn kind);
/// Any group but the pets.
void checkItems(test::GameDriver& game, test::SignIn kind, ItemGroup group);

} // namespace pomo::soak
