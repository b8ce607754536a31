#pragma once

#include "net/Endpoints.h"

#include <memory>
#include <string>
#include <thread>

namespace pomo::server {
class Server;
}

namespace pomo::host {

/// Sees to it that one of our servers listens on this machine: another game's, or else one inside this program. When
/// the other game closes and takes its server along, this one takes over, on the same accounts.
class LocalServer final {
public:
    /// Throws `server::ListenError`, with a line fit to show, when something else holds the port.
    LocalServer(const Endpoints& endpoints, const std::string& dataDir, const std::string& package);
    ~LocalServer();

private:
    void startUnlessListening();
    void standBy(const std::stop_token& stop);

    Endpoints m_endpoints;
    std::string m_database;
    std::string m_package;
    std::unique_ptr<server::Server> m_server;
    std::jthread m_standBy;
};

} // namespace pomo::host
