#pragma once

#include "data/Items.h"
#include "net/wire/Command.h"

#include <deque>
#include <optional>
#include <string>

namespace pomo {

struct OpenRequest {
    wire::Command command;
    /// These two tell the pages of the item and price lists apart.
    ItemGroup group{};
    int page = 0;
    /// Its list has been asked for anew, so the reply is of no use.
    bool superseded = false;
    /// The body of a receipt check, which is kept until it has been answered.
    std::string receipt{};
};

/// The unanswered requests of one connection. A reply does not repeat what was asked, but replies come in order.
/// The list that a page of owned items or prices belongs to, by the number of its first entry.
std::optional<ItemGroup> listOfPage(wire::Command request, int firstItemId);

class OpenRequests final {
public:
    void add(const OpenRequest& request) { m_requests.push_back(request); }
    /// The request that a reply with this number answers. Those before it have been passed over, and are forgotten.
    /// A page whose entries tell their list goes to the oldest open request for that list, if there is one: the
    /// request before it may never be answered.
    std::optional<OpenRequest> take(int reply, std::optional<ItemGroup> list = std::nullopt);
    void supersede(wire::Command command, ItemGroup group);
    bool awaits(wire::Command command) const;
    /// A request that the server has lost makes each reply pass for that of the attempt before, however many follow.
    bool seemOutOfStep() const;

private:
    std::deque<OpenRequest> m_requests;
    int m_fruitlessAttempts = 0;
};

} // namespace pomo
