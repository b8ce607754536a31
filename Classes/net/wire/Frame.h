#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pomo::wire {

inline constexpr std::size_t kMaxFrameSize = 1024 * 1024;

/// Header, line feed, body, line feed, NUL. The header's "$Size" counts all of it, its own digits too.
std::string makeFrame(std::string_view body, int sequence);

/// Cuts a byte stream into frame bodies, however the stream was divided into reads.
class FrameReader final {
public:
    void append(std::string_view bytes);

    /// The body of the oldest finished frame. A frame that ends before its body gives an empty text.
    std::optional<std::string> next();

    /// Whether a frame has outgrown `kMaxFrameSize`. Nothing more is read from such a stream.
    bool overflowed() const { return m_overflowed; }

private:
    /// How far the frame that begins at `start` has been read, so that a long one is not read again from its start
    /// with every piece of it that arrives. Positions are in the buffer.
    struct Scan {
        std::size_t start = std::string::npos;
        std::size_t searchedTo = 0;
        std::size_t headerEnd = std::string::npos;
        std::size_t bodyStart = std::string::npos;
    };

    std::string m_buffer;
    std::size_t m_start = 0;
    Scan m_scan;
    bool m_overflowed = false;
};

} // namespace pomo::wire
