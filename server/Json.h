#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <json/value.h>

namespace pomo::server {

/// Nothing unless the text is a JSON object. Of a repeated member the last counts. A text that is not UTF-8 is mended
/// (see `mendTexts`), and `mended` says whether one was.
std::optional<Json::Value> parseObject(std::string_view text, bool* mended = nullptr);
/// The same, with every text as it was sent: for the ids and passwords that are compared byte for byte.
std::optional<Json::Value> parseObjectAsSent(std::string_view text);
/// On one line, as a frame needs it. No text in it is anything but UTF-8.
std::string toText(const Json::Value& value);

/// Replaces what is not UTF-8 in every text and name, so that no game is sent what it cannot draw. True when there
/// was any.
bool mendTexts(Json::Value& value);

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members);

template <typename Range, typename Convert>
Json::Value arrayOf(const Range& range, Convert convert)
{
    Json::Value array(Json::arrayValue);
    for (const auto& element : range)
        array.append(convert(element));
    return array;
}

// These never throw: a member that is missing or of another type reads as null, the fallback or empty.
const Json::Value& memberAt(const Json::Value& value, const char* key);
int intAt(const Json::Value& value, const char* key, int fallback = 0);
std::string textAt(const Json::Value& value, const char* key);
const Json::Value& arrayAt(const Json::Value& value, const char* key);

} // namespace pomo::server
