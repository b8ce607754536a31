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
        FirstBlanketSlot = 5011,
        FirstItemSlot = 5014,
    };

    MainDefenseLayer();
    static Ref<MainDefenseLayer> create() { return make<MainDefenseLayer>(); }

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
