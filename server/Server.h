#pragma once

#include "net/wire/Ports.h"
#include "server/Allowance.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pomo::server {

class Accounts;
class Environment;

inline constexpr char kDatabaseFileName[] = "server.sqlite";

/// Which games may sign in.
struct Admission {
    /// A game that reports an older version is sent to `updateUrl` in place of being signed in. 0 admits all.
    int oldestVersion = 0;
    std::string updateUrl;
};

/// What one address may add to the accounts. Many players may share an address, and each makes an account once in
/// its life and befriends its friends who play; the soaks and tests, from 127.0.0.1, stay within these too.
struct Limits {
    Rate newAccounts{50, 120};
    Rate newFriendships{1000, 3};
};

struct Options {
    std::string bindAddress = "127.0.0.1";
    /// The authentication port; 0 picks a free one.
    int port = wire::kDefaultAuthPort;
    /// The SQLite file, made when missing. Empty keeps the accounts in memory.
    std::string database;
    /// The built package, which holds the sample accounts' pictures and the welcome notice.
    std::string package;
    Admission admission;
    Limits limits;
    /// Told to whoever greets the lobby port, so that the program which started this server knows it again. A server
    /// that was started by itself has none.
    std::string instance;
    /// Clock, draws and interference for tests. Must outlive the server; null means the real world.
    Environment* environment = nullptr;
};

/// The lobby, relay and HTTP server. It serves on threads of its own from construction to destruction.
class Server final {
public:
    /// Throws `DatabaseError`, with a line fit to show, when the database cannot be opened; `ListenError` when a
    /// port is taken.
    explicit Server(const Options& options);
    ~Server();

    int port() const;
    int httpPort() const { return wire::httpPortFor(port()); }
    int relayPort() const;

    /// Runs `work` as one transaction on the server's own thread, and waits for it.
    void withAccounts(const std::function<void(Accounts&)>& work);
    /// Runs `work` on the server's own thread, and waits for it.
    void call(const std::function<void()>& work);
    /// From now on, signs in only the games that `admission` lets in.
    void admit(const Admission& admission);
    /// From now on, lets each address add as much as `limits` allow, beginning with the whole of each.
    void limit(const Limits& limits);
    /// Sends the heartbeat, and the news of a new day or week. The server does so itself unless its environment
    /// objects.
    void tick();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

/// What the server on this authentication port gives as its instance, if it is one of ours and answers within
/// `patience`. Asked over the lobby port, which answers however busy HTTP is.
std::optional<std::string> greet(const std::string& host, int port,
                                 std::chrono::milliseconds patience = std::chrono::seconds(2));
/// Whether it is one of our servers that holds this authentication port.
bool isListening(const std::string& host, int port);

} // namespace pomo::server
