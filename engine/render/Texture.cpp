/*
 * Turns encoded picture bytes into a texture of the current renderer.
 */
#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

namespace engine {

Ref<Texture> Texture::fromBytes(std::string_view bytes)
{
    const auto image = Image::decode(bytes);
    return image ? renderer().makeTexture(*image) : nullptr;
}

} // namespace engine
