#pragma once

#include "server/Environment.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pomo::server {

class Accounts;
class HttpDoor;

/// Notices, pictures, purchase records, rewards and coupons. Listens from construction, answers from `serve`.
class HttpServer final {
public:
    using Work = std::function<HttpAnswer(Accounts&)>;
    /// Called with nothing when the work threw, and its transaction was undone.
    using Done = std::function<void(std::optional<HttpAnswer>)>;
    /// Runs the work in a transaction on the server's own thread, and hands its answer to `done` there. Returns at
    /// once, so that a crowd at the door never waits on the accounts, nor they on it.
    using WithAccounts = std::function<void(Work work, Done done)>;

    /// Throws `ListenError` when the port cannot be had.
    HttpServer(const std::string& address, int port);
    /// Closes every connection at once; answers still being made are dropped.
    ~HttpServer();

    void serve(const std::string& package, WithAccounts withAccounts);

    static bool answersAt(const std::string& host, int port);

private:
    std::unique_ptr<HttpDoor> m_door;
};

} // namespace pomo::server
