#pragma once

#include <string>
#include <string_view>

namespace pomo {

/// The older look-up of texts, by key in a property list.
class LocalizedString final {
public:
    /// The key itself when the list has no text for it.
    static std::string create(std::string_view key);
    static const char* getSystemLang();
};

} // namespace pomo
