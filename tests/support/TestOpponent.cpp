/*
 * Plays a second device with two TestPeer connections: one to the lobby, which signs in on
 * construction, and one to the relay, which pairUp opens and joins with the lobby's idx and token.
 * The relay connection is empty until then, so introducing, getting ready, listening and leaving
 * must come after pairUp.
 */
#include "tests/support/TestOpponent.h"

namespace pomo::test {

using server::object;
using wire::RelayCommand;

TestOpponent::TestOpponent(TestServer& server, const std::string& userId) : m_server(server), m_lobby(server)
{
    m_lobby.signIn(userId);
}

void TestOpponent::pairUp()
{
    const Json::Value found = m_lobby.ask(wire::Command::FindMatch);
    // Null means that no reply to the search has arrived, so there is no TargetIdx to join with.
    if (found.isNull())
        throw DriverError("the game is not searching");
    // A second pairUp replaces the earlier relay connection, whose destructor closes it.
    m_relay.emplace(m_server, server::Service::Relay);
    m_relay->send(server::toText(object({{"Cmd", number(RelayCommand::Join)},
                                         {"Idx", idx()},
                                         {"TargetIdx", found["TargetIdx"]},
                                         {"Token", m_lobby.token()}})));
}

std::vector<Json::Value> TestOpponent::heard()
{
    std::vector<Json::Value> messages;
    for (const std::string& body : m_relay->take())
        messages.push_back(*server::parseObject(body));
    return messages;
}

void TestOpponent::sendInfo(RelayCommand command, const std::string& blanket)
{
    m_relay->send(server::toText(object({{"Cmd", number(command)},
                                         {"Idx", idx()},
                                         {"Name", "Rival"},
                                         {"Level", "17"},
                                         {"PomoType", "crown"},
                                         {"PomoLevel", 1},
                                         {"BlanketType", blanket},
                                         {"Item1", "glue"},
                                         {"Item2", "lock"},
                                         {"Item3", "lock"}})));
}

} // namespace pomo::test
