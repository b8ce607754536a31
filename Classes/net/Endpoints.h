#pragma once

#include "BuildSettings.h"

#include <cstdint>
#include <optional>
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

/// The host may still be looking for the servers when the game starts, as other programs can keep it waiting.
class ServerSearch {
public:
    virtual ~ServerSearch() = default;
    /// Asked on the main thread, as long as the game waits for it. Nothing while the search goes on.
    virtual std::optional<Endpoints> result() = 0;
};

/// From now until the search has an answer, nothing may be asked of the servers. The search must outlive the wait.
void awaitEndpoints(ServerSearch& search);
/// Whether `Endpoints::shared()` says where the servers are. Takes the search's answer there once it has one.
bool endpointsKnown();

} // namespace pomo
