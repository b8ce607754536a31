#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace pomo::server {

/// An HTTP server that gives each connection one request and a fixed time for all of it, so that a client that sends
/// a byte now and then holds a worker for that time at most, and shutting down never waits longer.
class PatientHttpServer final : public httplib::Server {
public:
    explicit PatientHttpServer(std::chrono::milliseconds patience) : m_patience(patience) {}

    /// The library's queue of connections waiting to be accepted is too short for a crowd, whose latecomers would
    /// then wait a second or more to try again. Call after binding.
    void lengthenQueue();

private:
    bool process_and_close_socket(socket_t socket) override;

    std::chrono::milliseconds m_patience;
};

/// Workers that are added as connections wait, up to a limit, so that slow clients do not keep the others waiting.
class GrowingWorkers final : public httplib::TaskQueue {
public:
    explicit GrowingWorkers(std::size_t most) : m_most(most) {}
    ~GrowingWorkers() override { shutdown(); }

    void enqueue(std::function<void()> job) override;
    /// Finishes the jobs that are waiting.
    void shutdown() override;

private:
    void work();

    std::size_t m_most;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0;
    bool m_stopping = false;
};

} // namespace pomo::server
