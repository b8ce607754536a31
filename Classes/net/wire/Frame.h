#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pomo::wire {

inline constexpr std::size_t kMaxFrameSize = 1024 * 1024;
/// The servers read no longer frame than this: the game's requests and relay messages are a few kilobytes at most.
inline constexpr std::size_t kLargestRequestFrame = 64 * 1024;

/// Header, line feed, body, line feed, NUL. The header's "$Size" counts all of it, its own digits too.
std::string makeFrame(std::string_view body, int sequence);

/// Whether a server reads the frame of this body, whatever its sequence number.
bool fitsLargestRequest(std::string_view body);

/// Cuts a byte stream into frame bodies, however the stream was divided into reads. Each byte is looked at once, so a
/// frame that arrives a byte at a time costs no more than one that arrives whole.
class FrameReader final {
public:
    explicit FrameReader(std::size_t largest = kMaxFrameSize) : m_largest(largest) {}

    void append(std::string_view bytes);

    /// The body of the oldest finished frame. A frame that ends before its body gives an empty text.
    std::optional<std::string> next();

    /// Whether a frame has outgrown the largest size. Nothing more is read from such a stream.
    bool overflowed() const { return m_overflowed; }

private:
    /// Where the scan of the frame under way has got to.
    enum class Part { Gap, Header, BeforeBody, Body };

    std::size_t m_largest;
    std::string m_buffer;
    /// The first byte of the frame under way, or of the gap before it.
    std::size_t m_start = 0;
    std::size_t m_bodyStart = 0;
    /// Everything before this has been looked at.
    std::size_t m_scanned = 0;
    Part m_part = Part::Gap;
    bool m_overflowed = false;
};

} // namespace pomo::wire
