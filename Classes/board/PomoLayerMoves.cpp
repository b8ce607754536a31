/*
 * Moves a piece along the track tile by tile and tells the match when it has arrived. A forward
 * move starts in `startMove` and then loops through `moveStateCheck`, which handles the tile
 * underfoot, takes one step and calls itself again when the step is done. `m_move` carries the
 * state between the steps. Landing, glue, the finish and a meeting with the enemy lead to
 * different reports in `reportLanding`. Backward moves have a simpler loop that triggers no tiles.
 */
#include "board/PomoLayer.h"

#include "board/BackgroundLayer.h"
#include "data/CommData.h"
#include "data/CommSnd.h"
#include "match/GameMain.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr float kTwoPlayerLandingWait = 1.5f;
constexpr float kHopHeight = 60;

// The step that leads from `position` to the next tile: up from a long tile, otherwise sideways in
// the direction of the row.
Vec2 stepFrom(int position)
{
    if (checkLongTile(position))
        return {0, kTileStepY};
    return {checkReverseDirect(position) ? -kTileStepX : kTileStepX, 0};
}

Action reportAfter(float seconds, std::function<void(GameMain&)> report)
{
    return sequence(delay(seconds), call([report = std::move(report)] {
                        // The match is looked up when the time is up, not when the report is
                        // planned. If there is none by then, the report is dropped.
                        if (GameMain* match = GameMain::current())
                            report(*match);
                    }));
}

} // namespace

void PomoLayer::moveNext(int steps, int enemyTile)
{
    logDebug("MoveCount : {}", steps);
    startMove(MoveMode::Walk, steps, enemyTile);
}

void PomoLayer::moveNextWithPopBread(int steps, int enemyTile)
{
    startMove(MoveMode::PopBread, steps, enemyTile);
}

void PomoLayer::moveNextWithSpeed(int steps, int enemyTile)
{
    startMove(MoveMode::Speed, steps, enemyTile);
}

// The steps are chained on the piece and not on its pictures, so that no animation laid over them can end a move.
void PomoLayer::startMove(MoveMode moveMode, int steps, int enemyTile)
{
    // `meetEnemy` foresees whether the last step hits the enemy: from tile 5, 3 steps meet an
    // enemy on tile 8. `atStartTile` keeps glue on the tile of departure from holding the piece
    // again.
    m_move = {.moveMode = moveMode,
              .leftMove = steps,
              .enemyTile = enemyTile,
              .atStartTile = true,
              .meetEnemy = m_currentTile + steps == enemyTile};
    setDefaultPomo();
    // A walk that begins upwards has no wind-up, since the ready frames only show a sideways
    // start.
    if (moveMode == MoveMode::Walk && checkLongTile(m_currentTile))
        moveStateCheck();
    else
        runAfter(forwardReadyAnimation(), [this] { moveStateCheck(); });
}

float PomoLayer::forwardReadyAnimation()
{
    const bool left = checkReverseDirect(m_currentTile);
    if (m_move.moveMode == MoveMode::Walk)
        return left ? aniGenerator("ToFoward", 12, 9, 0.17f) : aniGenerator("ToFoward", 0, 4, 0.17f);
    if (m_move.moveMode == MoveMode::PopBread)
        return aniGenerator("PopBread", 0, 8, 0.33f);
    // The sideways sets of "Speed" lie 13 frames apart: 0 to 12 for left and 13 to 25 for right.
    // The dash and the landing use the same offset, with 4 and 17, then 6 and 19.
    const int first = left ? 0 : 13;
    return play([&](const Part& part) {
        return sequence(part.frames("Speed", first, first + 3, 0.17f), part.frame("Speed", first + 3, 0.21f));
    });
}

