/*
 * Picks out of a failed game's log the few lines worth printing. The log is searched for the
 * earliest sanitizer marker; if there is one, the lines from there on are taken in order,
 * otherwise the log is walked backwards for its last distinct lines. Until the result is joined,
 * the lines are views into the caller's string, which must outlive them.
 */
#include "LogTail.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <vector>

namespace pomo::soak {
namespace {

constexpr int kLastLines = 30;
/// "10:32:26.262", as the log writes it.
constexpr size_t kTimeWidth = 12;
/// A report that runs on longer than this is cut here.
constexpr int kLongestReport = 200;
constexpr std::array kReportStarts{"==ERROR: ", "WARNING: ThreadSanitizer", "runtime error: ", "LeakSanitizer"};

size_t reportStart(std::string_view log)
{
    // npos is the largest size_t, so a marker that is not found never wins the minimum.
    size_t first = std::string_view::npos;
    for (const std::string_view start : kReportStarts)
        first = std::min(first, log.find(start));
    if (first == std::string_view::npos)
        return first;
    // A marker may stand in mid-line: in "ab\nx.cpp: runtime error: " it is found at 10, the
    // newline before it at 2, and the report starts at 3.
    const size_t lineStart = log.rfind('\n', first);
    return lineStart == std::string_view::npos ? 0 : lineStart + 1;
}

/// A line's text without its time, so that a heartbeat is one line however often it beats.
std::string_view withoutTime(std::string_view line)
{
    const bool timed = line.size() > kTimeWidth && line[2] == ':' && line[kTimeWidth] == ' ';
    return timed ? line.substr(kTimeWidth + 1) : line;
}

/// The last lines, leaving out those that a later one repeats.
std::vector<std::string_view> lastLines(std::string_view log)
{
    std::vector<std::string_view> kept;
    std::set<std::string_view> seen;
    size_t end = log.ends_with('\n') ? log.size() - 1 : log.size();
    while (std::ssize(kept) < kLastLines && end != std::string_view::npos) {
        // At 0, end - 1 would wrap around and search the whole log again.
        const size_t newline = end == 0 ? std::string_view::npos : log.rfind('\n', end - 1);
        const size_t start = newline == std::string_view::npos ? 0 : newline + 1;
        const std::string_view line = log.substr(start, end - start);
        // Walking backwards, the first copy met is the latest, and it keeps its own time.
        if (seen.insert(withoutTime(line)).second)
            kept.push_back(line);
        end = newline;
    }
    std::ranges::reverse(kept);
    return kept;
}

} // namespace

std::string logTail(const std::string& log, const std::string& margin)
{
    const std::string_view text(log);
    std::vector<std::string_view> lines;
    if (const size_t report = reportStart(text); report != std::string_view::npos) {
        for (size_t at = report; at < text.size() && std::ssize(lines) < kLongestReport;) {
            const size_t end = std::min(text.find('\n', at), text.size());
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
    } else {
        lines = lastLines(text);
    }

    std::string tail;
    for (const std::string_view line : lines)
        tail.append(margin).append(line).push_back('\n');
    return tail;
}

std::string readAll(int file)
{
    std::string text;
    std::array<char, 65536> buffer{};
    off_t at = 0;
    // pread leaves the descriptor's own offset alone, so whoever shares it is not disturbed.
    for (ssize_t count; (count = pread(file, buffer.data(), buffer.size(), at)) > 0; at += count)
        text.append(buffer.data(), static_cast<size_t>(count));
    return text;
}

} // namespace pomo::soak
