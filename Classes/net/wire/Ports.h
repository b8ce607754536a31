#pragma once

namespace pomo::wire {

inline constexpr int kDefaultAuthPort = 9090;
inline constexpr int kDefaultHttpPort = 5001;

/// One number is enough to find a server: off the default, HTTP is served on the port after the authentication port.
constexpr int httpPortFor(int authPort)
{
    return authPort == kDefaultAuthPort ? kDefaultHttpPort : authPort + 1;
}

} // namespace pomo::wire
