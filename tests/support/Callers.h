#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pomo::test {

/// Raises this process's limit of open files as far as it may go, for a test that holds both ends of thousands of
/// connections; returns the new limit.
std::size_t openAsManyFilesAsAllowed();

/// Connections to one port of this machine, made all at once without waiting for the server to take them, a
/// hundred from each of the addresses 127.1.0.1, 127.1.0.2 and on. Each sends `start` once connected; with
/// `trickle`, one more byte every tenth of a second after that, and when the server closes it, it calls again.
class Callers final {
public:
    struct Options {
        int port = 0;
        int count = 0;
        std::string start;
        bool trickle = false;
    };

    explicit Callers(const Options& options);
    Callers(const Callers&) = delete;
    Callers& operator=(const Callers&) = delete;
    ~Callers();

    /// Waits up to `limit` for every connection to be made, and gives how many are.
    int awaitConnected(std::chrono::milliseconds limit) const;
    /// Waits up to `limit` for the server to have closed `count` of them in all, and gives whether it has.
    bool awaitClosed(int count, std::chrono::milliseconds limit);

private:
    struct Caller {
        int socket = -1;
        bool started = false;
    };

    void call(Caller& caller, int number) const;
    /// One round of sends. A send to a connection that is not yet made waits for the next.
    void speak(bool trickle);

    int m_port;
    std::string m_start;
    std::vector<Caller> m_callers;
    std::mutex m_mutex;
    std::condition_variable m_change;
    int m_closed = 0;
    std::atomic<bool> m_going{true};
    std::thread m_talker;
};

} // namespace pomo::test
