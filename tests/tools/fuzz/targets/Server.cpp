/*
 * Feeds the server in two ways: messages to the lobby and the relay through callers held in
 * memory, and requests to the HTTP port over a real socket. For messages, the accounts, the clock
 * and the random draws are made anew for each input, and a line passes through framing to its
 * handler, whose replies are gathered in the caller and then checked. The HTTP target keeps one
 * server for all its inputs. Both report a broken rule by throwing from check().
 */
#include "tests/tools/fuzz/Fuzz.h"

#include "net/wire/Frame.h"
#include "server/Environment.h"
#include "server/Lobby.h"
#include "server/Relay.h"
#include "server/Server.h"

#include <algorithm>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

namespace pomo::fuzz {
namespace {

using namespace server;

// The clock moves when a line asks for it, and the generator starts from its default seed, so an
// input meets the same time and the same draws on each run.
struct FixedWorld final : Environment {
    Moment now() override { return moment; }
    // Gives 0 to range - 1, and needs a range above 0.
    int draw(int range) override { return static_cast<int>(chance() % static_cast<unsigned>(range)); }

    Moment moment{1'767'780'000};
    std::minstd_rand chance;
};

/// A connection without a socket.
class Caller final : public Peer, public std::enable_shared_from_this<Caller> {
public:
    explicit Caller(PeerHandler& handler) : m_handler(handler) {}

    void say(const Line& line)
    {
        deliver(line, [this](std::string_view bytes) { m_reader.append(bytes); });
        // m_open is looked at before each message, so once a handler closes the connection,
        // nothing more is read from it. shared_from_this() needs the caller to be owned by a
        // shared_ptr, as those in feed() are.
        for (std::optional<std::string> body; m_open && (body = m_reader.next());)
            m_handler.onMessage(shared_from_this(), *body);
    }

    // For requests that are answered at once: it takes the newest message heard, and throws if
    // that is no object. The messages stay in heard.
    Json::Value ask(const Json::Value& request)
    {
        say({toText(request)});
        return parseObject(heard.back()).value();
    }

    void send(std::string_view body) override { heard.emplace_back(body); }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    const std::string& serverAddress() const override { return m_address; }
    const std::string& remoteAddress() const override { return m_address; }
    int remotePort() const override { return 0; }

    std::vector<std::string> heard;

private:
    PeerHandler& m_handler;
    wire::FrameReader m_reader;
    std::string m_address = "127.0.0.1";
    bool m_open = true;
};

/// The lobby and the relay. A line comes "From" connection 0 to 2, which are signed in as the players 4 to 6, or from
/// 3 to 5, which go to the relay. "Pass" first lets that many seconds go by, and "Close" ends the connection
/// afterwards.
class ServerMessages final : public Target {
public:
    void feed(std::string_view input) override
    {
        FixedWorld world;
        Accounts accounts({}, world);
        Relay relay;
        Lobby lobby(accounts, relay, {});
        // Places 0 to 2 belong to the lobby and 3 to 5 to the relay, also when a caller is
        // replaced.
        const auto handlerOf = [&](std::size_t place) -> PeerHandler& {
            return place < kPlayers ? static_cast<PeerHandler&>(lobby) : relay;
        };
        std::vector<std::shared_ptr<Caller>> callers;
        for (std::size_t place = 0; place < 2 * kPlayers; ++place) {
            callers.push_back(std::make_shared<Caller>(handlerOf(place)));
            if (place < kPlayers)
                signIn(*callers.back(), std::to_string(place));
        }

        for (const Line& line : linesOf(input)) {
            // The clock may go back as well as forward, by a week at most for each line.
            world.moment.seconds += std::clamp(line.number("Pass"), -kWeek, kWeek);
            lobby.announceNewPeriods();
            // The cast keeps a negative number within the list: -1 becomes 4294967295, which is
            // place 3 of 6.
            const std::size_t place = static_cast<unsigned>(line.number("From")) % callers.size();
            std::shared_ptr<Caller>& caller = callers[place];
            caller->say(line);
            // Emptied while being read, so that no message is checked twice. At a caller's first
            // line the replies to its sign-in are still there, and are checked along with the new
            // ones.
            for (const std::string& body : std::exchange(caller->heard, {}))
                checkReply(body, place < kPlayers);
            // The handler has to hear of the end while the old caller is still at hand. The new
            // one in its place is not signed in, so later lines from there reach the lobby from a
            // stranger.
            if (line.has("Close") || !caller->isOpen()) {
                handlerOf(place).onClosed(caller);
                caller = std::make_shared<Caller>(handlerOf(place));
            }
        }
    }

private:
    static constexpr std::size_t kPlayers = 3;

    static void signIn(Caller& caller, const std::string& digit)
    {
        Json::Value granted = caller.ask(object({{"Cmd", 0}, {"UId", digit}, {"Pwd", digit}}));
        // The reply to the first request serves as the login itself: with its "Cmd" replaced, all
        // else the server granted goes back as it came.
        granted["Cmd"] = number(wire::Command::Login);
        caller.ask(granted);
    }

    static void checkReply(const std::string& body, bool fromLobby)
    {
        const auto reply = parseObject(body);
        check(reply.has_value(), "unreadable: " + body);
        if (!fromLobby)
            return;
        check(intAt(*reply, "Rtn") != wire::rtn::kDatabaseProblem, "a request threw: " + body);
        // A point without a "Balance" counts as -1 and fails, so the member has to be there.
        for (const Json::Value& point : arrayAt(*reply, "Point"))
            check(intAt(point, "Balance", -1) >= 0 && intAt(point, "LeftTime") >= 0, "out of range: " + body);
    }
};

/// The HTTP port. The input is a request with bare line feeds; the length of its body is added for it.
class ServerHttp final : public Target {
public:
    ServerHttp() : m_server({.port = 0})
    {
        m_server.withAccounts([](Accounts& accounts) { accounts.findOrCreate("amy"); });
    }

    void feed(std::string_view input) override
    {
        // Without an empty line, find() gives npos and the whole input is the head, with no body.
        // In "GET / HTTP/1.1\n\nab" the head has 14 bytes and the body starts at 16.
        const std::size_t headSize = std::min(input.find("\n\n"), input.size());
        const std::string_view body = input.substr(std::min(headSize + 2, input.size()));
        std::string request;
        for (const Line& line : linesOf(input.substr(0, headSize)))
            request += line.text + "\r\n";
        const std::string answer = exchange(fmt::format("{}Content-Length: {}\r\n\r\n{}", request, body.size(), body));
        check(!answer.starts_with("HTTP/1.1 500"), "a request threw");
    }

private:
    std::string exchange(const std::string& request) const
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(m_server.httpPort())),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        check(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "the port is dead");
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        std::string answer;
        char chunk[4096];
        // Ends when the server closes its side, which gives 0, or on an error, which gives -1.
        for (ssize_t size = 0; (size = recv(socket, chunk, sizeof chunk, 0)) > 0;)
            answer.append(chunk, static_cast<std::size_t>(size));
        close(socket);
        return answer;
    }

    // Lives as long as the target, so what one request changes can still be there for the next.
    Server m_server;
};

const Entry<ServerMessages> kMessages("server");
const Entry<ServerHttp> kHttp("server-http");

} // namespace
} // namespace pomo::fuzz
