#include "Tour.h"

#include "net/startup/LogoScene.h"
#include "tests/support/TestServer.h"

namespace pomo::tour {
namespace {

const Area kToGuestMatch("startup", [](Tour& tour) {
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

} // namespace
} // namespace pomo::tour
