#include "net/Endpoints.h"

#include "engine/core/Singleton.h"

namespace pomo {
namespace {

struct PendingSearch {
    ServerSearch* search = nullptr;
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
    engine::Singleton<PendingSearch>::get().search = &search;
}

bool endpointsKnown()
{
    ServerSearch*& search = engine::Singleton<PendingSearch>::get().search;
    if (!search)
        return true;
    const std::optional<Endpoints> found = search->result();
    if (!found)
        return false;
    Endpoints::shared() = *found;
    search = nullptr;
    return true;
}

} // namespace pomo
