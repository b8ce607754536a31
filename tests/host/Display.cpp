#include "Display.h"

#include <SDL.h>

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
Image Display::screen() const
{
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

    Image image(static_cast<int>(header[Width]), static_cast<int>(header[Height]));
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_XRGB8888, dump.data() + start,
                      static_cast<int>(header[BytesPerLine]), SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                      image.width * 4);
    return image;
}

void Display::screenshot(const std::string& path) const
{
    // A window that has just appeared, or changed, is drawn within a few frames; the picture is for a person to
    // judge, and nothing waits on it.
    constexpr auto kSettle = std::chrono::milliseconds(1500);
    std::this_thread::sleep_for(kSettle);
    if (!screen().savePng(path))
        throw DriverError("cannot write " + path);
}

} // namespace pomo::test
