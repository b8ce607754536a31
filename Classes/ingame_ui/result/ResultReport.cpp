#include "ingame_ui/PopupLayer.h"

#include "data/CommData.h"
#include "net/CommNet.h"
#include "net/Notifications.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr float kAnswerSeconds = 15;
constexpr char kAnswerKey[] = "serverAnswer";

} // namespace

void PopupLayer::checkGameEnd(bool win, int score, int playerStake, int enemyStake)
{
    auto& data = CommData::sharedObject();
    data.SetPetAddBonus();
    // The server's answer may raise the level, so everything that the screen shows is fixed before it is asked.
    m_result = {.win = win,
                .score = score,
                .rankScore = withPetBonus(score, data.GetPetBonus()),
                .lostStake = win ? 0 : playerStake,
                .rewards =
                    rewardsFor(win, score, data.getUserLevel(), data.getUserPomoString(), data.getUserPomoLevel()),
                .oldLevel = data.getUserLevel(),
                // A guest has no experience on record, only the stand-in values of an absent profile.
                .oldExp = data.isGuestMode() ? 0 : data.getUserLeftExp(),
                .oldMaxExp = data.getUserCurrentLevelMaxExp(),
                .expDue = true,
                .goldDue = win};
    if (data.isGuestMode())
        return initResult();

    awaitServer(
        note::kCompletedGameEndCheck, [this] { completedGameEndCheck(); }, note::kErrorGameEndCheck,
        [this] { initResult(); });
    CommNet::sharedObject().requestGameEnd(win, m_result.rewards.exp, m_result.rewards.gold, m_result.rankScore,
                                           m_result.lostStake, enemyStake);
    if (!win)
        data.setPlayerScore(std::max(0, data.getPlayerScore() - playerStake));
}

// Silence counts as an error, and an answer that comes after it is not heard.
void PopupLayer::awaitServer(const char* completed, std::function<void()> next, const char* error,
                             std::function<void()> failed)
{
    const auto once = [=, this](const std::function<void()>& step) {
        return [=, this] {
            forget(completed);
            forget(error);
            unschedule(kAnswerKey);
            step();
        };
    };
    observe(completed, once(next));
    observe(error, once(failed));
    after(kAnswerKey, kAnswerSeconds, once(failed));
}

void PopupLayer::completedGameEndCheck()
{
    const auto reported = [this] { completedChanceItemRemove(); };
    awaitServer(note::kCompletedChanceItemRemove, reported, note::kErrorChanceItemRemove, reported);
    CommData::sharedObject().ingameUseItemRemoveServer();
}

void PopupLayer::completedChanceItemRemove()
{
    initResult();
    if (m_result.win)
        checkDailyMission();
}

void PopupLayer::checkDailyMission()
{
    const auto& data = CommData::sharedObject();
    const DailyGoal goal = data.getDailyMissionCurrentType();
    const bool counts = goal == DailyGoal::Win ||
                        (goal == DailyGoal::Score && m_result.rankScore >= data.getDailyMissionCurrentStaticCount());
    if (!counts || data.getDailyMissionCompletedProgress())
        return;
    // Nothing waits for the answer; the lobby reads the mission anew.
    observe(note::kMissionUpdateComplete, [this](const Value&) { forget(note::kMissionUpdateComplete); });
    CommNet::sharedObject().requestMissionUpdate(kDailyMission, 1);
}

void PopupLayer::settleRewards()
{
    bookExp();
    bookGold();
}

void PopupLayer::bookExp()
{
    if (!std::exchange(m_result.expDue, false))
        return;
    auto& data = CommData::sharedObject();
    if (m_result.win)
        data.addUserExp(m_result.rewards.exp);
    // The server gives experience for a loss too, and only the lobby's popup claims a new level's reward.
    data.setLevelPopupCheck(m_result.oldLevel < data.getUserLevel());
}

void PopupLayer::bookGold()
{
    if (std::exchange(m_result.goldDue, false))
        CommData::sharedObject().addUserGold(m_result.rewards.gold);
}

} // namespace pomo
