#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Size {
    int w = 0, h = 0;
};

/// A rectangle of pixels, from the top-left corner of its image.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;

    bool operator==(const Area&) const = default;
};

/// Premultiplied ARGB pixels, top row first.
struct Image {
    explicit Image(Size size = {});

    /// The smallest area that holds every visible pixel; one pixel for a blank image.
    Area inkedArea() const;
    Image cropped(Area area) const;
    void paste(const Image& other, int x, int y);
    std::string png() const;
    bool operator==(const Image&) const = default;

    int width, height;
    std::vector<std::uint32_t> pixels;
};

} // namespace art
