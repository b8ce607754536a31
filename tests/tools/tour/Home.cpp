/*
 * Tours the home screen: the first visit, the panels behind its buttons and ranking rows, a Google
 * account, rank and level changes, and the turn of the week. Levels, scores and quests are mostly
 * set on the test server before the game gets home, while a few client flags are set in CommData
 * afterwards. visitPanel() opens a panel and returns to home, so visits can follow one another.
 * Weekly results come from moving the stepped calendar seven days on.
 */
#include "Tour.h"

#include "data/CommData.h"
#include "lobby/MainScene.h"
#include "tests/support/TestServer.h"

namespace pomo::tour {
namespace {

using server::Account;

// Waits until home is back, so the caller can look up the next opener at once. Callers dereference
// their lookup, so the opener must exist by then, if need be after scrolling.
void visitPanel(Tour& tour, Node& opener, std::string_view name)
{
    tour.tap(opener);
    tour.stopAfter(kSettle, name);
    tour.pressBack();
    tour.advance(0.3);
    tour.waitForHome();
}

/// Scrolls the ranking to its top or its end.
void scrollRanking(Tour& tour, float points)
{
    // The distance is split around the screen's centre: 400 drags from y -200 to y 200, and -400
    // the opposite way.
    tour.drag(fromCentre(-100, -points / 2), fromCentre(-100, points / 2));
    tour.advance(1);
}

const Area kFirstVisit("home", [](Tour& tour) {
    tour.server().account(tour.userId(), [](Account& account) {
        account.save(server::Quest{4000, 1, server::QuestState::Paid});
        account.save(server::Mission{server::MissionType::Attendance, 1001});
    });
    // Set before the lobby is entered: the late answer keeps the loading state up for the first
    // stop.
    tour.server().delay(wire::Command::PointList, 1);
    tour.toLobby();
    tour.stopAfter(kSettle, "loading");
    tour.waitFor("the notice", [&] { return tour.button("notice_btn_x.png") != nullptr; });
    tour.stopAfter(kSettle, "notice");
    tour.tapButton("notice_btn_x.png");
    tour.stopAfter(1.5, "attendance");
    tour.tapButton("checkevent_btn01.png");
    tour.waitForHome();
    tour.stopAfter(kSettle, "first-visit");
});

const Area kPanels("home", [](Tour& tour) {
    tour.server().account(tour.userId(), [](Account& account) {
        account.setLevel(12, 300);
        account.addWeekScore(120400);
        account.setBalance({server::Point::Dice, 3});
    });
    tour.toHome();
    tour.stopAfter(kSettle, "ranking");

    tour.tapButton("weekly_dailyquestion.png");
    tour.stopAfter(kSettle, "mission");
    tour.pressBack();
    tour.advance(0.5);

    // Brings the boss's row into reach for the visit that follows.
    scrollRanking(tour, -400);
    visitPanel(tour, *tour.sprite("weekly_list_bg_boss.png"), "boss-profile");
    visitPanel(tour, *tour.label("Sample Ann"), "friend-profile");
    visitPanel(tour, *tour.sprite("weekly_list_bg_player.png"), "own-profile");
    tour.tap(*tour.button("weekly_option.png"));
    tour.stopAfter(kSettle, "options");
    tour.tapButton("option_btnmovie_intro.png");
    tour.stopAfter(0.1, "options-video");
    // The host's page lies over the options, so it is closed before the next option is tapped or
    // back is pressed.
    tour.tapButton("host_close.png");
    tour.tapButton("option_btn_customer.png");
    tour.stopAfter(0.1, "options-support");
    tour.tapButton("host_close.png");
    tour.pressBack();
    tour.advance(0.3);
    tour.waitForHome();

    // Searches the home panel alone, since the same image may be in use on another panel.
    tour.tap(*tour.button("main_btn_plus.png", tour.screen<MainScene>()->panel(Panel::Home)));
    // Caught in the middle of the turn; the next stop lets the same turn finish.
    tour.stopAfter(0.13, "flip");
    tour.stopAfter(kSettle, "dice-shop");
    tour.tapButton("diceshop_bt.png");
    tour.tapButton("comon_btn_ok.png");
    tour.advance(0.5);
    tour.pressBack();
    tour.advance(0.5);
    scrollRanking(tour, 400);
    tour.stopAfter(kSettle, "surplus-dice");
    // No panel is open any more, so back now leads to the question about quitting.
    tour.pressBack();
    tour.stopAfter(kSettle, "quit");
});

const Area kGoogle("home", [](Tour& tour) {
    // The same sign-in is named here and in toHome(), or the level would go to a different account
    // than the one that is opened.
    tour.server().account(tour.userId(test::SignIn::Google), [](Account& account) { account.setLevel(50); });
    tour.toHome(test::SignIn::Google);
    tour.stopAfter(kSettle, "google");
    visitPanel(tour, *tour.button("weekly_option.png"), "google-options");
    tour.tapButton("weekly_option.png");
    tour.advance(0.5);
    tour.tapButton("option_btn_dropout.png");
    tour.stopAfter(kSettle, "removal-warning");
    // Cancelled, so the account lives on for the rest of the area.
    tour.answerBox("comon_btn_cancle.png");
    tour.pressBack();
    tour.advance(0.5);

    CommData::sharedObject().setBossPomoCompleted(true);
    scrollRanking(tour, -400);
    tour.stopAfter(kSettle, "boss-beaten");
    visitPanel(tour, *tour.sprite("weekly_list_bg_boss.png"), "boss-beaten-profile");
});

const Area kCelebrations("home", [](Tour& tour) {
    tour.server().account(tour.userId(), [](Account& account) {
        account.setLevel(12);
        account.addWeekScore(120400);
    });
    tour.toHome();
    // Both values must be in place before the result scene is built below. They are set after
    // toHome(), which could otherwise overwrite them while loading.
    CommData::sharedObject().setRememberedRankIndex(4);
    CommData::sharedObject().setLevelPopupCheck(true);
    director().replaceScene(MainScene::sceneWithResult());
    tour.stopAfter(2, "rank-change");
    tour.tapButton("rc_btn_close.png");
    tour.stopAfter(1.6, "level-up");
});

// The order matters: the score is added and home is visited in the old week, and only then does
// the calendar move by 604800 seconds. A score added after the move would count for the new week.
void visitWeeklyResult(Tour& tour, int score, std::string_view name)
{
    tour.server().account(tour.userId(), [score](Account& account) { account.addWeekScore(score); });
    tour.toHome();
    tour.setCalendar(tour.steppedCalendar().now() + 7 * 24 * 3600);
    tour.skipStartupPopups();
    tour.restart();
    tour.toLobby();
    tour.waitFor("the refill", [&] { return tour.button("AlertMsg/comon_btn_ok.png") != nullptr; });
    tour.stopAfter(0.4, "new-week");
    // The refill box comes first and must be answered before the weekly result can be seen.
    tour.tapButton("AlertMsg/comon_btn_ok.png");
    tour.stopAfter(2.2, name);
}

// The week turns while the lobby stays open.
const Area kWeekTurning("home", [](Tour& tour) {
    // Takes the same steps as visitWeeklyResult() but without the restart, so the running lobby
    // has to notice the new week by itself.
    tour.server().account(tour.userId(), [](Account& account) { account.addWeekScore(60000); });
    tour.toHome();
    tour.setCalendar(tour.steppedCalendar().now() + 7 * 24 * 3600);
    tour.waitFor("the refill", [&] { return tour.button("AlertMsg/comon_btn_ok.png") != nullptr; });
    tour.stopAfter(0.4, "new-week-in-lobby");
    tour.tapButton("AlertMsg/comon_btn_ok.png");
    tour.stopAfter(2.2, "week-turned-in-lobby");
});

// Both areas take the same path; the score alone, 900000 or 10, decides between winning and losing
// the week.
const Area kWeekWon("home", [](Tour& tour) { visitWeeklyResult(tour, 900000, "week-won"); });
const Area kWeekLost("home", [](Tour& tour) { visitWeeklyResult(tour, 10, "week-lost"); });

} // namespace
} // namespace pomo::tour
