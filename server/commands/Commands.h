#pragma once

#include "server/Json.h"
#include "server/accounts/Accounts.h"

#include <functional>
#include <optional>
#include <vector>

/// The requests of a signed-in player that concern only the accounts. Each runs in a transaction of its own and
/// returns the reply's members, "Rtn" only when it is not 0; or it throws a `Refusal`.
namespace pomo::server::commands {

/// The position updates of one connection that have yet to reach the defense set. The game saves a set in several
/// steps, and a challenger must never meet one that is half saved: the steps are held here and written together.
struct SetChanges {
    struct Change {
        int key = 0;
        bool inDefenseSet = false;
    };
    /// The editor's save, written at the profile request that ends it and counts its steps. The lobby's other
    /// requests may come between them; an item list asked for means that the game gave the save up and reads what it
    /// owns again.
    std::vector<Change> changes;
    /// The pomos taken out, written with the one put in next. An update of another kind of item drops them.
    std::vector<Change> pomosOut;

    void clear() { *this = {}; }
};

struct Request {
    const Json::Value& body;
    Account& player;
    Accounts& accounts;
    /// The index of the player's partner in a two-player match; 0 when there is none.
    int partner = 0;
    /// Where this player finds the HTTP server.
    std::string_view host;
    int httpPort = 0;
    /// Those of the player's connection; null where none can be held.
    SetChanges* setChanges = nullptr;
    /// The week that a list of buddies' ranking last told the player's connection was the current one.
    std::optional<int>* weekShown = nullptr;
    /// Takes one of the new friendships that the player's address may make: false when it has none left. Empty where
    /// there is no limit.
    std::function<bool()> mayBefriend;

    int number(const char* key) const { return intAt(body, key); }
    bool chance(int percent) const;
    /// The player's item that `keys` names by "lIdx" and "hIdx".
    Item item(const Json::Value& keys) const;
    std::string profileLineOf(const Account& account) const;
    /// Counts a state that the reply shows, for whoever watches the server's roads.
    void note(std::string_view state) const;
    /// The same, of an account known by its user id and stored line.
    std::string profileLineOf(const std::string& userId, const std::string& storedLine) const;
};

using Handler = Json::Value (*)(const Request&);

/// Null for a command that is not one of these.
Handler handlerOf(wire::Command command);

/// The entries of one page of a list.
inline constexpr int kPageSize = 20;

// Commands.cpp: the shapes that several replies share

Json::Value pointJson(Account& account, Point type);
/// Rubies, gold and dice.
Json::Value pointsJson(Account& account);
Json::Value itemJson(const Account& owner, const Item& item);
Json::Value levelJson(const Account& account);
/// The requested "Page" of the entries, under `name`; past the last, an empty one whose "Rtn" ends the list.
Json::Value page(const Request& request, const char* name, const Json::Value& entries);

// People.cpp
Json::Value login(const Request& request);
Json::Value updateProfile(const Request& request);
Json::Value buddyList(const Request& request);
Json::Value insertBuddy(const Request& request);
Json::Value giftToBuddy(const Request& request);
Json::Value userInfo(const Request& request);

// Ranking.cpp
Json::Value rankingList(const Request& request);
Json::Value buddyRankingList(const Request& request);
Json::Value updateRanking(const Request& request);
Json::Value rankingReward(const Request& request);
Json::Value startGame(const Request& request);
Json::Value cancelGame(const Request& request);
Json::Value endGame(const Request& request);

// Shop.cpp
Json::Value pointList(const Request& request);
Json::Value pointShopList(const Request& request);
Json::Value buyPoints(const Request& request);
Json::Value priceList(const Request& request);
Json::Value buyItem(const Request& request);

// Items.cpp
Json::Value itemList(const Request& request);
Json::Value useItem(const Request& request);
Json::Value updateItem(const Request& request);
/// Holds the change until the save is whole: it goes in with the profile request that ends the save, or at once when
/// it puts a pomo into the set. A refusal drops every change held.
Json::Value updateItemPos(const Request& request);
/// Writes the changes held for the player's connection when the request ends a save; refuses a save that is not whole.
void commitSetChanges(const Request& request);
Json::Value enhanceItem(const Request& request);
Json::Value mixItem(const Request& request);

// Mail.cpp
Json::Value postList(const Request& request);
Json::Value takePost(const Request& request);
Json::Value unpackItem(const Request& request);
Json::Value mergeItem(const Request& request);
/// Opens the packs and boxes, merges the rentals and drops the counted defense results that a game left behind when
/// it was cut off.
void finishDeliveries(const Request& request);

// Tasks.cpp
Json::Value missionList(const Request& request);
Json::Value updateMission(const Request& request);
Json::Value questList(const Request& request);
Json::Value acceptQuest(const Request& request);
Json::Value updateQuest(const Request& request);
Json::Value completeQuest(const Request& request);

} // namespace pomo::server::commands
