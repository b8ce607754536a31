/*
 * Ends a match and leads from its last move to the next scene. A time-over and a give-up both put
 * the pieces where they count and call gameEnd, which names the winner from the tiles, once, and
 * clears the stage. A chain of delayed steps then shows the banner, adds any friend bonus, empties
 * the pot and opens the result. The chain uses runAfter, because later drops its steps once there
 * is a winner.
 */
#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "data/CommData.h"
#include "ingame_ui/HudLayer.h"
#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "match/effects/MatchEffects.h"
#include "net/CommMulti.h"
#include "net/Notifications.h"

namespace pomo {

void GameMain::gameEndWithTimeOver()
{
    if (isGameOver())
        return;
    // Set before gameEnd because the banner depends on it. The check above keeps a late clock from
    // changing the banner of a match already decided.
    m_state.timeOver = true;
    // The clock may catch a piece in mid-air; it is shown where it counts.
    for (const Side side : kSides)
        piece(side).moveToTileNum(tileOf(side));
    gameEnd();
}

void GameMain::gameEnd()
{
    if (isGameOver())
        return;
    const Side winner = leader(tileOf(Side::Player), tileOf(Side::Enemy));
    m_state.winner = winner;
    // Otherwise an opponent who leaves now would still set off the takeover of the pending wait.
    endWait();
    m_inbox.clear();
    m_hudLayer->stopTimer();
    clearStage();

    sound().effectPlay(winner == Side::Player ? "se_end_win" : "se_end_lose");
    m_hudLayer->turn(winner);
    if (winner == Side::Player)
        petCheersJump();
    runAfter(0.5f, [this] { gameEndAnimation(); });
}

// The end can come in the middle of anything.
void GameMain::clearStage()
{
    removeGiveButton();
    stopIdleTimer();
    removeDropPin();
    m_popupLayer->closeForGameEnd();
    m_board->removeMarkNextMove();
    m_board->unshowTileOverlap();
    for (const Side side : kSides) {
        clearStatus(side);
        piece(side).halt();
        piece(side).removeChild(MatchTag::Reaper);
    }
    audio().setMusicVolume(kMatchMusicVolume);

    // The step that would have shut the tap window went through later, and is dropped now that
    // there is a winner.
    enableTouch(false);
    removeChild(MatchTag::Stopwatch);
    m_board->abortFever();
    feverSpotLight1(false);
    feverSpotLight2(false);
    if (std::exchange(m_fever.running, false))
        sound().backgroundMusicPlay(Music::Match, kMatchMusicVolume);
}

void GameMain::gameEndAnimation()
{
    piece(*m_state.winner).feelJoy();
    piece(other(*m_state.winner)).feelSad();
    effectBanner(*this, m_state.timeOver ? "ingame_textTimeOver.png" : "ingame_textGoal.png");
    runAfter(1.3f,
             [this] { m_board->getOpendFriendTileArray().empty() ? gameEndTransferFish() : gameEndFriendBonus(); });
}

void GameMain::gameEndFriendBonus()
{
    const int bonus = friendBonus(CommData::sharedObject().getPlayerLevel());
    const float seconds =
        effectFriendBonus(*this, m_board->getOpendFriendTileArray(), bonus, [=, this] { addScore(bonus); });
    runAfter(seconds, [this] { gameEndTransferFish(); });
}

void GameMain::gameEndTransferFish()
{
    // The order matters: the score is read, the pot closed, then emptied. With 500 in it,
    // finalScore is 500, and a label of 20 that lands afterwards changes nothing.
    m_state.finalScore = getCurrentScore();
    m_potTaken = true;
    const float seconds = m_hudLayer->scoreToZero();
    sound().effectPlay("se_calculate");
    if (m_state.winner == Side::Player) {
        sound().voicePlay("vo_winlose_01_a");
        m_hudLayer->turnPlayerWithWinner(seconds);
        effectPotToPlayer(*this, seconds);
    } else {
        const CommData& data = CommData::sharedObject();
        sound().voicePlay("vo_winlose_02_a");
        m_hudLayer->turnEnemy();
        effectPotToEnemy(*this, plainStake(data.getEnemyLevel() + data.getPlayerLevel()), seconds);
    }
    runAfter(seconds + 1.5f, [this] { gameEndAfterAnimation(); });
}

void GameMain::gameEndAfterAnimation()
{
    const CommData& data = CommData::sharedObject();
    const bool win = m_state.winner == Side::Player;
    sound().effectPlay(win ? "sound_gamewin" : "sound_gamelose");
    logDebug("last score : {}", m_state.finalScore);
    m_popupLayer->checkGameEnd(win, m_state.finalScore, plainStake(data.getPlayerLevel()),
                               plainStake(data.getEnemyLevel()));
}

void GameMain::highscoreCheck()
{
    CommData& data = CommData::sharedObject();
    const int score = withPetBonus(m_state.finalScore, data.GetPetBonus());
    logDebug("current {}   past {}", m_state.finalScore, data.getHighScore());
    // The pet bonus counts towards the record, while finalScore stays as it is. An equal score is
    // no record: with 950 stored, 950 goes on to the scene change and 951 opens the popup.
    if (m_state.winner == Side::Player && data.getHighScore() < score) {
        data.setHighScore(score);
        m_popupLayer->initHighscore();
    } else {
        gameEndSceneChange();
    }
}

void GameMain::gameEndSceneChange()
{
    CommData& data = CommData::sharedObject();
    m_popupLayer->settleRewards();
    forgetAll();
    // The connection closes before the play mode is reset, as relay() is null outside two-player
    // play.
    if (relay())
        relay()->dissServerConnect();
    data.resetGamePlayMode();
    input().removeAllListeners();
    director().replaceScene(data.isGuestMode() ? scenes().login() : scenes().lobbyWithResult());
}

void GameMain::giveupSendByLooser()
{
    if (!relay() || isGameOver())
        return;
    // Observed before the request goes out, so that the answer is not missed. This side ends the
    // match only on that answer, unless it was decided in the meantime.
    observe(note::kMultiGiveUpCheckResponse, [this] {
        forget(note::kMultiGiveUpCheckResponse);
        if (!isGameOver())
            endByGiveUp(Side::Player);
    });
    relay()->sendGiveUp();
}

void GameMain::multiGiveUpResponse()
{
    forget(note::kMultiGiveUpResponse);
    if (!relay())
        return;
    // Even after the end: the other device cannot finish without the answer.
    relay()->sendGiveUpCheck();
    if (isGameOver())
        return;
    endByGiveUp(Side::Enemy);
    // Shown after the end, because clearStage has the popup layer close for it.
    m_popupLayer->showMarkGiveUp();
}

void GameMain::endByGiveUp(Side loser)
{
    // gameEnd takes the winner from the tiles, so they must agree with the give-up: a player who
    // gives up while ahead would otherwise be named the winner.
    piece(loser).moveToTileNum(kStartTile);
    piece(other(loser)).moveToTileNum(kGoalTile);
    gameEnd();
}

} // namespace pomo
