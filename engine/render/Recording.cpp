/*
 * Stores quads and clip changes as one list of steps in drawing order and plays it back into
 * another renderer, whole or filtered by a rectangle. While recording, it mirrors the clip stack,
 * so that the bounds of a stretch take in only what the clips let through.
 */
#include "engine/render/Recording.h"

#include <algorithm>

namespace engine {

void Recording::draw(const Quad& quad)
{
    Vec2 low = quad.corners[0].position;
    Vec2 high = low;
    for (const auto& corner : quad.corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    Rect bounds{low, {high.x - low.x, high.y - low.y}};
    // The step keeps the unclipped bounds; only the stretch is cut to the clip.
    m_steps.push_back({Step::Kind::Quad, quad, bounds});
    if (!m_clips.empty())
        bounds = bounds.intersection(m_clips.back());
    m_stretch = m_stretch.united(bounds);
    if (quad.texture)
        m_newestTexture = std::max(m_newestTexture, quad.texture->version());
}

void Recording::pushClip(const Rect& rect)
{
    m_steps.push_back({Step::Kind::Clip, {}, rect});
    // Each entry is already cut to those below it, so the last one alone is the clip in force.
    m_clips.push_back(m_clips.empty() ? rect : rect.intersection(m_clips.back()));
}

void Recording::popClip()
{
    m_steps.push_back({Step::Kind::EndClip, {}, {}});
    // Needs a clip still open: popping an empty vector is undefined.
    m_clips.pop_back();
}

void Recording::replay(Renderer& renderer) const
{
    for (const Step& step : m_steps) {
        switch (step.kind) {
        case Step::Kind::Quad: renderer.draw(step.quad); break;
        case Step::Kind::Clip: renderer.pushClip(step.rect); break;
        case Step::Kind::EndClip: renderer.popClip(); break;
        }
    }
}

void Recording::replay(Renderer& renderer, const Rect& part) const
{
    // Each draw costs the renderer something even where the clip leaves nothing of it.
    for (const Step& step : m_steps) {
        switch (step.kind) {
        case Step::Kind::Quad:
            // Lines and points have no area but still cover pixels.
            if (step.rect.left() <= part.right() && part.left() <= step.rect.right() &&
                step.rect.bottom() <= part.top() && part.bottom() <= step.rect.top())
                renderer.draw(step.quad);
            break;
        // Replayed even when outside the part, so that pushes and pops stay paired.
        case Step::Kind::Clip: renderer.pushClip(step.rect); break;
        case Step::Kind::EndClip: renderer.popClip(); break;
        }
    }
}

void Recording::beginStretch()
{
    // Open clips stay and go on cutting the new stretch.
    m_stretch = {};
    m_newestTexture = 0;
}

} // namespace engine
