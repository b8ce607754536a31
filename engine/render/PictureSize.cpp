#include "engine/render/PictureSize.h"

namespace engine {

namespace {

unsigned bigEndian(std::string_view bytes)
{
    unsigned number = 0;
    for (const char byte : bytes)
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

std::optional<Size> pngSize(std::string_view bytes)
{
    if (bytes.size() < kPngHeaderSize || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Size{bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4))};
}

// A segment is 0xFF, its kind and its length. The one that starts the frame goes on with depth, height and width.
std::optional<Size> jpegSize(std::string_view bytes)
{
    constexpr std::size_t kFrameHeaderSize = 9;
    constexpr std::string_view kFrameKinds = "\xC0\xC1\xC2\xC9\xCA";
    for (std::size_t at = 2; at + kFrameHeaderSize <= bytes.size() && bytes[at] == '\xFF';) {
        if (kFrameKinds.find(bytes[at + 1]) != std::string_view::npos)
            return Size{bigEndian(bytes.substr(at + 7, 2)), bigEndian(bytes.substr(at + 5, 2))};
        at += bytes[at + 1] == '\xFF' ? 1 : 2 + bigEndian(bytes.substr(at + 2, 2));
    }
    return std::nullopt;
}

} // namespace

std::optional<Size> pictureSize(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return pngSize(bytes);
    return bytes.starts_with("\xFF\xD8\xFF") ? jpegSize(bytes) : std::nullopt;
}

} // namespace engine
