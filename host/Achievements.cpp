/*
 * Packs the unlocked achievements into one integer setting, bit n for id n: ids 0 and 2 together
 * are stored as 5.
 */
#include "host/Achievements.h"

#include "Prelude.h"

namespace pomo::host {
namespace {

constexpr char kSettingsKey[] = "hostAchievements";

} // namespace

AchievementSet unlockedAchievements()
{
    return static_cast<unsigned>(settings().getInt(kSettingsKey));
}

void unlockAchievement(int id)
{
    // The bitset would throw for such an id.
    if (id < 0 || id >= kAchievementCount)
        return;
    settings().set(kSettingsKey, static_cast<int>(unlockedAchievements().set(id).to_ulong()));
    settings().flush();
}

} // namespace pomo::host
