#include "tests/support/PetRoads.h"

#include "data/Ui.h"
#include "tests/support/TestServer.h"

namespace pomo::test {

void givePets(GameDriver& game, const std::vector<PetState>& pets)
{
    game.server().account(game.userId(), [&](server::Account& account) {
        for (const PetState& pet : pets) {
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
    const TableView& strip = *game.find<TableView>();
    const Vec2 middle = strip.toWorld(strip.size().centre());
    const auto distance = [&] { return strip.rowStart(row) + 60 + strip.contentOffset().x - strip.size().width / 2; };
    while (std::abs(distance()) > 260) {
        game.drag(middle, middle + Vec2{distance() > 0 ? -120 : 120, 0}, 1);
        game.advance(1);
    }
    game.tap(middle + Vec2{distance(), 0});
    game.advance(0.2);
}

void tapCheerSlot(GameDriver& game, int slot)
{
    game.tap(fromCentre(-276 + 62 * slot, 230));
}

void tapAndSettle(GameDriver& game, std::string_view picture)
{
    game.tapButton(picture);
    game.advance(0.5);
}

} // namespace pomo::test
