/*
 * Makes up a local player's two sign-in accounts and keeps the profile's folder under "profiles"
 * in the data folder. The name ties both together: the account ids are a prefix and the name, and
 * the folder carries the name too, so neighbours found on disk can be turned into friends.
 */
#include "host/Profile.h"

#include "server/Samples.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace pomo::host {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxNameLength = 16;

} // namespace

Identity localIdentity(const std::string& name, const Endpoints& server, const std::vector<std::string>& friends)
{
    const auto account = [&](const std::string& id, const std::string& nickname) {
        return Account{id, nickname, server::profilePictureUrl(server.host, server.httpPort, id)};
    };
    Identity identity{account(std::string(server::kStrangersUserPrefix) + name, name),
                      account(std::string(server::kFriendsUserPrefix) + name, name)};
    for (const auto& sample : server::kSampleAccounts)
        identity.facebookFriends.push_back(account(sample.userId, sample.nickname));
    // The prefix is the one of the player's own `facebook` account, so a friend's id here equals
    // the one that profile signs in with.
    for (const auto& other : friends)
        identity.facebookFriends.push_back(account(std::string(server::kFriendsUserPrefix) + other, other));
    return identity;
}

bool Profile::isValidName(std::string_view name)
{
    // Without dots and slashes a name is a single folder below "profiles"; ".." is refused.
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    return !name.empty() && name.size() <= kMaxNameLength && std::all_of(name.begin(), name.end(), isAllowed);
}

Profile::Profile(const std::string& dataDir, const std::string& name)
    : m_name(name), m_folder(fs::path(dataDir) / "profiles" / name)
{
    if (!isValidName(name))
        throw std::runtime_error(std::string("bad profile name: ") + kNameRule);

    std::error_code error;
    fs::create_directories(m_folder, error);
    // `create_directories` reports no error for a folder that already exists, so its permissions
    // are asked for separately.
    if (!error && access(m_folder.c_str(), W_OK | X_OK) != 0)
        error = {errno, std::generic_category()};
    if (error)
        throw UnwritableFolder(m_folder, error.message());
}

std::vector<std::string> Profile::neighbours() const
{
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty range, and so no neighbours.
    for (const auto& entry : fs::directory_iterator(fs::path(m_folder).parent_path(), ignored)) {
        const std::string name = entry.path().filename();
        if (name != m_name && isValidName(name) && entry.is_directory(ignored))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace pomo::host
