/*
 * Runs one TCP connection from the attempt to its end. The constructor starts a non-blocking
 * connect, and a worker waits for the outcome, reads until the stream ends and queues an event for
 * each step. The owner takes the events with `nextEvent` and writes with `send` from its own
 * thread. The mutex guards the events and the progress, which both threads touch.
 */
#include "net/socket/TcpConnection.h"

#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace pomo {
namespace {

// Repeats a system call for as long as a signal interrupts it; any other error is returned with
// `errno` intact.
template <class Call>
auto despiteSignals(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

std::optional<Ipv4Endpoint> endpointAt(in_addr address, int port)
{
    // Ports 1 to 65535 pass. Without the check the cast would turn 65536 into 0.
    if (port < 1 || port > UINT16_MAX)
        return std::nullopt;
    return Ipv4Endpoint{address.s_addr, static_cast<std::uint16_t>(port)};
}

} // namespace

std::optional<Ipv4Endpoint> Ipv4Endpoint::fromDotted(const std::string& ip, int port)
{
    in_addr address{};
    return inet_pton(AF_INET, ip.c_str(), &address) == 1 ? endpointAt(address, port) : std::nullopt;
}

std::optional<Ipv4Endpoint> Ipv4Endpoint::fromName(const std::string& host, int port)
{
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    // Frees the whole list on return, of which the first answer is used. The hints ask for IPv4
    // alone, which is what makes the cast to `sockaddr_in` valid.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> answer(found, freeaddrinfo);
    return endpointAt(reinterpret_cast<const sockaddr_in*>(answer->ai_addr)->sin_addr, port);
}

TcpConnection::TcpConnection(std::optional<Ipv4Endpoint> endpoint)
{
    try {
        if (endpoint && startConnecting(*endpoint))
            m_worker = std::thread(&TcpConnection::thread_connect, this);
    } catch (const std::system_error&) {
        // No thread to be had: a failed attempt like any other.
    }
    // Without a worker nothing else would queue an outcome, and the owner would wait for one in
    // vain.
    if (!m_worker.joinable())
        queue({State::Failed});
}

TcpConnection::~TcpConnection()
{
    close();
}

// Begun here and without blocking, so that `close` always finds an attempt that it can interrupt.
bool TcpConnection::startConnecting(const Ipv4Endpoint& endpoint)
{
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return false;
    // Most relay messages get no answer, and the next would otherwise wait for a delayed acknowledgement.
    const int on = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(endpoint.port), .sin_addr = {endpoint.address}};
    socklen_t size = sizeof address;
    if (::connect(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 && errno != EINPROGRESS)
        return false;
    // The kernel has picked a local port by now; `address` is overwritten with this end of the
    // connection.
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
    m_localPort = ntohs(address.sin_port);
    m_remotePort = endpoint.port;
    return true;
}

bool TcpConnection::finishConnecting() const
{
    pollfd writable{.fd = m_socket, .events = POLLOUT};
    if (despiteSignals([&] { return poll(&writable, 1, -1); }) < 0 || (writable.revents & POLLERR) != 0)
        return false;
    // Clears O_NONBLOCK, so that `recv` and `send` block from here on. `Connected` is queued after
    // this, and `send` refuses to write before it.
    return fcntl(m_socket, F_SETFL, 0) == 0;
}

void TcpConnection::thread_connect()
{
    if (!finishConnecting()) {
        queue({State::Failed});
        return;
    }
    queue({State::Connected});

    std::array<char, kChunkSize> chunk;
    ssize_t size = 0;
    // A size of 0 is the end of the stream and a negative one an error; both end as
    // `Disconnected`. Events queued here always carry bytes, which tells them from a mere change
    // of state.
    while ((size = despiteSignals([&] { return recv(m_socket, chunk.data(), chunk.size(), 0); })) > 0)
        queue({State::Connected, std::string(chunk.data(), static_cast<std::size_t>(size))});
    queue({State::Disconnected});
}

void TcpConnection::queue(Event event)
{
    const std::lock_guard lock(m_mutex);
    m_progress.state = event.state;
    m_progress.received += event.bytes.size();
    m_events.push_back(std::move(event));
    m_progressed.notify_all();
}

bool TcpConnection::send(std::string_view bytes)
{
    if (progress().state != State::Connected)
        return false;
    // The kernel may take only a part: if 6000 of 10000 bytes go, the next round offers the other
    // 4000. MSG_NOSIGNAL makes a broken connection an error instead of a SIGPIPE that would end
    // the process.
    while (!bytes.empty()) {
        const ssize_t size = despiteSignals([&] { return ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (size <= 0)
            return false;
        m_sent += static_cast<std::size_t>(size);
        bytes.remove_prefix(static_cast<std::size_t>(size));
    }
    return true;
}

void TcpConnection::close()
{
    if (m_socket < 0)
        return;
    // Wakes the worker from its wait or read, without which the join might never return. The
    // descriptor is closed after the join, since its number could otherwise be reused while the
    // worker still reads from it.
    shutdown(m_socket, SHUT_RDWR);
    if (m_worker.joinable())
        m_worker.join();
    ::close(m_socket);
    m_socket = -1;
}

std::optional<TcpConnection::Event> TcpConnection::nextEvent()
{
    const std::lock_guard lock(m_mutex);
    if (m_events.empty())
        return std::nullopt;
    Event event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

TcpConnection::Progress TcpConnection::progress() const
{
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

bool TcpConnection::waitUntil(const std::function<bool(const Progress&)>& condition,
                              std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    // The condition runs with the mutex held, so it must not call `progress` or `nextEvent`. The
    // result is false if it still does not hold at the limit.
    return m_progressed.wait_for(lock, limit, [&] { return condition(m_progress); });
}

} // namespace pomo
