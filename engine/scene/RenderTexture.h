#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A canvas-sized snapshot of a subtree, stored upright like any other texture (top row first).
class RenderTexture final : public Object {
public:
    RenderTexture();

    /// Clears to transparent and draws `root` as it stands now. A sprite that shows this texture is left out.
    void capture(Node& root);
    const Ref<Texture>& texture() const { return m_texture; }
    /// The texture rectangle that holds a rectangle of the canvas.
    Rect textureRect(const Rect& onCanvas) const;

private:
    Ref<Texture> m_texture;
};

} // namespace engine
