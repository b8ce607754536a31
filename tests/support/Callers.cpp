#include "tests/support/Callers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pomo::test {
namespace {

using namespace std::chrono_literals;

constexpr int kPerAddress = 100;
constexpr auto kTrickleInterval = 100ms;

in_addr_t callerAddress(int number)
{
    // 127.1.0.1 and on: any 127.x.y.z is this machine.
    return htonl((127U << 24) | (1U << 16) | static_cast<unsigned>(1 + number / kPerAddress));
}

} // namespace

std::size_t openAsManyFilesAsAllowed()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

Callers::Callers(const Options& options) : m_port(options.port), m_start(options.start)
{
    m_callers.resize(static_cast<std::size_t>(options.count));
    for (int number = 0; number < options.count; ++number)
        call(m_callers[static_cast<std::size_t>(number)], number);
    if (!m_start.empty() || options.trickle) {
        m_talker = std::thread([this, trickle = options.trickle] {
            while (m_going) {
                speak(trickle);
                std::this_thread::sleep_for(kTrickleInterval);
            }
        });
    }
}

Callers::~Callers()
{
    m_going = false;
    if (m_talker.joinable())
        m_talker.join();
    for (const Caller& caller : m_callers)
        close(caller.socket);
}

int Callers::awaitConnected(std::chrono::milliseconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<pollfd> waiting;
    for (const Caller& caller : m_callers)
        waiting.push_back({.fd = caller.socket, .events = POLLOUT});
    int connected = 0;
    while (!waiting.empty()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms || poll(waiting.data(), waiting.size(), static_cast<int>(left.count())) <= 0)
            break;
        std::erase_if(waiting, [&](const pollfd& ready) {
            if (ready.revents == 0)
                return false;
            int error = 0;
            socklen_t size = sizeof error;
            getsockopt(ready.fd, SOL_SOCKET, SO_ERROR, &error, &size);
            connected += error == 0 ? 1 : 0;
            return true;
        });
    }
    return connected;
}

bool Callers::awaitClosed(int count, std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    return m_change.wait_for(lock, limit, [&] { return m_closed >= count; });
}

void Callers::call(Caller& caller, int number) const
{
    caller = {.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {callerAddress(number)}};
    bind(caller.socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address = {.sin_family = AF_INET,
               .sin_port = htons(static_cast<std::uint16_t>(m_port)),
               .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connect(caller.socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

void Callers::speak(bool trickle)
{
    for (std::size_t number = 0; number < m_callers.size(); ++number) {
        Caller& caller = m_callers[number];
        // Whatever the server says, an answer or a refusal, it says before it closes.
        char heard = 0;
        if (trickle && (recv(caller.socket, &heard, 1, MSG_DONTWAIT) >= 0 || (errno != EAGAIN && errno != ENOTCONN))) {
            {
                const std::lock_guard lock(m_mutex);
                ++m_closed;
            }
            m_change.notify_all();
            close(caller.socket);
            call(caller, static_cast<int>(number));
        }
        if (caller.started && !trickle)
            continue;
        const std::string_view bytes = caller.started ? std::string_view("x") : std::string_view(m_start);
        caller.started |= send(caller.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
    }
}

} // namespace pomo::test
