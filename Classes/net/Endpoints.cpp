#include "net/Endpoints.h"

#include "engine/core/Singleton.h"

namespace pomo {

Endpoints& Endpoints::shared()
{
    return engine::Singleton<Endpoints>::get();
}

std::string Endpoints::httpUrl(std::string_view path) const
{
    return "http://" + host + ':' + std::to_string(httpPort) + std::string(path);
}

} // namespace pomo
