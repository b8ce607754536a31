/*
 * Runs a child program with its output and errors joined in one pipe, and waits for a line or for
 * its end. Both waits take their text from readMore, which appends it to m_output; m_nextLine
 * marks the first line not yet looked at, and the whole text is kept for the error message.
 * m_status stays empty until waitForExit has collected the child, and the destructor and signal go
 * by it.
 */
#include "tests/support/Program.h"

#include "tests/support/Driver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

namespace pomo::test {
namespace {

/// Generous, for a sanitised build on a busy machine. It bounds the whole of a wait, for a program that goes on
/// writing other lines.
constexpr std::chrono::milliseconds kLongestWait{120'000};
// Limits each silence while the destructor waits, not the whole of the tidying up.
constexpr int kGraceMs = 5'000;

bool becomesReadable(int descriptor, int milliseconds)
{
    pollfd request{descriptor, POLLIN, 0};
    // Also true at the end of the pipe, which poll reports as an event; the read that follows then
    // returns 0.
    return poll(&request, 1, milliseconds) > 0;
}

} // namespace

std::string Program::built(std::string_view name)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Program::Program(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    std::vector<const char*> arguments{"env"};
    // env expects the NAME=value words before the command, so the environment has to go first.
    for (const auto* words : {&environment, &command}) {
        for (const std::string& word : *words)
            arguments.push_back(word.c_str());
    }
    arguments.push_back(nullptr);

    int ends[2];
    m_process = pipe2(ends, O_CLOEXEC) == 0 ? fork() : -1;
    if (m_process < 0)
        throw DriverError("cannot start " + command.front());
    if (m_process == 0) {
        // A test that crashes leaves nothing running.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Copies made by dup2 do not inherit close-on-exec, so the program keeps these two and
        // loses the original ends.
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(arguments.front(), const_cast<char* const*>(arguments.data()));
        _exit(EXIT_FAILURE);
    }
    // While this process held the write end, read would never report the end of the output.
    close(ends[1]);
    m_pipe = ends[0];
}

Program::~Program()
{
    if (!m_status) {
        // First the chance to tidy up: an X server has files to remove.
        signal(SIGTERM);
        char ignored[4096];
        // Reading on also keeps the program from blocking on a full pipe while it ends.
        while (becomesReadable(m_pipe, kGraceMs) && read(m_pipe, ignored, sizeof ignored) > 0) {
        }
        signal(SIGKILL);
        waitpid(m_process, nullptr, 0);
    }
    close(m_pipe);
}

std::string Program::waitForLine(std::string_view text)
{
    const std::string awaited = fmt::format("a line with \"{}\"", text);
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    for (;;) {
        // An unfinished line stays in m_output until its newline arrives. If the output ends
        // first, the wait fails, even if that last piece holds the text.
        const std::size_t end = m_output.find('\n', m_nextLine);
        if (end == std::string::npos) {
            if (!readMore(awaited, deadline))
                fail(awaited);
            continue;
        }
        std::string line = m_output.substr(m_nextLine, end - m_nextLine);
        m_nextLine = end + 1;
        if (line.find(text) != std::string::npos)
            return line;
    }
}

int Program::waitForExit()
{
    if (!m_status) {
        const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
        // Reads to the end before waitpid, which has no time limit of its own and would hang on a
        // program stuck at a full pipe.
        while (readMore("the program's end", deadline)) {
        }
        int status = 0;
        waitpid(m_process, &status, 0);
        // Death by a signal becomes negative, as -15 for SIGTERM, and so differs from every exit
        // code.
        m_status = WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    }
    return *m_status;
}

void Program::signal(int number) const
{
    // Once the child is collected, its number may belong to another process.
    if (!m_status)
        kill(m_process, number);
}

bool Program::readMore(std::string_view awaited, std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    // Worked out anew for each read. Zero or less has to fail before poll, which takes a negative
    // time as no limit.
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
    if (left.count() <= 0 || !becomesReadable(m_pipe, static_cast<int>(left.count())))
        fail(awaited);
    char buffer[4096];
    const ssize_t count = read(m_pipe, buffer, sizeof buffer);
    if (count > 0)
        m_output.append(buffer, static_cast<std::size_t>(count));
    return count > 0;
}

void Program::fail(std::string_view awaited) const
{
    throw DriverError(fmt::format("waited in vain for {}; the program wrote:\n{}", awaited, m_output));
}

} // namespace pomo::test
