#pragma once

#include "engine/actions/Step.h"

namespace engine {

struct RunningAction {
    Action action;
    int tag;
    Performance performance;
    std::optional<double> elapsed;

    bool hasEnded() const { return performance.stopped || performance.removed; }
};

/// Advances every node's actions, in the order in which they were given.
class ActionRunner final {
public:
    void add(std::shared_ptr<RunningAction> action) { m_actions.push_back(std::move(action)); }
    void advance(double seconds);
    /// Lets go of ended actions, and with them of whatever their calls captured.
    void sweep();

private:
    std::vector<std::shared_ptr<RunningAction>> m_actions;
};

ActionRunner& actionRunner();

} // namespace engine
