#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomo {

/// Reads text from outside into a record, whose getters then cope with missing and mistyped members.
/// Null unless the text is one JSON object of sane depth and width.
engine::Ref<engine::Dictionary> parseJsonObject(std::string_view text);

/// The text as a JSON string, quotes included.
std::string jsonString(std::string_view text);

/// For a number that travels as a text; 0 when the text starts with none.
int leadingInt(std::string_view text);

/// Nothing when the member is missing or no integer.
std::optional<int> findInt(const engine::Dictionary& record, std::string_view key);

/// The objects in the array under `key`; none when there is no such array.
std::vector<engine::Ref<engine::Dictionary>> recordsAt(const engine::Dictionary& record, std::string_view key);

/// The same, but a lone object counts as an array of one.
std::vector<engine::Ref<engine::Dictionary>> recordOrRecordsAt(const engine::Dictionary& record, std::string_view key);

/// "[a, b]" from the JSON texts that `write` gives for the elements.
template <class Range, class Write>
std::string jsonArray(const Range& elements, Write write)
{
    std::string joined;
    for (const auto& element : elements)
        joined += (joined.empty() ? "" : ", ") + write(element);
    return '[' + joined + ']';
}

} // namespace pomo
