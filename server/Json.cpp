#include "server/Json.h"

#include "server/Utf8.h"

#include <memory>
#include <utility>
#include <vector>

#include <json/reader.h>
#include <json/writer.h>

namespace pomo::server {
namespace {

std::size_t skipSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    return at;
}

/// From the opening quote to just past the closing one.
std::size_t skipString(std::string_view text, std::size_t at)
{
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\')
            ++at;
    }
    return at + 1;
}

std::size_t skipValue(std::string_view text, std::size_t at)
{
    if (at < text.size() && text[at] == '"')
        return skipString(text, at);
    int depth = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            at = skipString(text, at) - 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth-- == 0)
                break;
            if (depth == 0)
                return at + 1;
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
            break;
        }
    }
    return at;
}

// A game sends "Ranking":null ahead of the ranking that it means, and relies on the later member counting. So that
// no order of the two loses the ranking, a repeated member of the object that is null yields to an earlier value.
// `text` has parsed as the object `value`.
void keepValuesOverNulls(std::string_view text, Json::Value& value)
{
    std::vector<std::pair<std::string, std::string_view>> members;
    for (std::size_t at = skipSpace(text, 0) + 1; (at = skipSpace(text, at)) < text.size() && text[at] == '"';) {
        const std::size_t nameEnd = skipString(text, at);
        const std::string_view name = text.substr(at + 1, nameEnd - at - 2);
        const std::size_t start = skipSpace(text, skipSpace(text, nameEnd) + 1);
        if (start >= text.size())
            break;
        const std::size_t end = skipValue(text, start);
        if (name.find('\\') == std::string_view::npos)
            members.emplace_back(name, text.substr(start, end - start));
        at = skipSpace(text, end) + 1;
    }
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->second == "null" || !value[member->first].isNull())
            continue;
        Json::CharReaderBuilder builder;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value earlier;
        if (reader->parse(member->second.data(), member->second.data() + member->second.size(), &earlier, nullptr))
            value[member->first] = earlier;
    }
}

} // namespace

std::optional<Json::Value> parseObjectAsSent(std::string_view text)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder["rejectDupKeys"] = false;
    builder["stackLimit"] = 16;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr) && value.isObject()) {
            keepValuesOverNulls(text, value);
            return value;
        }
    } catch (const Json::Exception&) {
        // Nesting past the limit is the one fault that the reader throws for.
    }
    return std::nullopt;
}

std::optional<Json::Value> parseObject(std::string_view text, bool* mended)
{
    std::optional<Json::Value> value = parseObjectAsSent(text);
    if (value) {
        const bool changed = mendTexts(*value);
        if (mended)
            *mended = changed;
    }
    return value;
}

std::string toText(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    std::string text = Json::writeString(builder, value);
    // Only what was stored before texts were mended at the door can still need it.
    if (!isUtf8(text)) {
        Json::Value mended = value;
        mendTexts(mended);
        text = Json::writeString(builder, mended);
    }
    return text;
}

bool mendTexts(Json::Value& value)
{
    bool mended = false;
    if (value.isString()) {
        if (const std::string text = value.asString(); !isUtf8(text)) {
            value = mendedUtf8(text);
            mended = true;
        }
    } else if (value.isArray()) {
        for (Json::Value& element : value)
            mended = mendTexts(element) || mended;
    } else if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            mended = mendTexts(value[name]) || mended;
            if (!isUtf8(name)) {
                Json::Value member;
                value.removeMember(name, &member);
                value[mendedUtf8(name)] = member;
                mended = true;
            }
        }
    }
    return mended;
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value value(Json::objectValue);
    for (const auto& [key, member] : members)
        value[key] = member;
    return value;
}

const Json::Value& memberAt(const Json::Value& value, const char* key)
{
    return value.isObject() ? value[key] : Json::Value::nullSingleton();
}

int intAt(const Json::Value& value, const char* key, int fallback)
{
    const Json::Value& member = memberAt(value, key);
    return member.isInt() ? member.asInt() : fallback;
}

std::string textAt(const Json::Value& value, const char* key)
{
    const Json::Value& member = memberAt(value, key);
    return member.isString() ? member.asString() : std::string();
}

const Json::Value& arrayAt(const Json::Value& value, const char* key)
{
    const Json::Value& member = memberAt(value, key);
    return member.isArray() ? member : Json::Value::nullSingleton();
}

} // namespace pomo::server
