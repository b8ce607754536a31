#pragma once

#include <string>
#include <string_view>

namespace pomo::server {

/// Whether the text is well-formed UTF-8, which every game can draw.
bool isUtf8(std::string_view text);

/// The text with each ill-formed sequence replaced by U+FFFD, as a reader of UTF-8 would show it.
std::string mendedUtf8(std::string_view text);

} // namespace pomo::server
