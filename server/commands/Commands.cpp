/*
 * Picks the function that answers a command and holds what those functions share: the helpers of
 * `Request` and the builders of common reply parts. A handler gets a `Request`, reads its body
 * through the helpers, changes the player's account, and shapes its reply with the JSON builders.
 * The builders work from the values handed to them, so a handler passes an item as it stands after
 * its change.
 */
#include "server/commands/Commands.h"

#include "server/Environment.h"
#include "server/Samples.h"

#include <algorithm>

namespace pomo::server::commands {

Handler handlerOf(wire::Command command)
{
    using enum wire::Command;
    switch (command) {
    case UpdateProfile: return updateProfile;
    case BuddyList: return buddyList;
    case InsertBuddy: return insertBuddy;
    case GiftToBuddy: return giftToBuddy;
    case UserInfo: return userInfo;
    case RankingList: return rankingList;
    case BuddyRankingList: return buddyRankingList;
    case UpdateRanking: return updateRanking;
    case RankingReward: return rankingReward;
    case StartGame: return startGame;
    case CancelGame: return cancelGame;
    case EndGame: return endGame;
    case PointList: return pointList;
    case PointShopList: return pointShopList;
    case BuyPoints: return buyPoints;
    case PriceList: return priceList;
    case BuyItem: return buyItem;
    case ItemList: return itemList;
    case UseItem: return useItem;
    case UpdateItem: return updateItem;
    case UpdateItemPos: return updateItemPos;
    case EnhanceItem: return enhanceItem;
    case MixItem: return mixItem;
    case PostList: return postList;
    case TakePost: return takePost;
    case UnpackItem: return unpackItem;
    case MergeItem: return mergeItem;
    case MissionList: return missionList;
    case UpdateMission: return updateMission;
    // Both quest commands get the same answer, the list.
    case QuestInit:
    case QuestList: return questList;
    case AcceptQuest: return acceptQuest;
    case UpdateQuest: return updateQuest;
    case CompleteQuest: return completeQuest;
    default: return nullptr;
    }
}

bool Request::chance(int percent) const
{
    return accounts.environment().draw(100) < percent;
}

Item Request::item(const Json::Value& keys) const
{
    // The owner named in the request must be the player, so another account's item is refused
    // before the key is looked up.
    require(intAt(keys, "hIdx") == player.idx());
    return player.itemWithKey(intAt(keys, "lIdx"));
}

std::string Request::profileLineOf(const Account& account) const
{
    return profileLineOf(account.userId(), account.profileLine());
}

std::string Request::profileLineOf(const std::string& userId, const std::string& storedLine) const
{
    // A sample account's line is built at each call, as its picture's address depends on the host
    // and port by which this player reaches the HTTP server. The stored line is then ignored.
    if (const SampleAccount* sample = findSample(userId))
        return sample->nickname + (",0," + profilePictureUrl(host, httpPort, sample->userId));
    return storedLine;
}

void Request::note(std::string_view state) const
{
    accounts.environment().onAnswered(roadOf(replyTo(static_cast<wire::Command>(number("Cmd"))), state));
}

Json::Value pointJson(Account& account, Point type)
{
    Json::Value point = object({{"Type", static_cast<int>(type)}, {"Balance", account.balance(type)}});
    if (type == Point::Dice)
        point["LeftTime"] = account.secondsToNextDie();
    return point;
}

Json::Value pointsJson(Account& account)
{
    return arrayOf(std::array{Point::Ruby, Point::Gold, Point::Dice},
                   [&](Point type) { return pointJson(account, type); });
}

Json::Value itemJson(const Account& owner, const Item& item)
{
    // The item need not be stored any more: `useItem` reports one that it has just used up with an
    // "Amount" of 0. "ExpireTime" is the seconds left, so 1060 read at 1000 gives 60; 0 stands for
    // no expiry, but also comes out in the very second that a rental ends.
    return object({{"lIdx", item.key},
                   {"hIdx", owner.idx()},
                   {"ItemId", item.itemId},
                   {"Amount", item.amount},
                   {"Enhance", item.enhance},
                   {"Pos", item.inDefenseSet ? 1 : 0},
                   {"ExpireTime", item.expiresAt == 0 ? 0 : item.expiresAt - owner.now().seconds},
                   {"Data", item.data}});
}

Json::Value levelJson(const Account& account)
{
    return object({{"Lev", account.level()}, {"Exp", account.exp()}, {"ExpMax", expMax(account.level())}});
}

Json::Value page(const Request& request, const char* name, const Json::Value& entries)
{
    require(request.number("Page") >= 0);
    // Widened before multiplying, as a large "Page" from the client would overflow an int.
    const std::int64_t first = std::int64_t{request.number("Page")} * kPageSize;
    const std::int64_t end = std::min<std::int64_t>(first + kPageSize, entries.size());

    Json::Value reply = object({{name, Json::arrayValue}});
    for (std::int64_t index = first; index < end; ++index)
        reply[name].append(entries[static_cast<Json::ArrayIndex>(index)]);
    // With 45 entries, page 2 runs from 40 to 45 and page 3 would start at 60, past the end, so it
    // reports no more data. An empty list reports nothing found, whatever the page.
    if (first >= end)
        reply["Rtn"] = entries.empty() ? wire::rtn::kNothingFound : wire::rtn::kNoMoreData;
    return reply;
}

} // namespace pomo::server::commands
