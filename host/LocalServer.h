#pragma once

#include "net/Endpoints.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace pomo::server {
class Server;
}

namespace pomo::host {

/// Sees to it that one of our servers listens on this machine: the one that another game on the same data folder
/// started, one on the usual ports, or else one inside this program, on free ports when the usual ones are held. The
/// data folder records where a game's own server listens, so that the next game finds it. When the other game closes
/// and takes its server along, this one takes over, on the same ports and accounts.
class LocalServer final {
public:
    /// The name of the record in the data folder: the authentication port, or nothing.
    static constexpr char kRecordName[] = "server.port";

    /// `usual` are the ports to serve on when they are free. Never throws: with no server at all a guest still plays,
    /// and signing in says that the server cannot be reached.
    LocalServer(const Endpoints& usual, const std::string& dataDir, const std::string& package);
    ~LocalServer();

    /// Where the game finds the server. It stays the same for the life of this object.
    const Endpoints& endpoints() const { return m_endpoints; }

private:
    /// Gives the authentication port that the new server has taken.
    std::optional<int> startOn(int port);
    void standBy(const std::stop_token& stop);

    Endpoints m_endpoints;
    std::string m_record;
    std::string m_database;
    std::string m_package;
    std::unique_ptr<server::Server> m_server;
    std::jthread m_standBy;
};

} // namespace pomo::host
