#pragma once

#include "net/Endpoints.h"

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace pomo::server {
class Server;
}

namespace pomo::host {

/// Sees to it that one of our servers listens on this machine: the one that another game on the same data folder
/// started, one on the usual ports, or else one inside this program, on free ports when the usual ones are held. The
/// data folder records where a game's own server listens, and under which name, so that the next game finds it. When
/// that game closes and takes its server along, this one takes over, on the same ports and accounts. A server that no
/// game of this folder started is used while it answers, but never replaced, and its port is kept for it while a game
/// of the folder waits for it. However slowly the folder's own server answers, no second one opens its accounts.
///
/// The search runs behind the window: other programs on the ports may keep it waiting for a few seconds. When the
/// folder's accounts cannot be opened, it says why, and can be run again once the player has seen to it.
class LocalServer final {
public:
    /// The name of the record in the data folder: the authentication port and the server's name, or nothing.
    static constexpr char kRecordName[] = "server.port";

    /// `usual` are the ports to serve on when they are free. Returns at once and never throws: with no server at all a
    /// guest still plays, and signing in says that the server cannot be reached.
    LocalServer(const Endpoints& usual, const std::string& dataDir, const std::string& package);
    ~LocalServer();

    /// Where the game finds the server, once the search is over. It stays the same until `searchAgain`.
    std::optional<Endpoints> found() const;
    /// The same, waiting for the search to end.
    Endpoints endpoints() const { return m_found.get(); }
    /// Once the search is over: why this game's own server could not start, when it had to and could not.
    std::optional<ServerTrouble> trouble() const;
    /// Searches anew when the last search is over and found no server; else does nothing.
    void searchAgain();

private:
    /// What the search settled on.
    struct Outcome {
        Endpoints endpoints;
        /// Only a server that a game of this folder started may be replaced.
        bool mayTakeOver = false;
    };

    void startSearch();
    /// Gives up, with the usual settings, when the game closes before the folder's record can be had.
    Outcome search(const std::stop_token& stop, const Endpoints& usual);
    /// Gives the authentication port that the new server has taken; else, when its accounts cannot be opened, why.
    std::optional<int> startOn(int port, std::optional<ServerTrouble>& trouble);
    void standBy(const std::stop_token& stop, const Endpoints& endpoints);
    /// Whether no other game of the folder serves its accounts; if so, this one is the one to serve them until it
    /// lets go.
    bool takeServing() const;
    /// Whether no game of the folder serves its accounts; if so, this one plays beside the games that play on a server
    /// that none of them started.
    bool shareJoined() const;
    void releaseServing() const;
    /// Said while the record is locked, by a game that plays on the folder's server and takes it over when it goes.
    void waitToTakeOver() const;
    /// Whether any game of the folder waits to take this one's server over. Without the file it is taken that some do.
    bool othersWait() const;

    Endpoints m_usual;
    std::string m_record;
    std::string m_database;
    std::string m_package;
    std::string m_instance;
    /// Taken alone while this game serves the folder's accounts, or is about to; shared while it plays on a server
    /// that no game of the folder started.
    int m_serving;
    /// Shared while this game waits to take the folder's server over.
    int m_waiting;
    std::unique_ptr<server::Server> m_server;
    /// Written by the search before it answers.
    std::optional<ServerTrouble> m_trouble;
    std::shared_future<Endpoints> m_found;
    std::jthread m_worker;
};

} // namespace pomo::host
