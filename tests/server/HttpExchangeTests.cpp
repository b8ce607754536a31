/*
 * Checks how the bytes of an HTTP request are read and how a reply is written out, without opening
 * a connection. Request text goes into a RequestReader through append(), in one piece or in many,
 * and the test then asks the reader whether the request is complete, refused, or waiting for leave
 * to send its body. Replies are compared as whole strings, so the order of their header lines
 * counts too.
 */
#include "server/network/HttpExchange.h"

#include <gtest/gtest.h>

namespace pomo::test {
namespace {

using server::RequestReader;

struct Reading {
    const char* name;
    std::string bytes;
    /// Zero for a request that is read whole.
    int refusal = 0;
    // Compared only when refusal is zero; the rows that expect a refusal leave path and body
    // empty.
    std::string path;
    std::string body;
};

class Requests : public testing::TestWithParam<Reading> {};

// Each is read at once, and again a byte at a time, as a slow client sends it.
TEST_P(Requests, AreReadOrRefusedHoweverTheirBytesArrive)
{
    const Reading& reading = GetParam();
    RequestReader whole;
    whole.append(reading.bytes);
    RequestReader bytewise;
    for (const char byte : reading.bytes)
        bytewise.append({&byte, 1});

    for (const RequestReader* reader : {&whole, &bytewise}) {
        if (reading.refusal != 0) {
            EXPECT_EQ(reader->refusal(), reading.refusal);
            continue;
        }
        // Ends the test here on failure, since the lines below look into a request that must be
        // whole.
        ASSERT_TRUE(reader->complete());
        EXPECT_EQ(reader->request().path, reading.path);
        EXPECT_EQ(reader->request().body, reading.body);
    }
}

// Some rows differ by little. A length with a stray letter is 400, while one of digits alone that
// is too big for a number is 413, like the 4097 that is refused before any body comes. Nine
// thousand letters give 414 in the target but 400 in a header. In BodyCutAtItsLength the two bytes
// {} are the body, and the "GET /" after them is left out.
INSTANTIATE_TEST_SUITE_P(
    Http, Requests,
    testing::Values(
        Reading{"Get", "GET /hello HTTP/1.1\r\nHost: x\r\n\r\n", 0, "/hello"},
        Reading{"BareLineFeeds", "GET /hello HTTP/1.0\nHost: x\n\n", 0, "/hello"},
        Reading{"EscapedPath", "GET /profile/a%20b.png?x=1 HTTP/1.1\r\n\r\n", 0, "/profile/a b.png"},
        Reading{"Post", "POST /coupon/use HTTP/1.1\r\ncontent-length: 7\r\n\r\n{\"a\":1}", 0, "/coupon/use",
                "{\"a\":1}"},
        Reading{"BodyCutAtItsLength", "POST /x HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}GET /", 0, "/x", "{}"},
        Reading{"UnknownMethod", "BREW /hello HTTP/1.1\r\n\r\n", 400},
        Reading{"OtherVersion", "GET /hello HTTP/2.0\r\n\r\n", 400}, Reading{"NoVersion", "GET /hello\r\n\r\n", 400},
        Reading{"HeaderWithoutColon", "GET /hello HTTP/1.1\r\nHost\r\n\r\n", 400},
        Reading{"LengthNotANumber", "POST /x HTTP/1.1\r\nContent-Length: 2x\r\n\r\n{}", 400},
        Reading{"LengthOutOfRange", "POST /x HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 413},
        Reading{"BodyTooLarge", "POST /x HTTP/1.1\r\nContent-Length: 4097\r\n\r\n", 413},
        Reading{"Chunked", "POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 501},
        Reading{"TargetTooLong", "GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", 414},
        Reading{"HeadTooLarge", "GET / HTTP/1.1\r\n" + std::string(9000, 'a') + ": b\r\n\r\n", 400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Http, ParametersAndHeadersAreFoundByNameAndDecoded)
{
    RequestReader reader;
    // The first user_seq wins over the later one, its + becomes a space and its %21 an exclamation
    // mark. The empty pair between && is passed over, and cash_code is split at its first = only,
    // which leaves c=d. The header's value keeps its own colon in the same way.
    reader.append("GET /v?user_seq=a+b%21&&cash_code=c=d&user_seq=no HTTP/1.1\r\nHOST: there:5001\r\n\r\n");
    ASSERT_TRUE(reader.complete());
    const server::HttpRequest& request = reader.request();
    EXPECT_EQ(request.parameter("user_seq"), "a b!");
    EXPECT_EQ(request.parameter("cash_code"), "c=d");
    EXPECT_EQ(request.parameter("game_code"), "");
    EXPECT_EQ(request.header("Host"), "there:5001");
    EXPECT_EQ(server::decodeUrl("%2f%2F%e2%82%AC", false), "//\u20AC") << "either case of hex digit";
    // An escape without two hex digits stays as it was written: %zz has the wrong ones, and %4
    // ends too early.
    EXPECT_EQ(server::decodeUrl("%zz%4", false), "%zz%4");
}

TEST(Http, AClientThatWaitsToSendItsBodyIsToldToGoOnOnce)
{
    RequestReader reader;
    reader.append("POST /x HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n");
    EXPECT_TRUE(reader.takeContinue());
    EXPECT_FALSE(reader.takeContinue());
    // The head alone did not finish the request: its two announced bytes are still to come.
    reader.append("{}");
    EXPECT_TRUE(reader.complete());
}

TEST(Http, RepliesCloseAndHeadRepliesHaveNoBody)
{
    // A status without a phrase of its own keeps its number and borrows the words of 500.
    const server::HttpReply reply{.status = 901, .body = "{}", .contentType = "application/json"};
    EXPECT_EQ(server::formatReply(reply),
              "HTTP/1.1 901 Internal Server Error\r\nConnection: close\r\nContent-Length: 2\r\n"
              "Content-Type: application/json\r\n\r\n{}");
    EXPECT_EQ(server::formatReply({.status = 404}, false),
              "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
}

} // namespace
} // namespace pomo::test
