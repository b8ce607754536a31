#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pomo::test {

/// A plain TCP connection to the server on this machine, for bytes that no client of the game would send.
class RawClient final {
public:
    /// `from` is the address of this machine to come from; every 127.x.y.z is one.
    explicit RawClient(int port, const char* from = "127.0.0.1");
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient();

    bool send(std::string_view bytes);
    /// The body of the first frame that arrives in time.
    std::optional<std::string> nextFrame(std::chrono::milliseconds limit);
    /// All that arrives until the server closes the connection; nothing when it does not close it in time.
    std::optional<std::string> untilClosed(std::chrono::milliseconds limit);

private:
    /// Hands what arrives to `more` until it has had enough or the time is up, which give false, or the connection
    /// ends, which gives true.
    bool receive(std::chrono::milliseconds limit, const std::function<bool(std::string_view)>& more);

    int m_socket;
};

} // namespace pomo::test
