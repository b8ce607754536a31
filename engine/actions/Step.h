#pragma once

#include "engine/actions/Actions.h"

#include <optional>

namespace engine {

/// What the steps of one running action share.
struct Performance {
    Node* node = nullptr;
    bool stopped = false;
    /// The node was removed: the instant steps that directly follow still run.
    bool removed = false;
};

/// The working part of an `Action`.
class Step {
public:
    explicit Step(double duration) : m_duration(duration) {}
    virtual ~Step() = default;

    double duration() const { return m_duration; }
    virtual std::unique_ptr<Step> clone() const = 0;
    /// Called again for every repetition.
    virtual void start(Node& node) = 0;
    /// `seconds` count from the start. The last call has exactly the duration.
    virtual void advanceTo(Performance& performance, double seconds) = 0;

private:
    double m_duration;
};

template <class Derived>
class CopyableStep : public Step {
public:
    using Step::Step;
    std::unique_ptr<Step> clone() const final { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};

template <class S, class... Args>
Action makeAction(Args&&... args)
{
    return Action(std::make_unique<S>(std::forward<Args>(args)...));
}

} // namespace engine
