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

    /// Grows whenever the pixels change under the same texture, as when a target is drawn into.
    std::uint64_t version() const { return m_version; }
    void markChanged() { m_version = ++s_lastVersion; }
    /// The version of the texture that changed last.
    static std::uint64_t lastVersion() { return s_lastVersion; }

private:
    inline static std::uint64_t s_lastVersion = 0;

    Size m_size;
    std::uint64_t m_version = 0;
    std::string m_name;
};

} // namespace engine
