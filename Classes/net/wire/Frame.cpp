/*
 * Writes and reads the text frames of the server connections. The writer works out a size that
 * includes its own digits. The reader keeps unread bytes in a buffer and moves through the parts
 * of a frame, remembering where it stopped; call next() after each append until it returns
 * nothing.
 */
#include "net/wire/Frame.h"

#include <fmt/core.h>

#include <limits>

namespace pomo::wire {
namespace {

// The length is given because the NUL would otherwise end the text after one character.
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
    // More digits can lengthen the number itself: 98 bytes without digits give 99, then 100, and
    // settle at 101 with three digits.
    while (std::to_string(withoutDigits + digits).size() != digits)
        ++digits;
    return frameText(std::to_string(withoutDigits + digits), body, sequence);
}

bool fitsLargestRequest(std::string_view body)
{
    return body.size() < kLargestRequestFrame &&
           makeFrame(body, std::numeric_limits<int>::max()).size() <= kLargestRequestFrame;
}

void FrameReader::append(std::string_view bytes)
{
    if (m_overflowed)
        return;
    m_buffer.erase(0, m_start);
    // Outside the body this offset is stale, and subtracting could wrap below zero.
    if (m_part == Part::Body)
        m_bodyStart -= m_start;
    m_scanned -= m_start;
    m_start = 0;
    m_buffer.append(bytes);
}

// The size in the header is not trusted. A frame is over after two lines or at a NUL, so a damaged one costs no other.
std::optional<std::string> FrameReader::next()
{
    constexpr auto npos = std::string::npos;
    const std::string_view buffer(m_buffer);
    const auto scanTo = [&](std::size_t found) {
        m_scanned = found == npos ? buffer.size() : found;
        return found != npos;
    };

    // These are separate ifs, not a chain of else, so one call can pass through several parts.
    if (m_part == Part::Gap) {
        if (scanTo(buffer.find_first_not_of(kLineEnds, m_scanned)))
            m_part = Part::Header;
        m_start = m_scanned;
    }
    if (m_part == Part::Header && scanTo(buffer.find_first_of(kLineEnds, m_scanned)))
        m_part = Part::BeforeBody;
    // Only line feeds are skipped: a NUL here ends the frame with an empty body.
    if (m_part == Part::BeforeBody && scanTo(buffer.find_first_not_of('\n', m_scanned))) {
        m_bodyStart = m_scanned;
        m_part = Part::Body;
    }
    const bool ended = m_part == Part::Body && scanTo(buffer.find_first_of(kLineEnds, m_scanned));

    if (m_part != Part::Gap && m_scanned - m_start > m_largest) {
        *this = FrameReader(m_largest);
        m_overflowed = true;
        return std::nullopt;
    }
    if (!ended)
        return std::nullopt;
    // The line end stays unread; the next gap scan skips it.
    m_part = Part::Gap;
    m_start = m_scanned;
    return std::string(buffer.substr(m_bodyStart, m_scanned - m_bodyStart));
}

} // namespace pomo::wire
