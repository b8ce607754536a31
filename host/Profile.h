#pragma once

#include "net/Endpoints.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pomo::host {

struct Account {
    std::string id;
    std::string name;
    std::string pictureUrl;
};

/// Who the player is to each of the game's two sign-in services.
struct Identity {
    Account google;
    Account facebook;
    std::vector<Account> facebookFriends;
};

/// The profile `name` as a player on `server`, befriended with its sample accounts and with the profiles `friends`.
Identity localIdentity(const std::string& name, const Endpoints& server, const std::vector<std::string>& friends = {});

/// A folder that the game has to write to and cannot.
class UnwritableFolder final : public std::runtime_error {
public:
    UnwritableFolder(const std::string& folder, const std::string& why)
        : std::runtime_error("cannot write to " + folder + ": " + why), m_folder(folder)
    {
    }

    const std::string& folder() const { return m_folder; }

private:
    std::string m_folder;
};

/// One player's folder inside the data folder.
class Profile final {
public:
    static constexpr char kNameRule[] = "expected 1 to 16 letters, digits, '-' or '_'";
    static bool isValidName(std::string_view name);

    /// Makes the folder. Throws `UnwritableFolder`, with a line fit to show, when it cannot be written.
    Profile(const std::string& dataDir, const std::string& name);

    const std::string& folder() const { return m_folder; }
    /// The names of the other profiles in the data folder, sorted.
    std::vector<std::string> neighbours() const;

private:
    std::string m_name;
    std::string m_folder;
};

} // namespace pomo::host
