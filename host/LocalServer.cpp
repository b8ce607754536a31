#include "host/LocalServer.h"

#include "engine/core/Log.h"
#include "server/Server.h"

#include <condition_variable>

namespace pomo::host {
namespace {

constexpr std::chrono::seconds kCheckInterval{2};

} // namespace

LocalServer::LocalServer(const Endpoints& endpoints, const std::string& dataDir, const std::string& package)
    : m_endpoints(endpoints), m_database(dataDir + '/' + server::kDatabaseFileName), m_package(package)
{
    startUnlessListening();
    if (!m_server)
        m_standBy = std::jthread([this](const std::stop_token& stop) { standBy(stop); });
}

LocalServer::~LocalServer() = default;

void LocalServer::startUnlessListening()
{
    const auto isListening = [this] { return server::isListening(m_endpoints.host, m_endpoints.authPort); };
    if (isListening())
        return;
    try {
        m_server = std::make_unique<server::Server>(
            server::Options{.port = m_endpoints.authPort, .database = m_database, .package = m_package});
    } catch (const std::runtime_error&) {
        // Two games that start together both find the port free, and only one of them gets it.
        if (!isListening())
            throw;
    }
}

void LocalServer::standBy(const std::stop_token& stop)
{
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::unique_lock lock(mutex);
    while (!m_server && !wakeUp.wait_for(lock, stop, kCheckInterval, [&] { return stop.stop_requested(); })) {
        try {
            startUnlessListening();
        } catch (const std::runtime_error& error) {
            engine::logDebug("cannot take over the local server yet: {}", error.what());
        }
    }
}

} // namespace pomo::host
