#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomo::test {

/// A program in a process of its own, which ends with this object at the latest. What it writes to its output and
/// its log is read as one. Every wait throws `DriverError`, with all that was written, when it is in vain.
class Program final {
public:
    /// The path of one of the programs that the build makes.
    static std::string built(std::string_view name);

    /// `environment` holds "NAME=value" entries that go on top of this process's own.
    explicit Program(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Reads on to the next line that holds `text`, and gives that line.
    std::string waitForLine(std::string_view text = {});
    /// Gives the exit status; minus the signal's number when a signal ended it.
    int waitForExit();
    void signal(int number) const;
    pid_t pid() const { return m_process; }
    const std::string& output() const { return m_output; }

private:
    /// False at the end of the output. Throws when nothing more comes before the deadline.
    bool readMore(std::string_view awaited, std::chrono::steady_clock::time_point deadline);
    [[noreturn]] void fail(std::string_view awaited) const;

    pid_t m_process = -1;
    int m_pipe = -1;
    std::optional<int> m_status;
    std::string m_output;
    std::size_t m_nextLine = 0;
};

} // namespace pomo::test
