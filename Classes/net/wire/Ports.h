#pragma once

#include "BuildSettings.h"

namespace pomo::wire {

inline constexpr int kDefaultAuthPort = build::kAuthPort;
inline constexpr int kDefaultHttpPort = build::kHttpPort;

/// One number is enough to find a server: off the default, HTTP is served on the port after the authentication port.
constexpr int httpPortFor(int authPort)
{
    return authPort == kDefaultAuthPort ? kDefaultHttpPort : authPort + 1;
}

} // namespace pomo::wire
