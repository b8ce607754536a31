/*
 * Runs fever mode from its announcement to the exchange of totals that ends it. Each star adds its
 * points to a tally of stars in flight, and on landing feverAddScore moves them into the fever sum
 * and the match score. Because the two tallies together stay the same when a star lands, feverStop
 * can report a full total without waiting for the last one. multiFeverStop then closes the mode,
 * with the peer's total if there is one.
 */
#include "board/BackgroundLayer.h"
#include "data/CommData.h"
#include "ingame_ui/HudLayer.h"
#include "match/GameMain.h"
#include "match/effects/FeverEffects.h"
#include "net/CommMulti.h"

#include <algorithm>

namespace pomo {

void GameMain::actionFeverMode()
{
    announce("fever");
    petCheersJump();
    sound().effectPlay("sound_fever");
    m_board->actionStartFever();
}

void GameMain::feverStart()
{
    m_fever.running = true;
    sound().voicePlay("vo_fever_c");
    m_hudLayer->turnFever();
    sound().backgroundMusicPlay(Music::Fever, kMatchMusicVolume);
    effectFeverTitle(*this);
}

void GameMain::starTileEffect(Vec2 point, int entry, int combo)
{
    const int row = entry / kRowLength;
    const int points = starScore(CommData::sharedObject().getPlayerLevel(), combo);
    m_fever.starsOnTheirWay += points;
    // The first row gets 0.82 and each further row 0.1 less, so row 3 gets 0.52. The points are
    // fixed here and captured, so feverAddScore takes off exactly what was added.
    effectFlyingStar(*this, point, 0.82f - 0.1f * static_cast<float>(row), [=, this] { feverAddScore(combo, points); });
}

void GameMain::feverAddScore(int combo, int points)
{
    m_fever.starsOnTheirWay -= points;
    m_fever.feverScoreSum += points;
    logDebug("Fever Score : {}, {}, {}", combo, points, m_fever.feverScoreSum);
    addScore(points);
}

void GameMain::feverShowComboNumber(Vec2 point, int combo)
{
    sound().soundPlay("sound/", combo < 10 ? fmt::format("fever_star_{:02}", combo) : "fever_star_more");
    // Combo 7 plays coin_007 and combo 13 plays Gem_003. From combo 20 on the number stays at
    // Gem_010.
    sound().effectPlay(combo <= 10 ? fmt::format("se_fever_01_coin_{:03}", combo)
                                   : fmt::format("se_fever_01_Gem_{:03}", std::min(combo - 10, 10)));
    effectCombo(*this, point, combo);
}

// SpotlightA stands for the pair when switching on, so a repeated call adds nothing. Switching off
// removes SpotlightA alone; SpotlightB goes through feverSpotLight2.
void GameMain::feverSpotLight1(bool on)
{
    if (!on) {
        removeChild(MatchTag::SpotlightA);
    } else if (!child(MatchTag::SpotlightA)) {
        add(make<Spotlight>(1), MatchZ::Banner, MatchTag::SpotlightA);
        // Started together so that the two always sweep against each other, but dark until the combo earns it.
        add(make<Spotlight>(-1), MatchZ::Banner, MatchTag::SpotlightB)->setVisible(false);
    }
}

void GameMain::feverSpotLight2(bool on)
{
    if (!on)
        removeChild(MatchTag::SpotlightB);
    else if (Node* spotlight = child(MatchTag::SpotlightB))
        spotlight->setVisible(true);
}

void GameMain::feverStop()
{
    if (isGameOver())
        return;
    // With 900 points landed and 100 still flying, the peer is told 1000.
    multiFeverRequest(m_fever.feverScoreSum + m_fever.starsOnTheirWay);
    awaitPeer({.wait = Wait::FeverTotal,
               .onMessage = [this](const PeerMessage& total) { multiFeverStop(total["score"]); },
               .takeOver = [this] { multiFeverStop(std::nullopt); }});
}

void GameMain::multiFeverRequest(int score)
{
    if (relay())
        relay()->sendFeverScore(score);
}

// An empty total means a solo match or a peer that left, and then only the local result is shown.
void GameMain::multiFeverStop(std::optional<int> enemyTotal)
{
    logDebug("fever money : {}", m_fever.feverScoreSum);
    m_fever.running = false;
    sound().backgroundMusicPlay(Music::Match, kMatchMusicVolume);
    if (enemyTotal)
        addScore(*enemyTotal);
    effectFeverResult(*this, m_fever.feverScoreSum, enemyTotal);
    m_hudLayer->turn(m_state.turn);
    m_board->usedFeverTile(tileOf(m_state.acting()));
    passTurnAfter(2.86f);
}

} // namespace pomo
