#pragma once

#include "engine/services/Files.h"

namespace pomo {

/// The full path of a file in the player's own folder.
inline std::string writable(std::string_view name)
{
    return engine::files().writablePath() + std::string(name);
}

} // namespace pomo
