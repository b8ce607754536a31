/*
 * Sorts each request into one that needs the accounts and one that can be answered on the spot,
 * and sends the reply through the door. accountsWork picks a function for the former, which serve
 * hands to withAccounts to run later; plainAnswer deals with the rest on the door's own thread.
 * The port is taken in the constructor, but requests get their answers only through the handler
 * that serve installs.
 */
#include "server/network/HttpServer.h"

#include "server/Samples.h"
#include "server/WebService.h"
#include "server/accounts/Accounts.h"
#include "server/network/HttpDoor.h"

#include <fstream>
#include <numeric>

namespace pomo::server {
namespace {

constexpr char kGreetingPath[] = "/hello";
constexpr char kGreeting[] = "pomo-server";
constexpr char kJson[] = "application/json; charset=utf-8";
constexpr std::chrono::seconds kPatience(2);
constexpr int kNotFound = 404;
constexpr int kFailed = 500;
constexpr std::size_t kLongestPictureName = 200;

/// The user id only chooses among known names; it never becomes part of a path.
std::string profilePictureName(const std::string& userId)
{
    // A known id yields the sample's own spelling of it. Any other id is summed byte by byte, so
    // it gets the same face each time, and "ab" and "ba" share one. The unsigned start value keeps
    // the remainder from being negative.
    if (const SampleAccount* sample = findSample(userId))
        return sample->userId;
    return "face" + std::to_string(std::accumulate(userId.begin(), userId.end(), 0U) % kSpareFaces);
}

/// The user id in "/profile/<user id>.png", when the path is one.
std::optional<std::string> profileOf(std::string_view path)
{
    constexpr std::string_view kFolder = "/profile/";
    constexpr std::string_view kEnding = ".png";
    // The folder and the ending take 13 characters, so "/profile/.png" is turned down for its
    // empty id and "/profile/7.png" gives "7". The check also keeps the subtraction below from
    // wrapping.
    if (path.size() <= kFolder.size() + kEnding.size() || !path.starts_with(kFolder) || !path.ends_with(kEnding))
        return std::nullopt;
    const std::string_view id = path.substr(kFolder.size(), path.size() - kFolder.size() - kEnding.size());
    // The path is already decoded, so an escaped line break would show up here as a real one. The
    // limit counts decoded bytes.
    if (id.size() > kLongestPictureName || id.find_first_of("\r\n") != std::string_view::npos)
        return std::nullopt;
    return std::string(id);
}

HttpReply picture(const std::string& package, const std::string& name)
{
    // The file is read whole into memory during the call. One that cannot be opened becomes a 404
    // with no body.
    std::ifstream file(package + "/server/" + name + ".png", std::ios::binary);
    if (!file)
        return {.status = kNotFound};
    return {.body = std::string(std::istreambuf_iterator(file), {}), .contentType = "image/png"};
}

using Produce = std::function<HttpAnswer(Accounts&, const HttpRequest&)>;

/// What a request asks of the accounts, if it asks anything of them.
std::optional<Produce> accountsWork(const HttpRequest& request)
{
    // Fits functions that want only the body to the common Produce shape. The inner lambda copies
    // the function pointer, because it is called after posted itself is gone.
    const auto posted = [](HttpAnswer (*produce)(Accounts&, const std::string&)) -> Produce {
        return [produce](Accounts& accounts, const HttpRequest& asked) { return produce(accounts, asked.body); };
    };
    const bool get = request.method == "GET" || request.method == "HEAD";
    if (get && request.path == "/appnotice/getPostJ")
        return [](Accounts&, const HttpRequest& asked) { return web::noticeList("http://" + asked.header("Host")); };
    if (get && request.path == "/v2/vc/uvchgetA9.php")
        return [](Accounts& accounts, const HttpRequest& asked) {
            return web::recordPurchase(accounts, asked.parameter("user_seq"), asked.parameter("cash_code"));
        };
    // Other GET paths leave here for plainAnswer. A POST to an unlisted path falls through to the
    // end, and plainAnswer turns it into a 404.
    if (request.method != "POST")
        return std::nullopt;
    if (request.path == "/user/reward")
        return posted(web::claimReward);
    if (request.path == "/user/reward/check")
        return posted(web::checkReward);
    if (request.path == "/coupon/use")
        return posted(web::useCoupon);
    return std::nullopt;
}

/// What the door itself can answer.
HttpReply plainAnswer(const HttpRequest& request, const std::string& package)
{
    if (request.method != "GET" && request.method != "HEAD")
        return {.status = kNotFound};
    if (request.path == kGreetingPath)
        return {.body = kGreeting, .contentType = "text/plain"};
    if (request.path == "/notice/welcome.png")
        return picture(package, "welcome");
    if (const auto userId = profileOf(request.path))
        return picture(package, profilePictureName(*userId));
    return {.status = kNotFound};
}

} // namespace

HttpServer::HttpServer(const std::string& address, int port)
    : m_door(std::make_unique<HttpDoor>(address, port, HttpDoor::Limits{.patience = kPatience}))
{
}

// Defined here, where HttpDoor is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
HttpServer::~HttpServer() = default;

void HttpServer::serve(const std::string& package, WithAccounts withAccounts)
{
    // package and withAccounts are captured by value, since the handler goes on being called after
    // serve has returned.
    m_door->open([package, withAccounts](const HttpRequest& request, const HttpDoor::Reply& reply) {
        const auto produce = accountsWork(request);
        if (!produce)
            return reply(plainAnswer(request, package));
        // The work may run after this handler has returned, so it keeps its own copies of the
        // request and the function.
        withAccounts(
            [request, produce = *produce](Accounts& accounts) {
                // An answer from onHttp takes the place of the normal one: produce does not run,
                // and onAnswered is not told.
                const auto forced = accounts.environment().onHttp(request.target, request.body);
                const HttpAnswer answer = forced ? *forced : produce(accounts, request);
                if (!forced)
                    accounts.environment().onAnswered(roadOf(request.path, answer.status));
                return answer;
            },
            [reply](const std::optional<HttpAnswer>& answer) {
                // No answer means the work threw, and the client gets a bare 500. Otherwise the
                // status and body go out as JSON, whichever function made them.
                reply(answer ? HttpReply{answer->status, answer->body, kJson} : HttpReply{.status = kFailed});
            });
    });
}

} // namespace pomo::server
