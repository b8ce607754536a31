/*
 * Runs a frame in two halves: `update` advances actions, timers and the scene change, and `draw`
 * paints the scene, the fade's darkness and the overlay. During a fade, `m_leaving` holds the old
 * scene and `m_running` the new one, with input off until `endSceneChange`. Retired scenes wait in
 * a list that `releaseRemoved` empties.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Time.h"
#include "engine/render/Recording.h"
#include "engine/services/Notifications.h"
#include "engine/services/Scheduler.h"

namespace engine {

Director::Director() = default;
Director::~Director() = default;

void Director::setCanvasSize(Size size)
{
    m_canvas = size;
    m_paintWhole = true;
    if (m_overlay)
        m_overlay->setSize(size);
}

Layer& Director::overlay()
{
    if (!m_overlay) {
        m_overlay = make<Layer>();
        m_overlay->enter();
        m_overlay->finishEntering();
    }
    return *m_overlay;
}

void Director::replaceScene(Ref<Scene> scene, float fadeSeconds)
{
    retire(m_next);
    m_next = std::move(scene);
    m_nextFade = fadeSeconds;
}

void Director::update(double seconds)
{
    if (!m_paused) {
        m_time += seconds;
        // Counted before the actions run, so timers that they start are not in the number.
        const std::size_t timers = scheduler().count();
        actionRunner().advance(seconds);
        scheduler().advance(seconds, timers);
    }
    mainThreadQueue()->drain();

    m_faded += seconds;
    // A newly requested scene cuts a fade short. The old change must end first, because the next
    // one may take over `m_leaving`.
    if (m_leaving && (m_next || m_faded + kTimeGrace >= m_fade))
        endSceneChange();
    if (m_next)
        beginSceneChange();
    releaseRemoved();
}

void Director::beginSceneChange()
{
    input().setEnabled(false);
    m_paintWhole = true;
    auto next = std::exchange(m_next, {});
    // The first scene has nothing to fade from.
    m_fade = m_running ? m_nextFade : 0;
    m_faded = 0;
    if (m_fade > 0) {
        m_leaving = m_running;
    } else {
        retire(m_running);
        releaseRemoved();
    }
    m_running = std::move(next);
    m_running->enter();
    if (!m_leaving)
        endSceneChange();
}

void Director::endSceneChange()
{
    retire(m_leaving);
    m_paintWhole = true;
    input().setEnabled(true);
    m_running->finishEntering();
}

void Director::retire(Ref<Scene>& scene)
{
    if (!scene)
        return;
    scene->leave();
    scene->cleanUp();
    // Empties the caller's member, while the list keeps the scene alive until `releaseRemoved`.
    keepUntilFrameEnds(std::exchange(scene, {}));
}

void Director::releaseRemoved()
{
    // Nodes let go in the condition may drop more listeners or nodes as they die, so rounds go on
    // until one finds the list empty.
    do {
        actionRunner().sweep();
        scheduler().sweep();
        notifications().sweep();
        input().sweep();
    } while (!std::exchange(m_removed, {}).empty());
}

Scene* Director::drawnScene() const
{
    const double progress = m_leaving ? m_faded / m_fade : 1;
    return progress < 0.5 ? m_leaving.get() : m_running.get();
}

void Director::draw(Renderer& renderer)
{
    const double progress = m_leaving ? m_faded / m_fade : 1;
    if (Scene* scene = drawnScene())
        scene->visit(renderer, {});
    if (m_leaving) {
        // A quarter into the fade this is 255 * 0.5, cut to 127; halfway, where the scenes swap,
        // it is 255.
        const auto darkness = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1)));
        renderer.draw(Quad::over({{}, m_canvas}, {}, nullptr, {0, 0, 0, darkness}));
    }
    overlay().visit(renderer, {});
}

void Director::clear()
{
    retire(m_leaving);
    retire(m_running);
    retire(m_next);
    overlay().removeAllChildren();
    releaseRemoved();
}

} // namespace engine
