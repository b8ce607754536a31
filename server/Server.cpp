/*
 * Serves the lobby, the relay and HTTP over one set of accounts. A single thread runs one
 * `io_context`, and work on the accounts, the lobby and the heartbeat is done there, so it never
 * overlaps. HTTP requests are posted to that thread, and calls from outside reach it through
 * `Server::call`, which waits for them. Construction opens the ports before the thread starts;
 * destruction ends HTTP, then the ports and the timer, then joins. `greet` is the asking side,
 * with a context of its own on the caller's thread.
 */
#include "server/Server.h"

#include "net/wire/Frame.h"
#include "server/Json.h"
#include "server/Lobby.h"
#include "server/Relay.h"
#include "server/network/HttpServer.h"
#include "server/network/ListenError.h"
#include "server/network/Listener.h"

#include <array>
#include <future>
#include <random>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>

namespace pomo::server {
namespace {

constexpr std::chrono::seconds kTickInterval(20);
constexpr int kFreePortAttempts = 50;
/// Below the ports that the system gives to outgoing connections. HTTP takes the authentication port's neighbour,
/// and on a busy machine nearly every neighbour of a port that the system picks is still closing as some connection's
/// far end.
constexpr int kLowestFreePort = 20'000;
constexpr int kHighestFreePort = 32'000;
/// The answer to a greeting is a few dozen bytes; a program that sends more is not one of ours.
constexpr std::size_t kLargestGreeting = 4096;
constexpr std::size_t kGreetingChunk = 512;

int drawFreePort()
{
    // Seeded once, so that repeated attempts go on through one sequence. Both ends of the range
    // can be drawn.
    static std::mt19937 draw{std::random_device{}()};
    return std::uniform_int_distribution(kLowestFreePort, kHighestFreePort)(draw);
}

} // namespace

// Members are built from top to bottom and destroyed in reverse, so their order matters:
// `environment` may refer to `realWorld`, `accounts` takes `environment`, and the timer and the
// ports use `io`.
struct Server::Parts {
    explicit Parts(const Options& options);

    void listen(const std::string& address, int port);
    void tick();
    void keepTicking();

