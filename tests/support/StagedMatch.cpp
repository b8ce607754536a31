/*
 * Drives a running match to a chosen moment by calling its own turn, move and landing steps in
 * place of dice. The staged turns go the same way: skip until the side is up, take away its open
 * roll, then act. The count in m_rollsSeen ties them together, as untilNextRoll waits for a roll
 * count above it.
 */
#include "tests/support/StagedMatch.h"

#include "data/CommData.h"
#include "ingame_ui/PopupLayer.h"

namespace pomo::test {

StagedMatch::StagedMatch(Driver& driver)
    : match(*GameMain::current()), board(match.board()), m_driver(driver), m_rollsSeen(match.state().rollCount)
{
}

void StagedMatch::clearBoard()
{
    for (int tile = 1; tile <= kTileCount; ++tile) {
        if (!board.checkNormalTileIndex(tile))
            board.changeTileToNormal(tile);
    }
}

void StagedMatch::setKind(int tile, TileKind kind)
{
    const_cast<TileMap&>(board.tiles()).setKind(tile, kind);
}

void StagedMatch::giveChanceItem(int id)
{
    CommData& data = CommData::sharedObject();
    data.serverAddItemList(ItemGroup::Chance, id, 0, 0, id, 0, 1, 0, {});
    data.ingameChanceItemSet();
}

void StagedMatch::takeRollAway()
{
    match.endWait();
    match.popups().removeRollLayer();
    match.removeNextMoveMark();
    m_rollsSeen = match.state().rollCount;
}

void StagedMatch::turnTo(Side side)
{
    // Each pass drops the open roll and waits for the next one; when the side is already up, its
    // roll stays open.
    while (turn() != side) {
        takeRollAway();
        match.nextTurn();
        untilNextRoll();
    }
}

void StagedMatch::roll(Side side, int total)
{
    turnTo(side);
    takeRollAway();
    match.move(side, total);
}

void StagedMatch::land(Side side, int tile, const std::vector<int>& draws)
{
    turnTo(side);
    takeRollAway();
    place(side, tile);
    // Scripted only after turnTo, so that the skipped turns cannot use up these draws.
    m_driver.scriptDraws(draws);
    match.turnManager();
}

void StagedMatch::landOnItem(Side side, int tile, std::string_view item, Side owner, const std::vector<int>& draws)
{
    board.putItem(tile, std::string(item), owner);
    land(side, tile, draws);
}

double StagedMatch::untilNextRoll()
{
    const double seconds = m_driver.waitFor("the next roll", [this] { return match.state().rollCount > m_rollsSeen; });
    m_rollsSeen = match.state().rollCount;
    return seconds;
}

} // namespace pomo::test
