#pragma once

#include "engine/core/Singleton.h"

#include <array>

namespace pomo {

/// The numbers are those of the host's game service.
enum class Achievement {
    Level2 = 0,
    Level5 = 1,
    SlotItems = 2,
    ChanceItems = 3,
    DefenseSet = 4,
    PetMixes = 5,
    FailedUpgrades = 6,
    Wins = 7,
    BossWins = 8,
    Master = 9,
};

inline constexpr int kAchievementCount = 10;

/// Counts progress towards the achievements that the host has reported as locked, and has it unlock them.
class TrophyManager final {
public:
    static TrophyManager& Instance() { return engine::Singleton<TrophyManager>::get(); }

    /// The amount is added to the progress; for the two level achievements it is the level.
    void checkArchievementComplete(Achievement achievement, int amount);
    /// The host's state: 0 is unlocked. A number that is no achievement is ignored.
    void setArchievementState(int number, int state);
    void updateArchievementState(int number, int state);
    void checkArchievementMaster();
    void loadArchievementINFO();
    void saveArchievementINFO(int number);
    void saveArchievementINFO();
    void resetArchievementINFO();

    /// How far the player has come, and how far an achievement asks; the master one counts the others.
    struct Standing {
        int progress = 0;
        int goal = 1;
    };
    Standing standingOf(Achievement achievement) const;

private:
    static constexpr int kUnreported = -1;
    static constexpr int kUnlocked = 0;

    struct Trophy {
        int state = kUnreported;
        int progress = 0;

        bool isLocked() const { return state != kUnreported && state != kUnlocked; }
    };

    void unlockIfEarned(int number);

    std::array<Trophy, kAchievementCount> m_trophies;
};

} // namespace pomo
