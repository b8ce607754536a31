/*
 * Plays the opening of a match, from the choice of a dish through the laying of the items to the
 * first roll, and checks who begins, what lies on the board and how long each stage lasts. Taps
 * and drags are given as canvas points, which the tests get from the placement popup and the board
 * or write down directly. Random choices are fixed by scripted draws, which have to be set before
 * the tap that uses them. In two-player matches posted notifications speak for the opponent, and
 * sent() tells what this device reported.
 */
#include "ingame_ui/CMagnifier.h"
#include "ingame_ui/popups/PickDish.h"
#include "tests/ingame_ui/Fixture.h"

namespace pomo::test {
namespace {

using Names = std::vector<std::string>;

TEST(Pick, OpensOnceAndEndsOnTime)
{
    for (const auto& [first, seconds] : {std::pair{Side::Player, 2.92}, {Side::Enemy, 2.52}}) {
        GameDriver game;
        OfflineMatch match(game);
        const Vec2 dish{461, 331};
        // The dishes do not take taps yet at 0.8 s, so this early tap must stay without a sound or
        // a choice.
        game.advance(0.8);
        game.tap(dish);
        EXPECT_EQ(game.timesPlayed("se_pick_01"), 0);
        match.toPick();
        // On this dish, a draw of 1 gives the player the first turn and 0 gives it to the enemy.
        game.scriptDraws({first == Side::Player ? 1 : 0});
        game.tap(dish);
        const double picked = game.now();
        // The second tap falls on the same moment as the first. Were it taken as well, the sound
        // would be counted twice.
        game.tap(dish);
        match.waitUntilClosed(Tag::Pick);
        EXPECT_NEAR(game.now() - picked, seconds, kSlack);
        EXPECT_EQ(game.timesPlayed("se_pick_01"), 1);
        EXPECT_EQ(match->state().turn, first);
    }
}

// The other dish shrinks back, while the tapped one comes forward at full size.
TEST(Pick, TheTappedDishIsTheOneThatOpens)
{
    for (const auto& [where, opened] : {std::pair{Vec2{179, 331}, 0}, {Vec2{461, 331}, 1}}) {
        GameDriver game;
        OfflineMatch match(game);
        match.toPick();
        game.tap(where);
        game.advance(0.3);
        auto dishes = game.findAll<PickDish>();
        ASSERT_EQ(dishes.size(), 2u);
        // Each dish stands at the centre, and draws itself to its side of it.
        std::ranges::sort(dishes, {}, [](const PickDish* dish) { return dish->children().front()->position().x; });
        EXPECT_FLOAT_EQ(dishes[opened]->scaleX(), 1) << opened;
        // With two dishes, 1 - opened is the index of the other one. A tap at x = 179 opens dish
        // 0, and dish 1 has shrunk to 0.7 after 0.3 s.
        EXPECT_FLOAT_EQ(dishes[1 - opened]->scaleX(), 0.7f) << opened;
        EXPECT_FLOAT_EQ(game.sprite("rs_vs.png")->scaleX(), 1) << opened;
    }
}

TEST(Pick, ADishOpensByItselfAndAHeldOneIsThenDead)
{
    GameDriver game;
    OfflineMatch match(game, {.mode = Mode::Boss});
    const double opened = game.now();
    match.toPick();
    // The finger stays down until the time is up. Letting go afterwards must not count as a
    // choice, so the sound is still heard once when the placement opens.
    game.press({179, 331});
    game.waitFor("the automatic pick", [&] { return game.timesPlayed("se_pick_01") > 0; });
    // The 11 seconds are measured from the start of the match, so they include the way to the
    // pick.
    EXPECT_NEAR(game.now() - opened, 11, kSlack);
    game.release();
    match.waitForPopup(Tag::Placement);
    EXPECT_EQ(game.timesPlayed("se_pick_01"), 1);
}

TEST(Pick, TheMasterGoesFirstWhateverTheDraw)
{
    for (const Side master : kSides) {
        GameDriver game;
        OfflineMatch match(game, {.mode = Mode::TwoPlayer});
        EXPECT_EQ(match.sent(138).size(), 1u);
        EXPECT_TRUE(game.label(text(Text::OpponentLoading)));
        match.toPick(master);
        EXPECT_FALSE(match.popup(Tag::Notice));
        // The draw is set against the master: 0 would give the enemy the first turn if the draw
        // still decided, and 1 the player.
        game.scriptDraws({master == Side::Player ? 0 : 1});
        match.toPlacement(master);
        EXPECT_EQ(match->state().turn, master);
        // A handshake without an answer is given up after 60 seconds. Stepping past that time
        // shows that a completed one has called the guard off.
        game.stepBy(61);
        EXPECT_TRUE(store().isMultiplayMode()) << "a handshake's guard outlived it";
    }
}

TEST(Pick, EveryFailedHandshakeFallsBackToSinglePlay)
{
    // The rows are no answer at all, a refusal, a ready opponent who then falls silent, and a
    // ready opponent followed by a failure.
    const std::vector<const char*> cases[]{{},
                                           {note::kFailedChoiceOrderReady},
                                           {note::kDoneChoiceOrderReady},
                                           {note::kDoneChoiceOrderReady, note::kMultiplayChocieDefineFailed}};
    for (const auto& heard : cases) {
        GameDriver game;
        OfflineMatch match(game, {.mode = Mode::TwoPlayer});
        for (const char* name : heard)
            notifications().post(name);
        // Silence is waited out for the full 60 seconds, while a reported failure falls back at
        // once. Emptiness is tested first because back() needs an element, and the string_view
        // makes the comparison go by the characters, not by the pointers.
        const bool silent = heard.empty() || heard.back() == std::string_view(note::kDoneChoiceOrderReady);
        EXPECT_NEAR(game.waitFor(
                        "the pick", [&] { return match.popup(Tag::Pick); }, 70),
                    silent ? 60 : 0, kSlack);
        EXPECT_TRUE(store().isMultiplayOutMode());
        EXPECT_TRUE(game.label(text(Text::OpponentLeft)));
        EXPECT_FALSE(game.label(text(Text::OpponentLoading)));
        // The opponent's name stays on screen although the match goes on as single play.
        EXPECT_TRUE(game.label("Rival"));

        // These answers come too late, after the fallback. They must not open a second pick, which
        // would show as a second sign between the dishes.
        notifications().post(note::kDoneChoiceOrderReady);
        notifications().post(note::kMultiplayChocieDefineMaster);
        EXPECT_EQ(game.sprites("rs_vs.png").size(), 1u);
    }
}

// Gives the point from which an item can be dragged. The placement popup must be open and still
// hold an item of that name, since the sprite found is used without a check.
Vec2 waitingItem(GameDriver& game, OfflineMatch& match, const std::string& name)
{
    return game.sprite("item_" + name + ".png", match.popup(Tag::Placement))->position();
}

// Gives the first tile at or after the given one that the board accepts as normal. The search has
// no upper end, so callers rely on there being such a tile.
int freeTile(OfflineMatch& match, int from = 1)
{
    while (!match->board().checkNormalTileIndex(from))
        ++from;
    return from;
}

TEST(Placement, ItemsGoOnlyWhereAllowedAndTheLastDropStartsTheMatch)
{
    GameDriver game;
    // The locked slots hold nothing to place. That leaves four items, the glue and the blanket's
    // three balloons, which matches the four good drops below.
    OfflineMatch match(game, {.blanket = item::kBalloon, .slots = {item::kLock, item::kGlue, item::kLock}});
    match.toPlacement();
    const auto dragTo = [&](const char* name, Vec2 point) { game.drag(waitingItem(game, match, name), point); };

    // Five drags must leave the board as it was: a balloon to the top row, glue to the hell tile,
    // to the goal and to a point off the tiles, and a cancelled touch over a tile that would have
    // taken the item. The cancelled one must also take its lens away.
    dragTo(item::kBalloon, BackgroundLayer::pointOf(freeTile(match, kTopRowTile)));
    dragTo(item::kGlue, BackgroundLayer::pointOf(match->board().getHellTileNumber()));
    dragTo(item::kGlue, BackgroundLayer::pointOf(kGoalTile));
    dragTo(item::kGlue, {320, 1000});
    game.press(waitingItem(game, match, item::kGlue));
    game.moveFinger(BackgroundLayer::pointOf(freeTile(match)));
    input().touchCancelled();
    EXPECT_EQ(itemsOf(*match, Side::Player), Names{});
    EXPECT_FALSE(game.find<CMagnifier>());

    for (const char* name : {item::kGlue, item::kBalloon, item::kBalloon, item::kBalloon}) {
        // The tile is looked up again for each drop, so that none aims at the one just filled.
        const int tile = freeTile(match);
        dragTo(name, BackgroundLayer::pointOf(tile));
        EXPECT_EQ(match->board().getTileData(tile), name);
    }
    EXPECT_FALSE(match.popup(Tag::Placement));
    // The computer's items are laid by the time the player's last one has landed.
    EXPECT_EQ(itemsOf(*match, Side::Enemy), (Names{"deadZone", "hellmove", "return", "return", "return"}));
    EXPECT_NEAR(match.waitForPopup(Tag::Roll), 4.16, kSlack);
    EXPECT_EQ(game.timesPlayed("se_start"), 1);
}

TEST(Placement, AQuickFlickPlacesLikeASlowDrag)
{
    GameDriver game;
    OfflineMatch match(game, {.slots = {item::kGlue, item::kSweep, item::kLock}});
    match.toPlacement();
    // Press, one move and release, stepped apart and then all within one frame, as a quick mouse gives them.
    for (const bool oneFrame : {false, true}) {
        SCOPED_TRACE(oneFrame);
        const char* name = oneFrame ? item::kSweep : item::kGlue;
        const Vec2 from = waitingItem(game, match, name);
        const int tile = freeTile(match);
        if (oneFrame) {
            // The three events reach the input without a step between them, so the drop has to
            // work although no frame saw the finger on its way.
            input().touchBegan(from);
            input().touchMoved(BackgroundLayer::pointOf(tile));
            input().touchEnded(BackgroundLayer::pointOf(tile));
            game.step();
        } else {
            game.press(from);
            game.moveFinger(BackgroundLayer::pointOf(tile));
            game.release();
        }
        EXPECT_EQ(match->board().getTileData(tile), name);
        EXPECT_FALSE(game.find<CMagnifier>());
    }
}

TEST(Placement, EachDragRenewsTheTimeAndTheRestLandAtRandom)
{
    GameDriver game;
    OfflineMatch match(game, {.mode = Mode::Boss, .slots = {item::kSweep, item::kGlue, item::kHypnosis}});
    match.toPlacement();
    game.advance(14);
    // One second before the 15 are up, the press stops the countdown. The item is then held for 20
    // seconds without the popup closing, and the release gives the full 15 seconds again.
    game.press(waitingItem(game, match, item::kGlue));
    game.moveFinger({320, 1000});
    game.advance(20);
    game.release();
    EXPECT_NEAR(match.waitUntilClosed(Tag::Placement), 15, kSlack);
    // The player ends up with the three slot items and three oranges, though none was placed by
    // hand.
    EXPECT_EQ(itemsOf(*match, Side::Player), (Names{"glue", "hypnosis", "orange", "orange", "orange", "sweep"}));
    EXPECT_EQ(itemsOf(*match, Side::Enemy).size(), 9u);
}

TEST(Placement, TheLensShowsTheMarkedBoardUprightUnderTheFinger)
{
    // The test reads colours from the rendered picture, so the driver has to draw real pixels.
    GameDriver game({.pixels = true});
    OfflineMatch match(game);
    match.toPlacement();
    game.advance(1);
    const Vec2 hell = BackgroundLayer::pointOf(match->board().getHellTileNumber());
    game.press(waitingItem(game, match, item::kOrange));
    game.moveFinger(hell);
    auto* lens = game.find<CMagnifier>();
    // The lens is 130 points square, with its centre 150 points above the finger.
    EXPECT_EQ(lens->boundingBox(), Rect::around(hell + Vec2{0, 150}, {130, 130}));
    EXPECT_EQ(game.sprites("place_noboard.png").size() + game.sprites("place_onboard.png").size(), 1u);
    // A tremble of less than a point either way leaves everything where it was.
    game.moveFinger(hell + Vec2{0.9f, -0.9f});
    EXPECT_EQ(lens->position(), (hell + Vec2{0, 150}));
    game.moveFinger(hell + Vec2{1, 0});
    EXPECT_EQ(lens->position(), (hell + Vec2{1, 150}));

    // The marker's red rim runs 36 above the tile's middle: with the finger 20 higher, that is 16 x 1.6 up in the lens.
    game.moveFinger(hell + Vec2{0, 20});
    // The dragged item would cover the marker. It has to be hidden before the next statement,
    // because the lambda captures the picture once, when it is created.
    game.sprite("item_orange.png")->setVisible(false);
    const auto isRed = [picture = game.capture()](Vec2 point) {
        // Rows of the picture count from the top and points from the bottom, so the height is
        // turned round.
        const Color pixel = picture.at(static_cast<int>(point.x), static_cast<int>(Driver::kCanvas.height - point.y));
        return pixel.r > 200 && pixel.g < 120;
    };
    // The rim begins 25.6 above the lens centre. The first probe, at 28, falls within its
    // thickness, and the second, at 48, lies beyond it. A lens showing the board upside down or
    // unmagnified would not pass both.
    EXPECT_TRUE(isRed(lens->position() + Vec2{0, 17.5f * 1.6f}));
    EXPECT_FALSE(isRed(lens->position() + Vec2{0, 30 * 1.6f}));
}

TEST(Placement, TheMasterPlacesFirstAndEachSideReportsOnce)
{
    for (const Side master : kSides) {
        GameDriver game;
        OfflineMatch match(game, {.mode = Mode::TwoPlayer});
        match.toPlacement(master);
        EXPECT_EQ(game.label(text(Text::OpponentPlacing)) != nullptr, master == Side::Enemy);
        // Out of turn on the master, and a repeat on the other device.
        notifications().post(note::kMultiPlaceItemManager);
        notifications().post(note::kMultiPlaceItemManager);
        // A single button shows that the repeated notification did not start a second placement.
        EXPECT_EQ(game.buttons("place_btnAuto.png").size(), 1u);
        game.tapButton("place_btnAuto.png");
        EXPECT_EQ(match.sent(127).size(), 1u);
        EXPECT_EQ(match.sent(128).size(), 1u);
        if (master == Side::Player) {
            // Having placed first, the player waits for the opponent however long that takes,
            // until the notification arrives.
            game.advance(20);
            EXPECT_TRUE(game.label(text(Text::OpponentPlacing)));
            notifications().post(note::kMultiPlaceItemManager);
        }
        const double started = game.waitFor("the start", [&] { return game.timesPlayed("se_start") > 0; });
        EXPECT_NEAR(started, master == Side::Player ? 2.4 : 3.4, kSlack);
        // While the opponent is connected, this device lays nothing in that side's name.
        EXPECT_EQ(itemsOf(*match, Side::Enemy), Names{});
    }
}

TEST(Placement, OnlyTheMissingItemsOfALeaverAreLaid)
{
    // Fever tiles have no owner, so the opponent's is told from the layout's and the player's by their count. One laid
    // for the leaver becomes an item tile, as every item that this device lays for the other side does.
    const struct {
        std::vector<const char*> laid;
        Names items;
        size_t feverTiles;
    } rows[]{{{"bomb", "fever"}, {"bomb", "bomb", "bomb", "glue"}, 3},
             {{"bomb"}, {"bomb", "bomb", "bomb", "feveradd", "glue"}, 2}};
    for (const auto& [laid, items, feverTiles] : rows) {
        for (const Side master : kSides) {
            SCOPED_TRACE(fmt::format("{} first, {} laid", sideName(master), laid.size()));
            GameDriver game;
            OfflineMatch match(game, {.mode = Mode::TwoPlayer, .slots = {item::kFeverAdd, item::kLock, item::kLock}});
            match.toPlacement(master);
            // The player places before the opponent's tiles arrive as master, and otherwise after
            // the opponent has left, so the filling in is tried on both sides of the player's own
            // placement.
            if (master == Side::Player)
                game.tapButton("place_btnAuto.png");
            for (const char* type : laid) {
                notifications().post(note::kMultiplayPlaceTileRecv,
                                     Dictionary::of({{"type", type}, {"position", entryOf(freeTile(match))}}));
            }
            match->multiLogoutOtherPlayer();
            if (master == Side::Enemy)
                game.tapButton("place_btnAuto.png");
            EXPECT_EQ(itemsOf(*match, Side::Enemy), items);
            match.waitForPopup(Tag::Roll);
            EXPECT_EQ(match->board().tiles().tilesOf(TileKind::Fever).size(), feverTiles);
            EXPECT_EQ(game.timesPlayed("se_start"), 1);
        }
    }
}

TEST(Placement, TimeOverInADragLeavesNothingBehind)
{
    GameDriver game;
    OfflineMatch match(game, {.mode = Mode::Guest});
    match.toPlacement();
    game.press(waitingItem(game, match, item::kOrange));
    // The match clock runs out while the item is still under the finger. The move and the release
    // that follow belong to a drag that no longer exists and must place nothing.
    game.stepBy(300);
    ASSERT_TRUE(match->isGameOver());
    game.moveFinger(BackgroundLayer::pointOf(freeTile(match)));
    game.release();
    // This has to be read before the 20 seconds pass, because the result popup opens later on.
    EXPECT_TRUE(match->popups().children().empty());
    game.advance(20);
    EXPECT_EQ(itemsOf(*match, Side::Player), Names{});
    EXPECT_TRUE(match.popup(Tag::Result));
}

} // namespace
} // namespace pomo::test
