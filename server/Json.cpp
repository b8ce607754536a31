#include "server/Json.h"

#include <memory>

#include <json/reader.h>
#include <json/writer.h>

namespace pomo::server {

std::optional<Json::Value> parseObject(std::string_view text)
{
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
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

std::string toText(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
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
