#pragma once

#include "server/Calendar.h"
#include "server/network/Peer.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace pomo::server {

enum class Service { Lobby, Relay };

/// What has passed over one connection.
struct Traffic {
    std::size_t handled = 0;
    std::size_t sent = 0;
    bool closed = false;
};

struct HttpAnswer {
    int status = 200;
    std::string body;
};

/// The world around the server. This is the real one; tests derive theirs. Called on the server's own thread.
class Environment {
public:
    virtual ~Environment() = default;

    virtual Moment now() { return Moment::now(); }
    /// A number from 0 to `range` - 1.
    virtual int draw(int range) { return std::uniform_int_distribution(0, range - 1)(m_random); }
    /// Whether the server ticks by a real timer.
    virtual bool ticksByItself() const { return true; }

    /// Stands between a message and its handling, which `serve` does.
    virtual void onMessage(Service, const std::shared_ptr<Peer>&, const std::string& /*body*/,
                           std::function<void()> serve)
    {
        serve();
    }
    virtual void onTraffic(Service, const std::shared_ptr<Peer>&, const Traffic&) {}
    /// An answer given here replaces the server's.
    virtual std::optional<HttpAnswer> onHttp(const std::string& /*target*/, const std::string& /*body*/) { return {}; }

private:
    std::mt19937 m_random{std::random_device{}()};
};

} // namespace pomo::server