    Environment realWorld;
    Environment& environment;
    asio::io_context io{1};
    // Keeps `run` from returning while no handler waits. Once reset, it also tells the ticker to
    // stop.
    asio::executor_work_guard<asio::io_context::executor_type> running{io.get_executor()};
    asio::steady_timer ticker{io};
    Accounts accounts;
    Relay relay;
    std::optional<Lobby> lobby;
    std::optional<Listener> lobbyPort;
    std::optional<Listener> relayPort;
    std::optional<HttpServer> http;
    std::thread thread;
};

Server::Parts::Parts(const Options& options)
    : environment(options.environment ? *options.environment : realWorld), accounts(options.database, environment)
{
    // A free port's neighbour, which HTTP needs, may be taken.
    for (int attempt = 1; !http; ++attempt) {
        try {
            listen(options.bindAddress, options.port == 0 ? drawFreePort() : options.port);
        } catch (const ListenError&) {
            // `listen` fills `http` last, so the loop ends only with every port open. A chosen
            // port gets one try, a drawn one 50.
            if (options.port != 0 || attempt == kFreePortAttempts)
                throw;
        }
    }
    lobby.emplace(accounts, relay,
                  Lobby::Ports{lobbyPort->port(), relayPort->port(), wire::httpPortFor(lobbyPort->port())},
                  options.admission, options.limits, options.instance);
    lobbyPort->serve(*lobby);
    relayPort->serve(relay);
    if (environment.ticksByItself())
        keepTicking();
}

void Server::Parts::listen(const std::string& address, int port)
{
    try {
        const auto ip = asio::ip::make_address_v4(address);
        lobbyPort.emplace(io, asio::ip::tcp::endpoint(ip, static_cast<unsigned short>(port)), Service::Lobby,
                          environment);
        // Port 0 lets the system pick; the lobby is given the real number afterwards.
        relayPort.emplace(io, asio::ip::tcp::endpoint(ip, 0), Service::Relay, environment);
    } catch (const std::system_error& error) {
        throw ListenError(fmt::format("cannot listen on {} port {}: {}", address, port, error.code().message()));
    }
    http.emplace(address, wire::httpPortFor(lobbyPort->port()));
}

// Nobody has to answer the heartbeat, as a paused game cannot. It is there to make a dead connection fail.
void Server::Parts::tick()
{
    const std::string heartbeat = toText(object({{"Cmd", number(wire::Command::Heartbeat)}}));
    lobbyPort->broadcast(heartbeat);
    relayPort->broadcast(heartbeat);
    // On the timer's path, an exception would leave `io.run()` and end the whole process. A
    // failure is printed instead, and the next tick asks again.
    try {
        lobby->announceNewPeriods();
    } catch (const std::exception& error) {
        fmt::print(stderr, "announcing the new day failed: {}\n", error.what());
    }
}

void Server::Parts::keepTicking()
{
    ticker.expires_after(kTickInterval);
    ticker.async_wait([this](asio::error_code) {
        // The error code is not enough: a wait that has already expired can no longer be
        // cancelled, and its handler still runs. The destructor cancels and resets `running` in
        // one step on this thread, so a later handler sees the reset and does not start another
        // wait.
        if (!running.owns_work())
            return;
        tick();
        keepTicking();
    });
}

Server::Server(const Options& options) : m_parts(std::make_unique<Parts>(options))
{
    m_parts->thread = std::thread([parts = m_parts.get()] { parts->io.run(); });
    m_parts->http->serve(options.package, [parts = m_parts.get()](HttpServer::Work work, HttpServer::Done done) {
        asio::post(parts->io, [parts, work = std::move(work), done = std::move(done)] {
            std::optional<HttpAnswer> answer;
            try {
                parts->accounts.transaction([&] { answer = work(parts->accounts); });
            } catch (const std::exception&) {
                // `work` may have filled the answer before the transaction failed. An empty one
                // tells `done` of the failure.
                answer.reset();
            }
            done(std::move(answer));
        });
    });
}

Server::~Server()
{
    // HTTP first, so that no request reaches the accounts while they close.
    m_parts->http.reset();
    // Done on the server's thread, so that no handler is using the ports or the timer meanwhile.
    // With `running` reset, `run` returns once the remaining handlers are through, and `join` can
    // end.
    call([this] {
        m_parts->lobbyPort->stop();
        m_parts->relayPort->stop();
        m_parts->ticker.cancel();
        m_parts->running.reset();
    });
    m_parts->thread.join();
}

int Server::port() const
{
    return m_parts->lobbyPort->port();
}

int Server::relayPort() const
{
    return m_parts->relayPort->port();
}

void Server::withAccounts(const std::function<void(Accounts&)>& work)
{
    call([&] { m_parts->accounts.transaction([&] { work(m_parts->accounts); }); });
}

void Server::admit(const Admission& admission)
{
    call([&] { m_parts->lobby->admit(admission); });
}

void Server::limit(const Limits& limits)
{
    call([&] { m_parts->lobby->limit(limits); });
}

// An exception from `work` is kept in the future and thrown again here, in the caller's thread.
// Never call this from the server's own thread: it would wait for a task that only it can run.
void Server::call(const std::function<void()>& work)
{
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    asio::post(m_parts->io, [task = std::move(task)]() mutable { task(); });
    done.get();
}

void Server::tick()
{
    call([this] { m_parts->tick(); });
}

// Anything may hold the port: a program that never accepts, one that accepts and stays silent, or one that talks.
std::optional<std::string> greet(const std::string& host, int port, std::chrono::milliseconds patience)
{
    using asio::ip::tcp;
    asio::io_context io;
    tcp::resolver resolver(io);
    tcp::socket socket(io);
    wire::FrameReader reader(kLargestGreeting);
    std::array<char, kGreetingChunk> chunk{};
    const std::string hello = wire::makeFrame(toText(object({{"Cmd", number(wire::Command::Hello)}})), 1);
    std::optional<std::string> instance;

    // A `std::function`, so that the handler can start the next read by name. The captured locals
    // outlive every call, as handlers run only inside `run_for`.
    std::function<void()> readOn = [&] {
        socket.async_read_some(asio::buffer(chunk), [&](asio::error_code error, std::size_t count) {
            if (error)
                return;
            reader.append({chunk.data(), count});
            // One read may bring part of a frame or several frames. Those that are not the awaited
            // answer are passed over.
            while (const auto body = reader.next()) {
                const auto reply = parseObject(*body);
                if (reply && intAt(*reply, "Cmd") == replyTo(wire::Command::Hello) &&
                    memberAt(*reply, "Instance").isString()) {
                    instance = textAt(*reply, "Instance");
                    return io.stop();
                }
            }
            if (!reader.overflowed())
                readOn();
        });
    };
    resolver.async_resolve(host, std::to_string(port), [&](asio::error_code error, const auto& found) {
        if (error)
            return;
        asio::async_connect(socket, found, [&](asio::error_code failed, const tcp::endpoint&) {
            if (failed)
                return;
            asio::async_write(socket, asio::buffer(hello), [&](asio::error_code unsent, std::size_t) {
                if (!unsent)
                    readOn();
            });
        });
    });
    // Returns at the answer, when `patience` runs out, or as soon as an error or an overflow
    // leaves nothing to wait for. A refused connection therefore need not cost the full wait.
    io.run_for(patience);
    return instance;
}

bool isListening(const std::string& host, int port)
{
    return greet(host, port).has_value();
}

} // namespace pomo::server
