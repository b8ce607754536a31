#pragma once

#include "data/ui/CommPopup.h"

namespace pomo {

/// How last week ended: the player's rank, its reward and the ranking. The reward itself comes by mail.
class MainWeeklyRankingLayer final : public CommPopup {
public:
    MainWeeklyRankingLayer();
    static Ref<MainWeeklyRankingLayer> create() { return make<MainWeeklyRankingLayer>(); }

private:
    void onClosing() override;

    void addPlayer();
    void weeklyRankTable();
    void showReward(int rank);
    void medalImgChange(int rank);
    void stampMedal(int rank, Node& ribbon, Node& ribbonText);
    void raisePlainMedal(int rank, Node& ribbon, Node& ribbonText);
    /// Transparent until its action shows it.
    Ref<Sprite> addHidden(std::string_view folder, std::string_view picture, Vec2 offset);
};

} // namespace pomo
