/*
 * Gives the player pets through the test server's account, and works the pet popup by its button,
 * rows and slots.
 */
#include "tests/support/PetRoads.h"

#include "data/Ui.h"
#include "tests/support/TestServer.h"

namespace pomo::test {

void givePets(GameDriver& game, const std::vector<PetState>& pets)
{
    game.server().account(game.userId(), [&](server::Account& account) {
        for (const PetState& pet : pets) {
            // The kind counts from the first pet's item id. Slot and points share the data text,
            // so slot 2 with 30 points is stored as "2,30".
            server::Item item = account.give(server::kFirstPet + pet.kind);
            item.data = fmt::format("{},{}", pet.slot, pet.mixPoints);
            account.save(item);
        }
    });
}

void openPets(GameDriver& game)
{
    tapAndSettle(game, "main_btn_cheer.png");
}

void tapPetRow(GameDriver& game, int row)
{
    game.tapRow(*game.find<TableView>(), row);
}

void tapCheerSlot(GameDriver& game, int slot)
{
    // Slots lie 62 apart, so slot 0 is at -276 and slot 3 at -276 + 186 = -90.
    game.tap(fromCentre(-276 + 62 * slot, 230));
}

void tapAndSettle(GameDriver& game, std::string_view picture)
{
    game.tapButton(picture);
    game.advance(0.5);
}

} // namespace pomo::test
