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
    m_start = 0;
    m_buffer.append(bytes);
}

// The size in the header is not trusted. A frame is over after two lines or at a NUL, so a damaged one costs no other.
std::optional<std::string> FrameReader::next()
{
    constexpr auto npos = std::string::npos;
    m_start = std::min(m_buffer.find_first_not_of(kLineEnds, m_start), m_buffer.size());
    const std::string_view rest = std::string_view(m_buffer).substr(m_start);

    const std::size_t headerEnd = rest.find_first_of(kLineEnds);
    const std::size_t bodyStart = rest.find_first_not_of('\n', headerEnd);
    const std::size_t bodyEnd = rest.find_first_of(kLineEnds, bodyStart);

    if (std::min(bodyEnd, rest.size()) > kMaxFrameSize) {
        *this = {};
        m_overflowed = true;
        return std::nullopt;
    }
    if (bodyEnd == npos)
        return std::nullopt;
    m_start += bodyEnd;
    return std::string(rest.substr(bodyStart, bodyEnd - bodyStart));
}

} // namespace pomo::wire
