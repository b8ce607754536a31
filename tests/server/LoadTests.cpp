#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "tests/server/RawClient.h"
#include "tests/server/ServerTest.h"
#include "tests/support/Callers.h"
#include "tests/support/Program.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace pomo::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A busy machine can hold up any one try; a server that makes the work wait holds up every one.
constexpr int kTries = 3;

template <typename Work>
Clock::duration quickestOf(Work work)
{
    auto quickest = Clock::duration::max();
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const auto began = Clock::now();
        work(attempt);
        quickest = std::min(quickest, Clock::now() - began);
    }
    return quickest;
}

constexpr char kSlowNoticeRequest[] = "GET /appnotice/getPostJ?pjseq=9 HTTP/1.1\r\nHost: ";
// Both ends of each connection are in this process.
constexpr std::size_t kFilesForBurst = 7000;

std::optional<std::string> askHttp(int port, std::string_view request)
{
    RawClient client(port);
    client.send(request);
    return client.untilClosed(5s);
}

class Load : public ServerTest {
protected:
    /// The game's check for its server, and a coupon, each in time.
    void expectQuickHttp()
    {
        const int port = server.endpoints().httpPort;
        std::optional<std::string> hello;
        EXPECT_LT(quickestOf([&](int) { hello = askHttp(port, "GET /hello HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); }),
                  100ms);
        EXPECT_TRUE(hello && hello->ends_with("\r\n\r\npomo-server")) << hello.value_or("no answer");

        const std::string coupon = fmt::format(R"({{"coupon_code":"NONE","device_type":1,"user_idx":{}}})", amy.idx());
        std::optional<std::string> refusal;
        EXPECT_LT(quickestOf([&](int) {
                      refusal = askHttp(port, fmt::format("POST /coupon/use HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                          "Content-Length: {}\r\n\r\n{}",
                                                          coupon.size(), coupon));
                  }),
                  100ms);
        EXPECT_TRUE(refusal && refusal->starts_with("HTTP/1.1 400")) << refusal.value_or("no answer");
    }
};

TEST_F(Load, AThousandSlowHttpClientsKeepNobodyWaiting)
{
    constexpr int kSlow = 1000;
    openAsManyFilesAsAllowed();
    Callers crowd({.port = server.endpoints().httpPort, .count = kSlow, .start = kSlowNoticeRequest, .trickle = true});
    ASSERT_EQ(crowd.awaitConnected(5s), kSlow);
    // However often it sends, a slow client has only so long for its request; then it calls again.
    EXPECT_TRUE(crowd.awaitClosed(kSlow, 3s));
    expectQuickHttp();
}

// A lost packet on a slow link costs a second or so: a request has two seconds to arrive, and not much more.
TEST_F(Load, AnHttpRequestHasTwoSecondsToArrive)
{
    const int port = server.endpoints().httpPort;
    RawClient late(port);
    RawClient stalled(port);
    for (RawClient* client : {&late, &stalled})
        client->send("GET /hello HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    std::this_thread::sleep_for(1400ms);
    late.send("\r\n");
    const auto answer = late.untilClosed(1s);
    EXPECT_TRUE(answer && answer->ends_with("\r\n\r\npomo-server")) << answer.value_or("no answer");
    EXPECT_EQ(stalled.untilClosed(1500ms), "");
}

TEST_F(Load, ABurstOfIdleConnectionsKeepsNobodyWaitingAndTheServerQuitsAtOnce)
{
    constexpr int kIdle = 3000;
    ASSERT_GE(openAsManyFilesAsAllowed(), kFilesForBurst) << "this machine allows too few open files";
    const Callers crowd({.port = server.endpoints().httpPort, .count = kIdle});
    ASSERT_EQ(crowd.awaitConnected(5s), kIdle);
    expectQuickHttp();

    const auto began = Clock::now();
    server.stop();
    EXPECT_LT(Clock::now() - began, 1s);
}

// Slow HTTP clients are many descriptors; the lobby needs one for each player who signs in. Only the limit that holds
// is lowered: the one that the server could raise itself to stays as high as this machine allows.
// As the host starts it: on the address and port it is given, until either signal stops it cleanly.
TEST(ServerProgram, ServesWhereItIsToldUntilItIsStopped)
{
    const TempDir folder;
    const std::string database = folder.path() + "/accounts.sqlite";
    for (const int stop : {SIGINT, SIGTERM}) {
        Program server({Program::built("pomo-server"), "--bind", "127.0.0.2", "--port", "0", "--db", database});
        int port = 0;
        ASSERT_EQ(std::sscanf(server.waitForLine("Serving").c_str(), "Serving on 127.0.0.2 port %d", &port), 1);
        EXPECT_TRUE(isListening("127.0.0.2", port));
        server.signal(stop);
        EXPECT_EQ(server.waitForExit(), 0) << stop;
    }
    // HTTP takes the port after the one named.
    Program tooHigh({Program::built("pomo-server"), "--port", "65535", "--db", database});
    const std::string answer = tooHigh.waitForLine();
    ASSERT_FALSE(answer.starts_with("Serving")) << answer;
    EXPECT_NE(tooHigh.waitForExit(), 0);
    Program version({Program::built("pomo-server"), "--version"});
    EXPECT_THAT(version.waitForLine(), testing::StartsWith("pomo-server "));
    EXPECT_EQ(version.waitForExit(), 0);
}

TEST(LoadAtTheFileLimit, SlowHttpClientsLeaveTheLobbyItsDescriptors)
{
    constexpr int kSlow = 1600;
    constexpr int kServerFiles = 1024;
    // The server's own: its listeners, its database, its log.
    constexpr int kOwnFiles = 64;
    ASSERT_GT(openAsManyFilesAsAllowed(), static_cast<std::size_t>(2 * kSlow));
    const TempDir folder;
    const std::string database = folder.path() + "/accounts.sqlite";
    {
        Environment world;
        Accounts accounts(database, world);
        accounts.transaction([&] {
            for (int attempt = 0; attempt < kTries; ++attempt)
                accounts.findOrCreate("newcomer" + std::to_string(attempt));
        });
    }
    Program lobby({"/bin/sh", "-c", fmt::format("ulimit -Sn {} && exec \"$0\" --port 0 --db \"$1\"", kServerFiles),
                   Program::built("pomo-server"), database});
    int port = 0;
    int httpPort = 0;
    ASSERT_EQ(
        std::sscanf(lobby.waitForLine("Serving").c_str(), "Serving on %*s port %d (HTTP on %d)", &port, &httpPort), 2);

    Callers crowd({.port = httpPort, .count = kSlow, .start = kSlowNoticeRequest, .trickle = true});
    crowd.awaitConnected(5s);
    // However many call, the door keeps to half of what the server may open.
    const std::string descriptors = fmt::format("/proc/{}/fd", lobby.pid());
    std::ptrdiff_t mostOpen = 0;
    for (const auto deadline = Clock::now() + 10s; Clock::now() < deadline;) {
        mostOpen = std::max(mostOpen, std::distance(std::filesystem::directory_iterator(descriptors), {}));
        if (crowd.awaitClosed(kSlow, 100ms))
            break;
    }
    EXPECT_LE(mostOpen, kServerFiles / 2 + kOwnFiles);
    EXPECT_GE(mostOpen, kServerFiles / 2) << "and uses the half it has";
    std::optional<std::string> login;
    EXPECT_LT(
        quickestOf([&](int attempt) {
            RawClient newcomer(port);
            const std::string userId = "newcomer" + std::to_string(attempt);
            const std::string password(userId.rbegin(), userId.rend());
            newcomer.send(wire::makeFrame(
                toText(object({{"Cmd", number(Command::Authenticate)}, {"UId", userId}, {"Pwd", password}})), 1));
            const Json::Value granted = parseObject(newcomer.nextFrame(5s).value_or("{}")).value_or(Json::Value());
            newcomer.send(wire::makeFrame(
                toText(object({{"Cmd", number(Command::Login)}, {"Idx", granted["Idx"]}, {"Token", granted["Token"]}})),
                2));
            login = newcomer.nextFrame(5s);
        }),
        100ms);
    EXPECT_TRUE(login && parseObject(*login).value_or(Json::Value())["Rtn"] == 0) << login.value_or("no answer");
}

TEST_F(Load, SlowClientsOnEveryPortKeepNobodyWaiting)
{
    constexpr int kSlowPerPort = 50;
    constexpr char kSlowSignIn[] = "{\"$Size\":1}\n{\"Cmd\":0,\"UId\":\"";
    const Endpoints endpoints = server.endpoints();
    Callers http({.port = endpoints.httpPort, .count = kSlowPerPort, .start = kSlowNoticeRequest, .trickle = true});
    const Callers lobby({.port = endpoints.authPort, .count = kSlowPerPort, .start = kSlowSignIn, .trickle = true});
    expectQuickHttp();

    Json::Value login;
    EXPECT_LT(quickestOf([&](int attempt) {
                  TestPeer newcomer(server);
                  login = newcomer.signIn("newcomer" + std::to_string(attempt));
              }),
              100ms);
    EXPECT_EQ(login["Rtn"], 0);

    // However often it sends, a slow client has only so long for its request.
    EXPECT_TRUE(http.awaitClosed(kSlowPerPort, 5s));
}

} // namespace
} // namespace pomo::test
