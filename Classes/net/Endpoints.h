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

/// Why the host's own server cannot serve, in what the player can see to on their machine.
enum class DataTrouble {
    /// Another program uses the file of the accounts.
    InUse,
    /// The file is damaged; it is kept as it is, with the player's account in it.
    Damaged,
    DiskFull,
    /// The file or its folder cannot be written.
    ReadOnly,
    /// Nothing that the player could tell: no port, say. Looking again may still help.
    Unknown,
};

struct ServerTrouble {
    DataTrouble kind = DataTrouble::Unknown;
    /// Where the file is.
    std::string path;
};

/// The host may still be looking for the servers when the game starts, as other programs can keep it waiting.
class ServerSearch {
public:
    virtual ~ServerSearch() = default;
    /// Asked on the main thread, as long as the game waits for it. Nothing while the search goes on.
    virtual std::optional<Endpoints> result() = 0;
    /// Once there is a result: why the host's own server does not serve there, when it tried and failed.
    virtual std::optional<ServerTrouble> trouble() { return std::nullopt; }
    /// Starts the search anew, once there is a result.
    virtual void searchAgain() {}
};

/// From now until the search has an answer, nothing may be asked of the servers. The search must outlive the wait.
void awaitEndpoints(ServerSearch& search);
/// Whether `Endpoints::shared()` says where the servers are. Takes the search's answer there once it has one.
bool endpointsKnown();
/// Why the last search found no server of the host's own, when it knows.
std::optional<ServerTrouble> serverTrouble();
/// Looks for the servers again, as after the player has seen to the trouble: until the new search has an answer,
/// `endpointsKnown` is false. Does nothing without a search.
void searchServerAgain();

} // namespace pomo
