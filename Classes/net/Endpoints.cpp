/*
 * Keeps the one shared set of server endpoints and the search that may still replace it.
 * `awaitEndpoints` registers a search, and polling `endpointsKnown` brings its result in.
 */
#include "net/Endpoints.h"

#include "engine/core/Singleton.h"

#include <utility>

namespace pomo {
namespace {

struct PendingSearch {
    ServerSearch* search = nullptr;
    /// The search that gave the endpoints, which can be asked why and asked again.
    ServerSearch* answered = nullptr;
};

} // namespace

Endpoints& Endpoints::shared()
{
    return engine::Singleton<Endpoints>::get();
}

std::string Endpoints::httpUrl(std::string_view path) const
{
    return "http://" + host + ':' + std::to_string(httpPort) + std::string(path);
}

void awaitEndpoints(ServerSearch& search)
{
    engine::Singleton<PendingSearch>::get() = {&search, nullptr};
}

bool endpointsKnown()
{
    PendingSearch& pending = engine::Singleton<PendingSearch>::get();
    // Without a registered search the endpoints count as known, so the defaults from the build
    // settings stand.
    if (!pending.search)
        return true;
    const std::optional<Endpoints> found = pending.search->result();
    if (!found)
        return false;
    Endpoints::shared() = *found;
    // Moving the pointer ends the polling: later calls return true at once, while `serverTrouble`
    // and `searchServerAgain` still reach the search through `answered`.
    pending.answered = std::exchange(pending.search, nullptr);
    return true;
}

std::optional<ServerTrouble> serverTrouble()
{
    ServerSearch* answered = engine::Singleton<PendingSearch>::get().answered;
    return answered ? answered->trouble() : std::nullopt;
}

void searchServerAgain()
{
    PendingSearch& pending = engine::Singleton<PendingSearch>::get();
    if (!pending.answered)
        return;
    pending.answered->searchAgain();
    pending.search = std::exchange(pending.answered, nullptr);
}

} // namespace pomo
