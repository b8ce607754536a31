/*
 * Photographs the shops, the ad gift, the coupon and the pomo upgrades in two walks that both
 * begin with the same well-filled account. The steps depend on each other: a tap finds its button
 * only on the screen that the steps before it left open, so popups are closed again before the
 * next shop is entered. Server draws are scripted where a result would otherwise be random.
 */
#include "Tour.h"

#include "data/Ui.h"
#include "lobby_shop/pomos/PomoShowcase.h"
#include "tests/support/TestServer.h"

namespace pomo::tour {
namespace {

void open(Tour& tour, std::string_view button, std::string_view name)
{
    tour.tapButton(button);
    tour.stopAfter(1, name);
}

void close(Tour& tour)
{
    tour.pressBack();
    tour.advance(0.5);
}

// Fills the account on the server before going home, so that the home screen is reached with this
// level, money and items in place.
void toHomeWellOff(Tour& tour)
{
    tour.server().account(tour.userId(), [](server::Account& account) {
        account.setLevel(15);
        account.setBalance(server::rubies(120));
        account.setBalance(server::gold(30000));
        account.give(4001, 90000);
        account.give(4002, 1800);
        // The helmet is a local object here: its new level reaches the account through save().
        server::Item helmet = account.give(itemId::kHelmetPomo);
        helmet.enhance = 4;
        account.save(helmet);
    });
    tour.toHome();
}

const Area kStores("shops", [](Tour& tour) {
    toHomeWellOff(tour);
    tour.tap(*tour.buttons("main_btn_plus.png").front());
    tour.stopAfter(0.5, "gold");
    open(tour, "goldshop_bt_buy.png", "too-few-rubies");
    open(tour, "comon_btn_ok.png", "rubies");
    close(tour);
    close(tour);

    open(tour, "main_btn_shop.png", "blankets");
    tour.turnWheel(kCanvasCentre, -1250);
    tour.stopAfter(0.5, "blankets-locked");
    close(tour);

    open(tour, "rubygift_btn.png", "ad");
    tour.tapButton("gift_btn_Ad.png");
    open(tour, "host_watched.png", "ad-reward");
    open(tour, "comon_btn_ok.png", "ad-cooldown");
    close(tour);
    tour.stop("ad-in-the-mail");

    tour.tapButton("weekly_option.png");
    tour.advance(0.5);
    open(tour, "option_btn_coupon.png", "coupon");
    tour.tap(fromCentre(0, 46));
    tour.type("POMO-WELCOME");
    tour.stop("coupon-typed");
    open(tour, "comon_btn_ok.png", "coupon-accepted");
    // The mail picture comes 0.6 + 0.5 + 0.3 = 1.4 seconds after this tap, the middle part being
    // spent in close().
    tour.tapButton("comon_btn_ok.png");
    tour.advance(0.6);
    close(tour);
    tour.stopAfter(0.3, "coupon-in-the-mail");
});

const Area kPomos("shops", [](Tour& tour) {
    toHomeWellOff(tour);
    open(tour, "main_btn_pomo.png", "pomos");
    tour.tap(showcase::shelfPlace(3));
    tour.stopAfter(0.7, "pomo-for-sale");
    tour.tap(showcase::shelfPlace(4));
    open(tour, "upg_bt_noneselect.png", "pomo-in-use");

    // One draw for each of the two upgrades below, in order: 0 gives the success, 99 the failure.
    tour.server().scriptDraws({0, 99});
    open(tour, "upg_bt_power.png", "upgrade");
    open(tour, "upgResult_btn_power.png", "upgrading");
    tour.stopAfter(2.1, "upgrade-success");
    tour.tapButton("upgResult_btn_OK.png");
    tour.advance(0.5);

    tour.tapButton("upg_bt_power.png");
    tour.advance(0.5);
    open(tour, "upgResult_btn_off.png", "upgrade-protected");
    tour.tapButton("upgResult_btn_power02.png");
    // The same moment as in the success above, where open() spends 1 second and stopAfter()
    // another 2.1.
    tour.stopAfter(3.1, "upgrade-failure");
});

} // namespace
} // namespace pomo::tour
