#include "Tour.h"

#include "data/TrophyManager.h"
#include "net/GameSharing.h"

namespace pomo::tour {
namespace {

// These dialogs are the host's, and look the same over any screen of the game.
const Area kHostDialogs("host", [](Tour& tour) {
    tour.toSignIn();

    tour.host().purchaseProduct("ruby_100");
    tour.stop("store");
    tour.tapButton("host_cancel.png");

    tour.host().showAd();
    tour.stop("ad");
    tour.tapButton("host_cancel.png");

    GameSharing::LoadAchievementList();
    tour.step();
    TrophyManager& trophies = TrophyManager::Instance();
    trophies.checkArchievementComplete(Achievement::ChanceItems, 5);
    trophies.checkArchievementComplete(Achievement::SlotItems, 4);
    trophies.checkArchievementComplete(Achievement::Wins, 1);
    GameSharing::ShowAchievementsUI();
    tour.stop("achievements");
});

} // namespace
} // namespace pomo::tour
