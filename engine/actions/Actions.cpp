/*
 * Builds the basic actions from two kinds of step: a tween, which applies a fraction of progress
 * at each advance, and an instant call. A tween's outer function runs at every start, reads what
 * it needs from the node and returns the inner function that does the work. An action can
 * therefore be described long before its starting values are known.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Step.h"
#include "engine/scene/Progress.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// `begin(node)` is asked at every start for the function that applies a fraction from 0 to 1.
template <class Begin>
class Tween final : public CopyableStep<Tween<Begin>> {
public:
    // A negative time counts as zero.
    Tween(float seconds, Begin begin) : CopyableStep<Tween>(std::max(seconds, 0.0f)), m_begin(std::move(begin)) {}

    // Makes a new function for each run, so a repetition reads the node's values again and begins
    // with fresh counters.
    void start(Node& node) override { m_apply.emplace(m_begin(node)); }

    // A tween of zero length goes straight to 1, which also keeps the division from being 0 / 0.
    void advanceTo(Performance& performance, double seconds) override
    {
        (*m_apply)(*performance.node, seconds >= this->duration() ? 1.0 : seconds / this->duration());
    }

private:
    Begin m_begin;
    std::optional<std::invoke_result_t<Begin, Node&>> m_apply;
};

template <class Begin>
Action tween(float seconds, Begin begin)
{
    return makeAction<Tween<Begin>>(seconds, std::move(begin));
}

// Takes no time and does its work in advanceTo(), not in start(). An empty function is allowed and
// does nothing.
class Call final : public CopyableStep<Call> {
public:
    explicit Call(Callback<Node&> function) : CopyableStep(0), m_function(std::move(function)) {}

    void start(Node&) override {}

    void advanceTo(Performance& performance, double) override
    {
        if (m_function)
            m_function(*performance.node);
    }

private:
    Callback<Node&> m_function;
};

// Returns the target itself at the end, so no rounding error stays behind.
float mix(double from, double to, double t)
{
    return static_cast<float>(t >= 1 ? to : from + (to - from) * t);
}

std::uint8_t mixChannel(int from, int to, double t)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(mix(from, to, t)), 0L, 255L));
}

/// Moves by differences, so that moves which run together add up.
auto travel(double dx, double dy, float height, int hops)
{
    // doneX and doneY hold what this move has already applied, and each call moves the node by the
    // difference only. With dx 10, a call at 0.25 moves it 2.5 and the next at 0.5 another 2.5.
    return [=, doneX = 0.0, doneY = 0.0](Node& node, double t) mutable {
        const double hop = std::fmod(t * hops, 1.0);
        const double x = dx * t;
        // The parabola is 0 at both ends of a hop and 1 in the middle. With height 20 and 2 hops,
        // t = 0.25 lies 20 above the line, and t = 0.5 and t = 1 lie on it.
        const double y = dy * t + height * 4 * hop * (1 - hop);
        node.translate(x - std::exchange(doneX, x), y - std::exchange(doneY, y));
    };
}

auto fill(float from, float to)
{
    return [=](Node& node, double t) {
        // Any other kind of node is left unchanged.
        if (auto* progress = dynamic_cast<Progress*>(&node))
            progress->setPercent(mix(from, to, t));
    };
}

} // namespace

// Even an empty action holds a step, so step() has something to return.
Action::Action() : Action(call({})) {}
Action::Action(std::unique_ptr<Step> step) : m_step(std::move(step)) {}
// Copies the step itself, because a step carries the state of its run and two nodes must not share
// it.
Action::Action(const Action& other) : m_step(other.m_step->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

// Taking the argument by value serves both copy and move; the old step dies with the parameter.
Action& Action::operator=(Action other) noexcept
{
    std::swap(m_step, other.m_step);
    return *this;
}

float Action::duration() const
{
    return static_cast<float>(m_step->duration());
}

Action moveBy(float seconds, Vec2 offset)
{
    return arcBy(seconds, offset, 0);
}

Action moveTo(float seconds, Vec2 position)
{
    return arcTo(seconds, position, 0);
}

Action arcBy(float seconds, Vec2 offset, float height, int hops)
{
    return tween(seconds, [=](Node&) { return travel(offset.x, offset.y, height, hops); });
}

Action arcTo(float seconds, Vec2 position, float height, int hops)
{
    // The offset is measured at the start, so in a sequence it counts from where the earlier steps
    // left the node.
    return tween(seconds, [=](Node& node) {
        const Vec2 from = node.position();
        node.setPosition(from); // drops what a stopped move left below a float's precision
        return travel(double{position.x} - from.x, double{position.y} - from.y, height, hops);
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, [=](Node& start) {
        return [=, x = start.scaleX(), y = start.scaleY()](Node& node, double t) {
            node.setScale(mix(x, scaleX, t), mix(y, scaleY, t));
        };
    });
}

Action rotateTo(float seconds, float degrees)
{
    return tween(seconds, [=](Node& start) {
        return [=, from = start.rotation()](Node& node, double t) { node.setRotation(mix(from, degrees, t)); };
    });
}

Action rotateBy(float seconds, float degrees)
{
    // Sets an absolute angle worked out from the one at the start, so unlike moves, turns that run
    // together do not add up.
    return tween(seconds, [=](Node& start) {
        return [=, from = start.rotation()](Node& node, double t) { node.setRotation(mix(from, from + degrees, t)); };
    });
}

Action flipAbout(float seconds, float fromDegrees, float byDegrees)
{
    // The starting angle comes from the caller; the node's present one is not read.
    return tween(seconds, [=](Node&) {
        return [=](Node& node, double t) { node.setFlipAngle(mix(fromDegrees, fromDegrees + byDegrees, t)); };
    });
}

Action fadeTo(float seconds, int opacity)
{
    return tween(seconds, [=](Node& start) {
        return [=, from = start.opacity()](Node& node, double t) { node.setOpacity(mixChannel(from, opacity, t)); };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color)
{
    return tween(seconds, [=](Node& start) {
        return [=, from = start.color()](Node& node, double t) {
            node.setColor(
                {mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
        };
    });
}

Action blink(float seconds, int times)
{
    return tween(seconds, [=](Node& start) {
        return [=, wasVisible = start.isVisible()](Node& node, double t) {
            // Each round is hidden in its first half and shown in its second: with 2 times, t =
            // 0.2 gives 0.4, hidden, and t = 0.3 gives 0.6, shown.
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * times, 1.0) > 0.5);
        };
    });
}

Action animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame)
{
    const float seconds = secondsPerFrame * static_cast<float>(frames.size());
    // The list is shared, so copies of the action and repeated starts do not copy the frames.
    return tween(seconds, [frames = std::make_shared<std::vector<Ref<SpriteFrame>>>(std::move(frames))](Node& start) {
        // shown begins one past the last index, so the first call always counts as a change.
        return [frames, sprite = dynamic_cast<Sprite*>(&start), shown = frames->size()](Node&, double t) mutable {
            if (!sprite || frames->empty())
                return;
            // At t = 1 the product equals the number of frames, and the minimum brings it back to
            // the last one. With 4 frames, t = 0.6 gives 2.4 and so index 2.
            const auto index =
                std::min(static_cast<std::size_t>(t * static_cast<double>(frames->size())), frames->size() - 1);
            if (std::exchange(shown, index) != index && (*frames)[index])
                sprite->setFrame((*frames)[index]);
        };
    });
}

Action progressTo(float seconds, float percent)
{
    return tween(seconds, [=](Node& start) {
        const auto* progress = dynamic_cast<Progress*>(&start);
        return fill(progress ? progress->percent() : 0, percent);
    });
}

Action progressFromTo(float seconds, float fromPercent, float toPercent)
{
    return tween(seconds, [=](Node&) { return fill(fromPercent, toPercent); });
}

Action delay(float seconds)
{
    // Nothing is applied; the step's duration alone makes a sequence wait.
    return tween(seconds, [](Node&) { return [](Node&, double) {}; });
}

Action show()
{
    return call([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return call([](Node& node) { node.setVisible(false); });
}

Action call(Callback<Node&> function)
{
    return makeAction<Call>(std::move(function));
}

Action removeSelf()
{
    return call([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
