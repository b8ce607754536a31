/*
 * Draws a sprite's picture cut down to a percentage of itself. setPercent() stores the share and
 * marks a change only when the clamped value differs. draw() turns the share into a rectangle for
 * the four straight fills and leaves the two round ones to drawRadial(); both end in Sprite's
 * drawPart().
 */
#include "engine/scene/Progress.h"

#include <algorithm>
#include <numbers>

namespace engine {

void Progress::setPercent(float percent)
{
    // NaN fails the comparison and so becomes 0.
    const float clamped = percent > 0 ? std::min(percent, 100.0f) : 0;
    if (std::exchange(m_percent, clamped) != clamped)
        markChanged();
}

void Progress::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!frame() || m_percent == 0)
        return;
    const auto [width, height] = frame()->size;
    const float across = width * m_percent / 100;
    const float up = height * m_percent / 100;
    switch (m_fill) {
    case Fill::LeftToRight: return drawPart(renderer, toWorld, Rect{{0, 0}, {across, height}});
    case Fill::RightToLeft: return drawPart(renderer, toWorld, Rect{{width - across, 0}, {across, height}});
    case Fill::BottomToTop: return drawPart(renderer, toWorld, Rect{{0, 0}, {width, up}});
    case Fill::TopToBottom: return drawPart(renderer, toWorld, Rect{{0, height - up}, {width, up}});
    case Fill::Clockwise:
    case Fill::CounterClockwise: return drawRadial(renderer, toWorld);
    }
}

void Progress::drawRadial(Renderer& renderer, const Transform& toWorld) const
{
    // Eight wedges, so that none of them turns a corner of the picture.
    constexpr int kWedges = 8;
    const Vec2 centre = frame()->size.centre();
    // Angles start upwards, and the division stretches the circle to the picture's edge: one wedge
    // clockwise is 45 degrees, (0.71, 0.71), which becomes (1, 1), the top right corner.
    const auto rim = [&](float wedges) {
        const float angle = wedges * 2 * std::numbers::pi_v<float> / kWedges;
        const Vec2 ray{m_fill == Fill::Clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle)};
        const Vec2 unit = ray / std::max(std::abs(ray.x), std::abs(ray.y));
        return centre + Vec2{unit.x * centre.x, unit.y * centre.y};
    };
    const float filled = m_percent / 100 * kWedges;
    for (int wedge = 0; wedge < kWedges && static_cast<float>(wedge) < filled; ++wedge) {
        const auto begin = static_cast<float>(wedge);
        // At 30 percent `filled` is 2.4: two full wedges and a third that ends at 2.4. The end is
        // given twice because a wedge has three corners and drawPart() takes four.
        const Vec2 end = rim(std::min(begin + 1, filled));
        drawPart(renderer, toWorld, {{centre, rim(begin), end, end}});
    }
}

} // namespace engine
