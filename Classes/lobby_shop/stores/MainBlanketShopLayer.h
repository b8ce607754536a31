#pragma once

#include "lobby_shop/Shop.h"

namespace pomo {

/// Rents blankets out, and sells the keys that open one before the player's level does.
class MainBlanketShopLayer final : public ShopPopup {
public:
    static constexpr int kTableTag = 333;

    MainBlanketShopLayer();
    static Ref<MainBlanketShopLayer> create() { return make<MainBlanketShopLayer>(); }

    void buyItem(int blanket);
    void openItem(int key);

private:
    void onClosing() override;
    void relist() override { reloadBlanketShop(Indicator::Shown); }

    void completedBlanketKeyPriceFetch();
    void blanketShopTable();
    void purchase(ItemGroup group, int item, Exchange outcomes);
    void checkDailyMission();
    void reloadBlanketShop(Indicator indicator);
    void completedBlanketDataFetch();

    Ref<TableView> m_table;
};

} // namespace pomo
