/*
 * Takes each lobby message from its text to its reply. `onMessage` parses and mends it, `answer`
 * picks what serves the command, and `send` adds the command and result code. Commands about
 * signing in or matching are served by the lobby itself; the others go to a handler, which `run`
 * calls inside a transaction with the player's account and session. Sessions are shared by these
 * steps, and a command that needs one is refused when its connection has none.
 */
#include "server/Lobby.h"

#include "server/Environment.h"

#include <fmt/core.h>

namespace pomo::server {

using wire::Command;

Lobby::Lobby(Accounts& accounts, Relay& relay, Ports ports, Admission admission, Limits limits, std::string instance)
    : m_accounts(accounts), m_relay(relay), m_ports(ports), m_admission(std::move(admission)),
      m_instance(std::move(instance)), m_newAccounts(limits.newAccounts), m_newFriendships(limits.newFriendships),
      m_lastAnnouncement(accounts.environment().now())
{
}

void Lobby::limit(const Limits& limits)
{
    // Setting a rate also forgets what every address has taken so far.
    m_newAccounts.setRate(limits.newAccounts);
    m_newFriendships.setRate(limits.newFriendships);
}

void Lobby::onMessage(const std::shared_ptr<Peer>& peer, const std::string& body)
{
    // Parsed as sent, because only the command tells whether the texts may be mended.
    auto message = parseObjectAsSent(body);
    if (!message || !memberAt(*message, "Cmd").isInt())
        return peer->close();

    const auto command = static_cast<Command>(intAt(*message, "Cmd"));
    // An id is compared with its password byte for byte; what the other requests bring may be kept or passed on.
    if (command != Command::Authenticate && command != Command::DropOut)
        mendTexts(*message);
    std::optional<Json::Value> reply;
    try {
        reply = answer(peer, command, *message);
    } catch (const Refusal& refusal) {
        reply = object({{"Rtn", refusal.rtn}});
    } catch (const std::exception& error) {
        fmt::print(stderr, "request {} failed: {}\n", number(command), error.what());
        // The game reads a ranking list with the usual code as an empty one.
        reply = object({{"Rtn", command == Command::RankingList ? wire::rtn::kRefused : wire::rtn::kDatabaseProblem}});
    }
    // A null value still counts as a reply and goes out with just `Cmd` and `Rtn`; only nullopt
    // sends nothing.
    if (reply)
        send(*peer, replyTo(command), std::move(*reply));
}

void Lobby::onClosed(const std::shared_ptr<Peer>& peer)
{
    signOut(peer);
}

std::optional<Json::Value> Lobby::answer(const std::shared_ptr<Peer>& peer, Command command, const Json::Value& body)
{
    // Looked up on demand, since Hello, Authenticate, Login, DropOut and Logout must work without
    // a session.
    const auto signedIn = [&]() -> Session& {
        Session* session = sessionOf(peer);
        require(session != nullptr, wire::rtn::kNotSignedIn);
        return *session;
    };

    switch (command) {
    case Command::Hello: return object({{"Instance", m_instance}});
    case Command::Authenticate: return authenticate(*peer, body);
    case Command::Login: return login(peer, body);
    case Command::DropOut: return dropOut(body);
    case Command::Logout: signOut(peer); return Json::Value();
    // `findMatch` sends its own replies, to both players, once there is a match.
    case Command::FindMatch: findMatch(signedIn(), body); return std::nullopt;
    case Command::CancelMatch: cancelMatch(signedIn()); return Json::Value();
    default: break;
    }

    const commands::Handler handler = commands::handlerOf(command);
    // A command without a handler gets no reply, and the connection stays open.
    if (!handler)
        return std::nullopt;
    Session& session = signedIn();
    // A save of the set, or a pomo swap, may have other requests between its steps, but not a list of owned items,
    // which the game asks for again when it gives a save up.
    if (command == Command::ItemList)
        session.setChanges.clear();
    Json::Value reply = run(handler, session, body);
    // Cleared only after the handler has been given the partner. If the handler throws, this is
    // skipped and the partner stays.
    if (command == Command::StartGame)
        session.partner = 0;
    return reply;
}

Json::Value Lobby::run(commands::Handler handler, Session& session, const Json::Value& body)
{
    Json::Value reply;
    // The session need not be in `m_sessions` yet: `login` runs its handler first and stores the
    // session afterwards.
    m_accounts.transaction([&] {
        Account player = m_accounts.get(session.idx);
        const Peer& peer = *session.peer;
        // One is taken from the address's allowance only if the handler calls this. It refers to
        // locals, so it must not be kept beyond the handler.
        const auto mayBefriend = [&] { return m_newFriendships.take(peer.remoteAddress(), player.now().seconds); };
        reply = handler({body, player, m_accounts, session.partner, peer.serverAddress(), m_ports.http,
                         &session.setChanges, &session.weekShown, mayBefriend});
    });
    return reply;
}

void Lobby::announceNewPeriods()
{
    const Moment now = m_accounts.environment().now();
    // Compared with the previous call, or with construction at the first. Calls on Monday at 23:59
    // and Tuesday at 00:01 announce new missions; the ranking follows with the first call from
    // 16:00.
    const Moment before = std::exchange(m_lastAnnouncement, now);
    for (auto& [idx, session] : m_sessions) {
        if (now.day() > before.day())
            send(*session.peer, number(Command::MissionsWereReset), run(commands::missionList, session, {}));
        if (now.rankingPeriod() > before.rankingPeriod())
            send(*session.peer, number(Command::RankingWasReset), {});
    }
}

void Lobby::send(Peer& peer, int command, Json::Value members)
{
    members["Cmd"] = command;
    // A code that the reply already carries is kept; without one it counts as a success.
    members["Rtn"] = intAt(members, "Rtn", wire::rtn::kOk);
    m_accounts.environment().onAnswered(roadOf(command, members["Rtn"].asInt()));
    peer.send(toText(members));
}

Json::Value Lobby::serverJson(const Peer& peer, int port)
{
    return object({{"Ip", peer.serverAddress()}, {"Port", port}});
}

} // namespace pomo::server
