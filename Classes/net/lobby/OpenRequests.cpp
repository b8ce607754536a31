#include "net/lobby/OpenRequests.h"

#include <algorithm>
#include <utility>

namespace pomo {

std::optional<OpenRequest> OpenRequests::take(int reply)
{
    const auto found =
        std::ranges::find(m_requests, reply, [](const OpenRequest& request) { return replyTo(request.command); });
    if (found == m_requests.end())
        return std::nullopt;
    const OpenRequest answered = *found;
    m_requests.erase(m_requests.begin(), found + 1);
    if (!answered.superseded)
        m_fruitlessAttempts = 0;
    return answered;
}

void OpenRequests::supersede(wire::Command command, ItemGroup group)
{
    for (OpenRequest& request : m_requests) {
        if (request.command == command && request.group == group && !std::exchange(request.superseded, true))
            ++m_fruitlessAttempts;
    }
}

bool OpenRequests::awaits(wire::Command command) const
{
    return std::ranges::find(m_requests, command, &OpenRequest::command) != m_requests.end();
}

bool OpenRequests::seemOutOfStep() const
{
    constexpr int kTooMany = 2;
    return m_fruitlessAttempts >= kTooMany;
}

} // namespace pomo
