#pragma once

#include "net/wire/Frame.h"
#include "tests/support/TestServer.h"

#include <chrono>

namespace pomo {
class TcpConnection;
}

namespace pomo::test {

/// Makes `size` accounts, written straight into the server's database as a crowd of sign-ins would leave them, and
/// makes each a buddy of the account of `userId`, which must exist. Every third one has a score this week.
void befriendCrowd(TestServer& server, const std::string& userId, int size);

/// Mails the account of `userId` `size` posts, written straight into the server's database: every third a defense
/// result of 1 point, the next a gift of 1 gold, the next a gift of one `kCrowdGiftItem`.
void mailCrowd(TestServer& server, const std::string& userId, int size);
inline constexpr int kCrowdGiftItem = 2000;

/// Gives the account of `userId` `size` pets, written straight into the server's database.
void petCrowd(TestServer& server, const std::string& userId, int size);

/// A signed-in connection that the test server does not keep in step: it sends many requests at once, and reads the
/// replies when it likes.
class Pipeline final {
public:
    Pipeline(TestServer& server, const std::string& userId);
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    ~Pipeline();

    /// In one write.
    void send(const std::vector<Json::Value>& requests);
    /// The next `count` replies, heartbeats left out. Throws when they do not come in time.
    std::vector<Json::Value> replies(std::size_t count, std::chrono::milliseconds limit);

private:
    std::shared_ptr<TcpConnection> m_connection;
    wire::FrameReader m_reader;
    std::size_t m_taken = 0;
    int m_sequence = 0;
};

} // namespace pomo::test
