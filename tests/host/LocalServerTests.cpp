#include "host/LocalServer.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    EXPECT_THROW(host::LocalServer({.authPort = endpoints.httpPort}, data.path(), ""), std::runtime_error);

    other.stop();
    const host::LocalServer own(endpoints, data.path(), "");
    EXPECT_TRUE(server::isListening(endpoints.host, endpoints.authPort));
}

} // namespace
} // namespace pomo::test
