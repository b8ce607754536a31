#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pomo {

struct PlatformUser {
    std::string id;
    std::string name;
    std::string pictureUrl;
    bool installed = false;
};

struct FacebookResult {
    PlatformUser user;
    std::vector<PlatformUser> friends;
};

/// Nothing unless the text is a JSON object that names a user.
std::optional<FacebookResult> parseFacebookResult(const std::string& json);

struct AchievementState {
    int number;
    int state;
};

/// The entries below both the list's own size and `limit`; those that are missing or no integer are left out.
std::vector<AchievementState> parseAchievementList(const std::string& json, int limit);

} // namespace pomo
