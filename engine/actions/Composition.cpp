/*
 * Combines actions into larger ones and bends their timing. Sequence, Parallel and Repeat wrap
 * each child in a Turn, which starts it when first reached and remembers that it has finished;
 * Ease passes its child a changed time instead. Each is itself a step, so they nest freely, and
 * each hands its children time counted from the child's own start.
 */
#include "engine/actions/Step.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Serves as both the duration and the count of an action that does not end.
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// One playing of one action inside another.
class Turn final {
public:
    explicit Turn(Action action) : m_action(std::move(action)) {}

    double duration() const { return m_action.step().duration(); }
    void rewind() { m_started = m_finished = false; }

    /// True once it has finished.
    bool advanceTo(Performance& performance, double seconds)
    {
        // Keeps a short action in a parallel from being applied again while longer ones go on.
        if (m_finished)
            return true;
        // False holds a sequence at this turn. After a removal, turns of zero length still pass,
        // and the first one that takes time stops the rest.
        if (performance.stopped || (performance.removed && duration() > 0))
            return false;
        // Started only when reached, so that the action sees the node as the earlier turns left
        // it.
        if (!std::exchange(m_started, true))
            m_action.step().start(*performance.node);
        m_finished = seconds + kTimeGrace >= duration();
        // A turn may finish slightly early within the grace, which leaves the next one a tiny
        // negative time; that becomes 0.
        m_action.step().advanceTo(performance, m_finished ? duration() : std::max(seconds, 0.0));
        return m_finished;
    }

private:
    Action m_action;
    bool m_started = false;
    bool m_finished = false;
};

class Sequence final : public CopyableStep<Sequence> {
public:
    Sequence(double duration, std::vector<Turn> turns) : CopyableStep(duration), m_turns(std::move(turns)) {}

    void start(Node&) override
    {
        std::ranges::for_each(m_turns, &Turn::rewind);
        m_current = 0;
        m_currentBegan = 0;
    }

    void advanceTo(Performance& performance, double seconds) override
    {
        // Goes on through every turn that finishes in this frame. With turns of 1 and 2 seconds,
        // an advance to 1.5 gives the first its full 1 and the second 0.5.
        while (m_current < m_turns.size() && m_turns[m_current].advanceTo(performance, seconds - m_currentBegan))
            m_currentBegan += m_turns[m_current++].duration();
    }

private:
    std::vector<Turn> m_turns;
    std::size_t m_current = 0;
    double m_currentBegan = 0;
};

class Parallel final : public CopyableStep<Parallel> {
public:
    Parallel(double duration, std::vector<Turn> turns) : CopyableStep(duration), m_turns(std::move(turns)) {}

    void start(Node&) override { std::ranges::for_each(m_turns, &Turn::rewind); }

    void advanceTo(Performance& performance, double seconds) override
    {
        // Every turn gets the same time, since all began together.
        for (Turn& turn : m_turns)
            turn.advanceTo(performance, seconds);
    }

private:
    std::vector<Turn> m_turns;
};

class Repeat final : public CopyableStep<Repeat> {
public:
    Repeat(double duration, Turn turn, double times) : CopyableStep(duration), m_turn(std::move(turn)), m_times(times)
    {
    }

    void start(Node&) override
    {
        m_turn.rewind();
        m_done = 0;
    }

    void advanceTo(Performance& performance, double seconds) override
    {
        // With a turn of 0.5 seconds, an advance to 1.2 completes two rounds and gives the third
        // 0.2. The first round skips the product because 0 times an endless duration is not a
        // number.
        while (m_done < m_times &&
               m_turn.advanceTo(performance, m_done > 0 ? seconds - m_done * m_turn.duration() : seconds)) {
            m_turn.rewind();
            ++m_done;
            // An endless repeat of an instant action would never leave this loop.
            if (m_times == kEndless && m_turn.duration() == 0)
                return; // once a frame
        }
    }

private:
    Turn m_turn;
    // A double, so that it can hold infinity.
    double m_times;
    double m_done = 0;
};

