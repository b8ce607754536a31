/*
 * Draws a subtree into a target texture and finds areas of the canvas in it.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

RenderTexture::RenderTexture() : m_texture(renderer().makeTarget(director().canvasSize())) {}

void RenderTexture::capture(Node& root)
{
    renderer().drawInto(*m_texture, [&] { root.visit(renderer(), {}); });
}

Rect RenderTexture::textureRect(const Rect& onCanvas) const
{
    // Texture rows count downwards: with a height of 640, a canvas top of 500 becomes row 140.
    return {{onCanvas.left(), m_texture->size().height - onCanvas.top()}, onCanvas.size};
}

} // namespace engine
