#include "tests/server/RawClient.h"
#include "tests/server/ServerTest.h"

#include <atomic>
#include <thread>

#include <fmt/core.h>

namespace pomo::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kSlowClientsPerPort = 50;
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

/// Senders of a byte now and then, on each port, for as long as they live.
class SlowCrowd final {
public:
    SlowCrowd(const std::vector<std::pair<int, std::string>>& starts)
    {
        for (const auto& [port, start] : starts) {
            for (int n = 0; n < kSlowClientsPerPort; ++n) {
                m_clients.push_back(std::make_unique<RawClient>(port));
                m_clients.back()->send(start);
            }
        }
        m_trickle = std::thread([this] {
            for (int round = 0; round < 100 && m_going; ++round) {
                for (const auto& client : m_clients)
                    client->send("x");
                std::this_thread::sleep_for(100ms);
            }
        });
    }
    ~SlowCrowd()
    {
        m_going = false;
        m_trickle.join();
    }

    RawClient& first() { return *m_clients.front(); }

private:
    std::vector<std::unique_ptr<RawClient>> m_clients;
    std::atomic<bool> m_going{true};
    std::thread m_trickle;
};

using Load = ServerTest;

TEST_F(Load, SlowClientsOnEveryPortKeepNobodyWaiting)
{
    const Endpoints endpoints = server.endpoints();
    SlowCrowd crowd({{endpoints.httpPort, "GET /appnotice/getPostJ?pjseq=9 HTTP/1.1\r\nHost: "},
                     {endpoints.authPort, "{\"$Size\":1}\n{\"Cmd\":0,\"UId\":\""}});

    const std::string coupon = fmt::format(R"({{"coupon_code":"NONE","device_type":1,"user_idx":{}}})", amy.idx());
    std::optional<std::string> answer;
    EXPECT_LT(quickestOf([&](int) {
                  RawClient client(endpoints.httpPort);
                  client.send(fmt::format("POST /coupon/use HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                          "application/json\r\nContent-Length: {}\r\n\r\n{}",
                                          coupon.size(), coupon));
                  answer = client.untilClosed(5s);
              }),
              100ms);
    EXPECT_TRUE(answer && answer->starts_with("HTTP/1.1 400")) << answer.value_or("no answer");

    Json::Value login;
    EXPECT_LT(quickestOf([&](int attempt) {
                  TestPeer newcomer(server);
                  login = newcomer.signIn("newcomer" + std::to_string(attempt));
              }),
              100ms);
    EXPECT_EQ(login["Rtn"], 0);

    // However often it sends, a slow client has only so long for its request.
    EXPECT_TRUE(crowd.first().untilClosed(5s));
}

} // namespace
} // namespace pomo::test
