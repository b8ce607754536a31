#pragma once

#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "match/GameMain.h"
#include "tests/support/Driver.h"

namespace pomo::test {

/// Arranges the moments of a running match that the dice would take too long to bring about.
/// Whatever starts a turn here first takes away the roll that is open.
class StagedMatch {
public:
    /// The running match must have opened its first roll.
    explicit StagedMatch(Driver& driver);

    /// Makes every tile a normal one.
    void clearBoard();
    /// Changes the record, not the picture.
    void setKind(int tile, TileKind kind);
    void place(Side side, int tile) { match.piece(side).moveToTileNum(tile); }
    void giveChanceItem(int id);

    /// Skips rolls until that side's is open.
    void turnTo(Side side);
    /// The side moves as if it had thrown the total.
    void roll(Side side, int total);
    /// The side's move ends on the tile this instant. The draws are the next ones of the game's generator.
    void land(Side side, int tile, const std::vector<int>& draws = {});
    /// The same, on an item that is laid there first.
    void landOnItem(Side side, int tile, std::string_view item, Side owner, const std::vector<int>& draws = {});
    /// Gives the seconds that it took.
    double untilNextRoll();

    int tile(Side side) const { return match.tileOf(side); }
    const SideState& state(Side side) const { return match.state().sides[side]; }
    Side turn() const { return match.state().turn; }
    int pot() const { return match.getCurrentScore(); }

    GameMain& match;
    BackgroundLayer& board;

private:
    void takeRollAway();

    Driver& m_driver;
    int m_rollsSeen = 0;
};

} // namespace pomo::test