class Ease final : public CopyableStep<Ease> {
public:
    using Curve = double (*)(double t, double rate);

    Ease(Action action, Curve curve, float rate)
        : CopyableStep(action.step().duration()), m_action(std::move(action)), m_curve(curve), m_rate(rate)
    {
    }

    void start(Node& node) override { m_action.step().start(node); }

    void advanceTo(Performance& performance, double seconds) override
    {
        // Bends the time, not the value, so any action can be eased. The end is passed on exactly,
        // which also avoids dividing by a zero duration.
        m_action.step().advanceTo(
            performance, seconds >= duration() ? duration() : m_curve(seconds / duration(), m_rate) * duration());
    }

private:
    Action m_action;
    Curve m_curve;
    float m_rate;
};

std::vector<Turn> asTurns(std::vector<Action> actions)
{
    std::vector<Turn> turns;
    turns.reserve(actions.size());
    for (Action& action : actions)
        turns.emplace_back(std::move(action));
    return turns;
}

/// A fall under constant gravity that rebounds three times, each time at half the speed.
double bounce(double t, double)
{
    // Time is measured in first falls: 1 for that fall, then a rise and a fall for each rebound,
    // 2.75 in all.
    constexpr double kFallsInAll = 1 + 2 * (0.5 + 0.25 + 0.125);
    double sinceTop = t * kFallsInAll;
    double halfFlight = 1;
    // Each pass moves on from one top to the next: the rest of this flight plus a rise half as
    // long, 1.5 in all. sinceTop is negative while rising. For t = 0.5, 1.375 becomes -0.125 with
    // halfFlight 0.5, and the result is 1 - 0.25 + 0.015625, about 0.77. Stopping at 0.125 keeps
    // rounding from starting a fourth rebound.
    while (sinceTop > halfFlight && halfFlight > 0.125) {
        sinceTop -= halfFlight * 1.5;
        halfFlight /= 2;
    }
    return std::min(1.0, 1 - halfFlight * halfFlight + sinceTop * sinceTop);
}

} // namespace

Action sequence(std::vector<Action> steps)
{
    double duration = 0;
    for (const Action& step : steps)
        duration += step.step().duration();
    return makeAction<Sequence>(duration, asTurns(std::move(steps)));
}

Action parallel(std::vector<Action> steps)
{
    double duration = 0;
    for (const Action& step : steps)
        duration = std::max(duration, step.step().duration());
    return makeAction<Parallel>(duration, asTurns(std::move(steps)));
}

Action repeat(Action action, int times)
{
    if (times <= 0)
        return {};
    // Read before the action is moved away in the next line.
    const double duration = action.step().duration() * times;
    return makeAction<Repeat>(duration, Turn(std::move(action)), times);
}

Action forever(Action action)
{
    // Whatever follows this in a sequence is never reached.
    return makeAction<Repeat>(kEndless, Turn(std::move(action)), kEndless);
}

Action easeIn(Action action, float rate)
{
    return makeAction<Ease>(
        std::move(action), [](double t, double power) { return std::pow(t, power); }, rate);
}

Action easeOut(Action action, float rate)
{
    // The inverse power mirrors the curve: with rate 2, t = 0.25 gives 0.5.
    return easeIn(std::move(action), 1 / rate);
}

Action easeInOut(Action action, float rate)
{
    const auto curve = [](double t, double power) {
        // Two mirrored halves that meet at 0.5: with rate 2, 0.25 gives 0.125 and 0.75 gives
        // 0.875.
        return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
    };
    return makeAction<Ease>(std::move(action), curve, rate);
}

Action bounceOut(Action action)
{
    // The curve ignores its rate, so the 0 has no effect.
    return makeAction<Ease>(std::move(action), &bounce, 0);
}

} // namespace engine
