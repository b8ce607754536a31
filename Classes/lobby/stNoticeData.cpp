/*
 * Turns the notice server's JSON answer into notices and derives a local file name for the picture
 * from its address. parseNotices reads the number and the open flag from text, leaves out an entry
 * whose number is malformed or whose flag is zero or malformed, and lets setData fill in the rest.
 */
#include "lobby/stNoticeData.h"

#include "data/CommData.h"
#include "net/Json.h"

#include <charconv>

namespace pomo {

namespace {

constexpr std::size_t kLongestFileName = 120;

bool isSafe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

std::string fileNameOf(std::string_view url)
{
    // Without a slash, npos + 1 wraps to 0 and the entire address is taken. "a/b.png?v=1" ends up
    // as "b.png_v_1".
    std::string name(url.substr(url.rfind('/') + 1));
    // Cut from the front, so that the file extension at the end survives.
    if (name.size() > kLongestFileName)
        name.erase(0, name.size() - kLongestFileName);
    for (char& c : name) {
        if (!isSafe(c))
            c = '_';
    }
    if (name.starts_with('.'))
        name.front() = '_';
    return name;
}

std::optional<int> numberIn(const std::string& digits)
{
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The entire text has to be a number that fits an int: "12" passes, "12a" and an empty text do
    // not.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

void stNoticeData::setData(int number, int isOpen, std::string heading, std::string body, std::string image,
                           std::string link)
{
    index = number;
    // A flag such as 2 keeps the notice in the list, but with show false.
    show = isOpen == 1 && CommData::sharedObject().isNoticeSnow(number);
    title = std::move(heading);
    contents = std::move(body);
    imageUrl = std::move(image);
    linkUrl = std::move(link);
    imageFileName = fileNameOf(imageUrl);
}

std::vector<stNoticeData> parseNotices(std::string_view body)
{
    const auto answer = parseJsonObject(body);
    if (!answer)
        return {};

    std::vector<stNoticeData> notices;
    for (const auto& entry : recordsAt(*answer, "list")) {
        const int isOpen = numberIn(entry->getText("is_open")).value_or(0);
        if (const auto number = numberIn(entry->getText("seq")); number && isOpen != 0)
            notices.emplace_back().setData(*number, isOpen, entry->getText("title"), entry->getText("contents"),
                                           entry->getText("req_attach"), entry->getText("link_url"));
    }
    return notices;
}

} // namespace pomo
