#pragma once

#include "engine/core/Owner.h"

#include <memory>
#include <string>
#include <string_view>

namespace pomo {

class TcpConnection;

/// One connection at a time, whose events are posted in order on the main thread, a frame's worth each frame.
class TcpModule : private engine::Owner {
public:
    struct Names {
        std::string_view didConnect;
        std::string_view didFailConnection;
        std::string_view didDisconnect;
        /// Payload: the bytes of one read, as a text.
        std::string_view receivedData;
    };

    const Names& names() const { return m_names; }

    // Both end the previous connection, of which nothing more is posted. Any failure comes as `didFailConnection`.
    void createSocket_IP(const std::string& dottedIp, int port);
    void createSocket_Domain(const std::string& host, int port);

    void send(std::string_view bytes);
    /// `didDisconnect` follows, after what had been received.
    void close();

    /// Null before the first attempt.
    const std::shared_ptr<TcpConnection>& connection() const { return m_connection; }

protected:
    explicit TcpModule(const Names& names);
    ~TcpModule();

private:
    void dispatchResponseCallbacks();

    Names m_names;
    std::shared_ptr<TcpConnection> m_connection;
};

/// The socket of the lobby client.
class TARVTcpModule final : public TcpModule {
public:
    TARVTcpModule();
    static TARVTcpModule& getInstance();
};

/// The socket of the relay client.
class PomoMultiTcpModule final : public TcpModule {
public:
    PomoMultiTcpModule();
    static PomoMultiTcpModule& getInstance();
};

} // namespace pomo
