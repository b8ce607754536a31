#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels with premultiplied alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image() = default;
    /// Transparent.
    Image(int width, int height);

    /// PNG or JPEG, told by content.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::string& path) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
