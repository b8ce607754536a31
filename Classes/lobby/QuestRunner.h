#pragma once

#include "lobby/LobbyRequest.h"

#include <deque>

namespace pomo {

/// Talks to the server about quests. Their replies do not say which quest they are about, so the chains of requests
/// run one at a time, in the order begun. A refused step ends its chain.
class QuestRunner final : public Node {
public:
    using Then = std::function<void()>;

    static constexpr int kNotAccepted = 0;
    static constexpr int kFinished = 2;

    /// Runs the chain's first step once the chains before it have ended.
    void begin(Then firstStep, Then onFailure = {});
    /// Ends the chain under way, and lets the next one start.
    void end();

    // The steps of a chain: each sends one request and goes on with `then` at its answer.
    /// Has the server set up the quests that the player's level unlocks.
    void initialize(Then then);
    /// The running quests, or with `finished` the ones that have been paid.
    void list(bool finished, Then then);
    void accept(int questId, Then then);
    void update(int questId, Then then);
    void gift(int questId, Then then);

    /// The quest's state in the list last fetched.
    static int state(int questId);

private:
    struct Errand {
        Then start;
        Then onFailure;
    };

    void ask(Exchange exchange);

    /// The first is under way.
    std::deque<Errand> m_errands;
};

} // namespace pomo
