/*
 * Drives a match from the choice of who begins to the end of each turn. The loop runs from
 * openRoll through the dice to move, then through turnManager to evaluateTile, whose action leads
 * back to nextTurn and so to openRoll. A piece moved by something other than its roll enters
 * through continueTileCheck, which sets recheck so that the tile acts on that piece while the turn
 * stays where it was. Delayed steps can arrive after the match has ended, so several entry points
 * ask isGameOver first.
 */
#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "data/CommData.h"
#include "ingame_ui/HudLayer.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "match/effects/MatchEffects.h"

#include <algorithm>

namespace pomo {

// With a relay the board's information is sent and this method goes no further; without one there
// is nothing to exchange, and the setup continues at once.
void GameMain::orderChoiceEnd(bool playerFirst)
{
    if (isGameOver())
        return;
    m_state.turn = playerFirst ? Side::Player : Side::Enemy;
    m_hudLayer->turn(m_state.turn);
    m_popupLayer->setTileInfoLayer(m_board.get());
    if (relay())
        m_board->multiSendInformation();
    else
        multiMapDataExchangeEnd();
}

void GameMain::multiMapDataExchangeEnd()
{
    if (isGameOver())
        return;
    m_board->drawOtherTypeTile();
    m_popupLayer->initPlaceItem();
}

// Both delays count from this call: the stakes begin after 0.2 seconds and the start banner after
// 2.4, with the first roll 1.76 seconds after the banner.
void GameMain::startGame()
{
    logDebug("GameMain::startGame");
    later(0.2f, [this] { startBattingAnimation(); });
    later(2.4f, [this] { startGameAnimation(); });
}

void GameMain::startBattingAnimation()
{
    // The amount shown and the amount credited are separate. The enemy's effect shows the plain
    // stake, 300 at level 3, while enemyStake() is what enters baseMoney and the pot. The credit
    // waits for the time that effectStake returns.
    const auto pay = [this](Side side, int stake, int shown, float wait) {
        later(effectStake(*this, side, shown, wait), [=, this] {
            stateOf(side).baseMoney = stake;
            addScore(stake);
        });
    };
    logDebug("basemoney {}", plainStake(CommData::sharedObject().getPlayerLevel()));
    logDebug("basemoney result integer = {}", playerStake());
    pay(Side::Player, playerStake(), playerStake(), 0.6f);
    pay(Side::Enemy, enemyStake(), plainStake(CommData::sharedObject().getEnemyLevel()), 0.88f);
}

void GameMain::startGameAnimation()
{
    sound().voicePlay("vo_start_b");
    sound().effectPlay("se_start");
    effectBanner(*this, "ingame_textStart.png");
    later(1.76f, [this] { startGameAfterDelay(); });
}

void GameMain::startGameAfterDelay()
{
    initButtons();
    startIdleTimer();
    openRoll();
}

// Opens the roll of the side whose turn it is and uses up a status that lasts for rolls. The
// player always gets a panel here, while the enemy's roll goes through awaitPeer.
void GameMain::openRoll()
{
    const Side side = m_state.turn;
    SideState& roller = stateOf(side);
    // Taken before the status is changed below. With deadzoneTurns at 1 this still gives the last
    // dead-zone roll, and only then does the count reach 0 and the status end; in the other order
    // that roll would be a normal one.
    const RollType type = rollFor(roller, m_state.casketParity);
    m_state.rollType = type;
    ++m_state.rollCount;

    // The icon of a status that ends here stays until the piece moves.
    if (roller.status == Status::Blind || (roller.status == Status::DeadZone && --roller.deadzoneTurns == 0))
        roller.status = Status::None;
    else if (roller.status == Status::Hammer && roller.extraTurns == 0)
        clearStatus(side);

    if (side == Side::Player)
        m_board->markOnNextMovePlayer(tileOf(side));
    else
        m_board->markOnNextMoveEnemy(tileOf(side));
    if (side == Side::Player) {
        openRollPanel(side, type);
        return;
    }
    // A slow device can be several doubles behind an opponent who has won and left. Those throws still count.
    const Step takeOver = [=, this] {
        // A throw already in the inbox is replayed before a panel is opened for the enemy here.
        const auto held = m_inbox.take(Wait::Dice);
        held ? replayRoll(*held) : openRollPanel(side, type);
    };
    awaitPeer(
        {.wait = Wait::Dice, .onMessage = [this](const PeerMessage& roll) { replayRoll(roll); }, .takeOver = takeOver});
}

void GameMain::openRollPanel(Side side, RollType type)
{
    if (type != RollType::Normal)
        m_popupLayer->rollStaticWithType(side, type);
    else if (side == Side::Player)
        m_popupLayer->rollDice();
    else
        m_popupLayer->rollEnemy();
}

// A dice change swaps the pieces and has no throw to replay. For a throw, the pot and the enemy's
// tile are first set to the sender's values, so the dice move the piece from the same place on
// both devices.
void GameMain::replayRoll(const PeerMessage& roll)
{
    if (roll.isDiceChange()) {
        sound().voicePlay("vo_diceitem_swap_a");
        sound().effectPlay("se_diceitem_swap");
        pomoChange();
        return;
    }
    multiScoreUpdate(roll["score"]);
    multiEnemyPositionUpdate(roll["startPosition"]);
    // Only a normal roll changes its type for the replay; one that a status decides keeps the type
    // openRoll gave it.
    const RollType type = m_state.rollType == RollType::Normal ? RollType::Networked : m_state.rollType;
    m_popupLayer->multiRollEnemy(type, roll["diceResultA"], roll["diceResultB"]);
}

void GameMain::multiScoreUpdate(int score)
{
    setPotFromOpponent(score);
}

void GameMain::multiEnemyPositionUpdate(int tile)
{
    // Putting the piece down would bring it out of its casket.
    if (stateOf(Side::Enemy).status != Status::Casket || tileOf(Side::Enemy) != tile)
        piece(Side::Enemy).moveToTileNum(tile);
}

void GameMain::move(Side side, int total)
{
    if (isGameOver())
        return;
    PomoLayer& mover = piece(side);
    const int otherTile = tileOf(other(side));
    mover.setZ(MatchZ::MovingPiece);
    piece(other(side)).setZ(MatchZ::WaitingPiece);

    // Copied because clearStatus resets the field before the move. Clearing first also means that
    // a status won on the landing tile is not wiped afterwards.
    const Status status = stateOf(side).status;
    // Dead zone and freeze last several turns, so their icons stay. A status that openRoll has
    // just ended reads None here, and its leftover icon goes now.
    if (status != Status::DeadZone && status != Status::Freeze)
        removeItemStateOnHead(side);

    switch (status) {
    case Status::PopBread:
        logDebug("pomo popbread execute!!");
        clearStatus(side);
        mover.moveNextWithPopBread(total, otherTile);
        break;
    case Status::Return:
        sound().effectPlayWithVolume("se_item_12_01", 0.2f);
        clearStatus(side);
        mover.moveBack(total);
        break;
    case Status::Speed:
        sound().effectPlay("se_item_15_01");
        // Pin and move must use the same doubled total: from tile 10 a throw of 7 gives tile 24.
        // The pin is set first, while tileOf still returns the starting tile.
        setDropPin(tileOf(side) + 2 * total);
        clearStatus(side);
        mover.moveNextWithSpeed(2 * total, otherTile);
        break;
    default:
        setDropPin(tileOf(side) + total);
        mover.moveNext(total, otherTile);
        break;
    }
}

void GameMain::setDropPin(int tile)
{
    removeDropPin();
    // A throw that leads past the goal puts the pin on the goal itself.
    effectDropPin(*this, BackgroundLayer::pointOf(std::clamp(tile, kStartTile, kGoalTile)));
}

void GameMain::removeDropPin()
{
    removeChild(MatchTag::DropPin);
}

void GameMain::turnManager()
{
    if (isGameOver())
        return;
    logDebug("turn manager!");
    removeDropPin();
    evaluateTile();
}

void GameMain::continueTileCheck(Side side)
{
    if (isGameOver())
        return;
    logDebug("continueTileCheck with {}!", sideName(side));
    removeDropPin();
    // Makes acting() return this side until nextTurn resets it.
    m_state.recheck = side;
    // Two pieces on one tile are separated before the tile is evaluated; the start tile may hold
    // both.
    if (tileOf(side) == tileOf(other(side)) && tileOf(side) != kStartTile)
        piece(side).pushSamePlace();
    else
        evaluateTile();
}

// Every branch takes over the duty of passing the turn, and a tile without an action does it here.
void GameMain::evaluateTile()
{
    const Side side = m_state.acting();
    switch (m_board->getTileType(tileOf(side))) {
    case TileKind::Hit: actionHitTile(); break;
    case TileKind::Friend: actionFriendTile(side); break;
    case TileKind::Fever: actionFeverMode(); break;
    case TileKind::Hell: actionHellMode(); break;
    case TileKind::Gold: actionGoldTile(); break;
    case TileKind::Item: actionItemTile(); break;
    default: nextTurn(); break;
    }
}

void GameMain::passTurnAfter(float seconds)
{
    later(seconds, [this] { nextTurn(); });
}

void GameMain::nextTurn()
{
    if (isGameOver())
        return;
    // Comes before any counter changes, so a finished match keeps its last state. Either piece on
    // the goal ends it, whoever's turn it was.
    if (checkFinishTile(tileOf(Side::Player)) || checkFinishTile(tileOf(Side::Enemy))) {
        gameEnd();
        return;
    }

    m_state.recheck.reset();
    for (const Side side : kSides)
        stateOf(side).glueLeftMove = 0;

    SideState& last = stateOf(m_state.turn);
    // Runs before the extra turns are looked at, so an extra turn also uses up one turn of a
    // freeze.
    if (last.status == Status::Freeze && --last.freezeTurns == 0)
        clearStatus(m_state.turn);

    if (last.extraTurns > 0) {
        --last.extraTurns;
    } else {
        m_state.turn = other(m_state.turn);
        m_hudLayer->turn(m_state.turn);
        // A side that still has a status keeps its pose, such as the one in a casket.
        if (stateOf(m_state.turn).status == Status::None)
            piece(m_state.turn).setDefaultPomo();
    }
    later(0, [this] { openRoll(); });
}

} // namespace pomo
