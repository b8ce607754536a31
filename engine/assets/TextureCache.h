#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <memory>

namespace engine {

class TextureCache final {
public:
    TextureCache();
    ~TextureCache();

    /// Null, and reported missing, when the file is absent or no picture.
    Ref<Texture> load(const std::string& path);
    /// Decodes on another thread. Always completes, on the main thread and in the order asked, also when it failed.
    void loadAsync(const Owner& owner, const std::string& path, std::function<void()> completion);
    /// Blocks until every completion is waiting in the main thread's queue.
    void waitUntilIdle();
    /// Live sprites and animations keep their textures.
    void purge();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

TextureCache& textureCache();

} // namespace engine
