/*
 * Speaks the wire protocol over a TcpConnection that the test server watches. Outgoing bodies are
 * framed with a running sequence number. Incoming bytes go through collect, which rebuilds the
 * bodies into m_inbox; ask picks one reply from there and take empties it. Settling around these
 * steps is what lets a test read the outcome straight after a call.
 */
#include "tests/support/TestPeer.h"

#include "net/socket/TcpConnection.h"

#include <algorithm>

namespace pomo::test {

using server::object;
using wire::Command;

namespace {

int commandOf(const std::string& body)
{
    return server::intAt(server::parseObject(body).value_or(Json::Value()), "Cmd");
}

} // namespace

TestPeer::TestPeer(TestServer& server, server::Service service) : m_server(server)
{
    const Endpoints endpoints = server.endpoints();
    const int port = service == server::Service::Lobby ? endpoints.authPort : server.relayPort();
    m_connection = std::make_shared<TcpConnection>(Ipv4Endpoint::fromDotted(endpoints.host, port));
    // Watching comes before settling, or settle would not wait for this connection.
    server.watch(m_connection);
    server.settle();
}

TestPeer::~TestPeer()
{
    m_connection->close();
}

Json::Value TestPeer::signIn(const std::string& userId)
{
    // The password is the user id reversed, such as "lavir" for "rival".
    const std::string password(userId.rbegin(), userId.rend());
    const Json::Value granted = ask(Command::Authenticate, object({{"UId", userId}, {"Pwd", password}}));
    m_idx = granted["Idx"].asInt();
    m_token = granted["Token"].asString();
    return ask(Command::Login, object({{"Idx", m_idx}, {"Token", m_token}}));
}

void TestPeer::send(std::string_view body)
{
    sendBytes(wire::makeFrame(body, ++m_sequence));
}

void TestPeer::sendBytes(std::string_view bytes)
{
    m_server.settle();
    m_connection->send(bytes);
    m_server.settle();
}

Json::Value TestPeer::ask(Command command, Json::Value members)
{
    members["Cmd"] = number(command);
    send(server::toText(members));
    collect();
    // Takes the first matching reply; the other bodies stay in the inbox for take or a later ask.
    const auto found = std::ranges::find(m_inbox, replyTo(command), commandOf);
    if (found == m_inbox.end())
        return {};
    const Json::Value reply = *server::parseObject(*found);
    m_inbox.erase(found);
    return reply;
}

std::vector<std::string> TestPeer::take()
{
    collect();
    return std::exchange(m_inbox, {});
}

bool TestPeer::isOpen()
{
    m_server.settle();
    return m_connection->progress().state == TcpConnection::State::Connected;
}

void TestPeer::close()
{
    m_connection->close();
    m_server.settle();
}

void TestPeer::collect()
{
    m_server.settle();
    // TCP keeps no message borders, so an event may hold part of a frame or several. The reader
    // gathers the bytes and gives out whole bodies.
    while (const auto event = m_connection->nextEvent())
        m_reader.append(event->bytes);
    while (const auto body = m_reader.next()) {
        if (commandOf(*body) != number(Command::Heartbeat))
            m_inbox.push_back(*body);
    }
}

} // namespace pomo::test
