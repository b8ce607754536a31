/*
 * Puts pieces on a plain board, starts a move or an item action, and checks where the pieces end
 * up and often how long that took. Ordinary moves are awaited through the match's roll count,
 * while item actions are given a fixed time. A piece's tile number and its drawn position are
 * separate values, so the helpers set both and check both.
 */
#include "QuietMatch.h"

#include "data/CommData.h"

namespace pomo::test {
namespace {

// The goal has an x of its own. Rows lie 110 apart, so a tile in row 2 gives a y of 160 + 220 =
// 380.
constexpr Vec2 standPoint(int position)
{
    return {position == kGoalTile ? 592 : getXpositionAtTileNumber(position), 160 + 110 * rowOf(position)};
}

class Piece : public testing::Test, protected QuietMatch {
protected:
    Piece() { beginOnPlainBoard(); }

    static void put(PomoLayer& piece, int position)
    {
        piece.moveToTileNum(position);
        piece.setPosition(standPoint(position));
    }

    // Call this right after starting the move, since the roll count it compares with is read on
    // entry. A winning move ends the wait through the game over state instead of another roll.
    double untilTurnEnds()
    {
        const int rolls = match.state().rollCount;
        return waitFor("the end of the turn", [&] { return match.state().rollCount > rolls || match.isGameOver(); });
    }

    static void expectOn(const PomoLayer& piece, int position)
    {
        EXPECT_EQ(piece.currentTile(), position);
        EXPECT_NEAR((piece.position() - standPoint(position)).length(), 0, 0.01) << "on " << position;
    }
};

TEST_F(Piece, EveryGaitRoundsTheTurnsInItsOwnTime)
{
    struct Case {
        void (PomoLayer::*move)(int, int);
        int from;
        double seconds;
    };
    // The expected times are sums of the links in each gait: the first comes to 0.17 + 0.68 + 0.35
    // = 1.2 seconds, the bread gait to 0.33 + 1.25 = 1.58.
    for (const Case& c :
         {Case{&PomoLayer::moveNext, 6, 0.17 + 4 * 0.17 + 0.35}, Case{&PomoLayer::moveNext, 17, 0.35 + 4 * 0.17},
          Case{&PomoLayer::moveNextWithPopBread, 6, 0.33 + 5 * 0.25},
          Case{&PomoLayer::moveNextWithSpeed, 6, 0.38 + 4 * 0.08 + 0.12},
          Case{&PomoLayer::moveNextWithSpeed, 15, 0.38 + 4 * 0.08 + 0.12}}) {
        put(player, c.from);
        std::invoke(c.move, player, 5, 0);
        const double seconds = untilTurnEnds();
        // Each link of the chain ends on a frame.
        EXPECT_GE(seconds, c.seconds);
        // Waiting for frames can only lengthen a move, so the slack of seven frames is on this
        // side alone.
        EXPECT_LE(seconds, c.seconds + 7 * kFrame);
        expectOn(player, c.from + 5);
        advance(0.5);
    }
}

TEST_F(Piece, AMoveGrowsTheFishFromItsFirstTileToItsLast)
{
    put(player, 2);
    put(enemy, 3);
    // This call takes an entry, while the checks below take tile numbers, hence the conversion.
    board.addFireworksFishOnTarget(0, entryOf(4));
    player.moveNext(3, 3);
    // The fireworks fish is eaten as the piece passes, long before its score lands.
    waitFor("the step past the fish", [&] { return player.currentTile() == 5; });
    EXPECT_TRUE(board.checkNormalTileIndex(4));
    untilTurnEnds();
    advance(2);
    // The walk from 2 to 5 adds a fish to both its first and last tile, and tiles 1 and 6 outside
    // it keep theirs at one. Tile 4, where the fireworks fish was eaten, also stays at one.
    for (const auto& [position, fish] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 2}, {6, 1}})
        EXPECT_EQ(board.getMiniFishCount(position), fish) << position;
    EXPECT_TRUE(shows(4, "TileMini1.png"));
    EXPECT_EQ(timesPlayed("se_catch_01"), 1);
}

TEST_F(Piece, StopsOnTheGoalAndAtTheStart)
{
    put(player, 11);
    // Twenty back from 11 would be -9, so the piece has to stop at the start.
    player.moveBack(20);
    advance(2.5);
    expectOn(player, kStartTile);

    put(player, 58);
    player.moveNext(6, 0);
    untilTurnEnds();
    expectOn(player, kGoalTile);
    EXPECT_EQ(match.state().winner, Side::Player);
}

