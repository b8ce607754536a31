/*
 * Shows and scores what a moving piece meets on its way, such as fish, fireworks fish and pop
 * bread, and starts the speed and glue effects. Each amount is a share of the turn stake, fixed
 * when the tile is passed, and is booked by the step from scoreOnArrival that goes along with the
 * score effect.
 */
#include "board/BackgroundLayer.h"
#include "ingame_ui/HudLayer.h"
#include "match/GameMain.h"
#include "match/effects/ItemEffects.h"
#include "match/effects/ScoreEffects.h"

namespace pomo {

void GameMain::effectNormalThrough(int tile)
{
    logDebug("move on normal!");
    // The share is multiplied out with the fish on this tile, so the count is read now and later
    // changes to the tile do not alter the amount.
    const int amount = shareOf(turnStake(), share::kFish, m_board->getMiniFishCount(tile));
    effectTileScore(*this, BackgroundLayer::pointOf(tile), amount, 0, scoreOnArrival(amount, true));
}

void GameMain::effectItemFireworksThrough(int tile)
{
    logDebug("eat fish!");
    const int amount = shareOf(turnStake(), share::kFireworksFish);
    // The scoring step is made now and kept in the capture. It runs first on arrival, so the
    // points count even if the tile is no longer normal.
    effectTileScore(*this, BackgroundLayer::pointOf(tile), amount, 0, [=, this, land = scoreOnArrival(amount)] {
        land();
        // The tile has been free since the piece passed, so an item may have claimed it meanwhile.
        if (m_board->checkNormalTileIndex(tile))
            m_board->changeTileToNormalWithFish(tile);
    });
}

void GameMain::effectItemPopBreadMoving(int tile)
{
    logDebug("pop bread!");
    sound().effectPlay("se_item_18_01");
    const int amount = shareOf(turnStake(), share::kPopBreadStep);
    effectTileScore(*this, BackgroundLayer::pointOf(tile), amount, 0.16f, scoreOnArrival(amount));
    later(0.08f, [this] {
        // The position is read when the burst fires, 0.08 seconds later, and not when the tile was
        // passed.
        burst(*this, particlePath("eff_randomBasicHit.plist"),
              {.at = pointOf(m_state.acting()), .seconds = 0.12f, .z = MatchZ::Score, .scale = 2});
    });
}

void GameMain::effectItemSpeedloop()
{
    logDebug("effectItemSpeedloop execute");
    effectSpeedLines(*this);
}

void GameMain::effectItemGlue(int tile)
{
    sound().effectPlay("se_item_02");
    effectItemPopup(m_state.acting(), Item::Glue);
    effectGum(*this, BackgroundLayer::pointOf(tile), rowRunsLeft(tile));
}

// Keeps the steps that a glued piece could not take. itemShieldUse spends them if a shield stops
// the Glue.
void GameMain::setGlueLeftMove(int steps)
{
    stateOf(m_state.acting()).glueLeftMove = steps;
}

void GameMain::sndEffectCatchup()
{
    if (m_state.turn == Side::Player)
        sound().voicePlayOneOf({"vo_catchup_01_01_a", "vo_catchup_01_02_c"});
    else
        sound().voicePlayOneOf({"vo_catchup_02_a", "vo_catchup_02_b"});
    sound().effectPlay("se_catch_01");
}

} // namespace pomo
