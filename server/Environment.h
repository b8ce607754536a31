#pragma once

#include "server/Calendar.h"
#include "server/network/Peer.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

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

/// "lobby/56/-2" for a lobby reply or message of command 56 with "Rtn" -2, "lobby/67/finished" for a state that
/// such a reply shows; "http/coupon/use/901" for an HTTP answer.
inline std::string roadOf(int command, std::string_view what)
{
    return "lobby/" + std::to_string(command) + '/' + std::string(what);
}

inline std::string roadOf(int command, int rtn)
{
    return roadOf(command, std::to_string(rtn));
}

inline std::string roadOf(const std::string& path, int status)
{
    return "http" + path + '/' + std::to_string(status);
}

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
    /// Each answer of the server's own making, named by `roadOf`.
    virtual void onAnswered(const std::string& /*road*/) {}
    /// An answer given here replaces the server's.
    virtual std::optional<HttpAnswer> onHttp(const std::string& /*target*/, const std::string& /*body*/) { return {}; }

private:
    std::mt19937 m_random{std::random_device{}()};
};

} // namespace pomo::server
