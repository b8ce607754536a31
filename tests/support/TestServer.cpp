/*
 * Runs the real server and acts as its environment: clock, draws, log and a place to interfere
 * with requests. A request arrives in onMessage, is logged, may have its handling replaced by a
 * trouble, and is either served or queued in m_held. onTraffic notes how far each server end has
 * got, and settle compares that with the client sockets, so that frames and checks see finished
 * exchanges. What the server's thread shares is guarded by m_mutex; m_watched and m_finished are
 * not, so settle and watch belong to the test's thread.
 */
#include "tests/support/TestServer.h"

#include "engine/sdl/Desktop.h"
#include "engine/services/Http.h"
#include "net/socket/TcpConnection.h"
#include "net/socket/TcpModule.h"

#include <algorithm>

namespace pomo::test {

using server::Service;

namespace {

using State = TcpConnection::State;

constexpr char kHost[] = "127.0.0.1";
constexpr double kTickSeconds = 20;
// Real time, and only ever used up by a fault.
constexpr std::chrono::seconds kPatience(30);

void waitForClient(const TcpConnection& connection, const std::function<bool(const TcpConnection::Progress&)>& done)
{
    if (!connection.waitUntil(done, kPatience))
        throw DriverError("a client's socket did not catch up with the server");
}

/// The first trouble that fits, which is used up a little.
template <class Trouble, class Fits>
std::optional<Trouble> takeTrouble(std::vector<Trouble>& troubles, Fits fits)
{
    // A fitting trouble whose `after` is not used up ends the search, so later entries are not
    // tried. With `after` 2 and `times` 1, two requests pass, the third is troubled and the entry
    // goes.
    const auto found = std::ranges::find_if(troubles, fits);
    if (found == troubles.end())
        return std::nullopt;
    // HttpTrouble has no `after`, so this part is compiled only for types that do.
    if constexpr (requires { found->after; }) {
        if (found->after > 0) {
            --found->after;
            return std::nullopt;
        }
    }
    // Copied first, since erase would destroy the entry that is to be returned.
    const Trouble trouble = *found;
    if (found->times != TestServer::kAlways && --found->times == 0)
        troubles.erase(found);
    return trouble;
}

} // namespace

TestServer::TestServer(Driver& driver)
    : m_calendar(driver.steppedCalendar()), m_lastTick(m_calendar.now()), m_random(driver.options().seed)
{
    start();
    driver.beforeFrame(*this, [this] { beforeFrame(); });
}

// m_server is the last member and so is destroyed first, while the mutex, logs and queues that its
// thread uses still exist.
TestServer::~TestServer() = default;

Endpoints TestServer::endpoints() const
{
    return {kHost, static_cast<std::uint16_t>(m_port), static_cast<std::uint16_t>(wire::httpPortFor(m_port))};
}

std::string TestServer::databasePath() const
{
    return m_folder.path() + "/accounts.sqlite";
}

void TestServer::start()
{
    // On the first start m_port is 0; afterwards it holds the port that was given, so a restart
    // comes back on the same one. Admission and limits are passed again for the same reason: they
    // outlive the server object.
    m_server = std::make_unique<server::Server>(server::Options{.port = m_port,
                                                                .database = databasePath(),
                                                                .package = packageBesideProgram(),
                                                                .admission = m_admission,
                                                                .limits = m_limits,
                                                                .environment = this});
    m_port = m_server->port();
    m_relayPort = m_server->relayPort();
}

void TestServer::stop()
{
    // The first settle lets requests under way finish; the second waits until the clients have
    // noticed the closing. It runs without a server, so settle must not use m_server.
    settle();
    m_server.reset();
    settle();
}

void TestServer::admitFrom(int version, std::string updateUrl)
{
    m_admission = {version, std::move(updateUrl)};
    m_server->admit(m_admission);
}

void TestServer::limit(const server::Limits& limits)
{
    m_limits = limits;
    m_server->limit(limits);
}

void TestServer::withAccount(const std::string& userId, const std::function<void(server::Account&)>& work)
{
    settle();
    m_server->withAccounts([&](server::Accounts& accounts) {
        // This account object lives only for the call, so `work` must not keep the reference.
        server::Account found = accounts.findOrCreate(userId);
        work(found);
    });
}

int TestServer::idxOf(const std::string& userId)
{
    return account(userId, [](server::Account& found) { return found.idx(); });
}

int TestServer::balance(const std::string& userId, server::Point type)
{
    return account(userId, [type](server::Account& found) { return found.balance(type); });
}

bool TestServer::hasAccount(const std::string& userId)
{
    settle();
    bool exists = false;
    // Uses find, as going through withAccount would create the very account that is asked about.
    m_server->withAccounts([&](server::Accounts& accounts) { exists = accounts.find(userId).has_value(); });
    return exists;
}

server::Moment TestServer::now()
{
    return {m_calendar.seconds()};
}

void TestServer::scriptDraws(const std::vector<int>& draws)
{
    // Requests already under way are finished first, so they cannot use up the new draws, which
    // queue behind any left over.
    settle();
    const std::lock_guard lock(m_mutex);
    m_draws.insert(m_draws.end(), draws.begin(), draws.end());
}

int TestServer::draw(int range)
{
    const std::lock_guard lock(m_mutex);
    if (m_draws.empty())
        return static_cast<int>(m_random() % static_cast<unsigned>(range));
    // Reduced like the random draws: 42 with a range of 10 gives 2. All draws share this one
    // queue, in order.
    const int scripted = m_draws.front();
    m_draws.pop_front();
    return scripted % range;
}

// Trouble

void TestServer::addTrouble(Trouble trouble)
{
    // Without this, a request sent before the call could still meet the new trouble.
    settle();
    const std::lock_guard lock(m_mutex);
    m_troubles.push_back(std::move(trouble));
}

void TestServer::refuse(Command command, int rtn, int times)
{
    answerWith(command, server::toText(server::object({{"Cmd", replyTo(command)}, {"Rtn", rtn}})), times);
}

void TestServer::answerWith(Command command, std::string body, int times)
{
    // The serve function is left uncalled, so the server does no work for this request.
    addTrouble({command, times, [body](const PeerPtr& peer, const Serve&) { peer->send(body); }});
}

void TestServer::ignore(Command command, int times)
{
    addTrouble({command, times, [](const PeerPtr&, const Serve&) {}});
}

void TestServer::delay(Command command, double seconds, int times)
{
    addTrouble({command, times, [this, seconds](const PeerPtr& peer, Serve serve) {
                    // The wait counts from when this runs. If the request itself had to queue
                    // behind a delayed one until second 5, a delay of 3 ends at 8 or a little
                    // later.
                    m_held.push_back({peer, m_calendar.now() + seconds, std::move(serve)});
                }});
}

void TestServer::cutOffAt(Command command, int times, int after)
{
    addTrouble({command, times, [](const PeerPtr& peer, const Serve&) { peer->close(); }, after});
}

void TestServer::answerHttp(std::string path, server::HttpAnswer answer, int times)
{
    const std::lock_guard lock(m_mutex);
    m_httpTroubles.push_back({std::move(path), times, std::move(answer)});
}

void TestServer::behave()
{
    // Requests that are already in m_held stay there until their time comes.
    settle();
    const std::lock_guard lock(m_mutex);
    m_troubles.clear();
    m_httpTroubles.clear();
}

bool TestServer::isHoldingBack()
{
    settle();
    const std::lock_guard lock(m_mutex);
    return !m_held.empty();
}

std::vector<TestServer::PeerPtr> TestServer::peers(Service service)
{
    const std::lock_guard lock(m_mutex);
    std::vector<PeerPtr> open;
    for (const auto& [key, end] : m_ends) {
        // The peer is null once its connection has closed, though the entry stays until settle
        // removes it.
        if (key.first == service && end.peer)
            open.push_back(end.peer);
    }
    return open;
}

void TestServer::dropConnections(Service service)
{
    settle();
    m_server->call([&] {
        for (const PeerPtr& peer : peers(service))
            peer->close();
    });
    // Closing is complete only when onTraffic has reported it. The condition runs with m_mutex
    // held and peers locks it again, which needs the recursive mutex.
    waitForServer([&] { return peers(service).empty(); });
}

void TestServer::push(const std::string& body, Service service)
{
    settle();
    m_server->call([&] {
        for (const PeerPtr& peer : peers(service))
            peer->send(body);
    });
}

void TestServer::onMessage(Service service, const PeerPtr& peer, const std::string& body, Serve serve)
{
    const std::lock_guard lock(m_mutex);
    // A body that is no JSON object, or has no "Cmd", is logged as -1.
    const int command = server::intAt(server::parseObject(body).value_or(Json::Value()), "Cmd", -1);
    if (command != number(Command::Heartbeat))
        m_received.push_back({service, command, body});

    const auto fits = [&](const Trouble& trouble) {
        return service == Service::Lobby && number(trouble.command) == command;
    };
    // Taken on arrival, even if the request then has to wait, so the counts follow the order of
    // arrival.
    if (const auto trouble = takeTrouble(m_troubles, fits))
        serve = [act = trouble->act, peer, serve] { act(peer, serve); };
    // Anything behind a held request of the same connection is held too, or it would overtake.
    // Otherwise it is served at once with m_mutex held; the mutex is recursive, so calls back into
    // this class on the same thread can go on.
    if (const auto ahead = std::ranges::find(m_held, peer, &Held::peer); ahead != m_held.end())
        m_held.push_back({peer, ahead->until, std::move(serve)});
    else
        serve();
}

void TestServer::releaseHeld()
{
    const std::lock_guard lock(m_mutex);
    // Walks the old queue while m_held fills again with what must stay. A due request is served
    // only if nothing of its connection has been put back, which keeps each connection's order,
    // also when serving one starts a new delay.
    for (Held& held : std::exchange(m_held, {})) {
        if (held.until <= m_calendar.now() && std::ranges::count(m_held, held.peer, &Held::peer) == 0)
            held.serve();
        else
            m_held.push_back(std::move(held));
    }
}

std::optional<server::HttpAnswer> TestServer::onHttp(const std::string& target, const std::string& body)
{
    const std::lock_guard lock(m_mutex);
    m_httpCalls.push_back({target, body});
    // Matches by prefix, so "/a" also fits "/a/b?c=1". An empty result leaves the answer to the
    // server.
    const auto trouble = takeTrouble(m_httpTroubles, [&](const HttpTrouble& t) { return target.starts_with(t.path); });
    return trouble ? std::optional(trouble->answer) : std::nullopt;
}

// The log

std::vector<TestServer::Received> TestServer::received(Service service)
{
    settle();
    const std::lock_guard lock(m_mutex);
    std::vector<Received> entries = m_received;
    std::erase_if(entries, [service](const Received& entry) { return entry.service != service; });
    return entries;
}

std::vector<int> TestServer::commands(Service service)
{
    std::vector<int> numbers;
    for (const Received& entry : received(service))
        numbers.push_back(entry.command);
    return numbers;
}

std::vector<std::string> TestServer::bodies(Service service)
{
    std::vector<std::string> texts;
    for (const Received& entry : received(service))
        texts.push_back(entry.body);
    return texts;
}

std::vector<Json::Value> TestServer::requests(Command command)
{
    std::vector<Json::Value> parsed;
    for (const Received& entry : received(Service::Lobby)) {
        if (entry.command == number(command))
            parsed.push_back(*server::parseObject(entry.body));
    }
    return parsed;
}

std::vector<TestServer::HttpCall> TestServer::httpCalls()
{
    // HTTP requests are not among the connections that settle waits for.
    http().waitUntilIdle();
    const std::lock_guard lock(m_mutex);
    return m_httpCalls;
}

std::map<std::string, int> TestServer::roads()
{
    settle();
    http().waitUntilIdle();
    const std::lock_guard lock(m_mutex);
    return m_roads;
}

void TestServer::onAnswered(const std::string& road)
{
    const std::lock_guard lock(m_mutex);
    ++m_roads[road];
}

void TestServer::clearLog()
{
    // Lets late requests reach the log before it is emptied, or they would turn up in the next
    // check.
    settle();
    const std::lock_guard lock(m_mutex);
    m_received.clear();
    m_httpCalls.clear();
}

// Keeping the frames in step with the sockets

void TestServer::onTraffic(Service service, const PeerPtr& peer, const server::Traffic& traffic)
{
    const std::lock_guard lock(m_mutex);
    // Keyed by the client's port as the server sees it, which endKeyOf finds from the other side
    // as the local port. A closed end keeps its entry, so that settle can still learn of the
    // closing.
    m_ends[{service, peer->remotePort()}] = {traffic.closed ? nullptr : peer, traffic};
    if (traffic.closed)
        std::erase_if(m_held, [&](const Held& held) { return held.peer == peer; });
    m_changed.notify_all();
}

void TestServer::beforeFrame()
{
    // Actions run before the sockets are read, so whether their requests are answered by then must not be left to
    // chance.
    if (Scene* scene = director().runningScene(); scene && !director().isPaused() && director().isAnimating()) {
        // The action may run after this object is gone, hence the check of `alive`.
        scene->run(call([this, alive = Owner::watch()] {
            if (alive)
                settle();
        }));
    }
    settle();
    if (!m_server)
        return;

    // The lock is given up before the call below, because releaseHeld takes it on the server's
    // thread.
    std::unique_lock lock(m_mutex);
    const bool due = std::ranges::any_of(m_held, [this](const Held& held) { return held.until <= m_calendar.now(); });
    lock.unlock();
    if (due) {
        m_server->call([this] { releaseHeld(); });
        // Goes behind the winding up of any connection that this has closed.
        m_server->call([] {});
    }
    // The server does not tick by itself. With the last tick at 0, a frame at 19.9 does nothing
    // and one at 20 ticks; a jump of 65 seconds still gives a single tick.
    if (m_calendar.now() - m_lastTick >= kTickSeconds) {
        m_lastTick = m_calendar.now();
        m_server->tick();
    }
    // Brings in what the released requests and the tick have sent, before the frame goes on.
    settle();
}

void TestServer::watch(std::shared_ptr<TcpConnection> connection)
{
    // settle offers the game's connections on each call, so those already known must be turned
    // away. A finished one must not return: its entry in m_ends is gone, and waiting for it would
    // run out of patience.
    const auto same = [&](const std::weak_ptr<TcpConnection>& finished) { return finished.lock() == connection; };
    if (connection && std::ranges::count(m_watched, connection) == 0 && std::ranges::none_of(m_finished, same))
        m_watched.push_back(std::move(connection));
}

std::optional<TestServer::EndKey> TestServer::endKeyOf(const TcpConnection& connection) const
{
    const int port = connection.remotePort();
    // A failed connection, or one to some other port, has no end here to wait for.
    if (connection.progress().state == State::Failed || (port != m_port && port != m_relayPort))
        return std::nullopt;
    return EndKey{port == m_port ? Service::Lobby : Service::Relay, connection.localPort()};
}

void TestServer::waitForServer(const std::function<bool()>& condition)
{
    // The condition is evaluated with m_mutex held, at the start and again when onTraffic
    // notifies.
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, kPatience, condition))
        throw DriverError("the server did not catch up with a client's socket");
}

