/*
 * Matches replies to the requests still open on a connection, which wait in a queue with the
 * oldest at the front. Where the entries of a page give away their list, listOfPage names it and
 * take uses it to pick the right request. Superseded requests stay queued, since their replies may
 * still come, and are counted until a useful reply arrives.
 */
#include "net/lobby/OpenRequests.h"

#include <algorithm>
#include <utility>

namespace pomo {

std::optional<ItemGroup> listOfPage(wire::Command request, int firstItemId)
{
    struct Span {
        int first;
        ItemGroup list;
    };
    // Highest first. A key is a blanket's number moved on by 500; only the shop lists keys, and only it boxes.
    constexpr Span kSpans[]{{itemId::kFirstPet, ItemGroup::Pet},
                            {6000, ItemGroup::PetBox},
                            {itemId::kGlassPomo, ItemGroup::Pomo},
                            {itemId::kFirstBlanket + itemId::kKeyOffset, ItemGroup::BlanketKey},
                            {itemId::kFirstBlanket, ItemGroup::Blanket},
                            {itemId::kFirstDefense, ItemGroup::Defense},
                            {itemId::kDiceChange, ItemGroup::Chance},
                            {itemId::kFirstAttack, ItemGroup::Attack}};
    // Item numbers tell the list for these two commands only.
    if (request != wire::Command::ItemList && request != wire::Command::PriceList)
        return std::nullopt;
    // The first span that starts at or below the number wins, which is why the order matters: 6000
    // itself is a pet box, 5999 belongs to a span further down. A number below the last span has
    // no list.
    const auto* span =
        std::ranges::find_if(kSpans, [&](const Span& candidate) { return firstItemId >= candidate.first; });
    return span == std::end(kSpans) ? std::nullopt : std::optional(span->list);
}

std::optional<OpenRequest> OpenRequests::take(int reply, std::optional<ItemGroup> list)
{
    const auto answers = [reply](const OpenRequest& request) { return replyTo(request.command) == reply; };
    auto found = std::ranges::find_if(m_requests, answers);
    // The oldest request with the right reply number stays the choice when none is open for this
    // list.
    if (list) {
        const auto own = std::ranges::find_if(
            m_requests, [&](const OpenRequest& request) { return answers(request) && request.group == *list; });
        if (own != m_requests.end())
            found = own;
    }
    if (found == m_requests.end())
        return std::nullopt;
    // Copied first, because erasing destroys the element and invalidates the iterator. With
    // requests A, B and C open, an answer to B removes A and B and leaves C.
    const OpenRequest answered = *found;
    m_requests.erase(m_requests.begin(), found + 1);
    if (!answered.superseded)
        m_fruitlessAttempts = 0;
    return answered;
}

void OpenRequests::supersede(wire::Command command, ItemGroup group)
{
    for (OpenRequest& request : m_requests) {
        // The exchange counts a request once, however often its list is asked for anew.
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
