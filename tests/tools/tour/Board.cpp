/*
 * Leads a guest match into chosen board states and makes a named stop at each. beginPlay()
 * prepares the data, rebuilds the match and has a bot play to the first roll; from there a
 * StagedMatch dictates turns, landings and rolls. Between those, the areas also change the board
 * directly. The steps within an area build on each other, since pieces and tiles stay as the step
 * before left them.
 */
#include "Tour.h"

#include "data/CommData.h"
#include "data/Items.h"
#include "ingame_ui/PopupLayer.h"
#include "tests/support/MatchBot.h"
#include "tests/support/StagedMatch.h"

namespace pomo::tour {
namespace {

using test::StagedMatch;

/// A guest has neither pets nor a boss, so the match is built again once the store has been given them.
StagedMatch beginPlay(Tour& tour, const std::function<void(CommData&)>& prepare)
{
    tour.toGuestMatch();
    prepare(CommData::sharedObject());
    director().replaceScene(GameMain::scene());
    tour.step(2);
    // The bot plays through everything ahead of the first roll, so callers get a match in which
    // they can script rolls straight away.
    test::MatchBot(tour, 1).playToFirstRoll();
    return StagedMatch(tour);
}

void givePets(CommData& data)
{
    for (int slot = 0; slot < 10; ++slot)
        data.addPetDictionary(slot, slot, 0, slot, 0);
}

const Area kTiles("board", [](Tour& tour) {
    StagedMatch play = beginPlay(tour, givePets);
    play.turnTo(Side::Player);
    tour.advance(0.5);
    // The finger stays down on the hide button through both stops, until the release below.
    tour.press(tour.button("roll_bt_hide.png")->worldBox().centre());
    tour.advance(0.5);
    tour.stop("marks");
    play.match.oddPositionOverlap();
    tour.stop("odd-tiles");
    play.match.unshowTileOverlap();
    tour.release();

    // The roll that was open is cleared away by hand, since the board is now changed directly
    // instead of by throwing dice.
    play.match.popups().removeRollLayer();
    play.board.removeMarkNextMove();
    // Held as a copy, so front() and back() still name the original tiles after the first of them
    // has changed its kind.
    const std::vector<int> friends = play.board.tiles().tilesOf(TileKind::Friend);
    play.board.changeTileToFacebook(friends.front(), Side::Player, 0);
    play.board.changeTileToFacebook(friends.back(), Side::Enemy, 1);
    play.board.usedFeverTile(play.board.getFeverTileNumber());
    play.board.freezeTile(Side::Player);
    for (const char* name : {item::kSweep, item::kPopBread, item::kOrange, item::kFeverAdd})
        play.board.addPlayerItemRandomPlace(name);
    for (int fish = 0; fish < 3; ++fish)
        play.board.addFireworksFishRandomPlace(0);
    tour.advance(1.5);
    play.match.petCheersJump();
    tour.advance(0.55);
    tour.stop("changed-tiles");

    play.landOnItem(Side::Player, 31, item::kBomb, Side::Player);
    tour.advance(0.75);
    tour.stop("item-copy");
    play.untilNextRoll();

    // The player landed on 31 above, and 31 + 4 = 35 is where the enemy is put, so the walk ends
    // on an occupied tile. This counts on the item having left the player on 31.
    play.place(Side::Enemy, 35);
    play.roll(Side::Player, 4);
    tour.advance(1.15);
    tour.stop("push");
});

const Area kBoss("board", [](Tour& tour) {
    StagedMatch play = beginPlay(tour, [](CommData& data) {
        data.initBossPomoData();
        data.setBossPomoModeEnabled(true);
    });
    play.roll(Side::Enemy, 9);
    tour.advance(1.2);
    tour.stop("boss");
});

const Area kLongStreak("board", [](Tour& tour) {
    StagedMatch play = beginPlay(tour, givePets);
    play.land(Side::Player, play.board.getFeverTileNumber());
    // Asks the board afresh on each call, because the set of open stars changes while the streak
    // runs.
    const auto stars = [&] { return play.board.tiles().tilesOf(TileKind::FeverOpen); };
    for (int combo = 1; combo <= 16; ++combo) {
        // Guards the front() below, which needs at least one open star. Sixteen rounds with 0.4
        // between them take at least 6.4 seconds of game time.
        tour.waitFor("a star", [&] { return !stars().empty(); });
        tour.tap(BackgroundLayer::pointOf(stars().front()));
        tour.advance(0.4);
    }
    tour.stop("fever-streak");
});

} // namespace
} // namespace pomo::tour
