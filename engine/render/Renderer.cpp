/*
 * Spreads a texture or a plain colour over a transformed rectangle.
 */
#include "engine/render/Renderer.h"

namespace engine {

Quad Quad::over(const Rect& rect, const Transform& toWorld, const Texture* texture, Color color)
{
    // Starts at the bottom left; v grows downwards, so the bottom corners take 1.
    return {{{{toWorld.apply(rect.origin), {0, 1}},
              {toWorld.apply(Vec2{rect.right(), rect.bottom()}), {1, 1}},
              {toWorld.apply(Vec2{rect.right(), rect.top()}), {1, 0}},
              {toWorld.apply(Vec2{rect.left(), rect.top()}), {0, 0}}}},
            texture,
            color};
}

} // namespace engine
