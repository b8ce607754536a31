/*
 * Looks a text up by key in the property list for the device's language and falls back to the key
 * itself when that list cannot be read.
 */
#include "data/strings/LocalizedString.h"

#include "Prelude.h"

namespace pomo {

std::string LocalizedString::create(std::string_view key)
{
    const auto texts = files().readPropertyList(std::string(getSystemLang()) + ".plist");
    return texts ? texts->getText(key, key) : std::string(key);
}

const char* LocalizedString::getSystemLang()
{
    return deviceLanguage() == Language::German ? "de" : "en";
}

} // namespace pomo
