/*
 * Takes the lobby through its opening popups in the order of Step and finishes with the boss
 * quest. runQueueStep returns false if a step has nothing to wait for, and popupManage then moves
 * on; true means that something else will resume the queue. popupNext advances first, while
 * popupManage runs the current step again, as happens when a late ranking arrives.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/Settings.h"
#include "data/TrophyManager.h"

namespace pomo {

namespace {

enum Step { kTutorial, kAttendance, kRankingWeek, kRankChange, kLevelUp, kScoreRefill };

} // namespace

// An empty step counts as kTutorial, so the first call from there leads to kAttendance.
void MainScene::popupNext()
{
    m_queue.step = m_queue.step.value_or(kTutorial) + 1;
    popupManage();
}

void MainScene::popupManage()
{
    m_queue.step = m_queue.step.value_or(kTutorial);
    if (!runQueueStep(*m_queue.step))
        popupNext();
}

bool MainScene::celebrationsAreOver() const
{
    // An empty optional compares as less than any value, so this is false before the queue starts.
    return m_queue.step > kLevelUp;
}

bool MainScene::weekHasBeenChecked() const
{
    return m_queue.step > kRankingWeek;
}

bool MainScene::runQueueStep(int step)
{
    CommData& data = CommData::sharedObject();
    switch (step) {
    case kTutorial:
        startButtonEnable();
        if (settings().getBool(setting::kMultiTutorial))
            return false;
        tutorialCheck();
        return true;

    case kAttendance:
        if (m_attendance.completed)
            return false;
        initAttenDance(m_attendance.missionId);
        announceMail();
        return true;

    case kRankingWeek: checkRankingWeek(); return false;

    case kRankChange:
        // The last match shows in the player's place only once the ranking has been reloaded.
        m_queue.waitingForRanking = !m_ranking.known;
        if (m_queue.waitingForRanking)
            return true;
        // A smaller index is a better place: going from 5 to 3 is celebrated, and 3 is remembered.
        if (data.getPlayerIndex() >= data.getRememberedRankIndex())
            return false;
        data.setRememberedRankIndex(data.getPlayerIndex());
        initRankchange();
        announceMail();
        return true;

    case kLevelUp:
        if (!data.getLevelPopupCheckAndCleanup())
            return false;
        initLevelup();
        announceMail();
        TrophyManager::Instance().checkArchievementComplete(Achievement::Level5, data.getUserLevel());
        return true;

    case kScoreRefill:
        if (m_ranking.newWeek)
            checkScoreRecoverNewWeek();
        else
            checkScoreRecover();
        // Both methods call popupNext themselves, so false would advance the queue twice.
        return true;

    default:
        changePostCountLabel();
        bossPomoRequestQuestList();
        return true;
    }
}

} // namespace pomo
