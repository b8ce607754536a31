#pragma once

#include "host/Achievements.h"

#include <functional>
#include <string>

/// The host's own dialogs. They lie on the director's overlay, above whatever the game shows.
namespace pomo::host {

/// Is called exactly once. The back key declines.
using Answer = std::function<void(bool accepted)>;

void showStoreDialog(const std::string& productId, Answer answer);
void showAdDialog(Answer answer);
/// Stands in for the browser where this build has no page to open: says what a phone would show there.
void showLinkDialog(const std::string& url);
/// A locked achievement shows how far the game has counted towards it.
void showAchievementsDialog(const AchievementSet& unlocked);

} // namespace pomo::host