// Runs once per tile, including the tile of departure. With 2 steps from tile 5 it runs on 5, 6
// and 7, and lands on 7.
void PomoLayer::moveStateCheck()
{
    GameMain* match = GameMain::current();
    if (!match)
        return;
    if (isTile(m_currentTile))
        passOverTile(*match);
    // Must follow `passOverTile`, which sets `leftMove` to 0 when glue stops the piece. The finish
    // ends the move even with steps left over.
    if (m_move.leftMove <= 0 || checkFinishTile(m_currentTile)) {
        playLandingPose();
        reportLanding(*match);
        return;
    }

    m_move.atStartTile = false;
    if (m_move.moveMode == MoveMode::PopBread) {
        match->effectItemPopBreadMoving(m_currentTile);
    } else if (m_move.moveMode == MoveMode::Speed) {
        logDebug("effectItemSpeedloop call");
        match->effectItemSpeedloop();
    }

    // The step has to be built before the two counters change, because both functions take the
    // direction from the tile being left. From here until the step ends, `m_currentTile` is
    // already one ahead of the picture.
    const Action step = m_move.leftMove == 1 && m_move.meetEnemy ? pushEnemy(*match) : forwardOneStep();
    --m_move.leftMove;
    ++m_currentTile;
    run(sequence(step, call([this] { moveStateCheck(); })));
}

void PomoLayer::passOverTile(GameMain& match)
{
    const TileKind kind = m_tileInfoLayer.getTileType(m_currentTile);
    const bool fish = kind == TileKind::OnFish || kind == TileKind::Normal;
    CommSnd::sharedObject().effectPlay(fish ? "se_roll_01" : "se_roll_02");

    if (kind == TileKind::OnFish) {
        match.effectItemFireworksThrough(m_currentTile);
        m_tileInfoLayer.changeTileToNormal(m_currentTile);
    } else if (kind == TileKind::Normal) {
        match.effectNormalThrough(m_currentTile);
        m_tileInfoLayer.updateFishOnNormal(m_currentTile, true, 0);
    } else if (isStoppedByGlue()) {
        // The remaining steps have to be handed over before they are cleared: with a roll of 6 and
        // glue on the third tile, the match receives 3.
        match.setGlueLeftMove(m_move.leftMove);
        m_move.leftMove = 0;
        m_move.glued = true;
        // The enemy may be standing on the glue tile itself, short of the planned target, so the
        // meeting is worked out again for this tile.
        m_move.meetEnemy = m_currentTile == m_move.enemyTile;
        match.effectItemGlue(m_currentTile);
        m_move.settling = actionGlue();
    }
    // Sounds on the tile just past the enemy, but not for an enemy still waiting on the start.
    if (m_move.enemyTile != kStartTile && m_currentTile == m_move.enemyTile + 1)
        match.sndEffectCatchup();
}

bool PomoLayer::isStoppedByGlue() const
{
    // Only glue laid by the other side holds the piece, and not when the move is due to end on the
    // enemy.
    return m_tileInfoLayer.getTileItem(m_currentTile) == Item::Glue &&
           m_tileInfoLayer.getTileOwner(m_currentTile) == other(m_side) && !m_move.atStartTile && !m_move.meetEnemy;
}

Action PomoLayer::forwardOneStep()
{
    const Vec2 step = stepFrom(m_currentTile);
    const bool up = step.y > 0;
    const bool left = step.x < 0;

    if (m_move.moveMode == MoveMode::Walk) {
        if (up)
            return moveBy(aniGenerator("ToUp", 0, 6, 0.35f), step);
        return moveBy(left ? aniGenerator("ToFoward", 8, 5, 0.17f) : aniGenerator("ToFoward", 4, 8, 0.17f), step);
    }
    if (m_move.moveMode == MoveMode::PopBread) {
        const float seconds = left ? aniGenerator("PopBread", 15, 9, 0.25f) : aniGenerator("PopBread", 9, 15, 0.25f);
        if (up)
            return moveBy(seconds, step);
        // Two half steps form the hop; their 0.15 + 0.1 seconds equal the 0.25 of the frames. The
        // height cancels out, so the piece ends on the tile's level.
        return sequence(moveBy(0.15f, {step.x / 2, kHopHeight}), moveBy(0.1f, {step.x / 2, -kHopHeight}));
    }
    // A step up has no left or right of its own, so the side of the board decides which set of
    // frames is used.
    const int first = (up ? isOnLeftHalf() : left) ? 4 : 17;
    const auto dash = [&](const Part& part) {
        return sequence(part.frames("Speed", first, first + 1, 0.08f),
                        up ? part.frame("Speed", first, 0.04f) : Action());
    };
    return moveBy(play(dash), step);
}

