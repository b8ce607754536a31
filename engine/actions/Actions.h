#pragma once

#include "engine/assets/FrameCache.h"
#include "engine/core/Callback.h"

#include <memory>
#include <vector>

namespace engine {

class Node;
class Step;

/// A description of something that a node does over time. A value: copy it, and run it on any number of nodes.
/// The default one does nothing and takes no time.
class [[nodiscard]] Action final {
public:
    Action();
    explicit Action(std::unique_ptr<Step> step);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    float duration() const;
    Step& step() const { return *m_step; }

private:
    std::unique_ptr<Step> m_step;
};

/// Moves that run together add up; `moveTo` takes its offset when it starts.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 position);
/// `moveBy` and `moveTo` along `hops` parabolas that rise `height` above the straight line.
Action arcBy(float seconds, Vec2 offset, float height, int hops = 1);
Action arcTo(float seconds, Vec2 position, float height, int hops = 1);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Clockwise degrees. `rotateTo` turns the whole way, not the short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns the drawing about the node's vertical axis, from one angle by another; boxes stay flat.
Action flipAbout(float seconds, float fromDegrees, float byDegrees);
/// All three start from the node's present opacity.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hidden, then shown, `times` over; ends as visible as it began.
Action blink(float seconds, int times);
/// For a `Sprite`. The last frame stays; null frames are skipped.
Action animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame);
/// For a `Progress`.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float fromPercent, float toPercent);

Action delay(float seconds);
Action show();
Action hide();
/// The function may take the node that runs it.
Action call(Callback<Node&> function);
Action removeSelf();

/// Time left over from one step goes into the next, and every call runs however long the frame was.
Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> steps);
Action repeat(Action action, int times);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more)
{
    std::vector<Action> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(more)), ...);
    return sequence(std::move(steps));
}

template <class... More>
Action parallel(Action first, More... more)
{
    std::vector<Action> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(more)), ...);
    return parallel(std::move(steps));
}

/// In is t^rate, out is t^(1/rate).
Action easeIn(Action action, float rate = 2);
Action easeOut(Action action, float rate = 2);
Action easeInOut(Action action, float rate = 2);
/// Bounces at the end.
Action bounceOut(Action action);

} // namespace engine
