#pragma once

#include "net/wire/Frame.h"
#include "tests/support/TestServer.h"

namespace pomo::test {

/// A bare connection to the test server: another device, played by the test. Every call returns once the server has
/// done all that follows from it.
class TestPeer final {
public:
    explicit TestPeer(TestServer& server, server::Service service = server::Service::Lobby);
    ~TestPeer();

    /// Authenticates and logs in; returns the login's reply.
    Json::Value signIn(const std::string& userId);
    int idx() const { return m_idx; }
    /// The sign-in's, which the relay asks for.
    const std::string& token() const { return m_token; }

    void send(std::string_view body);
    void sendBytes(std::string_view bytes);
    /// Sends the members with that "Cmd", and takes its reply from what has arrived; null when there is none.
    Json::Value ask(wire::Command command, Json::Value members = {});

    /// The bodies that have arrived since the last call, without heartbeats.
    std::vector<std::string> take();
    bool isOpen();
    void close();

private:
    void collect();

    TestServer& m_server;
    std::shared_ptr<TcpConnection> m_connection;
    wire::FrameReader m_reader;
    std::vector<std::string> m_inbox;
    int m_sequence = 0;
    int m_idx = 0;
    std::string m_token;
};

} // namespace pomo::test
