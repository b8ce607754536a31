/*
 * Counts the player's progress, compares it with fixed goals and tells the host's game service
 * when one is reached. Each trophy holds a state, which the host reports, and a progress, which is
 * stored in the settings. Progress counts only while the state is a reported, locked one, so the
 * host's states have to arrive before `checkArchievementComplete` has an effect. An unlock earned
 * here leads on to the master check, which needs all the others unlocked.
 */
#include "data/TrophyManager.h"

#include "data/CommData.h"
#include "data/Settings.h"
#include "net/GameSharing.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr int kLevel2 = static_cast<int>(Achievement::Level2);
constexpr int kLevel5 = static_cast<int>(Achievement::Level5);
constexpr int kMaster = static_cast<int>(Achievement::Master);

/// The progress that earns each achievement but the master one.
constexpr int kGoals[kMaster]{2, 5, 10, 5, 1, 2, 2, 2, 1};

bool isAchievement(int number)
{
    return number >= 0 && number < kAchievementCount;
}

bool countsLevel(int number)
{
    return number == kLevel2 || number == kLevel5;
}

} // namespace

void TrophyManager::checkArchievementComplete(Achievement achievement, int amount)
{
    const int number = static_cast<int>(achievement);
    if (!isAchievement(number) || !m_trophies[number].isLocked())
        return;

    int& progress = m_trophies[number].progress;
    if (countsLevel(number)) {
        // A level is already a total, so it replaces the progress instead of adding to it.
        progress = amount;
        unlockIfEarned(kLevel2);
        unlockIfEarned(kLevel5);
    } else if (number == kMaster) {
        checkArchievementMaster();
    } else {
        progress += amount;
        saveArchievementINFO(number);
        unlockIfEarned(number);
    }
}

void TrophyManager::unlockIfEarned(int number)
{
    if (!m_trophies[number].isLocked() || m_trophies[number].progress < kGoals[number])
        return;
    GameSharing::UnlockAchivement(number);
    saveArchievementINFO(number);
    // Comes last, because the master check inside it must find this one unlocked.
    updateArchievementState(number, kUnlocked);
}

void TrophyManager::setArchievementState(int number, int state)
{
    if (isAchievement(number))
        m_trophies[number].state = state;
}

void TrophyManager::updateArchievementState(int number, int state)
{
    setArchievementState(number, state);
    checkArchievementMaster();
}

void TrophyManager::checkArchievementMaster()
{
    const auto unlocked = [](const Trophy& trophy) { return trophy.state == kUnlocked; };
    // One other trophy that the host has not reported yet is enough to hold the master back.
    if (unlocked(m_trophies[kMaster]) || !std::all_of(m_trophies.begin(), m_trophies.begin() + kMaster, unlocked))
        return;
    m_trophies[kMaster] = {.state = kUnlocked, .progress = 1};
    saveArchievementINFO(kMaster);
    GameSharing::UnlockAchivement(kMaster);
}

void TrophyManager::loadArchievementINFO()
{
    const int level = CommData::sharedObject().getPlayerLevel();
    for (int number = 0; number < kAchievementCount; ++number) {
        m_trophies[number].progress = countsLevel(number) ? level : settings().getInt(setting::achievement(number));
        // An amount of 0 adds nothing, but unlocks a locked trophy whose stored progress already
        // meets its goal.
        checkArchievementComplete(static_cast<Achievement>(number), countsLevel(number) ? level : 0);
    }
}

void TrophyManager::saveArchievementINFO(int number)
{
    if (isAchievement(number))
        saveSetting(setting::achievement(number), m_trophies[number].progress);
}

void TrophyManager::saveArchievementINFO()
{
    // One flush after the loop covers all ten values, where the overload above would flush for
    // each.
    for (int number = 0; number < kAchievementCount; ++number)
        settings().set(setting::achievement(number), m_trophies[number].progress);
    settings().flush();
}

TrophyManager::Standing TrophyManager::standingOf(Achievement achievement) const
{
    const int number = static_cast<int>(achievement);
    if (!isAchievement(number))
        return {};
    // `kGoals` has no entry for the master, so it must be answered before the lookup below.
    if (number == kMaster) {
        const auto unlocked = [](const Trophy& trophy) { return trophy.state == kUnlocked; };
        return {static_cast<int>(std::count_if(m_trophies.begin(), m_trophies.begin() + kMaster, unlocked)), kMaster};
    }
    return {std::clamp(m_trophies[number].progress, 0, kGoals[number]), kGoals[number]};
}

void TrophyManager::resetArchievementINFO()
{
    // This also puts the states back to unreported, so nothing counts until the host reports
    // again.
    m_trophies = {};
    saveArchievementINFO();
}

} // namespace pomo
