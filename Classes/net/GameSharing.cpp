/*
 * Passes achievement calls on to the attached host, and drops them when no host is attached or it
 * lacks support.
 */
#include "net/GameSharing.h"

#include "net/bridge/Host.h"
#include "net/bridge/HostCalls.h"

namespace pomo {
namespace {

constexpr int kCompletePercent = 100;

} // namespace

bool GameSharing::IsGPGAvailable()
{
    return attachedHost() && attachedHost()->isGPGSupported();
}

void GameSharing::UnlockAchivement(int id)
{
    if (!IsGPGAvailable())
        return;
    attachedHost()->openAchievement(id);
    // Takes no id, so it has to follow `openAchievement`, which says which achievement is meant.
    attachedHost()->updateAchievement(kCompletePercent);
}

void GameSharing::ShowAchievementsUI()
{
    if (IsGPGAvailable())
        attachedHost()->showAchievements();
}

void GameSharing::LoadAchievementList()
{
    if (IsGPGAvailable())
        attachedHost()->loadAchievementList();
}

} // namespace pomo
