#pragma once

#include "Beat.h"
#include "Socket.h"
#include "net/wire/Frame.h"

#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace pomo {
class TcpConnection;
}

namespace pomo::test {
class TestServer;
}

namespace pomo::soak {

/// A bad network between one device and the server. It keeps each stream whole and in order, but holds it up and
/// cuts it anywhere; pieces that fall due together arrive joined.
class Line final {
public:
    Line(test::TestServer& server, std::uint32_t seed);

    /// What the device has to call.
    Ports ports() const;
    /// Takes what the device has sent, and hands the server what is due.
    void carryUp(double now, const Connections& sent);
    /// The same the other way. Gives what the device has to have received before it plays on.
    Connections carryDown(double now);

private:
    /// One without bytes is the end of its stream.
    struct Piece {
        double due;
        std::string bytes;
    };
    using Stream = std::deque<Piece>;

    struct Tunnel {
        Socket device;
        int devicePort = 0;
        std::shared_ptr<TcpConnection> server;
        bool open = true;
        std::size_t taken = 0;
        std::size_t delivered = 0;
        Stream up{};
        Stream down{};
        wire::FrameReader answers{};
        int sequence = 0;
    };

    struct Service {
        int serverPort;
        Socket door = Socket::listening();
        std::vector<Tunnel> tunnels{};
    };

    void acceptCalls(Service& service, const Progress& latest);
    void takeFromDevice(Tunnel& tunnel, const Progress& latest);
    void takeFromServer(Tunnel& tunnel);
    std::string redirected(std::string body) const;
    void queue(Stream& stream, std::string_view bytes);
    std::optional<std::string> takeDue(Stream& stream) const;
    double upTo(double limit);

    test::TestServer& m_server;
    std::array<Service, 2> m_services;
    std::mt19937 m_chance;
    double m_longestLag;
    double m_now = 0;
};

} // namespace pomo::soak
