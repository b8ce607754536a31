#pragma once

#include "engine/core/Value.h"
#include "net/wire/Frame.h"

#include <functional>
#include <string_view>

namespace pomo {

class TcpModule;

/// JSON messages in frames over one socket module. It answers the heartbeat itself.
class MessageLink final : private engine::Owner {
public:
    class Listener {
    public:
        virtual void didConnectNotification() = 0;
        virtual void failConnectNotification() = 0;
        virtual void dissConnectNotification() = 0;
        /// Only objects with an integer "Cmd" get here.
        virtual void dispatch(int command, const engine::Dictionary& message) = 0;

    protected:
        ~Listener() = default;
    };

    MessageLink(TcpModule& socket, Listener& listener) : m_socket(socket), m_listener(listener) {}

    void connect(const std::string& dottedIp, int port);
    void connectByName(const std::string& host, int port);
    /// The listener hears of the end as of any other.
    void close();
    /// The listener hears nothing more, not even the frames that have arrived.
    void drop();

    void send(std::string_view body);
    void recvDataNotification(std::string_view bytes);

    /// Sees every body that is sent, connected or not.
    void setTap(std::function<void(std::string_view body)> tap) { m_tap = std::move(tap); }

private:
    void listen();
    void handle(const std::string& body);

    TcpModule& m_socket;
    Listener& m_listener;
    wire::FrameReader m_reader;
    int m_sequence = 0;
    std::function<void(std::string_view)> m_tap;
};

} // namespace pomo
