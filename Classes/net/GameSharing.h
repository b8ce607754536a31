#pragma once

namespace pomo {

/// The host's achievement service. Where the host has none, nothing is asked of it.
class GameSharing final {
public:
    GameSharing() = delete;

    static bool IsGPGAvailable();
    static void UnlockAchivement(int id);
    static void ShowAchievementsUI();
    /// The answer reaches `TrophyManager` through the bridge.
    static void LoadAchievementList();
};

} // namespace pomo
