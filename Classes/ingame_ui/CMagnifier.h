#pragma once

#include "Prelude.h"
#include "engine/scene/RenderTexture.h"

namespace pomo {

/// A lens that shows an enlarged piece of a snapshot of the screen.
class CMagnifier final : public Sprite {
public:
    Size getSize() const { return m_lensSize; }
    void setLensSize(Size size) { m_lensSize = size; }
    float getScaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(float factor) { m_scaleFactor = factor; }

    /// Later changes of the screen do not appear in the lens.
    void initWithCurrentScreen(Vec2 focus);
    void updateScreen();
    /// Moves the lens onto the finger; `touchMoved` moves only what it shows.
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    /// The part of the canvas that fills the lens when it looks at `point`.
    Rect rectFromCoordinates(Vec2 point) const;

private:
    void lookAt(Vec2 point);

    Ref<RenderTexture> m_snapshot;
    Size m_lensSize;
    float m_scaleFactor = 1;
    Vec2 m_focus;
};

} // namespace pomo
