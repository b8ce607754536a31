/*
 * Stands between one device and the server's two services, with a listening socket for each
 * service and a tunnel for each call. Bytes are read from one side, cut into pieces with a due
 * time, and handed to the other side once the clock has reached it. Each beat carries up first and
 * down afterwards. The byte counts and ports in the reports tell how much to read, and the counts
 * given back tell the device what to wait for, so real time does not decide what arrives in a
 * beat.
 */
#include "Line.h"

#include "net/socket/TcpConnection.h"
#include "tests/support/TestServer.h"

#include <algorithm>

namespace pomo::soak {
namespace {

constexpr std::array kLongestLags{0.0, 0.05, 0.2, 0.5, 1.0};
/// Now and then a lost packet holds everything up.
constexpr int kPiecesPerHiccup = 60;
constexpr double kLongestHiccup = 3;
constexpr double kLongestGapInFrame = 0.1;

} // namespace

// The lag is drawn from m_chance, which therefore has to be declared before it.
Line::Line(test::TestServer& server, std::uint32_t seed)
    : m_server(server), m_services{{{server.endpoints().authPort}, {server.relayPort()}}}, m_chance(seed),
      m_longestLag(kLongestLags[m_chance() % kLongestLags.size()])
{
}

Ports Line::ports() const
{
    return {static_cast<std::uint16_t>(m_services.front().door.port()), m_server.endpoints().httpPort};
}

void Line::carryUp(double now, const Connections& sent)
{
    m_now = now;
    for (auto latest = sent.begin(); Service & service : m_services) {
        acceptCalls(service, *latest);
        for (Tunnel& tunnel : service.tunnels) {
            takeFromDevice(tunnel, *latest);
            while (const auto bytes = takeDue(tunnel.up)) {
                bytes->empty() ? tunnel.server->close() : void(tunnel.server->send(*bytes));
                m_server.settle();
            }
        }
        ++latest;
    }
}

Connections Line::carryDown(double now)
{
    m_now = now;
    Connections received;
    for (auto latest = received.begin(); Service & service : m_services) {
        for (Tunnel& tunnel : service.tunnels) {
            takeFromServer(tunnel);
            // An end piece, or a device that has hung up, closes the tunnel, and what is still
            // queued after that is not delivered.
            for (std::optional<std::string> bytes; tunnel.open && (bytes = takeDue(tunnel.down));) {
                tunnel.open = !bytes->empty();
                tunnel.open ? tunnel.device.write(*bytes) : tunnel.device.endWriting();
                tunnel.delivered += bytes->size();
            }
            *latest = {tunnel.devicePort, tunnel.delivered, tunnel.open};
        }
        ++latest;
    }
    return received;
}

void Line::acceptCalls(Service& service, const Progress& latest)
{
    // Blocks only for a call that the device reports as connected and that has no tunnel yet. If
    // the last tunnel has port 50000 and the report says 50001, accept waits; once that tunnel is
    // added, the next round takes only what is there already.
    const auto isExpected = [&] {
        return latest.open && (service.tunnels.empty() || service.tunnels.back().devicePort != latest.port);
    };
    while (auto call = service.door.accept(isExpected())) {
        const auto onward =
            std::make_shared<TcpConnection>(Ipv4Endpoint::fromDotted(m_server.endpoints().host, service.serverPort));
        m_server.watch(onward);
        m_server.settle();
        service.tunnels.push_back({std::move(call->first), call->second, onward});
    }
}

void Line::takeFromDevice(Tunnel& tunnel, const Progress& latest)
{
    const bool hungUp = !latest.open || latest.port != tunnel.devicePort;
    // Reading blocks, so it stops at the count that the device reports: with 100 taken of 250, it
    // reads until 250. After a hang-up no count is needed, as the empty read ends the loop and
    // goes into the queue as the end piece.
    while (tunnel.open && (hungUp || tunnel.taken < latest.bytes)) {
        const std::string bytes = tunnel.device.read();
        tunnel.taken += bytes.size();
        tunnel.open = !bytes.empty();
        queue(tunnel.up, bytes);
    }
}

void Line::takeFromServer(Tunnel& tunnel)
{
    while (const auto event = tunnel.server->nextEvent()) {
        tunnel.answers.append(event->bytes);
        // Another port number can change a body's length, so each whole body is framed anew and
        // numbered by the tunnel's own count.
        while (const auto body = tunnel.answers.next())
            queue(tunnel.down, wire::makeFrame(redirected(*body), ++tunnel.sequence));
        if (event->state != TcpConnection::State::Connected)
            queue(tunnel.down, {});
    }
}

// The server names its own ports, which would lead the device round this line.
std::string Line::redirected(std::string body) const
{
    const auto member = [](int port) { return fmt::format(R"("Port":{})", port); };
    for (const Service& service : m_services) {
        const std::string direct = member(service.serverPort);
        if (const std::size_t at = body.find(direct); at != std::string::npos)
            return body.replace(at, direct.size(), member(service.door.port()));
    }
    return body;
}

void Line::queue(Stream& stream, std::string_view bytes)
{
    double due = m_now + upTo(m_longestLag);
    do {
        // A line without lag has no hiccups either, but keeps the short gaps between pieces.
        if (m_longestLag > 0 && m_chance() % kPiecesPerHiccup == 0)
            due += upTo(kLongestHiccup);
        // For 10 bytes the draw is 1 to 21, so 12 of the 21 values send all that is left. Without
        // bytes the size is 0, and the loop still queues one empty piece, the end of the stream.
        const std::size_t size = std::min<std::size_t>(bytes.size(), 1 + m_chance() % (2 * bytes.size() + 1));
        stream.push_back({due, std::string(bytes.substr(0, size))});
        bytes.remove_prefix(size);
        due += upTo(kLongestGapInFrame);
    } while (!bytes.empty());
}

std::optional<std::string> Line::takeDue(Stream& stream) const
{
    // Only the front counts, which keeps the order. A piece due at 4.2 behind one due at 5.0 waits
    // until 5.0.
    if (stream.empty() || stream.front().due > m_now)
        return std::nullopt;
    std::string bytes = std::move(stream.front().bytes);
    stream.pop_front();
    return bytes;
}

double Line::upTo(double limit)
{
    return limit * static_cast<double>(m_chance()) / std::mt19937::max();
}

} // namespace pomo::soak
