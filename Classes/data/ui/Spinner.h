#pragma once

#include "Prelude.h"

namespace pomo {

/// The loading animation, already running.
Ref<Sprite> makeSpinner();

} // namespace pomo
