#include "server/network/Listener.h"

#include "net/wire/Frame.h"

#include <array>
#include <deque>

#include <asio/post.hpp>
#include <asio/write.hpp>
#include <fcntl.h>

namespace pomo::server {

using asio::ip::tcp;

namespace {

// A peer that lets this much pile up has stopped reading.
constexpr std::size_t kMostUnsent = 4 * wire::kMaxFrameSize;
constexpr std::chrono::milliseconds kAcceptPause(100);
// Enough to keep the pipe full; beyond it a peer's requests wait in its own socket, not in the server's memory.
constexpr std::size_t kMostWaitingFrames = 8;

// A browser that the game starts must not inherit the sockets, or it would keep the port after the game has ended.
void keepFromChildren(int descriptor)
{
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

} // namespace

class Listener::Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(Listener& listener, tcp::socket socket) : m_listener(listener), m_socket(std::move(socket))
    {
        // A peer that is gone already fails the first read.
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        m_serverAddress = m_socket.local_endpoint(ignored).address().to_string();
        m_remoteAddress = m_socket.remote_endpoint(ignored).address().to_string();
        keepFromChildren(m_socket.native_handle());
    }

    void start(int remotePort)
    {
        m_remotePort = remotePort;
        report();
        read();
    }

    void send(std::string_view body) override
    {
        if (!isOpen())
            return;
        const std::string frame = wire::makeFrame(body, ++m_sequence);
        m_unsent += frame;
        m_traffic.sent += frame.size();
        report();
        if (m_unsent.size() > kMostUnsent)
            close();
        else if (m_writing.empty())
            write();
    }

    // Whatever is under way, a read or the turn of the next request, sees this and finishes the job.
    void close() override
    {
        asio::error_code ignored;
        m_socket.close(ignored);
    }

    bool isOpen() const override { return m_socket.is_open(); }
    const std::string& serverAddress() const override { return m_serverAddress; }
    const std::string& remoteAddress() const override { return m_remoteAddress; }
    int remotePort() const override { return m_remotePort; }

private:
    void read()
    {
        m_reading = true;
        m_socket.async_read_some(asio::buffer(m_chunk),
                                 [self = shared_from_this()](asio::error_code error, std::size_t size) {
                                     self->m_reading = false;
                                     if (error || !self->isOpen())
                                         return self->endReading();
                                     self->receive({self->m_chunk.data(), size});
                                 });
    }

    void receive(std::string_view bytes)
    {
        m_reader.append(bytes);
        m_received += bytes.size();
        while (std::optional<std::string> body = m_reader.next())
            m_waiting.push_back(std::move(*body));
        if (m_reader.overflowed())
            return endReading();
        if (!m_serving && !m_waiting.empty())
            return serveNext();
        caughtUp();
    }

    // The server has one thread for every connection. A connection has one request served, and then waits behind
    // whatever else is ready, so that a long queue of requests holds up nobody but its sender.
    void serveNext()
    {
        m_serving = true;
        const auto self = shared_from_this();
        if (isOpen()) {
            std::string body = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_listener.m_environment.onMessage(m_listener.m_service, self, body, [self, body] {
                if (self->isOpen())
                    self->m_listener.m_handler->onMessage(self, body);
            });
        }
        if (isOpen() && !m_waiting.empty()) {
            asio::post(m_socket.get_executor(), [self] { self->serveNext(); });
            return caughtUp();
        }

        m_serving = false;
        m_waiting.clear();
        // A read that is under way ends on its own once the connection is closed.
        if (m_ended || (!isOpen() && !m_reading))
            return finish();
        caughtUp();
    }

    /// Reads on while the requests waiting are few.
    void caughtUp()
    {
        if (!isOpen() || m_ended)
            return;
        if (!m_serving) {
            m_traffic.handled = m_received;
            report();
        }
        if (!m_reading && m_waiting.size() < kMostWaitingFrames)
            read();
    }

    /// What the peer sent before it went is still served.
    void endReading()
    {
        m_ended = true;
        if (!m_serving)
            finish();
    }

    // A failed write closes nothing: what the peer sent before it went is still to be read.
    void write()
    {
        m_writing = std::exchange(m_unsent, {});
        asio::async_write(m_socket, asio::buffer(m_writing),
                          [self = shared_from_this()](asio::error_code, std::size_t) {
                              self->m_writing.clear();
                              if (!self->m_unsent.empty() && self->isOpen())
                                  self->write();
                          });
    }

    void finish()
    {
        if (m_traffic.closed)
            return;
        close();
        m_listener.m_handler->onClosed(shared_from_this());
        m_listener.m_connections.erase(shared_from_this());
        m_traffic.closed = true;
        report();
    }

    void report() { m_listener.m_environment.onTraffic(m_listener.m_service, shared_from_this(), m_traffic); }

    Listener& m_listener;
    tcp::socket m_socket;
    std::string m_serverAddress;
    std::string m_remoteAddress;
    int m_remotePort = 0;

    std::array<char, 4096> m_chunk{};
    wire::FrameReader m_reader{wire::kLargestRequestFrame};
    std::size_t m_received = 0;
    std::deque<std::string> m_waiting;
    bool m_reading = false;
    bool m_serving = false;
    /// The peer has nothing more to say.
    bool m_ended = false;
    std::string m_writing;
    std::string m_unsent;
    int m_sequence = 0;
    Traffic m_traffic;
};

Listener::Listener(asio::io_context& io, const tcp::endpoint& endpoint, Service service, Environment& environment)
    : m_acceptor(io, endpoint), m_pause(io), m_port(m_acceptor.local_endpoint().port()), m_service(service),
      m_environment(environment)
{
    keepFromChildren(m_acceptor.native_handle());
}

void Listener::serve(PeerHandler& handler)
{
    m_handler = &handler;
    accept();
}

void Listener::accept()
{
    m_acceptor.async_accept(m_caller, [this](asio::error_code error, tcp::socket socket) {
        if (!m_acceptor.is_open())
            return;
        if (error) {
            // Most likely out of descriptors, which trying again at once would not cure.
            m_pause.expires_after(kAcceptPause);
            return m_pause.async_wait([this](asio::error_code) { accept(); });
        }
        const auto connection = std::make_shared<Connection>(*this, std::move(socket));
        m_connections.insert(connection);
        connection->start(m_caller.port());
        accept();
    });
}

void Listener::broadcast(std::string_view body)
{
    for (const auto& connection : m_connections)
        connection->send(body);
}

void Listener::stop()
{
    m_acceptor.close();
    m_pause.cancel();
    for (const auto& connection : m_connections)
        connection->close();
}

} // namespace pomo::server
