#pragma once

#include "lobby_shop/Shop.h"
#include "lobby_social/defense/DefenseSet.h"

#include <optional>

namespace pomo {

class MainDefSetLayer;
struct PomoModel;

/// Chooses or buys the pomo of the defense set. A choice reaches the server at once.
class MainDefPomoSetLayer final : public ShopPopup {
public:
    /// A child of a pomo's place on the shelf is tagged ten times the pomo's number, plus one of these.
    enum class Piece { Choice = 0, Buy = 1, Price = 2, Currency = 3 };

    MainDefPomoSetLayer();
    static Ref<MainDefPomoSetLayer> create() { return make<MainDefPomoSetLayer>(); }
    void setParentLayer(MainDefSetLayer& editor);

    void applyLocks() override;

private:
    void relist() override { refreshPomoData(); }
    void initDefPomo();
    void addToShelf(const PomoModel& model);
    void addOffer(Node& place, const PomoModel& model);
    void checkMyPomo();
    void checkPosPomo();
    void UpgradePomoChoiceDraw(const PomoModel& model);

    void UpgradePomoChoice(const PomoModel& model);
    void requestClearSlotItemPos(int targetPomo);
    void requestChoicePomo(int targetPomo);
    void updatePosition(const Dictionary& owned, defense::Position position, std::function<void()> next);
    void finishPlacing();

    void btnBuyPomoCallback(int item);
    void buyPomo(int item);
    void completedItemBuyPomo();
    void refreshPomoData();
    void completedPomoList();

    Weak<MainDefSetLayer> m_editor;
    /// Taken when a swap begins.
    std::optional<defense::SavedPositions> m_beforeSwap;
};

} // namespace pomo
