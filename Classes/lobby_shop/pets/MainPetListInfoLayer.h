#pragma once

#include "data/ui/CommPopup.h"

namespace pomo {

/// The card of one kind of pet.
class MainPetListInfoLayer final : public CommPopup {
public:
    explicit MainPetListInfoLayer(int kind);
    static Ref<MainPetListInfoLayer> create(int kind) { return make<MainPetListInfoLayer>(kind); }
};

} // namespace pomo
