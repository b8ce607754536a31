#pragma once

#include "Clip.h"

#include <filesystem>

namespace synth {

/// The same clip always gives the same bytes. Throws std::runtime_error when the file cannot be written.
void writeOggVorbis(const Clip& clip, const std::filesystem::path& file);

} // namespace synth
