/*
 * Drives every running action once per update by adding the frame's time to its own clock and
 * advancing its step. An action whose node is off stage keeps its clock as it is. Ended actions
 * are only marked here and stay in the list until sweep().
 */
#include "engine/actions/ActionRunner.h"

#include "engine/core/Erase.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::advance(double seconds)
{
    // Actions given during this update first advance in the next.
    const std::size_t count = m_actions.size();
    // Goes by index because a step may add actions, and growth can move the vector's storage.
    for (std::size_t i = 0; i < count; ++i) {
        RunningAction& running = *m_actions[i];
        if (running.hasEnded() || !running.performance.node->isOnStage())
            continue;

        Node& node = *running.performance.node;
        Step& step = running.action.step();
        if (!running.elapsed)
            step.start(node);
        running.elapsed = running.elapsed.value_or(0) + seconds;

        const bool finishes = *running.elapsed + kTimeGrace >= step.duration();
        step.advanceTo(running.performance, finishes ? step.duration() : *running.elapsed);
        if (finishes) {
            running.performance.stopped = true;
            std::erase(node.m_actions, m_actions[i]);
        }
    }
}

void ActionRunner::sweep()
{
    eraseSafely(m_actions, [](const auto& running) { return running->hasEnded(); });
}

} // namespace engine
