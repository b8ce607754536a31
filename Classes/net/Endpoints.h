#pragma once

#include "BuildSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pomo {

/// Where this run finds its servers: the build settings, unless the host application names others.
struct Endpoints {
    static Endpoints& shared();

    /// `path` starts with a slash and may carry a query.
    std::string httpUrl(std::string_view path) const;

    std::string host{build::kServerHost};
    std::uint16_t authPort = build::kAuthPort;
    std::uint16_t httpPort = build::kHttpPort;
};

} // namespace pomo
