#pragma once

#include "data/TrophyManager.h"

#include <bitset>

namespace pomo::host {

using AchievementSet = std::bitset<kAchievementCount>;

/// They are kept with the profile, and outlast a logout as they would at a real service.
AchievementSet unlockedAchievements();
/// A number that names no achievement is ignored.
void unlockAchievement(int id);

} // namespace pomo::host
