#include "host/LocalServer.h"

#include "engine/core/Log.h"
#include "server/Server.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <condition_variable>

namespace pomo::host {
namespace {

constexpr std::chrono::seconds kCheckInterval{2};
/// Asks the system for free ports.
constexpr int kAnyFreePort = 0;

Endpoints on(const Endpoints& usual, int port)
{
    Endpoints endpoints = usual;
    endpoints.authPort = static_cast<std::uint16_t>(port);
    endpoints.httpPort = static_cast<std::uint16_t>(wire::httpPortFor(port));
    return endpoints;
}

bool isListening(const Endpoints& endpoints)
{
    return server::isListening(endpoints.host, endpoints.authPort);
}

/// Whether anything takes connections on the authentication port: what the record names was started by a game of
/// this folder, so a busy server that is slow to answer is still there.
bool takesConnections(const Endpoints& endpoints)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(endpoints.host.c_str(), std::to_string(endpoints.authPort).c_str(), &hints, &found) != 0)
        return false;
    bool taken = false;
    for (const addrinfo* each = found; each && !taken; each = each->ai_next) {
        const int socket = ::socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC, each->ai_protocol);
        taken = socket >= 0 && connect(socket, each->ai_addr, each->ai_addrlen) == 0;
        if (socket >= 0)
            close(socket);
    }
    freeaddrinfo(found);
    return taken;
}

/// Taking the recorded server for gone would start a second one on the same accounts.
bool stillServes(const Endpoints& endpoints)
{
    return isListening(endpoints) || takesConnections(endpoints);
}

/// The record of the data folder, locked for as long as this lives, so that two games that start together do not
/// both start a server on the same accounts. The file is never removed: its lock has to stay the one that all see.
class Record final {
public:
    explicit Record(const std::string& path) : m_file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        if (m_file >= 0)
            flock(m_file, LOCK_EX);
    }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    ~Record()
    {
        if (m_file >= 0)
            close(m_file);
    }

    std::optional<int> port() const
    {
        char text[16] = {};
        const ssize_t count = m_file < 0 ? -1 : pread(m_file, text, sizeof text - 1, 0);
        int port = 0;
        if (count <= 0 || std::from_chars(text, text + count, port).ec != std::errc() || port <= 0 || port > 65535)
            return std::nullopt;
        return port;
    }

    /// Without a port, the record says that no game of this folder serves.
    void write(std::optional<int> port) const
    {
        if (m_file < 0 || ftruncate(m_file, 0) != 0)
            return;
        if (port) {
            const std::string text = std::to_string(*port) + '\n';
            std::ignore = pwrite(m_file, text.data(), text.size(), 0);
        }
    }

private:
    int m_file;
};

} // namespace

LocalServer::LocalServer(const Endpoints& usual, const std::string& dataDir, const std::string& package)
    : m_endpoints(usual), m_record(dataDir + '/' + kRecordName), m_database(dataDir + '/' + server::kDatabaseFileName),
      m_package(package)
{
    {
        const Record record(m_record);
        if (const auto port = record.port(); port && stillServes(on(usual, *port))) {
            m_endpoints = on(usual, *port);
        } else if (!isListening(usual)) {
            // Something else may hold the usual ports; then any free ones do.
            std::optional<int> port = startOn(usual.authPort);
            if (!port && !isListening(usual))
                port = startOn(kAnyFreePort);
            if (port) {
                m_endpoints = on(usual, *port);
                record.write(*port);
            } else if (!isListening(usual)) {
                engine::logWarning("no local server: only a guest can play");
            }
        }
    }
    if (!m_server)
        m_standBy = std::jthread([this](const std::stop_token& stop) { standBy(stop); });
}

LocalServer::~LocalServer()
{
    // The thread may be starting the server: it has to end before anything looks at that.
    m_standBy = {};
    if (!m_server)
        return;
    const Record record(m_record);
    if (record.port() == m_endpoints.authPort)
        record.write(std::nullopt);
}

std::optional<int> LocalServer::startOn(int port)
{
    try {
        m_server = std::make_unique<server::Server>(
            server::Options{.port = port, .database = m_database, .package = m_package});
        return m_server->port();
    } catch (const std::runtime_error& error) {
        engine::logDebug("the local server cannot start: {}", error.what());
        return std::nullopt;
    }
}

// The game keeps the ports that it was given, so a server that takes over has to take the very same.
void LocalServer::standBy(const std::stop_token& stop)
{
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::unique_lock lock(mutex);
    while (!wakeUp.wait_for(lock, stop, kCheckInterval, [&] { return stop.stop_requested(); })) {
        if (isListening(m_endpoints))
            continue;
        const Record record(m_record);
        if (!isListening(m_endpoints) && startOn(m_endpoints.authPort)) {
            record.write(m_endpoints.authPort);
            return;
        }
    }
}

} // namespace pomo::host
