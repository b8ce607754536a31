#pragma once

#include "data/ui/CommPopup.h"

namespace pomo {

/// The collection: every kind of pet, with a mark on those that the player owns.
class MainPetCheersListLayer final : public CommPopup {
public:
    MainPetCheersListLayer();
    static Ref<MainPetCheersListLayer> create() { return make<MainPetCheersListLayer>(); }

private:
    void petList();
    void initPetPopupView(int kind);
};

} // namespace pomo
