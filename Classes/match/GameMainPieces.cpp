/*
 * Drives the two pieces outside their normal steps: idle animations, pushing, swapping places,
 * shielding and being carried to a tile. A swap spans several timers, from pomoChange through the
 * flight to pomoChangeEnd, and the idle timer rests all that time. Tiles are set when a motion
 * starts, so the position in the game runs ahead of the picture.
 */
#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "match/GameMain.h"
#include "match/effects/MatchEffects.h"

namespace pomo {
namespace {

// Starting and stopping must use the same key, or the timer would keep running.
constexpr char kIdleTimer[] = "idle";

} // namespace

void GameMain::startIdleTimer()
{
    every(kIdleTimer, 2, [this] { waitingTurnAnimation(); });
}

void GameMain::stopIdleTimer()
{
    unschedule(kIdleTimer);
}

void GameMain::waitingTurnAnimation()
{
    const Side waiting = other(m_state.acting());
    // Only the side that is not acting fidgets, and a piece in Hammer status is left as it is.
    if (stateOf(waiting).status != Status::Hammer)
        piece(waiting).feelRandom();
}

void GameMain::pushEnemy()
{
    if (isGameOver())
        return;
    const Side victim = other(m_state.acting());
    if (victim == Side::Enemy)
        petCheersJump();
    // The status and the default look are reset before the push, so the piece does not carry an
    // old state into the new motion.
    clearStatus(victim);
    piece(victim).setDefaultPomo();
    piece(victim).pusherdByEnemy(!rowRunsLeft(tileOf(victim)));
}

void GameMain::actionSamplaceEnd(bool stoppedByGlue)
{
    logDebug("actionSamplaceEnd : player {}  enemy {}", tileOf(Side::Player), tileOf(Side::Enemy));
    const Side mover = m_state.acting();
    if (mover == Side::Player)
        sound().voicePlayOneOf({"vo_catchup_03_01_b", "vo_catchup_03_02_a", "vo_catchup_03_02_b"});
    else
        sound().voicePlayOneOf({"vo_catchup_04_01_a", "vo_catchup_04_02_a"});
    // The side that is checked next is the one whose tile still has to be dealt with. If the
    // player moved without being stopped by glue, that is the enemy; with glue, it is the player.
    continueTileCheck(stoppedByGlue ? mover : other(mover));
}

void GameMain::actionBackMotionEnd()
{
    if (m_state.acting() == Side::Player)
        continueTileCheckWithPlayer();
    else
        continueTileCheckWithEnemy();
}

void GameMain::pomoChange()
{
    if (isGameOver())
        return;
    // Stopped first, since an idle animation could otherwise start on a piece in mid-swap.
    // pomoChangeEnd starts it again.
    stopIdleTimer();
    m_swapping = true;
    m_board->removeMarkNextMove();
    effectSwap(*this);
    for (const Side side : kSides) {
        piece(side).setDefaultPomo();
        piece(side).actionPositionChange();
    }

    later(1.29f, [this] {
        // Both points and tiles are copied before the loop, because its first pass already changes
        // a piece. With tiles 12 and 30 the result is 30 and 12; without the copies the second
        // piece would read the new value and stay on 30.
        const PerSide<Vec2> points{pointOf(Side::Player), pointOf(Side::Enemy)};
        const PerSide<int> tiles{tileOf(Side::Player), tileOf(Side::Enemy)};
        // One distance gives both flights the same length: 800 units take 2 seconds.
        const float seconds = (points.player - points.enemy).length() * 0.0025f;
        for (const Side side : kSides) {
            const Action flight = bounceOut(moveTo(seconds, points[other(side)]));
            piece(side).setCurrentTile(tiles[other(side)]);
            piece(side).run(flight);
            // A side may have no casket; if it has one, it flies along with its piece.
            if (m_caskets[side])
                m_caskets[side]->run(flight);
        }
        later(seconds, [this] { pomoChangeEnd(); });
    });
}

void GameMain::pomoChangeEnd()
{
    m_swapping = false;
    for (const Side side : kSides)
        piece(side).actionPositionChangeEnd();
    // The tiles are already exchanged here, so the joy goes to the side that leads after the swap.
    const Side ahead = leader(tileOf(Side::Player), tileOf(Side::Enemy));
    piece(ahead).feelJoy();
    piece(other(ahead)).feelSad();

    later(1.8f, [this] {
        startIdleTimer();
        m_state.recheck.reset();
        turnManager();
    });
}

void GameMain::pomoUseShield()
{
    announce("shield");
    sound().effectPlay("se_guard");
    piece(m_state.acting()).effectShield();
}

void GameMain::carryToTile(Side side, int tile, Step arrived)
{
    piece(side).setCurrentTile(tile);
    piece(side).run(sequence(delay(0.48f), easeIn(moveTo(0.8f, BackgroundLayer::pointOf(tile)), 1.5f)));
    // The piece arrives after 0.48 + 0.8 = 1.28 seconds, which leaves it about half a second at
    // rest before the next step.
    later(1.8f, std::move(arrived));
}

} // namespace pomo
