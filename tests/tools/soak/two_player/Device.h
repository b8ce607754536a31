#pragma once

#include "Beat.h"
#include "Socket.h"
#include "tests/support/Driver.h"

#include <sys/types.h>

namespace pomo::soak {

/// A game in a process of its own, as the conductor sees it. It has to be made before any thread is.
class Device final {
public:
    Device(int seat, std::uint32_t seed);
    ~Device();

    void start(Ports ports) const { m_socket.send(ports); }
    /// Waits for the end of the beat. Throws when the game has failed or crashed.
    void awaitReport();
    void order(const Order& order) const;
    /// Without warning, as when the power fails.
    void kill();

    const char* name() const { return kProfiles[m_seat]; }
    bool isRunning() const { return m_process != 0; }
    const Report& report() const { return m_report; }
    const std::vector<std::string>& turns() const { return m_turns; }
    /// The end of the game's log, each line marked with the device's name.
    std::string logTail() const;

private:
    int reap();
    [[noreturn]] void fail(std::string_view why) const;

    const int m_seat;
    test::TempDir m_dataDir;
    Socket m_socket;
    pid_t m_process = 0;
    Report m_report;
    std::vector<std::string> m_turns;
};

} // namespace pomo::soak
