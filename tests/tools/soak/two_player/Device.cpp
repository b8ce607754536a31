/*
 * Forks one game process for each device and talks to it over a socket pair. The child runs the
 * player to its end and exits, while the parent keeps the other end, reads a report and answers
 * with an order. A process id of zero means that the device is gone, whether it finished, crashed
 * or was killed.
 */
#include "Device.h"

#include "Player.h"
#include "tests/tools/soak/LogTail.h"

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pomo::soak {
namespace {

/// In the device's data folder, apart from the other device's.
constexpr const char* kLogFile = "/soak.log";

} // namespace

Device::Device(int seat, std::uint32_t seed) : m_seat(seat)
{
    auto [ours, theirs] = Socket::pair();
    m_process = fork();
    if (m_process < 0)
        fail(std::strerror(errno));
    if (m_process > 0) {
        m_socket = std::move(ours);
        return;
    }

    // Assignment swaps, so the temporary takes the parent's end and closes it at once. Held open
    // here, it would keep the child from seeing the end of the stream when the parent goes.
    ours = Socket();
    if (const int log = open((m_dataDir.path() + kLogFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600); log >= 0) {
        dup2(log, STDERR_FILENO);
        close(log);
    }
    // Unwinding any further would take the conductor's things down with it.
    [&]() noexcept { Player(theirs, seat, seed, m_dataDir.path()).play(); }();
    std::exit(EXIT_SUCCESS);
}

Device::~Device()
{
    kill();
}

void Device::awaitReport()
{
    if (!isRunning())
        return;
    const auto report = m_socket.receive<Report>();
    // A crash ends the stream without a report. It then counts as finished with no turns, which
    // leads down to the exit status for the reason.
    m_report = report.value_or(Report{.finished = true});
    for (int turn = 0; turn < m_report.turns; ++turn)
        m_turns.push_back(m_socket.read());
    if (m_report.failed)
        fail(m_socket.read());
    if (!m_report.finished)
        return;
    if (const int status = reap(); status != 0 || !report)
        fail(WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : fmt::format("exit status {}", WEXITSTATUS(status)));
}

void Device::order(const Order& order) const
{
    if (isRunning())
        m_socket.send(order);
}

void Device::kill()
{
    if (!isRunning())
        return;
    ::kill(m_process, SIGKILL);
    reap();
    // Otherwise the conductor would go on reading the phase and connections of a game that is
    // dead.
    m_report = {};
}

int Device::reap()
{
    int status = 0;
    // The id is cleared together with the wait, so a later kill, such as the destructor's, finds
    // nothing to do. Signalling process 0 would hit the whole process group.
    waitpid(std::exchange(m_process, 0), &status, 0);
    return status;
}

std::string Device::logTail() const
{
    const int log = open((m_dataDir.path() + kLogFile).c_str(), O_RDONLY);
    if (log < 0)
        return {};
    std::string tail = soak::logTail(readAll(log), fmt::format("  {}| ", name()));
    close(log);
    return tail;
}

void Device::fail(std::string_view why) const
{
    throw test::DriverError(fmt::format("{}: {}", name(), why));
}

} // namespace pomo::soak
