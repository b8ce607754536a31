#include "engine/render/Image.h"

#include "engine/render/PictureSize.h"
#include "engine/sdl/Handles.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {

namespace {

constexpr int kMaxSide = 4096;

std::uint8_t scaled(unsigned channel, unsigned alpha)
{
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

} // namespace

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Color{0, 0, 0, 0})
{
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    // The library would start its decoders on first use, on whichever thread that is.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The decoders take all the memory that a header asks for, however small the file.
    if (const auto size = pictureSize(bytes); !size || size->width > kMaxSide || size->height > kMaxSide)
        return std::nullopt;
    // Left to choose, the library would try its other decoders on a damaged file.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    Surface surface(IMG_isPNG(source.get()) ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()));
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > kMaxSide || surface->h > kMaxSide)
        return std::nullopt;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.at(0, y), static_cast<const char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch,
                    image.width * sizeof(Color));
    for (Color& pixel : image.pixels) {
        if (pixel.a != 255)
            pixel = {scaled(pixel.r, pixel.a), scaled(pixel.g, pixel.a), scaled(pixel.b, pixel.a), pixel.a};
    }
    return image;
}

bool Image::savePng(const std::string& path) const
{
    // Without its alpha, a premultiplied picture is that picture on black.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_RGBA32));
    const Surface opaque(view ? SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    return opaque && IMG_SavePNG(opaque.get(), path.c_str()) == 0;
}

} // namespace engine
