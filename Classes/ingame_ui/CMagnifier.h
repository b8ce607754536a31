#pragma once

#include "Prelude.h"
#include "engine/scene/RenderTexture.h"

namespace pomo {

/// A lens that shows an enlarged piece of the screen as it was when the lens was made.
class CMagnifier final : public Sprite {
public:
    CMagnifier(Size lensSize, float scaleFactor);

    /// Moves what the lens shows, not the lens.
    void lookAt(Vec2 point);

private:
    const Ref<RenderTexture> m_renderTexture = make<RenderTexture>();
    /// How much of the canvas fills the lens.
    const Size m_field;
};

} // namespace pomo
