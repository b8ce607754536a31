#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

/// A picture that the renderer can draw. The null backend's has a size and no pixels.
class Texture : public Object {
public:
    explicit Texture(Size size) : m_size(size) {}

    /// Decodes a picture file's bytes, past the cache; null when they are no picture.
    static Ref<Texture> fromBytes(std::string_view bytes);

    Size size() const { return m_size; }
    /// The path it was loaded by, if any.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

private:
    Size m_size;
    std::string m_name;
};

} // namespace engine
