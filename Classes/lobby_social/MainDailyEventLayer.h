#pragma once

#include "data/ui/CommPopup.h"

namespace pomo {

/// Tells today's mission, or that it is done.
class MainDailyEventLayer final : public CommPopup {
public:
    MainDailyEventLayer();
    static Ref<MainDailyEventLayer> create() { return make<MainDailyEventLayer>(); }
};

} // namespace pomo
