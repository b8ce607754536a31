#pragma once

#include "server/Server.h"
#include "server/commands/Commands.h"
#include "server/network/Peer.h"

#include <map>
#include <utility>

namespace pomo::server {

class Relay;

/// The authentication endpoint and the game server, which share one port: who is signed in on which connection, and
/// who is looking for a match.
class Lobby final : public PeerHandler {
public:
    struct Ports {
        int lobby = 0;
        int relay = 0;
        int http = 0;
    };

    Lobby(Accounts& accounts, Relay& relay, Ports ports, Admission admission = {}, Limits limits = {},
          std::string instance = {});

    void onMessage(const std::shared_ptr<Peer>& peer, const std::string& body) override;
    void onClosed(const std::shared_ptr<Peer>& peer) override;

    /// Tells the signed-in players of a day or a ranking week that has begun since the last call.
    void announceNewPeriods();
    void admit(Admission admission) { m_admission = std::move(admission); }
    void limit(const Limits& limits);

private:
    struct Session {
        std::shared_ptr<Peer> peer;
        int idx = 0;
        /// The one this sign-in was made with, which the player's relay seat asks for. A later authentication, by any
        /// program that knows the password, changes only the token of the next sign-in.
        std::string token;
        int partner = 0;
        commands::SetChanges setChanges{};
        std::optional<int> weekShown;
    };

    struct Search {
        int idx = 0;
        /// Anybody will do when there is no list.
        std::optional<std::vector<int>> friends;

        bool accepts(int other) const;
    };

    /// Nothing when the reply comes later, or never.
    std::optional<Json::Value> answer(const std::shared_ptr<Peer>& peer, wire::Command command,
                                      const Json::Value& body);
    Json::Value run(commands::Handler handler, Session& session, const Json::Value& body);

    // LobbySignIn.cpp
    Json::Value authenticate(const Peer& peer, const Json::Value& body);
    Json::Value login(const std::shared_ptr<Peer>& peer, const Json::Value& body);
    Json::Value dropOut(const Json::Value& body);
    void signOut(int idx);
    void signOut(const std::shared_ptr<Peer>& peer);
    Session* sessionOf(const std::shared_ptr<Peer>& peer);

    // LobbyMatching.cpp
    void findMatch(const Session& session, const Json::Value& body);
    void cancelMatch(Session& session);
    void stopSearch(int idx);

    void send(Peer& peer, int command, Json::Value members);
    static Json::Value serverJson(const Peer& peer, int port);

    Accounts& m_accounts;
    Relay& m_relay;
    Ports m_ports;
    Admission m_admission;
    std::string m_instance;
    // Both by the player's index. Tokens end with the server: a game that has lost it authenticates anew.
    std::map<int, Session> m_sessions;
    /// The token that the next sign-in must bring.
    std::map<int, std::string> m_tokens;
    Allowance m_newAccounts;
    Allowance m_newFriendships;
    /// Oldest first.
    std::vector<Search> m_searches;
    Moment m_lastAnnouncement;
};

} // namespace pomo::server
