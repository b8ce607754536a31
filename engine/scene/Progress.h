#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture file of which only a percentage shows. It starts at 0.
class Progress final : public Sprite {
public:
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

    /// The two radial fills start at twelve o'clock.
    Progress(const std::string& path, Fill fill) : Sprite(path), m_fill(fill) {}

    float percent() const { return m_percent; }
    /// Clamped to 0-100.
    void setPercent(float percent);

private:
    void draw(Renderer& renderer, const Transform& toWorld) override;
    void drawRadial(Renderer& renderer, const Transform& toWorld) const;

    Fill m_fill;
    float m_percent = 0;
};

} // namespace engine
