/*
 * Turns the host's JSON text into plain structs. The small readers turn a missing field into null
 * and then into an empty string or false, so nested lookups need no checks of their own, and text
 * that does not parse ends as no result or an empty list.
 */
#include "net/bridge/HostJson.h"

#include <json/json.h>

#include <algorithm>

namespace pomo {
namespace {

/// Null when the text does not parse.
Json::Value parse(const std::string& text)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr))
            return root;
    } catch (const Json::Exception&) {
        // The reader throws, where it otherwise answers false, on nesting that is too deep.
    }
    return {};
}

const Json::Value& member(const Json::Value& value, const std::string& name)
{
    // Looking up a name in an array or a number is an error in JsonCpp, so anything but an object
    // answers null here.
    return value.isObject() ? value[name] : Json::Value::nullSingleton();
}

std::string textOf(const Json::Value& value)
{
    // A numeric id such as 42 becomes "42" and null becomes "". Arrays and objects have no such
    // conversion and are caught first.
    return value.isArray() || value.isObject() ? "" : value.asString();
}

bool isTruthy(const Json::Value& value)
{
    // Any non-empty string counts as true, even "false" or "0", while the number 0, null and {}
    // count as false.
    if (value.isString())
        return !value.asString().empty();
    if (value.isArray() || value.isObject())
        return !value.empty();
    return value.asBool();
}

PlatformUser readUser(const Json::Value& user)
{
    return {textOf(member(user, "id")), textOf(member(user, "name")),
            textOf(member(member(member(user, "picture"), "data"), "url")), isTruthy(member(user, "installed"))};
}

} // namespace

std::optional<FacebookResult> parseFacebookResult(const std::string& json)
{
    const Json::Value root = parse(json);
    FacebookResult result{readUser(root)};
    if (result.user.id.empty())
        return std::nullopt;

    if (const Json::Value& friends = member(member(root, "friends"), "data"); friends.isArray()) {
        for (const Json::Value& entry : friends)
            result.friends.push_back(readUser(entry));
    }
    return result;
}

std::vector<AchievementState> parseAchievementList(const std::string& json, int limit)
{
    const Json::Value root = parse(json);
    const Json::Value& size = member(root, "size");
    // With size 3 and limit 2 only the keys "0" and "1" are read. A negative size leaves the loop
    // without a pass.
    const int count = size.isInt() ? std::min(size.asInt(), limit) : 0;

    std::vector<AchievementState> states;
    for (int number = 0; number < count; ++number) {
        if (const Json::Value& state = member(root, std::to_string(number)); state.isInt())
            states.push_back({number, state.asInt()});
    }
    return states;
}

} // namespace pomo
