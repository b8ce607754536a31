#pragma once

#include "server/network/HttpExchange.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace pomo::server {

/// A port that reads one request from each connection and answers it, on a thread of its own. A waiting connection
/// costs a descriptor and a few kilobytes, never a thread, and there are only so many of them: for each address, and
/// in all, a newcomer over the bound takes the place of the one that has waited longest with its request unfinished.
class HttpDoor final {
public:
    struct Limits {
        /// For the whole request to arrive, and again for the answer to leave.
        std::chrono::milliseconds patience{2000};
        std::size_t perAddress = 128;
        /// Zero: half of what the process may open, so that the lobby and the database keep their descriptors.
        std::size_t total = 0;
        /// Requests whose answers are being made at once; the others wait their turn, within their patience.
        std::size_t answering = 32;
    };

    /// Sends the answer; may be called on any thread, once. Does nothing once the door has closed.
    using Reply = std::function<void(HttpReply)>;
    /// Called on the door's thread.
    using Handler = std::function<void(const HttpRequest&, Reply)>;

    /// Listens from here on. Throws `ListenError` when the port cannot be had.
    HttpDoor(const std::string& address, int port, const Limits& limits);
    /// Closes the port and every connection at once.
    ~HttpDoor();

    int port() const;
    void open(Handler handler);

private:
    class Connection;
    struct Crowd;
    struct Inside;
    std::unique_ptr<Inside> m_inside;
};

} // namespace pomo::server
