#pragma once

#include "engine/Engine.h"

namespace pomo {

using namespace engine;

} // namespace pomo