bool PomoLayer::isOnLeftHalf() const
{
    return position().x < size().width / 2;
}

Action PomoLayer::Part::pushAnimation(float wait, bool hopping) const
{
    const auto hop = [&](int first, int last, float seconds, int rise) {
        return parallel(frames("Push", first, last, seconds), easeOut(moveBy(seconds, {0, hopping ? rise : 0})));
    };
    // The rises 90 - 106 + 60 - 44 add up to 0, so a hopping part comes back to its place in the
    // layer. Without `hopping` the frames keep their timing but the parts stay level, because
    // `pushSamePlace` moves the whole layer instead.
    return sequence(delay(wait), frames("Push", 0, 3, 0.17f), hop(4, 4, 0.25f, 90), hop(5, 5, 0.0425f, -106),
                    hop(6, 7, 0.085f, 60), hop(8, 8, 0.0425f, -44), delay(0.17f), frames("Push", 9, 12, 0.17f));
}

Action PomoLayer::pushEnemy(GameMain& match)
{
    // The meeting is dealt with here. If the flag stayed set, `reportLanding` would report
    // `actionSamplaceEnd` instead of passing the turn.
    m_move.meetEnemy = false;
    CommSnd::sharedObject().effectPlay("se_catch_02");
    match.pushEnemy();
    play([](const Part& part) { return part.pushAnimation(0, true); });
    // The move of 0.42 and the pause of 0.51 make 0.93 seconds, the full length of the push
    // frames, so the landing pose does not cut them off.
    return sequence(moveBy(0.42f, stepFrom(m_currentTile)), delay(0.51f));
}

void PomoLayer::playLandingPose()
{
    // The poses of `actionGlue` are still playing; a landing pose would interfere with them.
    if (m_move.glued)
        return;
    if (m_move.moveMode == MoveMode::Walk) {
        setDefaultPomo();
    } else if (m_move.moveMode == MoveMode::PopBread) {
        aniGenerator("PopBread", 16, 19, 0.17f);
    } else {
        const int first = isOnLeftHalf() ? 6 : 19;
        play([&](const Part& part) { return sequence(part.frames("Speed", first, first + 6, 0.3f), part.stand()); });
    }
}

// The turn goes on only once the piece stands on its tile: a tile that does nothing, such as any item while the owner
// is frozen, passes the turn at once, and an absolute move of a piece that still jolts would leave it beside its tile.
void PomoLayer::reportLanding(GameMain& match)
{
    // Comes before the other cases, so a meeting is reported as such whatever the tile or the
    // mode. The report runs as an action, which means `halt` can still cancel it.
    if (m_move.meetEnemy)
        run(reportAfter(0, [glued = m_move.glued](GameMain& game) { game.actionSamplaceEnd(glued); }));
    else if (checkFinishTile(m_currentTile))
        match.gameEnd();
    else if (CommData::sharedObject().isMultiplayMode())
        run(reportAfter(std::max(kTwoPlayerLandingWait, m_move.settling), &GameMain::turnManager));
    else if (m_move.settling > 0)
        run(reportAfter(m_move.settling, &GameMain::turnManager));
    else
        match.turnManager();
}

