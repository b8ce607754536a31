#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace pomo::soak {

/// A blocking socket. What cannot be done throws.
class Socket final {
public:
    /// Listens on a free port of this machine.
    static Socket listening();
    /// Two ends that keep each write apart, for a process and its child.
    static std::pair<Socket, Socket> pair();

    Socket() = default;
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    int port() const;
    /// A caller and its port. Unless told to wait, it gives only one that is there already.
    std::optional<std::pair<Socket, int>> accept(bool wait) const;

    void write(std::string_view bytes) const;
    /// Empty at the end of the stream.
    std::string read() const;
    void endWriting() const;

    template <class Record>
    void send(const Record& record) const
    {
        static_assert(std::is_trivially_copyable_v<Record>);
        write({reinterpret_cast<const char*>(&record), sizeof record});
    }

    template <class Record>
    std::optional<Record> receive() const
    {
        Record record;
        const bool whole = read().copy(reinterpret_cast<char*>(&record), sizeof record) == sizeof record;
        return whole ? std::optional(record) : std::nullopt;
    }

private:
    explicit Socket(int descriptor);

    int m_descriptor = -1;
};

} // namespace pomo::soak
