/*
 * Turns the byte stream of one TcpModule into JSON messages and back. Observers on the module's
 * notifications pass changes of state to the listener and received bytes to the frame reader;
 * `handle` parses each whole frame, echoes a heartbeat and dispatches other messages by "Cmd".
 * `listen` runs before a new socket is made, since half a frame left from the old one would spoil
 * the new stream.
 */
#include "net/socket/MessageLink.h"

#include "engine/core/Log.h"
#include "engine/services/Notifications.h"
#include "net/Json.h"
#include "net/socket/TcpModule.h"
#include "net/wire/Command.h"

namespace pomo {

using namespace engine;

namespace {

// An account id is a secret too, since the password is its reverse; the picture address in "SData" may hold one.
std::string_view fitForLog(std::string_view body)
{
    // Each pass can only shorten the text, so what remains ends before the earliest of these keys:
    // `{"Cmd":7,"UId":"a"}` is logged as `{"Cmd":7,`.
    for (const std::string_view secret : {R"("Pwd")", R"("Token")", R"("Charge")", R"("UId")", R"("SData")"}) {
        if (const std::size_t at = body.find(secret); at != std::string_view::npos)
            body = body.substr(0, at);
    }
    return body;
}

} // namespace

void MessageLink::connect(const std::string& dottedIp, int port)
{
    listen();
    m_socket.createSocket_IP(dottedIp, port);
}

void MessageLink::connectByName(const std::string& host, int port)
{
    listen();
    m_socket.createSocket_Domain(host, port);
}

void MessageLink::close()
{
    m_socket.close();
}

void MessageLink::drop()
{
    // Must come before `close`, or the listener would still hear of the disconnect. The fresh
    // reader also ends the loop in `recvDataNotification` when a dispatched message leads to this
    // call.
    notifications().forgetAll(*this);
    m_reader = wire::FrameReader();
    close();
}

void MessageLink::listen()
{
    m_reader = wire::FrameReader();
    const TcpModule::Names& names = m_socket.names();
    notifications().observe(*this, names.didConnect, [this] {
        // `send` increments first, so the first frame of a connection has number 1. Reset before
        // the listener is told, as it may send at once.
        m_sequence = 0;
        m_listener.didConnectNotification();
    });
    notifications().observe(*this, names.didFailConnection, [this] { m_listener.failConnectNotification(); });
    notifications().observe(*this, names.didDisconnect, [this] { m_listener.dissConnectNotification(); });
    notifications().observe(*this, names.receivedData,
                            [this](const Value& chunk) { recvDataNotification(chunk.asText()); });
}

void MessageLink::send(std::string_view body)
{
    logDebug("sending {}", fitForLog(body));
    if (m_tap)
        m_tap(body);
    m_socket.send(wire::makeFrame(body, ++m_sequence));
}

void MessageLink::recvDataNotification(std::string_view bytes)
{
    m_reader.append(bytes);
    // One chunk may complete several frames or none.
    while (const auto body = m_reader.next())
        handle(*body);
    if (m_reader.overflowed())
        close();
}

void MessageLink::handle(const std::string& body)
{
    const auto message = parseJsonObject(body);
    const auto command = message ? findInt(*message, "Cmd") : std::nullopt;
    if (!command) {
        logDebug("dropped a frame of {} bytes that is no message", body.size());
        return;
    }
    logDebug("received {}", fitForLog(body));
    if (*command == number(wire::Command::Heartbeat))
        send(body);
    else
        m_listener.dispatch(*command, *message);
}

} // namespace pomo
