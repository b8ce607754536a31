#pragma once

#include "engine/services/Environment.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Audio;
class RandomSource;
class Renderer;

/// Everything that the engine takes from outside. All of it must outlive the runtime.
struct Platform {
    Renderer& renderer;
    Audio& audio;
    const Calendar& calendar;
    RandomSource& random;
    std::string packageDir;
    std::string writableDir;
    Language language = Language::English;
    /// Hears of every missing asset, besides the log.
    std::function<void(std::string_view kind, std::string_view name)> onMissing;
};

/// Owns the services that `director()`, `files()` and their kin return. One exists at a time.
class Runtime final {
public:
    explicit Runtime(Platform platform);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Ends the scenes, then the game's singletons, then the services.
    ~Runtime();

    struct Services;

private:
    std::unique_ptr<Services> m_services;
};

} // namespace engine
