#include "server/network/HttpExchange.h"

#include <array>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pomo::server {
namespace {

using Clock = std::chrono::steady_clock;

/// A socket whose every wait ends at one deadline.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int socket, Clock::time_point deadline) : m_socket(socket), m_deadline(deadline) {}

    bool is_readable() const override { return m_unread < m_received || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    ssize_t read(char* bytes, size_t size) override
    {
        if (m_unread == m_received) {
            if (!waitFor(POLLIN))
                return -1;
            const ssize_t received = recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            if (received <= 0)
                return received;
            m_unread = 0;
            m_received = static_cast<std::size_t>(received);
        }
        const std::size_t taken = std::min(size, m_received - m_unread);
        std::copy_n(m_buffer.data() + m_unread, taken, bytes);
        m_unread += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        return waitFor(POLLOUT) ? send(m_socket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    bool waitFor(short event) const
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
        pollfd ready{.fd = m_socket, .events = event};
        return left > 0 && poll(&ready, 1, static_cast<int>(left)) == 1 && (ready.revents & event) != 0;
    }

    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (name(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        if (address.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
            port = ntohs(v4.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
            port = ntohs(v6.sin6_port);
        }
        ip = text.data();
    }

    int m_socket;
    Clock::time_point m_deadline;
    std::array<char, 4096> m_buffer{};
    std::size_t m_unread = 0;
    std::size_t m_received = 0;
};

} // namespace

bool PatientHttpServer::process_and_close_socket(socket_t socket)
{
    DeadlineStream stream(socket, Clock::now() + m_patience);
    bool closed = false;
    const bool answered = process_request(stream, true, closed, nullptr);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
}

void PatientHttpServer::lengthenQueue()
{
    constexpr int kWaitingConnections = 512;
    ::listen(svr_sock_, kWaitingConnections);
}

void GrowingWorkers::enqueue(std::function<void()> job)
{
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    // Each idle worker takes one job; the rest would wait behind whatever the busy ones are doing.
    if (m_jobs.size() > m_idle && m_threads.size() < m_most)
        m_threads.emplace_back([this] { work(); });
    else
        m_wake.notify_one();
}

void GrowingWorkers::shutdown()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
}

void GrowingWorkers::work()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        ++m_idle;
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        --m_idle;
        if (m_jobs.empty())
            return;
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace pomo::server
