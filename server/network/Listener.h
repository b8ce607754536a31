#pragma once

#include "server/Environment.h"

#include <set>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

namespace pomo::server {

/// A port and the framed connections made to it.
class Listener final {
public:
    /// Throws when the port cannot be had.
    Listener(asio::io_context& io, const asio::ip::tcp::endpoint& endpoint, Service service, Environment& environment);

    int port() const { return m_port; }
    void serve(PeerHandler& handler);
    void broadcast(std::string_view body);
    /// Closes the port and every connection.
    void stop();

private:
    class Connection;

    void accept();

    asio::ip::tcp::acceptor m_acceptor;
    asio::ip::tcp::endpoint m_caller;
    asio::steady_timer m_pause;
    int m_port;
    Service m_service;
    Environment& m_environment;
    PeerHandler* m_handler = nullptr;
    std::set<std::shared_ptr<Connection>> m_connections;
};

} // namespace pomo::server
