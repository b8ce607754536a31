#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

/// A PNG says its size within this many bytes.
inline constexpr std::size_t kPngHeaderSize = 24;

/// What the header of a PNG or a JPEG says; nothing for any other bytes.
std::optional<Size> pictureSize(std::string_view bytes);

} // namespace engine
