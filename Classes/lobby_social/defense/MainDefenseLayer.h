#pragma once

#include "data/ui/CommPopup.h"

namespace pomo {

/// The defense record: the player's set, how it fared against attackers, and the ranking points that it has earned.
class MainDefenseLayer final : public CommPopup {
public:
    enum class Tag {
        Points = 2001,
        Collect = 2002,
        History = 4006,
        Pomo = 5001,
        PomoName = 5002,
        /// Three for the blanket's item, then three for the defense items.
        FirstSlot = 5011,
    };

    MainDefenseLayer();
    static Ref<MainDefenseLayer> create() { return make<MainDefenseLayer>(); }

    /// Draws the pomo and the items of the set afresh.
    void reloadPlayerInfo();

private:
    void addCard();
    void btnSetChangeCallback();
    void checkHistory();
    void completedPostList();
    void historyTable();
    void collectScore();
    void rankingPointUpdateCompleted();
    void checkDailyMission();
    void closeDefLayer();
};

} // namespace pomo
