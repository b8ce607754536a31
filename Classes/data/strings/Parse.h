#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace pomo {

/// The integer that a text begins with, after any blanks; nothing when there is none or it is too large.
inline std::optional<int> parseInt(std::string_view digits)
{
    while (digits.starts_with(' '))
        digits.remove_prefix(1);
    int number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

} // namespace pomo
