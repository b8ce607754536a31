#pragma once

#include "server/Environment.h"

#include <thread>

namespace pomo::server {

class Accounts;
class PatientHttpServer;

/// Notices, pictures, purchase records, rewards and coupons. Listens from construction, answers from `serve`.
class HttpServer final {
public:
    /// Runs the work in a transaction on the server's own thread, and waits for it.
    using WithAccounts = std::function<void(const std::function<void(Accounts&)>&)>;

    /// Throws `ListenError` when the port cannot be had.
    HttpServer(const std::string& address, int port);
    ~HttpServer();

    void serve(const std::string& package, WithAccounts withAccounts);

    static bool answersAt(const std::string& host, int port);

private:
    std::unique_ptr<PatientHttpServer> m_server;
    std::thread m_thread;
};

} // namespace pomo::server
