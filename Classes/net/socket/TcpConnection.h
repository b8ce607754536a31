#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace pomo {

struct Ipv4Endpoint {
    /// In network order.
    std::uint32_t address = 0;
    std::uint16_t port = 0;

    static std::optional<Ipv4Endpoint> fromDotted(const std::string& ip, int port);
    /// Blocks while the name is looked up.
    static std::optional<Ipv4Endpoint> fromName(const std::string& host, int port);
};

/// One attempt to connect and what follows from it. A worker waits and reads; all calls come from one other thread.
class TcpConnection final {
public:
    static constexpr std::size_t kChunkSize = 4096;

    enum class State { Connected = 0, Failed = 1, Disconnected = 2, Connecting = 3 };

    /// The connection has entered a state or, when there are bytes, received them.
    struct Event {
        State state;
        std::string bytes;
    };

    struct Progress {
        State state = State::Connecting;
        std::size_t received = 0;
    };

    /// Without an endpoint the attempt has failed at once.
    explicit TcpConnection(std::optional<Ipv4Endpoint> endpoint);
    ~TcpConnection();

    /// Writes everything or fails; either way a broken connection is reported only as an event.
    bool send(std::string_view bytes);
    /// Returns once the worker has queued its last event and the descriptor is released.
    void close();
    std::optional<Event> nextEvent();

    int localPort() const { return m_localPort; }
    int remotePort() const { return m_remotePort; }
    std::size_t bytesSent() const { return m_sent; }
    Progress progress() const;
    bool waitUntil(const std::function<bool(const Progress&)>& condition, std::chrono::milliseconds limit) const;

private:
    bool startConnecting(const Ipv4Endpoint& endpoint);
    bool finishConnecting() const;
    void thread_connect();
    void queue(Event event);

    int m_socket = -1;
    int m_localPort = 0;
    int m_remotePort = 0;
    std::size_t m_sent = 0;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_progressed;
    std::deque<Event> m_events;
    Progress m_progress;

    std::thread m_worker;
};

} // namespace pomo
