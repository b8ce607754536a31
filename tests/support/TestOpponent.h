#pragma once

#include "tests/support/TestPeer.h"

namespace pomo::test {

/// The other device of a two-player search, as far as the start of the match.
class TestOpponent final {
public:
    explicit TestOpponent(TestServer& server, const std::string& userId = "rival");

    int idx() const { return m_lobby.idx(); }

    /// Searches while the game does, and joins the relay.
    void pairUp();
    /// Both need the game to have joined the relay as well.
    void introduce(const std::string& blanket = "slip") { sendInfo(wire::RelayCommand::BasicInfo, blanket); }
    void getReady(const std::string& blanket = "slip") { sendInfo(wire::RelayCommand::ReadyInfo, blanket); }
    void leave() { m_relay->close(); }

    /// What the relay has passed on since the last call.
    std::vector<Json::Value> heard();

private:
    void sendInfo(wire::RelayCommand command, const std::string& blanket);

    TestServer& m_server;
    TestPeer m_lobby;
    std::optional<TestPeer> m_relay;
};

} // namespace pomo::test
