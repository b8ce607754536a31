#include "data/strings/Format.h"

#include "data/DBManager.h"
#include "engine/core/Log.h"

#include <fmt/printf.h>

#include <optional>

namespace pomo {
namespace {

/// Longer than any placeholder of ours; keeps a damaged text from asking for a huge width.
constexpr std::size_t kMaxPlaceholderLength = 6;

std::optional<std::string> fill(std::string_view placeholder, const FormatArgument& argument)
{
    if (placeholder.size() > kMaxPlaceholderLength)
        return std::nullopt;
    const auto print = [placeholder]<class T>(const T& value) -> std::optional<std::string> {
        constexpr char conversion = std::is_integral_v<T> ? 'd' : std::is_floating_point_v<T> ? 'f' : 's';
        if (placeholder.back() != conversion)
            return std::nullopt;
        return fmt::sprintf(placeholder, value);
    };
    return std::visit(print, argument);
}

/// From the "%" through its width and precision to the character after them.
std::string_view leadingPlaceholder(std::string_view pattern)
{
    constexpr char kDigits[] = "0123456789";
    auto last = pattern.find_first_not_of(kDigits, 1);
    if (last != pattern.npos && pattern[last] == '.')
        last = pattern.find_first_not_of(kDigits, last + 1);
    return last == pattern.npos ? pattern : pattern.substr(0, last + 1);
}

} // namespace

std::string formatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
{
    std::string result;
    auto next = arguments.begin();
    for (std::string_view rest = pattern; !rest.empty();) {
        if (!rest.starts_with('%')) {
            result += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        const std::string_view placeholder = leadingPlaceholder(rest);
        rest.remove_prefix(placeholder.size());
        if (placeholder == "%%") {
            result += '%';
        } else if (const auto filled = next != arguments.end() ? fill(placeholder, *next++) : std::nullopt) {
            result += *filled;
        } else {
            engine::reportMissing("argument of the text", pattern);
            result += placeholder;
        }
    }
    return result;
}

std::string text(Text id)
{
    const DBManager& texts = DBManager::Instance();
    const std::string& wording = texts.GetStringDB(static_cast<int>(id));
    // Nothing is loaded during the fade after a logout, while the old scene may still ask.
    if (wording.empty() && texts.isLoaded())
        engine::reportMissing("text", std::to_string(static_cast<int>(id)));
    return wording;
}

} // namespace pomo