void PomoLayer::pusherdByEnemy(bool fallRight)
{
    const std::string fall = fallRight ? "FallRight" : "Fall";
    // The first two animations take 0.42 seconds, the delay of the movement below, so frame 7 is
    // held while the piece drops.
    play([&](const Part& part) {
        return sequence(part.frame(fall, 0, 0.17f), part.frames(fall, 1, 6, 0.25f), part.frame(fall, 7, 0.25f),
                        part.frames(fall, 7, 11, 0.21f));
    });
    // From the bottom row the piece is knocked back to the start, and its tile number changes at
    // once. Elsewhere it falls one row, and the number is read from the position once it has
    // landed.
    if (rowOf(m_currentTile) == 0) {
        m_currentTile = kStartTile;
        run(sequence(delay(0.42f), moveTo(0.25f, BackgroundLayer::pointOf(kStartTile))));
    } else {
        run(sequence(delay(0.42f), moveBy(0.25f, {0, -kTileStepY}), call([this] { refreshPosition(); })));
    }
}

// The jolt of a glue stop may still be running. It plays out: cut short, it would leave the piece off its tile.
void PomoLayer::pushSamePlace()
{
    constexpr float kWindUp = 0.3f;
    play([](const Part& part) { return part.pushAnimation(kWindUp, false); });
    // The hop starts anew behind the victim's fall, so that even in one long frame the fall ends before the report.
    run(reportAfter(kWindUp, [this](GameMain& match) {
        // The enemy falls first; then the layer makes the same hop as in `pushAnimation`, ending
        // at its old height. The report follows 0.6 seconds later, after the push frames have run
        // out.
        match.pushEnemy();
        run(sequence(easeOut(moveBy(0.25f, {0, 90})), moveBy(0.0425f, {0, -106}), moveBy(0.085f, {0, 60}),
                     moveBy(0.0425f, {0, -44}),
                     reportAfter(0.6f, [](GameMain& game) { game.actionSamplaceEnd(false); })));
    }));
}

void PomoLayer::moveBack(int steps)
{
    CommSnd::sharedObject().effectPlay("se_goback");
    // Limits the way back to the tiles there are: on tile 3, 5 steps become 3. With no steps left,
    // the loop reports to the match straight away.
    m_move = {.leftMove = std::min(steps, m_currentTile)};
    setDefaultPomo();
    // Going back retraces the step that leads out of the tile behind, so that tile decides the
    // direction and whether the piece goes down.
    const int behind = m_currentTile - 1;
    if (m_currentTile == kStartTile || checkLongTile(behind))
        backMoveStateCheck();
    else
        runAfter(aniGenerator(checkReverseDirect(behind) ? "BackRight" : "BackLeft", 0, 3, 0.04f),
                 [this] { backMoveStateCheck(); });
}

void PomoLayer::backMoveStateCheck()
{
    logDebug("Back moveStateCheck!");
    if (m_move.leftMove > 0) {
        --m_move.leftMove;
        // Both counters change before the step is built, the reverse of the forward loop:
        // `backOneStep` needs the tile being entered, and tells the last step by `leftMove` being
        // 0.
        --m_currentTile;
        run(sequence(backOneStep(), call([this] { backMoveStateCheck(); })));
    } else if (GameMain* match = GameMain::current()) {
        match->actionBackMotionEnd();
    }
}

Action PomoLayer::backOneStep()
{
    const Vec2 step = -stepFrom(m_currentTile);
    if (step.y < 0) {
        const auto hopDown = [](const Part& part) {
            return sequence(part.frames("BackDown", 0, 4, 0.2f), part.stand(0.1f));
        };
        return moveBy(play(hopDown), step);
    }

    const bool right = step.x > 0;
    const std::string name = right ? "BackRight" : "BackLeft";
    const float seconds = play([&, this](const Part& part) {
        const Action slide = right ? part.frames(name, 8, 5, 0.12f) : part.frames(name, 4, 7, 0.12f);
        // Only the last step adds the frames for coming to rest and the standing pose; earlier
        // ones run straight into the next slide.
        return m_move.leftMove > 0 ? slide : sequence(slide, part.frames(name, 8, 11, 0.12f), part.stand(0.1f));
    });
    // The slide takes 0.12 seconds, but the last step lasts 0.34 with its closing frames. The
    // delay holds the loop until these are done, so that the report does not come early.
    return parallel(moveBy(0.12f, step), delay(seconds));
}

} // namespace pomo
