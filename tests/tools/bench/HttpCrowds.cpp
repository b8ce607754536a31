/*
 * Times two kinds of HTTP request while thousands of other connections occupy the server, first
 * slow ones that trickle their request, then idle ones that send none. Each crowd gets a fresh
 * server and must be fully connected before the asking starts. The requests go over plain sockets,
 * one connection each, and the slowest of a few tries is reported. At the end it times how long
 * the server takes to quit with the idle crowd still connected.
 */
#include "Bench.h"

#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "tests/support/Callers.h"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pomo::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kCrowd = 3000;
constexpr int kAsks = 9;
constexpr char kHello[] = "GET /hello HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// Seconds from connecting to the end of the answer.
double ask(int port, const std::string& request)
{
    const Stopwatch watch;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The limit holds for each recv by itself, not for the answer as a whole.
    const timeval patience{.tv_sec = 30};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::string answer;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char chunk[4096];
        // Reads until the server closes the connection, so the closing is part of the time. An
        // error or a timeout ends the loop too, and a failed connect or send skips it; with
        // nothing received, the check below throws.
        for (ssize_t size = 0; (size = recv(socket, chunk, sizeof chunk, 0)) > 0;)
            answer.append(chunk, static_cast<std::size_t>(size));
    }
    close(socket);
    if (!answer.starts_with("HTTP/1.1 "))
        throw std::runtime_error("no answer to " + request.substr(0, request.find('\r')));
    return watch.seconds();
}

/// The longest that the game's check for its server and a coupon took in a few tries: the first ones meet the crowd
/// at its biggest.
void reportAnswers(int port, std::string_view crowd)
{
    const std::string coupon = R"({"coupon_code":"NONE","device_type":1,"user_idx":1})";
    const std::string couponRequest = fmt::format(
        "POST /coupon/use HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", coupon.size(), coupon);
    std::vector<double> hello;
    std::vector<double> coupons;
    for (int n = 0; n < kAsks; ++n) {
        hello.push_back(ask(port, kHello) * 1e3);
        coupons.push_back(ask(port, couponRequest) * 1e3);
    }
    report(fmt::format("http_hello_{}_ms", crowd), std::ranges::max(hello), "ms");
    report(fmt::format("http_coupon_{}_ms", crowd), std::ranges::max(coupons), "ms");
}

} // namespace

void measureHttpCrowds()
{
    // Asks for 9000 files up front, so that a machine with a lower limit stops here and not
    // halfway through a crowd.
    if (test::openAsManyFilesAsAllowed() < 3 * kCrowd)
        throw std::runtime_error("this machine allows too few open files");
    // A server for each crowd, so that neither meets what the other has left.
    const auto start = [](std::optional<server::Server>& server) {
        // Emplacing destroys the former server before it builds the new one. Port 0 lets the
        // system pick a free port, which httpPort() then tells.
        server.emplace(server::Options{.port = 0});
        server->withAccounts([](server::Accounts& accounts) { accounts.findOrCreate("amy"); });
        return server->httpPort();
    };
    std::optional<server::Server> server;
    {
        // The block sends the slow callers away before the second start() replaces the server they
        // call.
        const int port = start(server);
        // Each cut off at the end of its patience, and back at once.
        test::Callers slow({.port = port,
                            .count = kCrowd,
                            .start = "GET /appnotice/getPostJ?pjseq=9 HTTP/1.1\r\nHost: ",
                            .trickle = true});
        slow.awaitConnected(30s);
        // Waits for as many closings as there are callers, so the asking starts once the server is
        // already cutting callers off.
        slow.awaitClosed(kCrowd, 30s);
        reportAnswers(port, "3000_slow");
    }
    const int port = start(server);
    const test::Callers idle({.port = port, .count = kCrowd});
    idle.awaitConnected(30s);
    reportAnswers(port, "3000_idle");
    const Stopwatch quitting;
    // The idle callers outlive this call, so the server has to shut down with their connections
    // still open.
    server.reset();
    report("http_quit_3000_idle_ms", quitting.seconds() * 1e3, "ms");
}

} // namespace pomo::bench
