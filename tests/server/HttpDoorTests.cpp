#include "server/network/HttpDoor.h"
#include "tests/server/RawClient.h"
#include "tests/support/Callers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace pomo::test {
namespace {

using namespace std::chrono_literals;
using server::HttpDoor;
using server::HttpReply;

constexpr char kHello[] = "GET /hello HTTP/1.1\r\n\r\n";
constexpr char kHeld[] = "GET /held HTTP/1.1\r\n\r\n";
constexpr char kDropped[] = "GET /dropped HTTP/1.1\r\n\r\n";
constexpr char kLarge[] = "GET /large HTTP/1.1\r\n\r\n";
/// Several times what the system holds for a connection whose far end reads nothing.
constexpr std::size_t kLargeAnswer = 16 << 20;
constexpr char kUnfinished[] = "GET /hello HTTP/1.1\r\nHost: ";
constexpr char kAnswer[] = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok";

/// A door that answers "ok" at once, except to /held, whose answer the test gives, and to /dropped, whose answer is
/// thrown away unsent, and to /large, which is more than a caller that reads nothing lets through.
class Door : public testing::Test {
protected:
    void open(const HttpDoor::Limits& limits)
    {
        m_door.emplace("127.0.0.1", 0, limits);
        m_door->open([this](const server::HttpRequest& request, const HttpDoor::Reply& reply) {
            if (request.path == "/large")
                return reply({.body = std::string(kLargeAnswer, 'x')});
            if (request.path != "/held" && request.path != "/dropped")
                return reply({.body = "ok"});
            const std::lock_guard lock(m_mutex);
            m_held.push_back(request.path == "/held" ? reply : [](HttpReply) {});
            m_change.notify_all();
        });
    }

    int port() const { return m_door->port(); }
    void close() { m_door.reset(); }

    /// The answer that the door has been holding longest.
    HttpDoor::Reply awaitHeld()
    {
        std::unique_lock lock(m_mutex);
        EXPECT_TRUE(m_change.wait_for(lock, 5s, [this] { return !m_held.empty(); }));
        HttpDoor::Reply reply = m_held.empty() ? [](HttpReply) {} : m_held.front();
        if (!m_held.empty())
            m_held.erase(m_held.begin());
        return reply;
    }

private:
    std::optional<HttpDoor> m_door;
    std::mutex m_mutex;
    std::condition_variable m_change;
    std::vector<HttpDoor::Reply> m_held;
};

struct Crowding {
    const char* name;
    HttpDoor::Limits limits;
    /// Where the newcomer comes from; the three before it are from 127.0.0.2, 127.0.0.2 and 127.0.0.3.
    const char* newcomer;
};

class Crowded : public Door, public testing::WithParamInterface<Crowding> {};

TEST_P(Crowded, ANewcomerOverTheBoundTakesThePlaceOfTheOldestUnfinishedRequest)
{
    open(GetParam().limits);
    RawClient first(port(), "127.0.0.2");
    RawClient second(port(), "127.0.0.2");
    RawClient other(port(), "127.0.0.3");
    for (RawClient* waiting : {&first, &second, &other})
        waiting->send(kUnfinished);

    RawClient newcomer(port(), GetParam().newcomer);
    newcomer.send(kHello);
    EXPECT_EQ(newcomer.untilClosed(1s), kAnswer);
    EXPECT_EQ(first.untilClosed(1s), "");
    EXPECT_FALSE(second.untilClosed(100ms));
    EXPECT_FALSE(other.untilClosed(100ms));
}

INSTANTIATE_TEST_SUITE_P(Door, Crowded,
                         testing::Values(Crowding{"FromOneAddress", {.perAddress = 2, .total = 100}, "127.0.0.2"},
                                         Crowding{"InAll", {.perAddress = 100, .total = 3}, "127.0.0.4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Door, NeverGivesUpARequestThatHasArrivedAndAnswersInTurns)
{
    open({.perAddress = 2, .answering = 1});
    RawClient held(port());
    held.send(kHeld);
    const HttpDoor::Reply reply = awaitHeld();

    // Answers are made one at a time here, so this one waits behind the held one.
    RawClient waiting(port());
    waiting.send(kHello);
    EXPECT_FALSE(waiting.untilClosed(100ms));
    // Both places of the address are taken by requests that have arrived.
    RawClient refused(port());
    refused.send(kHello);
    EXPECT_EQ(refused.untilClosed(1s), "");

    reply({.body = "ok"});
    EXPECT_EQ(held.untilClosed(1s), kAnswer);
    EXPECT_EQ(waiting.untilClosed(1s), kAnswer);
}

// The patience is for the request to arrive and for the answer to leave, not for the answer to be made.
TEST_F(Door, WaitsForAnAnswerHoweverLongItTakesToMake)
{
    open({.patience = 300ms});
    RawClient held(port());
    held.send(kHeld);
    const HttpDoor::Reply reply = awaitHeld();
    std::this_thread::sleep_for(600ms);
    reply({.body = "ok"});
    EXPECT_EQ(held.untilClosed(1s), kAnswer);
}

// An answer on its way can never give way to a newcomer, so it too has only so long.
TEST_F(Door, GivesAnAnswerOnlySoLongToLeave)
{
    open({.patience = 300ms, .perAddress = 1});
    RawClient deaf(port());
    deaf.send(kLarge);
    std::this_thread::sleep_for(1s);
    RawClient next(port());
    next.send(kHello);
    EXPECT_EQ(next.untilClosed(1s), kAnswer);
}

TEST_F(Door, GivesTheWholeRequestOnlySoLongHoweverOftenBytesCome)
{
    open({.patience = 300ms});
    // A byte every tenth of a second, which would keep a wait for each byte going for ever.
    Callers slow({.port = port(), .count = 1, .start = kUnfinished, .trickle = true});
    EXPECT_TRUE(slow.awaitClosed(1, 1s));
}

TEST_F(Door, ClosesAtOnceAndDropsTheAnswersStillToCome)
{
    open({});
    RawClient held(port());
    held.send(kHeld);
    const HttpDoor::Reply reply = awaitHeld();
    // Nothing but the door keeps this one, which waits for an answer that will never come.
    RawClient forgotten(port());
    forgotten.send(kDropped);
    awaitHeld();
    RawClient waiting(port());
    waiting.send(kUnfinished);

    const auto began = std::chrono::steady_clock::now();
    close();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 100ms);
    reply({.body = "late"});
    EXPECT_EQ(held.untilClosed(1s), "");
    EXPECT_EQ(forgotten.untilClosed(1s), "");
    EXPECT_EQ(waiting.untilClosed(1s), "");
}

} // namespace
} // namespace pomo::test
