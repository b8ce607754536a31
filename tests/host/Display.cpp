#include "Display.h"

#include <SDL_image.h>

#include <arpa/inet.h>

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace pomo::test {
namespace {

/// The fields of the file's header that locate the pixels, in the order of the format.
enum Field {
    HeaderSize = 0,
    Width = 4,
    Height = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    Colours = 19,
    FieldCount = 25,
};
constexpr std::uint32_t kLeastSignificantFirst = 0;
constexpr std::size_t kColourEntry = 12;

} // namespace

// The server keeps its screen as an X window dump, which it writes as it draws.
Display::Screen Display::screen() const
{
    // A window that has just appeared, or changed, is drawn within a few frames.
    constexpr auto kSettle = std::chrono::milliseconds(1500);
    std::this_thread::sleep_for(kSettle);
    std::ifstream file(m_screen.path() + "/Xvfb_screen0", std::ios::binary);
    const std::string dump{std::istreambuf_iterator<char>(file), {}};
    std::array<std::uint32_t, FieldCount> header{};
    if (dump.size() < sizeof header)
        throw DriverError("no screen to take");
    std::memcpy(header.data(), dump.data(), sizeof header);
    for (std::uint32_t& field : header)
        field = ntohl(field);
    const std::size_t start = header[HeaderSize] + header[Colours] * kColourEntry;
    if (header[BitsPerPixel] != 32 || header[ByteOrder] != kLeastSignificantFirst ||
        dump.size() < start + std::size_t{header[BytesPerLine]} * header[Height])
        throw DriverError("a screen in a form that cannot be taken");
    return {dump.substr(start), static_cast<int>(header[Width]), static_cast<int>(header[Height]),
            static_cast<int>(header[BytesPerLine])};
}

std::uint32_t Display::Screen::at(int x, int y) const
{
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, pixels.data() + static_cast<std::size_t>(y) * bytesPerLine + 4 * static_cast<std::size_t>(x),
                sizeof pixel);
    return pixel & 0xFFFFFF;
}

// The picture is for a person to judge.
void Display::screenshot(const std::string& path) const
{
    Screen shown = screen();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(shown.pixels.data(), shown.width, shown.height, 32,
                                                              shown.bytesPerLine, SDL_PIXELFORMAT_XRGB8888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        throw DriverError("cannot write " + path);
}

} // namespace pomo::test
