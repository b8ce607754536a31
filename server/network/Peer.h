#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pomo::server {

/// The other end of a framed connection.
class Peer {
public:
    virtual ~Peer() = default;

    /// Does nothing once the connection is closed.
    virtual void send(std::string_view body) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    /// The dotted address under which this peer reached the server.
    virtual const std::string& serverAddress() const = 0;
    /// The dotted address from which the peer came.
    virtual const std::string& remoteAddress() const = 0;
    virtual int remotePort() const = 0;
};

class PeerHandler {
public:
    virtual ~PeerHandler() = default;

    virtual void onMessage(const std::shared_ptr<Peer>& peer, const std::string& body) = 0;
    /// Comes once for each peer, and never from inside `Peer::send`.
    virtual void onClosed(const std::shared_ptr<Peer>& peer) = 0;
};

} // namespace pomo::server
