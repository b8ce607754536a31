/*
 * Turns text into JSON values and back, and reads members without trusting their types. Parsing
 * takes one strict path, after which `parseObject` also mends texts that are not UTF-8. Writing
 * checks the finished line and mends a copy only if it has to. The readers at the end build on
 * `memberAt`, which answers null for anything that is not an object.
 */
#include "server/Json.h"

#include "server/Utf8.h"

#include <memory>

#include <json/reader.h>
#include <json/writer.h>

namespace pomo::server {

std::optional<Json::Value> parseObjectAsSent(std::string_view text)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // These two settings must follow `strictMode`, which sets both itself: it would refuse
    // repeated members and allow far deeper nesting.
    builder["rejectDupKeys"] = false;
    builder["stackLimit"] = 16;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr) && value.isObject())
            return value;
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
        // The call stands before `||`, so elements after the first mended one are still visited.
        for (Json::Value& element : value)
            mended = mendTexts(element) || mended;
    } else if (value.isObject()) {
        // The names are a copy, so members can be removed and added during the loop.
        for (const std::string& name : value.getMemberNames()) {
            mended = mendTexts(value[name]) || mended;
            if (!isUtf8(name)) {
                Json::Value member;
                value.removeMember(name, &member);
                // A member that already has the mended name is replaced.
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
    // A number that does not fit an int, such as 3000000000, gives the fallback too.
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
    // Null iterates like an empty array, so callers can loop over the result without a check.
    return member.isArray() ? member : Json::Value::nullSingleton();
}

} // namespace pomo::server
