/*
 * Turns JSON text into the engine's own values and offers helpers to read records and write
 * strings. `parseJsonObject` parses the whole text first, then `convert` copies the tree
 * recursively, within limits that keep hostile or broken input from costing too much.
 */
#include "net/Json.h"

#include <charconv>

#include <fmt/core.h>
#include <rapidjson/document.h>

namespace pomo {

using namespace engine;

namespace {

// The root has depth 0, so a value at depth 17 refuses the whole text, even a plain number. This
// bounds the recursion of `convert`.
constexpr int kMaxDepth = 16;
// Records look their keys up one by one.
constexpr rapidjson::SizeType kMaxMembers = 256;

std::string_view textOf(const rapidjson::Value& json)
{
    return {json.GetString(), json.GetStringLength()};
}

std::optional<Value> convert(const rapidjson::Value& json, int depth)
{
    if (depth > kMaxDepth || (json.IsObject() && json.MemberCount() > kMaxMembers))
        return std::nullopt;

    if (json.IsObject()) {
        auto record = make<Dictionary>();
        for (auto member = json.MemberBegin(); member != json.MemberEnd(); ++member) {
            auto value = convert(member->value, depth + 1);
            // One refused member refuses the whole tree, so callers do not get a record with parts
            // left out.
            if (!value)
                return std::nullopt;
            record->set(textOf(member->name), std::move(*value));
        }
        return record;
    }
    if (json.IsArray()) {
        auto array = make<Array>();
        for (const auto& element : json.GetArray()) {
            auto value = convert(element, depth + 1);
            if (!value)
                return std::nullopt;
            array->add(std::move(*value));
        }
        return array;
    }
    if (json.IsString())
        return textOf(json);
    if (json.IsBool())
        return json.GetBool();
    if (json.IsInt())
        return json.GetInt();
    // A whole number outside the range of int arrives here too: 3000000000 becomes a double. What
    // is left after the numbers is null, which becomes an empty value.
    return json.IsNumber() ? Value(json.GetDouble()) : Value();
}

} // namespace

Ref<Dictionary> parseJsonObject(std::string_view text)
{
    // Iteratively, or deep nesting would overflow the stack.
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        return nullptr;
    return convert(document, 0).value_or(Value()).asDictionary();
}

std::string jsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\')
            quoted += {'\\', character};
        else if (static_cast<unsigned char>(character) < ' ')
            quoted += fmt::format("\\u{:04x}", int{character});
        else
            quoted += character;
    }
    return quoted + '"';
}

int leadingInt(std::string_view text)
{
    int number = 0;
    // Stops at the first character that is no digit, so "12ab" gives 12. On no match or overflow
    // `number` keeps its 0; leading blanks and a plus sign are not skipped.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::optional<int> findInt(const Dictionary& record, std::string_view key)
{
    const Value& value = record.get(key);
    return value.isInt() ? std::optional(value.asInt()) : std::nullopt;
}

std::vector<Ref<Dictionary>> recordsAt(const Dictionary& record, std::string_view key)
{
    std::vector<Ref<Dictionary>> records;
    if (const auto array = record.getArray(key)) {
        for (const Value& element : *array) {
            if (auto entry = element.asDictionary())
                records.push_back(std::move(entry));
        }
    }
    return records;
}

std::vector<Ref<Dictionary>> recordOrRecordsAt(const Dictionary& record, std::string_view key)
{
    if (auto lone = record.getDictionary(key))
        return {std::move(lone)};
    return recordsAt(record, key);
}

} // namespace pomo
