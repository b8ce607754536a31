/*
 * Talks to the server over a blocking socket, with a source address and bytes of the test's
 * choice. Both ways of reading go through receive, which waits with poll against one deadline and
 * hands each chunk to a callback that says whether to go on.
 */
#include "tests/server/RawClient.h"

#include "net/wire/Frame.h"

#include <array>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pomo::test {
namespace {

using Clock = std::chrono::steady_clock;

/// Waits for bytes or the end; false when the time is up first.
bool awaitInput(int socket, Clock::time_point deadline)
{
    // Rounded up, so that a last 0.3 ms still waits for 1 ms. Once the time is up poll is not
    // called, as a negative timeout would make it wait without end.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready{.fd = socket, .events = POLLIN};
    return left > 0 && poll(&ready, 1, static_cast<int>(left)) == 1;
}

} // namespace

RawClient::RawClient(int port, const char* from) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {inet_addr(from)}};
    // The port is left at 0, so the system picks one and only the address is fixed.
    EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    address = {.sin_family = AF_INET,
               .sin_port = htons(static_cast<std::uint16_t>(port)),
               .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

RawClient::~RawClient()
{
    close(m_socket);
}

bool RawClient::send(std::string_view bytes)
{
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would end the test
    // process with SIGPIPE.
    return ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::optional<std::string> RawClient::nextFrame(std::chrono::milliseconds limit)
{
    // The reader lives for one call, so bytes that arrive together with the first frame but belong
    // to a later one are lost.
    wire::FrameReader reader;
    std::optional<std::string> body;
    receive(limit, [&](std::string_view bytes) {
        reader.append(bytes);
        body = reader.next();
        return !body;
    });
    return body;
}

std::optional<std::string> RawClient::untilClosed(std::chrono::milliseconds limit)
{
    std::string received;
    const bool closed = receive(limit, [&](std::string_view bytes) {
        received += bytes;
        return true;
    });
    // A close without any bytes gives an empty string, which differs from no value.
    return closed ? std::optional(received) : std::nullopt;
}

bool RawClient::receive(std::chrono::milliseconds limit, const std::function<bool(std::string_view)>& more)
{
    const auto deadline = Clock::now() + limit;
    std::array<char, 4096> chunk{};
    while (awaitInput(m_socket, deadline)) {
        const ssize_t size = recv(m_socket, chunk.data(), chunk.size(), 0);
        // An error such as a reset counts as the end too.
        if (size <= 0)
            return true;
        if (!more({chunk.data(), static_cast<std::size_t>(size)}))
            return false;
    }
    return false;
}

} // namespace pomo::test
