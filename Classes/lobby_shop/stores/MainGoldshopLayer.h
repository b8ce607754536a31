#pragma once

#include "lobby_shop/Shop.h"

namespace pomo {

/// Four packs of gold, paid in rubies.
class MainGoldshopLayer final : public ShopPopup {
public:
    MainGoldshopLayer();
    static Ref<MainGoldshopLayer> create() { return make<MainGoldshopLayer>(); }

private:
    void addPack(int row);
    void choosePack(int row);
    /// Packs are numbered from 1.
    void pointBuyStart(int packNumber);
};

} // namespace pomo