void TestServer::settle()
{
    if (const auto* lobby = Singleton<TARVTcpModule>::existing())
        watch(lobby->connection());
    if (const auto* relay = Singleton<PomoMultiTcpModule>::existing())
        watch(relay->connection());

    // First the way there, for all: what one client has sent may make the server write to another.
    for (const auto& connection : m_watched) {
        waitForClient(*connection, [](const auto& progress) { return progress.state != State::Connecting; });
        const auto key = endKeyOf(*connection);
        if (!key)
            continue;
        const bool over = connection->progress().state == State::Disconnected;
        // The entry is missing until the server first reports the connection. After that, a client
        // that has sent 120 bytes waits until 120 are handled. One that has disconnected waits for
        // the server's end to close instead.
        waitForServer([&] {
            const auto end = m_ends.find(*key);
            if (end == m_ends.end())
                return false;
            return end->second.traffic.closed || (!over && end->second.traffic.handled == connection->bytesSent());
        });
    }

    std::erase_if(m_finished, [](const auto& finished) { return finished.expired(); });
    // Now the way back, once the server has no more input to work on. Open connections stay
    // watched; closed ones and those without a key move to m_finished.
    std::erase_if(m_watched, [this](const auto& connection) {
        if (const auto key = endKeyOf(*connection)) {
            std::unique_lock lock(m_mutex);
            const server::Traffic traffic = m_ends.at(*key).traffic;
            // A later connection may get the same port.
            if (traffic.closed)
                m_ends.erase(*key);
            // Waiting for the client with the lock held would keep the server's thread out of
            // onTraffic.
            lock.unlock();
            // An open connection must have received as many bytes as the server has sent; a closed
            // one must have left the Connected state.
            waitForClient(*connection, [&](const auto& progress) {
                return progress.state != State::Connected || (!traffic.closed && progress.received == traffic.sent);
            });
            if (!traffic.closed)
                return false;
        }
        // Held weakly, so that remembering a finished connection does not keep it alive.
        m_finished.push_back(connection);
        return true;
    });
}

} // namespace pomo::test
