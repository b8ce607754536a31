/*
 * Opens the popups and overlays that lie over a match, from picking who begins to the result, and
 * makes named stops on them. Most areas set up an OfflineMatch from a Lineup, bring it to a phase
 * such as placement or roll, and then fix chance by scripted draws or loaded dice. Answers that
 * would come from a server or an opponent are posted as notifications. The last area instead plays
 * a match against the test server, so that its loss reaches the ranking.
 */
#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "data/CommData.h"
#include "ingame_ui/HudLayer.h"
#include "net/Notifications.h"
#include "tests/support/MatchBot.h"
#include "tests/support/OfflineMatch.h"
#include "tests/support/StagedMatch.h"
#include "tests/support/TestServer.h"
#include "tests/tools/tour/Tour.h"

namespace pomo::tour {
namespace {

using test::Lineup;
using test::OfflineMatch;
using Mode = Lineup::Mode;
using Tag = PopupLayer::Tag;

// Shared by the areas that want a well-stocked player. The others name just the fields they depend
// on and leave the rest at the defaults.
const Lineup kVeteran{.level = 21,
                      .hatName = hat::kCrown,
                      .blanket = item::kBalloon,
                      .slots = {item::kGlue, item::kSweep, item::kFeverAdd},
                      .chanceItems = 2,
                      .pets = 10};

/// Holds the roll button until the needle is that far from the middle of the gold zone.
void aimNeedle(Tour& tour, float degrees)
{
    // The finger is still down on return, so the caller decides when to release it and stop the
    // needle.
    tour.press(tour.button("roll_button.png")->worldBox().centre());
    tour.waitFor("the needle", [&] {
        const auto* needle = tour.sprite("roll_gage.png");
        // Accepts less than 3 degrees either way: for 13.5 the needle must be between 10.5 and
        // 16.5 degrees past the gold zone's middle. The needle may not exist yet in the first
        // frames, hence the null check.
        return needle && std::abs(needle->rotation() - tour.sprite("roll_gagegold.png")->rotation() - degrees) < 3;
    });
}

// Needs an open roll popup. The tap starts the throw, and the dice are loaded right after it.
void throwDice(Tour& tour, OfflineMatch& match, int a, int b)
{
    tour.tapButton("roll_button.png");
    match.loadDice(a, b);
}

const Area kPick("pick", [](Tour& tour) {
    OfflineMatch match(tour, {.mode = Mode::Guest, .hatName = hat::kPirate, .blanket = item::kSpeed});
    tour.stopAfter(4, "dishes");
    // Scripted before the tap that uses it up. A draw of 1 lets the player begin, while the 0 in
    // the boss match below makes the player second.
    tour.scriptDraws({1});
    tour.tapButton("rs_bakeware_left.png");
    tour.stopAfter(2, "first");
});

const Area kBoss("pick", [](Tour& tour) {
    OfflineMatch match(tour, {.mode = Mode::Boss, .level = 30});
    match.toPick();
    tour.scriptDraws({0});
    tour.tapButton("rs_bakeware_right.png");
    tour.stopAfter(1.3, "second-to-boss");
    tour.tapButton("place_btnAuto.png");
    match.waitForPopup(Tag::Roll);
    tour.stopAfter(0.6, "boss-rolls");
});

const Area kPlacement("placement", [](Tour& tour) {
    OfflineMatch match(tour, kVeteran);
    match.toPlacement();
    tour.stopAfter(5, "items");
    // The item is picked up and kept under the finger, since the lens belongs to dragging. The
    // offset puts the finger a little beside the fever tile's middle.
    tour.press(tour.sprite("item_balloon.png", match.popup(Tag::Placement))->position());
    tour.moveFinger(BackgroundLayer::pointOf(match->board().getFeverTileNumber()) + Vec2{40, 10});
    tour.stop("lens");
});

const Area kRoll("roll", [](Tour& tour) {
    OfflineMatch match(tour, kVeteran);
    match.toRoll();
    tour.stopAfter(6, "open");
    tour.tapButton("roll_btn_odd.png");
    tour.stop("odd-selected");
    // Taps the selected button, which has an image of its own, to undo the choice before the
    // needle is shown.
    tour.tapButton("roll_btn_odd-selected.png");
    aimNeedle(tour, 0);
    tour.stop("needle");
    tour.release();
    tour.stopAfter(0.4, "gold");
});

const Area kDead("roll", [](Tour& tour) {
    OfflineMatch match(tour);
    match.toRoll();
    // Far enough from the gold zone for the throw to go wrong. The three stops follow that one
    // throw, at 0.3, 1.2 and 2.4 seconds after the release.
    aimNeedle(tour, 13.5f);
    tour.release();
    tour.stopAfter(0.3, "dead");
    tour.stopAfter(0.9, "die-lost");
    tour.stopAfter(1.2, "sum");
});

const Area kDouble("roll", [](Tour& tour) {
    OfflineMatch match(tour, {.level = 21});
    match.toRoll();
    throwDice(tour, match, 5, 5);
    tour.stopAfter(2, "double");
});

// The player walks onto the item, and meets its roll a turn later.
void visitCursedRoll(Tour& tour, const char* itemName)
{
    OfflineMatch match(tour);
    match.toRoll();
    // Dice of 1 and 2 take the player from the start to tile 3, where the enemy's item lies.
    match->board().putItem(3, itemName, Side::Enemy);
    match->piece(Side::Enemy).moveToTileNum(20);
    // Two dice carry the enemy from 20 to somewhere between 22 and 32. With all those tiles made
    // normal, its turn passes without an event whatever it rolls.
    for (int tile = 21; tile <= 32; ++tile)
        match->board().changeTileToNormal(tile);
    throwDice(tour, match, 1, 2);
    // Without this, the wait below could be met at once by the button of the roll that is still
    // open.
    match.waitUntilClosed(Tag::Roll);
    tour.waitFor("the next roll", [&] { return tour.button("roll_button.png") != nullptr; });
    tour.stopAfter(0.8, itemName);
}

const Area kBlind("roll", [](Tour& tour) { visitCursedRoll(tour, item::kBlind); });
const Area kCasket("roll", [](Tour& tour) { visitCursedRoll(tour, item::kCasket); });
const Area kDeadZone("roll", [](Tour& tour) { visitCursedRoll(tour, item::kDeadZone); });

const Area kOpponentCursed("roll", [](Tour& tour) {
    OfflineMatch match(tour);
    match.toRoll();
    // The popup is shown directly for each roll type, so no item has to be met and no turn played.
    match->popups().rollStaticWithType(Side::Enemy, RollType::Blind);
    tour.stopAfter(0.9, "opponent-blind");
    match->popups().rollStaticWithType(Side::Enemy, RollType::DeadZone2);
    tour.stopAfter(0.7, "opponent-deadZone");
});

const Area kUsedItem("roll", [](Tour& tour) {
    OfflineMatch match(tour, {.chanceItems = 2});
    match.toRoll();
    // Choosing the item changes the roll button's image, so the tap that throws looks for a
    // different name than throwDice() does.
    tour.tapButton("roll_btn_double.png");
    tour.tapButton("roll_button_double.png");
    match.loadDice(1, 2);
    tour.tapButton("roll_btn_double-noneuse.png");
    tour.stopAfter(0.8, "item-used");
});

const Area kHypnosis("roll", [](Tour& tour) {
    OfflineMatch match(tour);
    match.toRoll();
    // Covers every tile the enemy can reach from 20 with two dice, 22 to 32, so it meets the item
    // whatever it rolls.
    for (int tile = 21; tile <= 32; ++tile)
        match->board().putItem(tile, item::kHypnosis, Side::Player);
    match->piece(Side::Enemy).moveToTileNum(20);
    throwDice(tour, match, 1, 2);
    tour.waitFor("the hypnosis roll", [&] { return tour.sprite("roll_backHypnosis.png") != nullptr; });
    tour.stopAfter(0.8, "hypnosis");
});

const Area kItemShield("shield", [](Tour& tour) {
    OfflineMatch match(tour, {.chanceItems = 1});
    match.toRoll();
    // The bomb lies 1 + 2 = 3 tiles from the start, just where the loaded dice lead. The chance
    // item in the lineup gives the player a shield to be asked about.
    match->board().putItem(3, item::kBomb, Side::Enemy);
    throwDice(tour, match, 1, 2);
    match.waitForPopup(Tag::Shield);
    tour.stopAfter(3, "item");
});

const Area kHellShield("shield", [](Tour& tour) {
    OfflineMatch match(tour, {.chanceItems = 1});
    match.toRoll();
    match->board().addHellTileNumber(3);
    throwDice(tour, match, 1, 2);
    match.waitForPopup(Tag::Shield);
    tour.stop("hell");
});

void visitHitCard(Tour& tour, Side hitter)
{
    OfflineMatch match(tour, {.level = 21});
    match.toPlacement(hitter);
    tour.tapButton("place_btnAuto.png");
    const int tile = match->board().tiles().lastOf(TileKind::Hit);
    // Puts the hitter three tiles short, to match the dice of 1 and 2 below. With the hit tile at
    // 27, the piece starts from 24, and 25 and 26 are made normal so that nothing happens on the
    // way.
    match->piece(hitter).moveToTileNum(tile - 3);
    for (const int passed : {tile - 2, tile - 1})
        match->board().changeTileToNormal(passed);
    match.waitForPopup(Tag::Roll);
    // The enemy throws without a tap; the dice are loaded for either side.
    if (hitter == Side::Player)
        tour.tapButton("roll_button.png");
    match.loadDice(1, 2);
    match.waitForPopup(Tag::HitCard);
    tour.stopAfter(1.3, sideName(hitter));
}

const Area kOwnHit("hit-card", [](Tour& tour) { visitHitCard(tour, Side::Player); });
const Area kEnemyHit("hit-card", [](Tour& tour) { visitHitCard(tour, Side::Enemy); });

const Area kPause("pause", [](Tour& tour) {
    OfflineMatch match(tour);
    match.toRoll();
    tour.advance(1);
    tour.tapButton("msg_pause_bt00.png");
    tour.stop("menu");
});

const Area kHud("hud", [](Tour& tour) {
    OfflineMatch match(tour, kVeteran);
    match.toRoll();
    // Holding the hide button keeps the roll popup out of the way of the score display until the
    // release below.
    tour.press(tour.button("roll_bt_hide.png")->worldBox().centre());
    match->hud().addScore(60'000);
    tour.advance(1);
    match->hud().addScore(60'000);
    tour.stopAfter(0.5, "boiling");
    tour.release();
    // Skips 273 in one go and leaves the rest to waitFor(), so the stop is timed from the alert's
    // actual appearance.
    tour.stepBy(285 - 12);
    tour.waitFor("the alert", [&] { return tour.sprite("hud_timealert.png") != nullptr; });
    tour.stopAfter(0.2, "hurry");
});

const Area kTwoPlayer("two-player", [](Tour& tour) {
    OfflineMatch match(tour, {.mode = Mode::TwoPlayer, .level = 4});
    tour.stopAfter(0.5, "loading");
    match.toPlacement(Side::Enemy);
    tour.stopAfter(1, "opponent-places");
    // Plays the opponent's message that its items are placed; after it the player can place in
    // turn.
    notifications().post(note::kMultiPlaceItemManager);
    tour.tapButton("place_btnAuto.png");
    tour.tapButton("msg_giveup_bt00.png");
    tour.stop("give-up");
    // The opponent leaves while the give-up question is still open, so the notice has to show over
    // it.
    match->multiLogoutOtherPlayer();
    tour.stopAfter(0.1, "opponent-left");
});

const Area kOpponentGivesUp("two-player", [](Tour& tour) {
    OfflineMatch match(tour, {.mode = Mode::TwoPlayer});
    match.toRoll();
    notifications().post(note::kMultiGiveUpResponse);
    tour.stopAfter(1.1, "opponent-gave-up");
});

const Area kWin("result", [](Tour& tour) {
    OfflineMatch match(tour, kVeteran);
    // Added before the match is finished, so that the win can count towards it.
    CommData::sharedObject().serverAddMissionList(kDailyMission, 2000, 2, 5, 0, 0);
    match.toRoll();
    match.finish(Side::Player, 123'450);
    // Plays the server's part: level 22 against the lineup's 21 makes a level gained. It has to
    // arrive before the notification that the end check is complete.
    CommData::sharedObject().serverFetchUserLevelInfoUpdate(22, 700, 1000);
    notifications().post(note::kCompletedGameEndCheck);
    tour.stopAfter(2.3, "win-counting");
    tour.stopAfter(1.5, "win");
    tour.tapButton("win_btn_exit.png");
    tour.stopAfter(1, "high-score");
});

const Area kLoss("result", [](Tour& tour) {
    OfflineMatch match(tour, {.mode = Mode::Guest});
    match.toRoll();
    // For a guest no server answer is posted, and the result appears without one.
    match.finish(Side::Enemy, 1000);
    tour.stopAfter(1, "guest-loss");
    tour.tapButton("win_btn_exit.png");
    tour.stopAfter(0.2, "guest-exit");
});

// A signed-in player's loss is reported to the server, whose ranking then shows the stake taken off.
const Area kReportedLoss("result", [](Tour& tour) {
    tour.server().account(tour.userId(), [](server::Account& account) {
        account.setLevel(3);
        account.addWeekScore(5000);
    });
    tour.toSingleMatch();
    test::MatchBot bot(tour, 1);
    bot.playToFirstRoll();
    test::StagedMatch stage(tour);
    stage.clearBoard();
    // The cleared board and a roll of 2 from two tiles before the goal make the enemy win for
    // certain. The bot then plays on until the result is up.
    stage.place(Side::Enemy, kGoalTile - 2);
    stage.roll(Side::Enemy, 2);
    bot.playToResult();
    tour.stopAfter(1, "loss");
    tour.leaveResult();
    // Announcements may cover the lobby after the result is left, so they are closed before the
    // ranking is shown.
    tour.closeAnnouncements();
    tour.stopAfter(kSettle, "ranking-after-loss");
});

} // namespace
} // namespace pomo::tour
