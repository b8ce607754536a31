#pragma once

#include "server/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pomo::fuzz {

/// Something that reads input from outside. It fails by throwing, or by crashing.
class Target {
public:
    virtual ~Target() = default;
    virtual void feed(std::string_view input) = 0;
};

using Factory = std::function<std::unique_ptr<Target>()>;

/// By name, which is also the name of the target's folder in cases/.
std::map<std::string, Factory>& targets();

/// Each file names its own targets, which is all it takes to join:
///
///     const Entry<LobbyReplies> kLobby("lobby");
template <class T>
struct Entry {
    explicit Entry(const std::string& name)
    {
        targets()[name] = [] { return std::make_unique<T>(); };
    }
};

/// The one that "--target=NAME" among the arguments names. Ends the program when there is none.
std::unique_ptr<Target> chooseTarget(const std::vector<std::string>& arguments);

/// Most inputs are lines of JSON. Members that the protocol does not have tell the target what to do around a message.
struct Line {
    std::string text;
    /// Null when the text is no object.
    Json::Value members;

    bool has(const char* key) const { return !server::memberAt(members, key).isNull(); }
    int number(const char* key, int fallback = 0) const { return server::intAt(members, key, fallback); }
    std::string word(const char* key) const { return server::textAt(members, key); }
};

std::vector<Line> linesOf(std::string_view input);

/// Hands over the line in a frame, in two reads.
void deliver(const Line& line, const std::function<void(std::string_view)>& read);

inline void check(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::logic_error(complaint);
}

} // namespace pomo::fuzz
