#include "host/LocalServer.h"

#include "engine/core/Log.h"
#include "server/Server.h"
#include "server/accounts/Database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <condition_variable>
#include <functional>
#include <random>
#include <thread>
#include <utility>

#include <fmt/core.h>

namespace pomo::host {
namespace {

constexpr std::chrono::seconds kCheckInterval{2};
/// Long enough for a busy lobby, which answers a greeting before any sign-in; short, as the folder stays locked.
constexpr std::chrono::seconds kPatience{2};
/// Asks the system for free ports.
constexpr int kAnyFreePort = 0;
/// Held alone by the game whose server opens the folder's accounts, for as long as that server runs, and shared by the
/// games that play on a server that none of them started. The system lets go of it when a game ends, however it ends,
/// so it tells a slow server of this folder from a record that outlived its game.
constexpr char kServingLockName[] = "server.lock";
/// Shared by the games that wait to take the folder's server over, so that the game which closes it knows whether any
/// game still plays on its ports.
constexpr char kWaitingLockName[] = "server.wait";

Endpoints on(const Endpoints& usual, int port)
{
    Endpoints endpoints = usual;
    endpoints.authPort = static_cast<std::uint16_t>(port);
    endpoints.httpPort = static_cast<std::uint16_t>(wire::httpPortFor(port));
    return endpoints;
}

/// The instance that one of our servers on these ports names, if it answers.
std::optional<std::string> greet(const Endpoints& endpoints)
{
    return server::greet(endpoints.host, endpoints.authPort, kPatience);
}

DataTrouble troubleOf(server::DataFault fault)
{
    switch (fault) {
    case server::DataFault::Held: return DataTrouble::InUse;
    case server::DataFault::Damaged: return DataTrouble::Damaged;
    case server::DataFault::DiskFull: return DataTrouble::DiskFull;
    case server::DataFault::ReadOnly: return DataTrouble::ReadOnly;
    case server::DataFault::Other: break;
    }
    return DataTrouble::Unknown;
}

std::string makeInstance()
{
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

/// Where a game of this folder serves, and the name that it gave its server.
struct Entry {
    int port = 0;
    std::string instance;
};

/// The record of the data folder, locked for as long as this lives, so that two games that start together do not
/// both start a server on the same accounts. The file is never removed: its lock has to stay the one that all see.
class Record final {
public:
    /// Waits for the lock until `giveUp` holds: a game that was stopped, in a terminal or a debugger, may keep it.
    Record(const std::string& path, const std::function<bool()>& giveUp)
        : m_file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        constexpr std::chrono::milliseconds kRetry{20};
        while (m_file >= 0 && flock(m_file, LOCK_EX | LOCK_NB) != 0) {
            if (giveUp()) {
                close(std::exchange(m_file, -1));
                m_given = true;
                return;
            }
            std::this_thread::sleep_for(kRetry);
        }
    }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    ~Record()
    {
        if (m_file >= 0)
            close(m_file);
    }

    /// Without the file nobody can be kept out, and the game goes on as if it held the lock.
    bool held() const { return !m_given; }

    /// "PORT INSTANCE". A record without the instance, as older games wrote it, names no server that can be known.
    std::optional<Entry> entry() const
    {
        char text[128] = {};
        const ssize_t count = m_file < 0 ? -1 : pread(m_file, text, sizeof text - 1, 0);
        if (count <= 0)
            return std::nullopt;
        const char* const end = text + count;
        Entry entry;
        const auto [afterPort, error] = std::from_chars(text, end, entry.port);
        if (error != std::errc() || entry.port <= 0 || entry.port > 65535)
            return std::nullopt;
        if (afterPort != end && *afterPort == ' ') {
            const char* const instance = afterPort + 1;
            entry.instance.assign(instance, std::find(instance, static_cast<const char*>(end), '\n'));
        }
        return entry;
    }

    /// Without an entry, the record says that no game of this folder serves.
    void write(const std::optional<Entry>& entry) const
    {
        if (m_file < 0 || ftruncate(m_file, 0) != 0)
            return;
        if (entry) {
            const std::string text = fmt::format("{} {}\n", entry->port, entry->instance);
            std::ignore = pwrite(m_file, text.data(), text.size(), 0);
        }
    }

private:
    int m_file;
    bool m_given = false;
};

} // namespace

LocalServer::LocalServer(const Endpoints& usual, const std::string& dataDir, const std::string& package)
    : m_usual(usual), m_record(dataDir + '/' + kRecordName), m_database(dataDir + '/' + server::kDatabaseFileName),
      m_package(package), m_instance(makeInstance()),
      m_serving(open((dataDir + '/' + kServingLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)),
      m_waiting(open((dataDir + '/' + kWaitingLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    startSearch();
}

void LocalServer::startSearch()
{
    std::promise<Endpoints> found;
    m_found = found.get_future().share();
    m_trouble.reset();
    m_worker = std::jthread([this, found = std::move(found)](const std::stop_token& stop) mutable {
        const Outcome outcome = search(stop, m_usual);
        engine::logDebug("the server is on port {}", outcome.endpoints.authPort);
        found.set_value(outcome.endpoints);
        if (outcome.mayTakeOver)
            standBy(stop, outcome.endpoints);
    });
}

std::optional<ServerTrouble> LocalServer::trouble() const
{
    return found() ? m_trouble : std::nullopt;
}

void LocalServer::searchAgain()
{
    // Only a search that ended without a server has ended its thread too.
    if (!found() || !m_trouble)
        return;
    m_worker = {};
    startSearch();
}

LocalServer::~LocalServer()
{
    // The thread may be starting the server: it has to end before anything looks at that.
    m_worker = {};
    if (m_server) {
        // Closed while the record is locked, so that a game which looks meanwhile finds the ports free after. While
        // other games wait to take it over, the port stays on record without the name, so that a game which looks
        // first serves where they wait rather than on ports that none of them knows. A record that cannot be had in
        // time is left: the lock says that no game serves from it any more.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        const Record record(m_record, [&] { return std::chrono::steady_clock::now() > deadline; });
        const int port = m_server->port();
        m_server.reset();
        if (const auto entry = record.entry(); entry && entry->instance == m_instance)
            record.write(othersWait() ? std::optional<Entry>(Entry{port, {}}) : std::nullopt);
        releaseServing();
    }
    if (m_serving >= 0)
        close(m_serving);
    if (m_waiting >= 0)
        close(m_waiting);
}

bool LocalServer::takeServing() const
{
    // Without the file nothing can be known, and the game goes on as if no other game served.
    return m_serving < 0 || flock(m_serving, LOCK_EX | LOCK_NB) == 0;
}

bool LocalServer::shareJoined() const
{
    return m_serving < 0 || flock(m_serving, LOCK_SH | LOCK_NB) == 0;
}

void LocalServer::waitToTakeOver() const
{
    if (m_waiting >= 0)
        flock(m_waiting, LOCK_SH | LOCK_NB);
}

bool LocalServer::othersWait() const
{
    if (m_waiting < 0 || flock(m_waiting, LOCK_EX | LOCK_NB) != 0)
        return m_waiting >= 0;
    flock(m_waiting, LOCK_UN);
    return false;
}

void LocalServer::releaseServing() const
{
    if (m_serving >= 0)
        flock(m_serving, LOCK_UN);
}

std::optional<Endpoints> LocalServer::found() const
{
    if (m_found.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return m_found.get();
}

LocalServer::Outcome LocalServer::search(const std::stop_token& stop, const Endpoints& usual)
{
    const Record record(m_record, [&] { return stop.stop_requested(); });
    if (!record.held())
        return {usual};
    // What a killed game leaves names a port that anything may hold since; only our server answers with the name.
    const std::optional<Entry> entry = record.entry();
    std::optional<std::string> atRecorded;
    if (entry) {
        atRecorded = greet(on(usual, entry->port));
        if (!entry->instance.empty() && atRecorded == entry->instance) {
            waitToTakeOver();
            return {on(usual, entry->port), true};
        }
    }
    // However long it keeps silent, a server of this folder is waited for: two on the same accounts must never run.
    // Nor is the port taken from a server that another game of the folder plays on and waits for.
    const bool served = !takeServing();
    if (served && !shareJoined()) {
        engine::logDebug("waiting for the server of another game of this folder");
        waitToTakeOver();
        return {entry ? on(usual, entry->port) : usual, true};
    }
    if (entry)
        record.write(std::nullopt);
    if (served) {
        engine::logDebug("joining the server that other games of this folder play on, on port {}", usual.authPort);
        return {usual};
    }

    // Each question to a program that never answers costs the whole patience, so the usual port is asked once.
    const bool askedUsual = entry && entry->port == usual.authPort;
    if (askedUsual ? atRecorded.has_value() : greet(usual).has_value()) {
        engine::logDebug("joining the server on port {}", usual.authPort);
        shareJoined();
        return {usual};
    }
    // Something else may hold the usual ports; then those where the folder's games last played, which those that still
    // play wait on, and else any free ones.
    // Accounts that cannot be opened on one port cannot be opened on any.
    std::optional<ServerTrouble> trouble;
    std::optional<int> port = startOn(usual.authPort, trouble);
    if (!port && !trouble && entry && entry->port != usual.authPort)
        port = startOn(entry->port, trouble);
    if (!port && !trouble)
        port = startOn(kAnyFreePort, trouble);
    if (!port) {
        if (!trouble)
            engine::logError("no local server: only a guest can play");
        m_trouble = trouble.value_or(ServerTrouble{DataTrouble::Unknown, m_database});
        releaseServing();
        return {usual};
    }
    record.write(Entry{*port, m_instance});
    return {on(usual, *port)};
}

std::optional<int> LocalServer::startOn(int port, std::optional<ServerTrouble>& trouble)
{
    try {
        m_server = std::make_unique<server::Server>(
            server::Options{.port = port, .database = m_database, .package = m_package, .instance = m_instance});
        return m_server->port();
    } catch (const server::DatabaseError& error) {
        engine::logError("the local server cannot open its accounts: {}", error.what());
        trouble = ServerTrouble{troubleOf(error.fault()), error.path()};
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        engine::logDebug("the local server cannot start: {}", error.what());
        return std::nullopt;
    }
}

// The game keeps the ports that it was given, so a server that takes over has to take the very same. Whoever serves
// there meanwhile, while they answer, is left alone.
void LocalServer::standBy(const std::stop_token& stop, const Endpoints& endpoints)
{
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::unique_lock lock(mutex);
    while (!wakeUp.wait_for(lock, stop, kCheckInterval, [&] { return stop.stop_requested(); })) {
        if (greet(endpoints))
            continue;
        const Record record(m_record, [&] { return stop.stop_requested(); });
        const auto entry = record.entry();
        if (!record.held() || (entry && entry->port != endpoints.authPort) || !takeServing())
            continue;
        std::optional<ServerTrouble> ignored;
        if (!greet(endpoints) && startOn(endpoints.authPort, ignored)) {
            engine::logDebug("took the server over on port {}", endpoints.authPort);
            record.write(Entry{endpoints.authPort, m_instance});
            if (m_waiting >= 0)
                flock(m_waiting, LOCK_UN);
            return;
        }
        releaseServing();
    }
}

} // namespace pomo::host
