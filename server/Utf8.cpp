#include "server/Utf8.h"

#include <cstdint>

namespace pomo::server {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// How many bytes from `at` make one well-formed character; 0 when the bytes there make none, with `taken` set to how
/// many of them begin one and are to be replaced together.
std::size_t characterAt(std::string_view text, std::size_t at, std::size_t& taken)
{
    const auto byte = [&](std::size_t n) { return static_cast<std::uint8_t>(text[n]); };
    const std::uint8_t lead = byte(at);
    taken = 1;
    if (lead < 0x80)
        return 1;

    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t n = 1; n < length; ++n) {
        if (at + n >= text.size() || byte(at + n) < low || byte(at + n) > high)
            return 0;
        low = 0x80;
        high = 0xBF;
        taken = n + 1;
    }
    return length;
}

} // namespace

bool isUtf8(std::string_view text)
{
    std::size_t taken = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterAt(text, at, taken);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string mendedUtf8(std::string_view text)
{
    std::string mended;
    mended.reserve(text.size());
    std::size_t taken = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = characterAt(text, at, taken); length != 0) {
            mended.append(text.substr(at, length));
            at += length;
        } else {
            mended.append(kReplacement);
            at += taken;
        }
    }
    return mended;
}

} // namespace pomo::server
