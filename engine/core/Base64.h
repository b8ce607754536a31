#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// White space is skipped and padding is optional; any other foreign character gives nothing.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace engine
