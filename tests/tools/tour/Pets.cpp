/*
 * Drives the pet panel and its popups in two walks, one with pets already given and one that
 * starts without giving any and opens both kinds of box. Both register as "pets" before main()
 * runs, and their pictures share one file prefix, so a stop name used in both would overwrite a
 * picture.
 */
#include "Tour.h"

#include "data/Ui.h"
#include "tests/support/PetRoads.h"
#include "tests/support/TestServer.h"

namespace pomo::tour {
namespace {

const Area kSlotsAndMixing("pets", [](Tour& tour) {
    givePets(tour, {{4}, {2}, {5, 0}, {8}, {4}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {9, 9}});
    tour.toHome();
    openPets(tour);
    tour.tapButton("petch_bt_party01.png");
    tour.stopAfter(0.5, "placing");
    tapCheerSlot(tour, 9);
    tour.advance(0.5);
    tapCheerSlot(tour, 0);
    tour.stopAfter(0.5, "cheering");

    tapAndSettle(tour, "petset_btn.png");
    tour.stopAfter(0.5, "sets");
    tour.turnWheel(kCanvasCentre, -1100);
    tour.stopAfter(0.5, "sets-of-ten");
    tour.pressBack();
    tour.advance(0.5);
    tapAndSettle(tour, "petch_bt_petlist.png");
    tour.stopAfter(0.5, "album");
    tour.tap(fromCentre(-213, 15));
    tour.stopAfter(0.5, "card");
    tapAndSettle(tour, "petch_board_bt01.png");
    tour.pressBack();
    tour.advance(0.5);

    tapPetRow(tour, 4);
    tapAndSettle(tour, "petch_bt_party03.png");
    tapPetRow(tour, 3);
    tour.stopAfter(0.5, "mix-refused");
    tapPetRow(tour, 1);
    tour.stopAfter(0.5, "mix");
    // Scripted before the button starts the mix, so the pictured result does not hang on chance.
    tour.server().scriptDraws({0});
    tour.tapButton("petch_bt_unionstart.png");
    tour.stopAfter(2.9, "mix-success");
});

const Area kBoxes("pets", [](Tour& tour) {
    tour.toHome();
    openPets(tour);
    tour.stopAfter(0.5, "none");
    for (const auto& [button, name] :
         {std::pair("petch_bt01.png", "box"), std::pair("petch_bt02.png", "premium-box")}) {
        tapAndSettle(tour, button);
        tapAndSettle(tour, "comon_btn_ok.png");
        tour.stopAfter(0.5, name);
        tour.tap(fromCentre(84, 68));
        // Counted from the tap, the two pictures fall at 1.9 and 1.9 + 1.5 = 3.4 seconds. Two C
        // strings cannot be joined with +, hence the std::string.
        tour.stopAfter(1.9, std::string(name) + "-bursting");
        tour.stopAfter(1.5, std::string(name) + "-opened");
        tapAndSettle(tour, "petch_btn_close.png");
    }
});

} // namespace
} // namespace pomo::tour
