#include "engine/core/Base64.h"

namespace engine {

std::optional<std::string> decodeBase64(std::string_view text)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view kSkipped = "= \t\r\n";

    std::string bytes;
    unsigned pending = 0;
    int bits = 0;
    for (const char character : text) {
        if (kSkipped.find(character) != std::string_view::npos)
            continue;
        const auto digit = kDigits.find(character);
        if (digit == std::string_view::npos)
            return std::nullopt;
        pending = pending << 6 | static_cast<unsigned>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>(pending >> bits);
        }
    }
    return bytes;
}

} // namespace engine
