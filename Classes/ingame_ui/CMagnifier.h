#pragma once

#include "Prelude.h"
#include "engine/scene/RenderTexture.h"

namespace pomo {

/// A lens that shows an enlarged piece of the screen as it was when its snapshot was taken.
class CMagnifier final : public Sprite {
public:
    explicit CMagnifier(Size lensSize) : m_lensSize(lensSize) {}

    /// How much larger the lens shows things.
    void setScaleFactor(float scaleFactor);
    /// Takes the snapshot that the lens shows from then on.
    void initWithCurrentScreen();
    /// Moves what the lens shows, not the lens.
    void lookAt(Vec2 point);

private:
    /// The part of the snapshot that stands for a point.
    Rect rectFromCoordinates(Vec2 point) const;

    const Ref<RenderTexture> m_renderTexture = make<RenderTexture>();
    const Size m_lensSize;
    float m_scaleFactor = 1;
};

} // namespace pomo
