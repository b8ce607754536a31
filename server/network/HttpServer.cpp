#include "server/network/HttpServer.h"

#include "server/Samples.h"
#include "server/WebService.h"
#include "server/accounts/Accounts.h"
#include "server/network/HttpExchange.h"
#include "server/network/ListenError.h"

#include <numeric>

#include <httplib.h>

namespace pomo::server {
namespace {

constexpr char kGreetingPath[] = "/hello";
constexpr char kGreeting[] = "pomo-server";
constexpr std::size_t kLargestBody = 4096;
// Enough that a crowd of slow clients, each cut off after the patience below, leaves room for the others.
constexpr std::size_t kMostWorkers = 256;
constexpr time_t kPatienceSeconds = 2;

// The library's default would share the port with whoever holds it.
void setSocketOptions(int descriptor)
{
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

/// The user id only chooses among known names; it never becomes part of a path.
std::string profilePictureName(const std::string& userId)
{
    if (const SampleAccount* sample = findSample(userId))
        return sample->userId;
    return "face" + std::to_string(std::accumulate(userId.begin(), userId.end(), 0U) % kSpareFaces);
}

void sendPicture(const std::string& package, const std::string& name, httplib::Response& response)
{
    std::ifstream file(package + "/server/" + name + ".png", std::ios::binary);
    if (file)
        response.set_content(std::string(std::istreambuf_iterator(file), {}), "image/png");
    else
        response.status = 404;
}

} // namespace

HttpServer::HttpServer(const std::string& address, int port)
    : m_server(std::make_unique<PatientHttpServer>(std::chrono::seconds(kPatienceSeconds)))
{
    m_server->new_task_queue = [] { return std::make_unique<GrowingWorkers>(kMostWorkers).release(); };
    m_server->set_socket_options(setSocketOptions);
    m_server->set_tcp_nodelay(true);
    m_server->set_payload_max_length(kLargestBody);
    if (!m_server->bind_to_port(address, port))
        throw ListenError("cannot listen on " + address + " port " + std::to_string(port) + " for HTTP");
    m_server->lengthenQueue();
}

HttpServer::~HttpServer()
{
    if (!m_thread.joinable())
        return;
    m_server->stop();
    m_thread.join();
}

void HttpServer::serve(const std::string& package, WithAccounts withAccounts)
{
    using httplib::Request;
    using httplib::Response;

    const auto json = [withAccounts](auto produce) {
        return [withAccounts, produce](const Request& request, Response& response) {
            withAccounts([&](Accounts& accounts) {
                const auto forced = accounts.environment().onHttp(request.target, request.body);
                const HttpAnswer answer = forced ? *forced : produce(accounts, request);
                if (!forced)
                    accounts.environment().onAnswered(roadOf(request.path, answer.status));
                response.status = answer.status;
                response.set_content(answer.body, "application/json; charset=utf-8");
            });
        };
    };
    const auto posted = [&json](auto produce) {
        return json([produce](Accounts& accounts, const Request& request) { return produce(accounts, request.body); });
    };

    m_server->Get(kGreetingPath,
                  [](const Request&, Response& response) { response.set_content(kGreeting, "text/plain"); });
    m_server->Get("/appnotice/getPostJ", json([](Accounts&, const Request& request) {
                      return web::noticeList("http://" + request.get_header_value("Host"));
                  }));
    m_server->Get("/v2/vc/uvchgetA9.php", json([](Accounts& accounts, const Request& request) {
                      return web::recordPurchase(accounts, request.get_param_value("user_seq"),
                                                 request.get_param_value("cash_code"));
                  }));
    m_server->Post("/user/reward", posted(web::claimReward));
    m_server->Post("/user/reward/check", posted(web::checkReward));
    m_server->Post("/coupon/use", posted(web::useCoupon));
    m_server->Get("/notice/welcome.png",
                  [package](const Request&, Response& response) { sendPicture(package, "welcome", response); });
    m_server->Get(R"(/profile/(.{1,200})\.png)", [package](const Request& request, Response& response) {
        sendPicture(package, profilePictureName(request.matches[1]), response);
    });
    m_server->set_exception_handler(
        [](const Request&, Response& response, std::exception_ptr) { response.status = 500; });

    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // `stop` does nothing to a server that has not begun to run.
    while (!m_server->is_running())
        std::this_thread::yield();
}

bool HttpServer::answersAt(const std::string& host, int port)
{
    httplib::Client client(host, port);
    client.set_connection_timeout(kPatienceSeconds);
    client.set_read_timeout(kPatienceSeconds);
    const auto answer = client.Get(kGreetingPath);
    return answer && answer->body == kGreeting;
}

} // namespace pomo::server
