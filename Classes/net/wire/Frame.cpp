#include "net/wire/Frame.h"

#include <algorithm>

#include <fmt/core.h>

namespace pomo::wire {
namespace {

constexpr std::string_view kLineEnds{"\n\0", 2};

std::string frameText(std::string_view size, std::string_view body, int sequence)
{
    return fmt::format("{{\"$Size\":{},\"$Ver\":\"0xEE\",\"$Seq\":{}}}\n{}\n{}", size, sequence, body, '\0');
}

} // namespace

std::string makeFrame(std::string_view body, int sequence)
{
    const std::size_t withoutDigits = frameText("", body, sequence).size();
    std::size_t digits = 1;
    while (std::to_string(withoutDigits + digits).size() != digits)
        ++digits;
    return frameText(std::to_string(withoutDigits + digits), body, sequence);
}

void FrameReader::append(std::string_view bytes)
{
    if (m_overflowed)
        return;
    m_buffer.erase(0, m_start);
    for (std::size_t* position : {&m_scan.start, &m_scan.searchedTo, &m_scan.headerEnd, &m_scan.bodyStart}) {
        if (*position != std::string::npos)
            *position -= m_start;
    }
    m_start = 0;
    m_buffer.append(bytes);
}

// The size in the header is not trusted. A frame is over after two lines or at a NUL, so a damaged one costs no other.
std::optional<std::string> FrameReader::next()
{
    constexpr auto npos = std::string::npos;
    m_start = std::min(m_buffer.find_first_not_of(kLineEnds, m_start), m_buffer.size());
    if (m_scan.start != m_start)
        m_scan = {.start = m_start, .searchedTo = m_start};

    // What was read before holds no more than the last look found.
    if (m_scan.headerEnd == npos)
        m_scan.headerEnd = m_buffer.find_first_of(kLineEnds, m_scan.searchedTo);
    if (m_scan.headerEnd != npos && m_scan.bodyStart == npos)
        m_scan.bodyStart = m_buffer.find_first_not_of('\n', std::max(m_scan.headerEnd, m_scan.searchedTo));
    const std::size_t bodyEnd = m_scan.bodyStart == npos
                                    ? npos
                                    : m_buffer.find_first_of(kLineEnds, std::max(m_scan.bodyStart, m_scan.searchedTo));
    m_scan.searchedTo = m_buffer.size();

    if (std::min(bodyEnd, m_buffer.size()) - m_start > kMaxFrameSize) {
        *this = {};
        m_overflowed = true;
        return std::nullopt;
    }
    if (bodyEnd == npos)
        return std::nullopt;
    std::string body = m_buffer.substr(m_scan.bodyStart, bodyEnd - m_scan.bodyStart);
    m_start = bodyEnd;
    m_scan = {};
    return body;
}

} // namespace pomo::wire
