/*
 * Walks through the defense record and the editor behind it, first with an account left as it is
 * and then with one that has been furnished. The second area mails four attack results and hands
 * out items on the test server before it enters the home screen. From there both take the same
 * buttons, and the second goes on to equipping and buying.
 */
#include "Tour.h"

#include "lobby/LobbyLayout.h"
#include "lobby_shop/pomos/PomoShowcase.h"
#include "tests/support/TestServer.h"

namespace pomo::tour {
namespace {

using server::Account;

constexpr int kDay = 86400;
constexpr double kLoadAndSettle = 2 * kSettle;

const Area kNewcomer("defense", [](Tour& tour) {
    tour.toHome();
    tour.tap(mainButton::kDefenseRecord);
    tour.stopAfter(kLoadAndSettle, "record-empty");
    tour.tapButton("history_buttonSetchange.png");
    tour.stopAfter(kLoadAndSettle, "editor-empty");
});

const Area kVeteran("defense", [](Tour& tour) {
    const std::pair<const char*, int> attacks[]{
        {"sample-ann", 2700}, {"sample-ben", 0}, {"stranger", 1600}, {"sample-coco", 0}};
    for (const auto& [attacker, points] : attacks) {
        // Each attack arrives as a post with its points in JSON. The doubled braces are fmt's
        // escape for single ones, so 2700 gives {"RankPoint":2700}.
        const server::Post result{.type = server::PostType::Defense,
                                  .contents = fmt::format(R"({{"RankPoint":{}}})", points),
                                  .sender = tour.server().idxOf(attacker)};
        tour.server().account(tour.userId(), [&](Account& account) { account.mail(result); });
    }
    tour.server().account(tour.userId(), [](Account& account) {
        account.setLevel(15);
        account.give(4005, kDay);
        account.give(3005, 12 * kDay);
        for (const int id : {3002, 3003}) {
            // give() hands back an item that is changed here as a local copy, so the change
            // reaches the account through save(). The crown below is treated the same way.
            server::Item rental = account.give(id, 3 * kDay);
            rental.inDefenseSet = true;
            account.save(rental);
        }
        server::Item crown = account.give(5001);
        crown.enhance = 3;
        account.save(crown);
    });

    tour.toHome();
    tour.tap(mainButton::kDefenseRecord);
    tour.stopAfter(kLoadAndSettle, "record");
    tour.tapButton("history_buttonSetchange.png");
    tour.stopAfter(kLoadAndSettle, "editor");
    tour.tapButton("grn_equip.png");
    tour.stopAfter(kLoadAndSettle, "equipped-twice");
    // The message box left by equipping has to be answered before the buttons beneath it are used
    // again.
    tour.answerBox();
    tour.tapButton("historyset_buttonPomobuy.png");
    tour.advance(0.5);
    tour.tap(showcase::shelfPlace(3));
    tour.stopAfter(kLoadAndSettle, "pomos");
    tour.tapButton("upg_btn_buyB.png");
    tour.stopAfter(kLoadAndSettle, "pomo-purchase");
});

} // namespace
} // namespace pomo::tour
