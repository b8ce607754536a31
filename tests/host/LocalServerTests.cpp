#include "host/LocalServer.h"
#include "server/network/ListenError.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <unistd.h>

namespace pomo::test {
namespace {

TEST(LocalServer, JoinsOneOfOursAndElseStartsItsOwn)
{
    Driver driver;
    TestServer other(driver);
    const Endpoints endpoints = other.endpoints();
    const TempDir data;

    {
        const host::LocalServer joined(endpoints, data.path(), "");
        EXPECT_TRUE(std::filesystem::is_empty(data.path()));
    }

    // The HTTP port is held, but by nothing that speaks the lobby's protocol.
    EXPECT_THROW(host::LocalServer({.authPort = endpoints.httpPort}, data.path(), ""), server::ListenError);

    other.stop();
    const host::LocalServer own(endpoints, data.path(), "");
    EXPECT_TRUE(server::isListening(endpoints.host, endpoints.authPort));
}

TEST(LocalServer, SaysSoWhenTheAccountsCannotBeWritten)
{
    using enum std::filesystem::perms;
    const TempDir data;
    const server::Options options{.port = 0, .database = data.path() + "/accounts.sqlite"};
    server::Server{options};
    std::filesystem::permissions(data.path(), all);
    std::filesystem::permissions(options.database, owner_read | group_read | others_read);

    // Root may write anything. Anybody else stays who they are.
    constexpr uid_t kNobody = 65534;
    const uid_t self = geteuid();
    std::ignore = seteuid(kNobody);
    EXPECT_THAT([&] { server::Server{options}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot write")));
    EXPECT_EQ(seteuid(self), 0);
}

} // namespace
} // namespace pomo::test
