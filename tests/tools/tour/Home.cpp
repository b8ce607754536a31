#include "Tour.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "tests/support/TestServer.h"

namespace pomo::tour {
namespace {

using server::Account;

void look(Tour& tour, std::string_view name, double after = 0.6)
{
    tour.advance(after);
    tour.stop(name);
}

void visitPanel(Tour& tour, Node& opener, std::string_view name)
{
    tour.tap(opener);
    look(tour, name);
    tour.pressBack();
    tour.advance(0.3);
    tour.waitForHome();
}

/// Scrolls the ranking to its top or its end.
void scrollRanking(Tour& tour, float points)
{
    tour.drag(fromCentre(-100, -points / 2), fromCentre(-100, points / 2));
    tour.advance(1);
}

const Area kFirstVisit("home", [](Tour& tour) {
    tour.server().account(tour.userId(), [](Account& account) {
        account.save(server::Quest{4000, 1, server::QuestState::Paid});
        account.save(server::Mission{server::MissionType::Attendance, 1001});
    });
    tour.server().delay(wire::Command::PointList, 1);
    tour.toLobby();
    look(tour, "loading");
    tour.waitFor("the notice", [&] { return tour.button("notice_btn_x.png") != nullptr; });
    look(tour, "notice");
    tour.tapButton("notice_btn_x.png");
    look(tour, "attendance", 1.5);
    tour.tapButton("checkevent_btn01.png");
    tour.waitForHome();
    look(tour, "first-visit");
});

const Area kPanels("home", [](Tour& tour) {
    tour.server().account(tour.userId(), [](Account& account) {
        account.setLevel(12, 300);
        account.addWeekScore(120400);
        account.setBalance({server::Point::Dice, 3});
    });
    tour.toHome();
    look(tour, "ranking");

    tour.tapButton("weekly_dailyquestion.png");
    look(tour, "mission");
    tour.pressBack();
    tour.advance(0.5);

    scrollRanking(tour, -400);
    visitPanel(tour, *tour.sprite("weekly_list_bg_boss.png"), "boss-profile");
    visitPanel(tour, *tour.label("Sample Ann"), "friend-profile");
    visitPanel(tour, *tour.sprite("weekly_list_bg_player.png"), "own-profile");
    visitPanel(tour, *tour.button("weekly_option.png"), "options");

    tour.tap(*tour.button("main_btn_plus.png", tour.screen<MainScene>()->panel(Panel::Home)));
    look(tour, "flip", 0.13);
    look(tour, "dice-shop");
    tour.tapButton("diceshop_bt.png");
    tour.tapButton("comon_btn_ok.png");
    tour.advance(0.5);
    tour.pressBack();
    tour.advance(0.5);
    scrollRanking(tour, 400);
    look(tour, "surplus-dice");
    tour.pressBack();
    look(tour, "quit");
});

const Area kGoogle("home", [](Tour& tour) {
    tour.server().account(tour.userId(test::SignIn::Google), [](Account& account) { account.setLevel(50); });
    tour.toHome(test::SignIn::Google);
    look(tour, "google");
    visitPanel(tour, *tour.button("weekly_option.png"), "google-options");
    tour.tapButton("weekly_option.png");
    tour.advance(0.5);
    tour.tapButton("option_btn_dropout.png");
    look(tour, "removal-warning");
    tour.answerBox("comon_btn_cancle.png");
    tour.pressBack();
    tour.advance(0.5);

    CommData::sharedObject().setBossPomoCompleted(true);
    scrollRanking(tour, -400);
    look(tour, "boss-beaten");
    visitPanel(tour, *tour.sprite("weekly_list_bg_boss.png"), "boss-beaten-profile");
});

const Area kCelebrations("home", [](Tour& tour) {
    tour.server().account(tour.userId(), [](Account& account) {
        account.setLevel(12);
        account.addWeekScore(120400);
    });
    tour.toHome();
    CommData::sharedObject().setRememberedRankIndex(4);
    CommData::sharedObject().setLevelPopupCheck(true);
    director().replaceScene(MainScene::sceneWithResult());
    look(tour, "rank-change", 2);
    tour.tapButton("rc_btn_close.png");
    look(tour, "level-up", 1.6);
});

void visitWeeklyResult(Tour& tour, int score, std::string_view name)
{
    tour.server().account(tour.userId(), [score](Account& account) { account.addWeekScore(score); });
    tour.toHome();
    tour.setCalendar(tour.steppedCalendar().now() + 7 * 24 * 3600);
    tour.skipStartupPopups();
    tour.restart();
    tour.toLobby();
    tour.waitFor("the refill", [&] { return tour.button("AlertMsg/comon_btn_ok.png") != nullptr; });
    look(tour, "new-week", 0.4);
    tour.tapButton("AlertMsg/comon_btn_ok.png");
    look(tour, name, 2.2);
}

const Area kWeekWon("home", [](Tour& tour) { visitWeeklyResult(tour, 900000, "week-won"); });
const Area kWeekLost("home", [](Tour& tour) { visitWeeklyResult(tour, 10, "week-lost"); });

} // namespace
} // namespace pomo::tour
