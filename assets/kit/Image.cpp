/*
 * Holds pixels row by row in one vector and measures, cuts, overwrites and encodes them; a pixel
 * of 0 counts as empty.
 */
#include "kit/Image.h"

#include "kit/Cairo.h"

#include <algorithm>
#include <stdexcept>

namespace art {

Image::Image(Size size) : width(size.w), height(size.h), pixels(size_t(size.w) * size.h) {}

Area Image::inkedArea() const
{
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    // A blank image gives one pixel at the centre instead of an empty area.
    if (right < 0)
        return {width / 2, height / 2, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The area must lie inside the image, as rows are copied without clipping.
Image Image::cropped(Area area) const
{
    Image result({area.w, area.h});
    for (int y = 0; y < area.h; ++y)
        std::copy_n(&pixels[(area.y + y) * width + area.x], area.w, &result.pixels[y * area.w]);
    return result;
}

// Replaces pixels, transparent ones included, without blending; `other` must fit inside at x, y.
void Image::paste(const Image& other, int x, int y)
{
    for (int row = 0; row < other.height; ++row)
        std::copy_n(&other.pixels[row * other.width], other.width, &pixels[(y + row) * width + x]);
}

std::string Image::png() const
{
    std::string bytes;
    // Cairo calls this for each chunk of the file, with `&bytes` as `target`.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surfaceOf(*this).get(), append, &bytes))
        throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

} // namespace art
