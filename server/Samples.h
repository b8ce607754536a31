#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pomo::server {

/// An account that every server has and that is everyone's friend, so that no list is empty.
struct SampleAccount {
    const char* userId;
    const char* nickname;
    int level;
    int weekScore;
    int pomo;
    int blanket;
    std::array<int, 3> defenseItems;
};

inline constexpr std::array kSampleAccounts{
    SampleAccount{"sample-ann", "Sample Ann", 12, 184000, 5001, 4006, {3003, 3005, 3002}},
    SampleAccount{"sample-ben", "Sample Ben", 7, 96500, 5000, 4002, {3001, 3004}},
    SampleAccount{"sample-coco", "Sample Coco", 2, 21300, 5004, 4000, {3000}},
    // Four friends and the player fill the ranking list, so no character that the server does not know stands
    // in it and the server's rank is the player's place in the list.
    SampleAccount{"sample-dot", "Sample Dot", 5, 54800, 5002, 4004, {3002, 3000}},
};

/// How the desktop program's stand-in sign-in services name their players. The first kind of player sees the ranking
/// of everybody in place of friends, and can send them nothing.
inline constexpr std::string_view kStrangersUserPrefix = "local-";
inline constexpr std::string_view kFriendsUserPrefix = "friends-";

constexpr bool hasFriends(std::string_view userId)
{
    return !userId.starts_with(kStrangersUserPrefix);
}

/// The package has this many pictures "face<n>.png" for everybody else.
inline constexpr unsigned kSpareFaces = 6;

constexpr const SampleAccount* findSample(std::string_view userId)
{
    for (const SampleAccount& sample : kSampleAccounts) {
        if (userId == sample.userId)
            return &sample;
    }
    return nullptr;
}

/// Where the server shows a picture for any user id: a sample account's own, or else one of a few faces.
inline std::string profilePictureUrl(std::string_view host, int httpPort, std::string_view userId)
{
    return "http://" + std::string(host) + ':' + std::to_string(httpPort) + "/profile/" + std::string(userId) + ".png";
}

} // namespace pomo::server
