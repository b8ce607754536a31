/*
 * Sets up layers that cover the canvas unless given a size; a colour layer paints one untextured
 * quad over its own box.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer()
{
    placeByCorner();
    setAnchor(anchor::kCentre);
    setSize(director().canvasSize());
}

ColorLayer::ColorLayer(Color color) : ColorLayer(color, director().canvasSize()) {}

ColorLayer::ColorLayer(Color color, Size size)
{
    setSize(size);
    // setColor() keeps the alpha already stored, so the colour's own alpha has to follow
    // separately as opacity.
    Node::setColor(color);
    Node::setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    renderer.draw(Quad::over({{}, size()}, toWorld, nullptr, tintAndOpacity()));
}

} // namespace engine
