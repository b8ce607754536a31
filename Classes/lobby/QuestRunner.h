#pragma once

#include "lobby/LobbyRequest.h"

#include <deque>

namespace pomo {

/// Talks to the server about quests. Their replies do not say which quest they are about, so the errands run one at a
/// time, in the order given. One that fails is dropped.
class QuestRunner final : public Node {
public:
    using Then = std::function<void()>;

    /// What a check does with each state of its quest.
    struct Check {
        int questId = 0;
        /// Asked of a running quest: whether to claim it now.
        std::function<bool()> isAchieved;
        /// It was new, and has been accepted.
        Then onAccepted{};
        /// It has been claimed, and its reward is in the mail.
        Then onRewarded;
        /// It had been paid before.
        Then onFinished;
        /// It is still running, or the server could not be asked.
        Then onOpen{};
    };

    /// Has the server set up the quests that the player's level unlocks.
    void initialize();
    void check(Check check);
    void acceptAndClaim(int questId);

private:
    struct Errand {
        Then start;
        Then onFailure{};
    };

    void enqueue(Errand errand);
    void finish(const Then& then = {});
    void ask(Exchange exchange);

    void lookUp(const Check& check, bool amongFinished);
    void accept(int questId, Then then);
    void claim(int questId, Then then);

    /// The first is under way.
    std::deque<Errand> m_errands;
};

} // namespace pomo
