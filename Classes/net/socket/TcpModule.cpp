/*
 * Brings the events of a TcpConnection from its worker's queue to observers on the main thread. A
 * scheduled callback empties the queue and posts each event under one of the module's four names:
 * three for changes of state, one for received bytes. The two subclasses differ only in these
 * names, so observers of one socket hear nothing of the other.
 */
#include "net/socket/TcpModule.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/services/Notifications.h"
#include "engine/services/Scheduler.h"
#include "net/socket/TcpConnection.h"

#include <vector>

namespace pomo {

using namespace engine;

namespace {

void dispatchConnectCallbacks(const TcpModule::Names& names, TcpConnection::State state)
{
    // The connection queues no `Connecting` event, so the last branch below stands for
    // `Disconnected` alone.
    logDebug("changed stat {}", static_cast<int>(state));
    if (state == TcpConnection::State::Connected) {
        logDebug("Success Server connecting");
        notifications().post(names.didConnect);
    } else if (state == TcpConnection::State::Failed) {
        logDebug("Socket connect was failed.");
        notifications().post(names.didFailConnection);
    } else {
        logDebug("Force disconnected");
        notifications().post(names.didDisconnect);
    }
}

} // namespace

TcpModule::TcpModule(const Names& names) : m_names(names)
{
    scheduler().every(*this, "dispatchResponseCallbacks", 0, [this] { dispatchResponseCallbacks(); });
}

TcpModule::~TcpModule()
{
    close();
}

void TcpModule::createSocket_IP(const std::string& dottedIp, int port)
{
    // Ends the old worker before its connection is replaced. A malformed address still makes a
    // connection object, one that has already failed, so the failure arrives by the same path as a
    // refused attempt.
    close();
    m_connection = std::make_shared<TcpConnection>(Ipv4Endpoint::fromDotted(dottedIp, port));
}

void TcpModule::createSocket_Domain(const std::string& host, int port)
{
    close();
    // The caller is held up until the name is resolved; only the connecting itself happens in the
    // background.
    m_connection = std::make_shared<TcpConnection>(Ipv4Endpoint::fromName(host, port));
}

void TcpModule::send(std::string_view bytes)
{
    if (!m_connection || !m_connection->send(bytes))
        logDebug("Send Failed");
}

void TcpModule::close()
{
    // The connection is closed but kept, so that the next dispatch can still post its remaining
    // events and the final disconnect.
    if (m_connection)
        m_connection->close();
}

void TcpModule::dispatchResponseCallbacks()
{
    // An observer may create a new socket while events are being posted; this copy keeps the old
    // connection alive until the method returns.
    const auto connection = m_connection;
    if (!connection)
        return;

    // Taken first: the answer to whatever an observer sends belongs to a later frame, however fast it comes.
    std::vector<TcpConnection::Event> events;
    while (auto event = connection->nextEvent())
        events.push_back(std::move(*event));

    for (TcpConnection::Event& event : events) {
        // An observer has replaced the connection, so the rest of the old one's events are
        // dropped.
        if (connection != m_connection)
            return;
        if (event.bytes.empty())
            dispatchConnectCallbacks(m_names, event.state);
        else
            notifications().post(m_names.receivedData, std::move(event.bytes));
    }
}

TARVTcpModule::TARVTcpModule()
    : TcpModule({"TARVTcpModuleNotificationDidConnect", "TARVTcpModuleNotificationDidFailConnection",
                 "TARVTcpModuleNotificationDidDisConnect", "TARVTcpModuleNotificationReceivedData"})
{
}

TARVTcpModule& TARVTcpModule::getInstance()
{
    return Singleton<TARVTcpModule>::get();
}

PomoMultiTcpModule::PomoMultiTcpModule()
    : TcpModule({"PomoMultiTcpModuleNotificationDidConnect", "PomoMultiTcpModuleNotificationDidFailConnection",
                 "PomoMultiTcpModuleNotificationDidDisConnect", "PomoMultiTcpModuleNotificationReceivedData"})
{
}

PomoMultiTcpModule& PomoMultiTcpModule::getInstance()
{
    return Singleton<PomoMultiTcpModule>::get();
}

} // namespace pomo