TEST_F(Piece, LandingOnTheOtherKnocksItOneRowDown)
{
    // Rows wind, so the tile below is no fixed number back: 9 drops to 8, but 20 drops to 15. From
    // 8 and 17 the fall ends at the start.
    for (const auto& [victim, below] : {std::pair{8, 0}, {9, 8}, {17, 0}, {20, 15}, {61, 46}}) {
        // Read afresh for each case, because the turn may have passed to the other side when the
        // last move ended.
        const Side side = match.state().turn;
        PomoLayer& mover = match.piece(side);
        put(mover, victim - 2);
        put(match.piece(other(side)), victim);
        mover.moveNext(2, victim);
        untilTurnEnds();
        expectOn(mover, victim);
        expectOn(match.piece(other(side)), below);
    }
}

TEST_F(Piece, OnlyTheOtherSidesGlueOnTheWayStopsIt)
{
    struct Case {
        int glue;
        Side owner;
        int otherPiece;
        int end;
        int otherEnd;
    };
    // The enemy's glue on 12 stops a walk from 10 to 15, but the player's own does not, nor does
    // glue on the tile where the walk begins. With the enemy standing on 15 the walk goes through
    // to knock it down to 2. With the enemy on the glue itself, the walk stops there and knocks it
    // to 5.
    for (const Case& c :
         {Case{12, Side::Enemy, 0, 12, 0}, Case{12, Side::Player, 0, 15, 0}, Case{10, Side::Enemy, 0, 15, 0},
          Case{12, Side::Enemy, 15, 15, 2}, Case{12, Side::Enemy, 12, 12, 5}}) {
        // Clears the glue of the case before and gives the turn back to the player.
        beginOnPlainBoard();
        board.putItem(c.glue, "glue", c.owner);
        put(player, 10);
        put(enemy, c.otherPiece);
        player.moveNext(5, c.otherPiece);
        untilTurnEnds();
        expectOn(player, c.end);
        expectOn(enemy, c.otherEnd);
    }
}

TEST_F(Piece, AnAnimationLaidOverAMoveDoesNotEndIt)
{
    player.moveNext(4, 0);
    advance(0.4);
    // At 0.4 seconds the four steps are still under way, so this animation finishing must not be
    // taken for the end of the move.
    player.setDefaultPomo();
    untilTurnEnds();
    expectOn(player, 4);
}

TEST_F(Piece, ItemsCarryItToTheTileAboveOrBelow)
{
    struct Case {
        void (PomoLayer::*action)();
        int from;
        int to;
    };
    for (const Case& c :
         {Case{&PomoLayer::actionSlip, 20, 15}, Case{&PomoLayer::actionSlip, 9, 8}, Case{&PomoLayer::actionSlip, 8, 0},
          Case{&PomoLayer::actionBalloon, 1, 16}, Case{&PomoLayer::actionBalloon, 45, kGoalTile}}) {
        put(player, c.from);
        std::invoke(c.action, player);
        advance(2.1);
        expectOn(player, c.to);
        EXPECT_TRUE(player.isVisible());
    }

    player.actionBomb(3);
    // The tile number changes at once, about two seconds before the piece is drawn landing there.
    EXPECT_EQ(player.currentTile(), 3);
    EXPECT_NEAR(waitFor("the landing", [&] { return player.position() == standPoint(3); }), 2.12, 0.03);
}

TEST_F(Piece, ComesOutOfACasketWhateverItsMood)
{
    const Size whole = enemy.frameSize();
    enemy.actionCasket();
    advance(1.5);
    EXPECT_EQ(enemy.frameSize(), whole);
    // Each scripted draw picks another mood, and none of them may bring the body back into view
    // while the casket is up.
    for (int mood = 0; mood < 5; ++mood) {
        scriptDraws({mood});
        enemy.feelRandom();
        advance(1.5);
    }
    const Node& body = *enemy.children().front();
    EXPECT_EQ(body.scaleX(), 0);
    enemy.actionCasketEnd();
    // A mood laid over the way out must not keep the body from regaining its full width.
    enemy.feelRandom();
    advance(1.7);
    EXPECT_EQ(body.scaleX(), 1);
}

TEST_F(Piece, TheEndShowsAPieceThatWasBlinkingBackAtTheStart)
{
    const auto shown = [&](const PomoLayer& piece) { return std::ranges::count(findAll<PomoLayer>(), &piece) == 1; };
    for (PomoLayer* piece : {&player, &enemy}) {
        put(*piece, 5);
        piece->actionSlip();
    }
    // The match has to end at a moment when both pieces are hidden, or the test would not show
    // that the end brings them back.
    waitFor(
        "the blink", [&] { return !shown(player) && !shown(enemy); }, 2);
    match.gameEndWithTimeOver();
    advance(2);
    EXPECT_TRUE(shown(player));
    EXPECT_TRUE(shown(enemy));
    expectOn(player, kStartTile);
    expectOn(enemy, kStartTile);
}

TEST_F(Piece, ReportsLateToLetTheOtherDeviceCatchUp)
{
    CommData::sharedObject().setMultiplayModeEnabled(true);
    player.moveNext(1, 0);
    EXPECT_NEAR(untilTurnEnds(), 0.34 + 1.5, 0.07);
}

} // namespace
} // namespace pomo::test
