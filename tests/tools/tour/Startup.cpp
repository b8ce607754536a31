/*
 * Covers the way from launch to a guest match, and three ways in which signing in is held up: a
 * stopped server, a server search without an answer, and a server that reports trouble with its
 * data. Each walk sets up its obstacle before the sign-in that is to meet it. Waits on a button or
 * sprite are used where the moment of its appearance is not fixed.
 */
#include "Tour.h"

#include "net/Endpoints.h"
#include "net/startup/LogoScene.h"
#include "tests/support/TestServer.h"

#include <cstdlib>

namespace pomo::tour {
namespace {

const Area kToGuestMatch("startup", [](Tour& tour) {
    // Set before start(), so that the first sign-in fails and the gate shows its button; the tap
    // below then gets through.
    tour.host().signInsToFail = 1;
    tour.start();
    tour.waitFor("the gate's button", [&] { return tour.button("intro_googlelogin.png") != nullptr; });
    tour.stop("gate");

    tour.tapButton("intro_googlelogin.png");
    tour.waitForScreen<LogoScene>("the logo");
    tour.stop("logo");

    tour.toSignIn();
    tour.stop("title");
    tour.pressBack();
    tour.stop("quit");
    tour.tapButton("comon_btn_cancle.png");

    tour.tapButton("intro_guestlogin.png");
    tour.waitFor("the tip", [&] { return tour.sprite("loading_tip.png") != nullptr; });
    tour.stop("loading");
});

const Area kWithoutServer("startup", [](Tour& tour) {
    tour.server().stop();
    tour.beginSignIn();
    tour.waitFor("the spinner", [&] { return tour.sprite("loading_00.png") != nullptr; });
    tour.stop("signing-in");
    tour.waitFor("the alert", [&] { return tour.button("comon_btn_ok.png") != nullptr; });
    tour.stop("no-server");
});

// The host is still looking for its server when the player signs in.
const Area kLookingForServer("startup", [](Tour& tour) {
    // Has no result until the walk fills in the answer, which keeps the spinner on screen for as
    // long as the picture needs.
    struct LateSearch final : ServerSearch {
        std::optional<Endpoints> answer;
        std::optional<Endpoints> result() override { return answer; }
    } search;
    tour.toSignIn();
    // Kept before the search takes over, to be handed back later as its answer.
    const Endpoints found = Endpoints::shared();
    awaitEndpoints(search);
    tour.beginSignIn();
    tour.waitFor("the spinner", [&] { return tour.sprite("loading_00.png") != nullptr; });
    tour.stop("looking-for-server");
    search.answer = found;
    // The search is a local object, so the walk stays until its answer has been taken up.
    tour.waitFor("the search's answer", [] { return endpointsKnown(); });
});

// The host's own server cannot open the accounts, for each reason in turn: OK looks again, and finds the next.
const Area kRefusedAccounts("startup", [](Tour& tour) {
    struct RefusingSearch final : ServerSearch {
        std::vector<DataTrouble> troubles;
        Endpoints endpoints;
        std::optional<Endpoints> result() override { return endpoints; }
        std::optional<ServerTrouble> trouble() override
        {
            // getenv() returns null when HOME is unset, and a std::string must not be built from
            // null.
            const char* home = std::getenv("HOME");
            return ServerTrouble{troubles.front(), std::string(home ? home : "") + "/.local/share/pomo/server.sqlite"};
        }
        // Drops the trouble just shown, so trouble() reports the next one. The list must keep at
        // least one entry, as trouble() reads its front.
        void searchAgain() override { troubles.erase(troubles.begin()); }
    } search;
    search.troubles = {DataTrouble::InUse, DataTrouble::Damaged, DataTrouble::DiskFull, DataTrouble::ReadOnly};
    tour.toSignIn();
    search.endpoints = Endpoints::shared();
    tour.server().stop();
    awaitEndpoints(search);
    tour.beginSignIn();
    // These names follow the order of the troubles above; change both together.
    for (const char* stop : {"data-in-use", "data-damaged", "disk-full", "data-read-only"}) {
        tour.waitFor("the alert", [&] { return tour.button("comon_btn_ok.png") != nullptr; });
        tour.stop(stop);
        // Four troubles take three taps on OK: the last one stays in the list for trouble() to
        // report.
        if (search.troubles.size() > 1)
            tour.tapButton("comon_btn_ok.png");
    }
});

} // namespace
} // namespace pomo::tour
