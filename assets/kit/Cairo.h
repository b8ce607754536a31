/*
 * Wraps Cairo's contexts, patterns and surfaces in unique_ptrs that release them with Cairo's own
 * functions, and lets Cairo work directly on an Image's memory.
 */
#pragma once

#include "kit/Image.h"

#include <cairo.h>

#include <memory>

namespace art {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using Context = Owned<cairo_t, cairo_destroy>;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// A surface over the image's own pixels.
inline Surface surfaceOf(const Image& image)
{
    // Cairo neither copies nor frees the pixels, so the image must outlive the surface and its
    // buffer must stay in place. The cast is needed because Cairo takes a non-const pointer even
    // for an image that is only read.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    return Surface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, 4 * image.width));
}

} // namespace art
