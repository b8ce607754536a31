#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Canvas-sized at (0, 0); scales and turns about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour; the colour's alpha is its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// The root of what is on screen.
class Scene final : public Layer {
public:
    Scene() = default;
    explicit Scene(const Ref<Node>& content, Number tag = kNoTag) { add(content, 0, tag); }
};

} // namespace engine
