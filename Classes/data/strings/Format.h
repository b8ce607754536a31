#pragma once

#include "data/Text.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace pomo {

using FormatArgument = std::variant<int, long, double, std::string_view>;

/// Fills %d, %s and %f, with an optional width and precision (%02d, %.2f), and %%. Surplus arguments are ignored.
/// A placeholder without a fitting argument is reported and stays as it is.
std::string formatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// The text in the current language. One that the database lacks is reported and empty.
std::string text(Text id);

template <class... Arguments>
std::string text(Text id, const Arguments&... arguments)
{
    return formatText(text(id), {FormatArgument(arguments)...});
}

/// Lets one function take either a numbered text or a finished one.
struct Wording {
    Wording(Text id) : words(text(id)) {}
    Wording(std::string finished) : words(std::move(finished)) {}
    Wording(const char* finished) : words(finished) {}

    std::string words;
};

} // namespace pomo
