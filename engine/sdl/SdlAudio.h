#pragma once

#include "engine/services/Audio.h"

#include <memory>

namespace engine {

/// Plays through the sound card, or is silent when there is none.
std::unique_ptr<Audio> openAudio();

} // namespace engine
