/*
 * Owns one descriptor and closes it when destroyed. The same class serves for the packets between
 * the conductor and its devices and for the TCP streams of the lines. Reads block, and a failed
 * read looks like the end of the stream, while failures to open, listen or write throw.
 */
#include "Socket.h"

#include <array>
#include <system_error>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace pomo::soak {
namespace {

void require(bool done, const char* what)
{
    if (!done)
        throw std::system_error(errno, std::generic_category(), what);
}

sockaddr* plain(sockaddr_in& address)
{
    return reinterpret_cast<sockaddr*>(&address);
}

} // namespace

Socket::Socket(int descriptor) : m_descriptor(descriptor)
{
    require(descriptor >= 0, "cannot open a socket");
}

Socket& Socket::operator=(Socket&& other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

Socket::~Socket()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

Socket Socket::listening()
{
    Socket made(socket(AF_INET, SOCK_STREAM, 0));
    // The port stays 0, which lets the system pick a free one; port() asks for it afterwards.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    require(bind(made.m_descriptor, plain(address), sizeof address) == 0 && listen(made.m_descriptor, SOMAXCONN) == 0,
            "cannot listen");
    return made;
}

std::pair<Socket, Socket> Socket::pair()
{
    // If no pair can be made, the ends stay -1 and the constructor throws.
    int ends[2]{-1, -1};
    socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends);
    return {Socket(ends[0]), Socket(ends[1])};
}

int Socket::port() const
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(m_descriptor, plain(address), &size);
    return ntohs(address.sin_port);
}

std::optional<std::pair<Socket, int>> Socket::accept(bool wait) const
{
    // A poll without a timeout only looks whether a caller is there. When told to wait, it is
    // skipped and accept blocks.
    if (pollfd calling{.fd = m_descriptor, .events = POLLIN}; !wait && poll(&calling, 1, 0) <= 0)
        return std::nullopt;
    sockaddr_in address{};
    socklen_t size = sizeof address;
    Socket caller(::accept(m_descriptor, plain(address), &size));
    const int on = 1;
    // Small pieces go out at once instead of being held back to be joined.
    setsockopt(caller.m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return std::pair(std::move(caller), int{ntohs(address.sin_port)});
}

void Socket::write(std::string_view bytes) const
{
    // Without the flag, writing to a peer that has gone would end the process by SIGPIPE. This way
    // it throws, as does a write that is cut short.
    require(::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "cannot write");
}

std::string Socket::read() const
{
    // A packet between processes has to fit in here, as recv drops the rest of a longer one.
    std::array<char, 16384> chunk;
    const ssize_t size = recv(m_descriptor, chunk.data(), chunk.size(), 0);
    return {chunk.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0))};
}

void Socket::endWriting() const
{
    shutdown(m_descriptor, SHUT_WR);
}

} // namespace pomo::soak
