#pragma once

#include "net/Endpoints.h"
#include "net/wire/Command.h"
#include "server/Environment.h"
#include "server/Json.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "tests/support/Driver.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace pomo {
class TcpConnection;
}

namespace pomo::test {

/// The real server on free ports, on the driver's calendar. Before each frame it lets the sockets catch up: whatever
/// the game sent in one frame has been handled, and is answered in the next; what an action sent, in the same.
///
///     server.account(id, [](server::Account& account) { account.setBalance(server::rubies(299)); });
///     server.refuse(Command::BuyItem);
///     ...
///     EXPECT_THAT(server.commands(), ElementsAre(55));
class TestServer final : private server::Environment, private Owner {
public:
    using Command = wire::Command;
    static constexpr int kAlways = -1;

    explicit TestServer(Driver& driver);
    ~TestServer() override;

    Endpoints endpoints() const;
    /// The server's SQLite file, which another connection may write to between requests.
    std::string databasePath() const;
    int relayPort() const { return m_server->relayPort(); }
    /// The server goes away, and comes back on the same port with the same accounts.
    void stop();
    void start();
    /// From now on games older than `version` are sent to `updateUrl`.
    void admitFrom(int version, std::string updateUrl);
    /// From now on each address may make only so many accounts and friendships.
    void limit(const server::Limits& limits);

    // Accounts

    /// Reads or changes an account, which is made if need be. Returns what `work` returns.
    template <class Work>
    auto account(const std::string& userId, Work work)
    {
        using Result = std::invoke_result_t<Work, server::Account&>;
        if constexpr (std::is_void_v<Result>) {
            withAccount(userId, work);
        } else {
            std::optional<Result> result;
            withAccount(userId, [&](server::Account& found) { result = work(found); });
            return *result;
        }
    }
    int idxOf(const std::string& userId);
    int balance(const std::string& userId, server::Point type);
    bool hasAccount(const std::string& userId);

    /// The next draws, each 0 to 99. A low one wins an upgrade or a mix, and takes the humblest pet from a box.
    void scriptDraws(const std::vector<int>& draws);

    // Trouble, for the next `times` lobby requests of a kind. The request is logged all the same.

    void refuse(Command command, int rtn = wire::rtn::kDatabaseProblem, int times = 1);
    /// `body` goes out as it is, in place of the server's work.
    void answerWith(Command command, std::string body, int times = 1);
    void ignore(Command command, int times = 1);
    /// What follows on that connection waits as well.
    void delay(Command command, double seconds, int times = 1);
    /// The connection breaks instead, once `after` requests of the kind have been served.
    void cutOffAt(Command command, int times = 1, int after = 0);
    /// For the requests whose path starts so; pictures cannot be troubled.
    void answerHttp(std::string path, server::HttpAnswer answer, int times = 1);
    /// Ends all trouble that is still to come.
    void behave();
    /// Whether a delayed request is still waiting.
    bool isHoldingBack();

    void dropConnections(server::Service service = server::Service::Lobby);
    /// Sends `body` unasked on every connection.
    void push(const std::string& body, server::Service service = server::Service::Lobby);

    // What has been received, up to this very moment. Heartbeats are left out.

    std::vector<int> commands(server::Service service = server::Service::Lobby);
    std::vector<std::string> bodies(server::Service service = server::Service::Lobby);
    std::vector<Json::Value> requests(Command command);
    int count(Command command) { return static_cast<int>(requests(command).size()); }
    struct HttpCall {
        /// The path and its query.
        std::string target;
        std::string body;
    };
    std::vector<HttpCall> httpCalls();
    /// How often the server itself has given each answer (see `server::roadOf`), troubles left out. Not cleared by
    /// `clearLog`.
    std::map<std::string, int> roads();
    void clearLog();

    /// Waits until nothing is under way on the game's connections, or on those given to `watch`.
    void settle();
    void watch(std::shared_ptr<TcpConnection> connection);

private:
    using PeerPtr = std::shared_ptr<server::Peer>;
    using Serve = std::function<void()>;

    struct Trouble {
        Command command;
        int times;
        /// Runs on the server's thread.
        std::function<void(const PeerPtr&, Serve)> act;
        /// Requests of the kind that are served as usual first.
        int after = 0;
    };

    struct HttpTrouble {
        std::string path;
        int times;
        server::HttpAnswer answer;
    };

    struct Held {
        PeerPtr peer;
        double until;
        Serve serve;
    };

    struct Received {
        server::Service service;
        int command;
        std::string body;
    };

    /// The server's end of a connection.
    struct End {
        PeerPtr peer;
        server::Traffic traffic;
    };
    using EndKey = std::pair<server::Service, int>;

    server::Moment now() override;
    int draw(int range) override;
    bool ticksByItself() const override { return false; }
    void onMessage(server::Service service, const PeerPtr& peer, const std::string& body, Serve serve) override;
    void onTraffic(server::Service service, const PeerPtr& peer, const server::Traffic& traffic) override;
    void onAnswered(const std::string& road) override;
    std::optional<server::HttpAnswer> onHttp(const std::string& target, const std::string& body) override;

    void withAccount(const std::string& userId, const std::function<void(server::Account&)>& work);
    void addTrouble(Trouble trouble);
    std::vector<Received> received(server::Service service);
    std::vector<PeerPtr> peers(server::Service service);
    void beforeFrame();
    void releaseHeld();
    std::optional<EndKey> endKeyOf(const TcpConnection& connection) const;
    void waitForServer(const std::function<bool()>& condition);

    const Calendar& m_calendar;
    TempDir m_folder;
    int m_port = 0;
    server::Admission m_admission;
    server::Limits m_limits;
    int m_relayPort = 0;
    double m_lastTick;
    std::vector<std::shared_ptr<TcpConnection>> m_watched;
    std::vector<std::weak_ptr<TcpConnection>> m_finished;

    // Shared with the server's thread.
    std::recursive_mutex m_mutex;
    std::condition_variable_any m_changed;
    std::map<EndKey, End> m_ends;
    std::vector<Trouble> m_troubles;
    std::vector<HttpTrouble> m_httpTroubles;
    std::vector<Held> m_held;
    std::vector<Received> m_received;
    std::vector<HttpCall> m_httpCalls;
    std::map<std::string, int> m_roads;
    std::deque<int> m_draws;
    std::mt19937 m_random;

    std::unique_ptr<server::Server> m_server;
};

} // namespace pomo::test
