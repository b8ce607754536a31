#include "LogTail.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace pomo::soak {
namespace {

constexpr int kLastLines = 30;
/// A report that runs on longer than this is cut here.
constexpr int kLongestReport = 200;
constexpr std::array kReportStarts{"==ERROR: ", "WARNING: ThreadSanitizer", "runtime error: ", "LeakSanitizer"};

size_t reportStart(std::string_view log)
{
    size_t first = std::string_view::npos;
    for (const std::string_view start : kReportStarts)
        first = std::min(first, log.find(start));
    if (first == std::string_view::npos)
        return first;
    const size_t lineStart = log.rfind('\n', first);
    return lineStart == std::string_view::npos ? 0 : lineStart + 1;
}

size_t lastLinesStart(std::string_view log)
{
    // The last newline ends the last line rather than beginning one.
    size_t start = log.ends_with('\n') ? log.size() - 1 : log.size();
    for (int line = 0; line < kLastLines; ++line) {
        const size_t newline = start == 0 ? std::string_view::npos : log.rfind('\n', start - 1);
        if (newline == std::string_view::npos)
            return 0;
        start = newline;
    }
    return start + 1;
}

} // namespace

std::string logTail(const std::string& log, const std::string& margin)
{
    const std::string_view text(log);
    const size_t report = reportStart(text);
    const size_t start = report != std::string_view::npos ? report : lastLinesStart(text);

    std::string tail;
    int lines = 0;
    for (size_t at = start; at < text.size() && lines < kLongestReport; ++lines) {
        const size_t end = std::min(text.find('\n', at), text.size());
        tail.append(margin).append(text.substr(at, end - at)).push_back('\n');
        at = end + 1;
    }
    return tail;
}

std::string readAll(int file)
{
    std::string text;
    std::array<char, 65536> buffer{};
    off_t at = 0;
    for (ssize_t count; (count = pread(file, buffer.data(), buffer.size(), at)) > 0; at += count)
        text.append(buffer.data(), static_cast<size_t>(count));
    return text;
}

} // namespace pomo::soak
