/*
 * Answers what a player asks about itself and others: login, profiles, the buddy list, new buddies
 * and gifts. Login settles deliveries before it reads the account, and a request for the player's
 * own profile first commits its pending set changes, so both replies show the result. Gifts travel
 * as posts to the receiver, while the pause before the next one is kept with the giver, in one
 * tally slot per buddy. The gift reply and the buddy list turn that stored time into seconds left.
 */
#include "server/commands/Commands.h"

#include <algorithm>

namespace pomo::server::commands {
namespace {

constexpr std::size_t kLongestProfileLine = 2048;

int secondsToNextGift(std::int64_t nextGiftAt, Moment now)
{
    // A time in the past, or the 0 of a tally that was not set, gives 0. The upper bound keeps a
    // clock that was turned back from showing more than one full pause, and makes the cast to int
    // fit.
    return static_cast<int>(std::clamp<std::int64_t>(nextGiftAt - now.seconds, 0, kGiftPauseSeconds));
}

int secondsToNextGift(const Account& giver, int buddy)
{
    return secondsToNextGift(giver.tally(Tally::NextGiftAt, buddy), giver.now());
}

bool blocksGifts(const Account& account)
{
    const std::string line = account.profileLine();
    // The second field of the comma-separated profile line has to be exactly 1, with another comma
    // after it: "a,1,b" blocks gifts, while "a,10,b", "a,1" and a line without commas do not.
    const std::size_t comma = line.find(',');
    return comma != std::string::npos && line.compare(comma, 3, ",1,") == 0;
}

int sendGift(const Request& request, int buddy)
{
    Account& player = request.player;
    // The giver's side is checked before the receiver's account is fetched, so an index that is
    // not a buddy goes no further.
    if (!player.isBuddy(buddy) || secondsToNextGift(player, buddy) > 0)
        return wire::rtn::kRefused;
    Account receiver = request.accounts.get(buddy);
    if (blocksGifts(receiver))
        return wire::rtn::kRefused;

    receiver.mail({.type = PostType::FriendGift, .reward = {kFriendGift}, .sender = player.idx()});
    // Set once the post is sent, so a refused gift starts no pause. A buddy named twice in one
    // request is refused the second time, because the pause is already running.
    player.setTally(Tally::NextGiftAt, player.now().seconds + kGiftPauseSeconds, buddy);
    return wire::rtn::kOk;
}

Json::Value profileJson(Account account)
{
    // A sample plays no matches, so its one best score stands for every week.
    const int bestEver = account.count(Tally::BestScore);
    const int weekBest = account.sample() ? bestEver : account.count(Tally::WeekBest, account.now().rankingPeriod());
    Json::Value best(Json::arrayValue);
    best.append(object({{"Type", 1}, {"RankPoint", weekBest}}));
    best.append(object({{"Type", 2}, {"RankPoint", bestEver}}));

    const auto defenseSet = account.defenseSet();
    return object({
        {"Idx", account.idx()},
        {"BestRanking", best},
        {"Record", object({{"Win", account.count(Tally::Wins)}, {"Lose", account.count(Tally::Losses)}})},
        {"Point", arrayOf(std::array{Point::GoldMedal, Point::SilverMedal, Point::BronzeMedal},
                          [&](Point medal) { return pointJson(account, medal); })},
        {"Item", arrayOf(defenseSet, [&](const Item& item) { return itemJson(account, item); })},
    });
}

} // namespace

Json::Value login(const Request& request)
{
    // Has to come first: unwrapping can credit rubies and gold, which the points below must
    // include.
    finishDeliveries(request);
    Json::Value reply = levelJson(request.player);
    reply["Idx"] = request.player.idx();
    reply["UId"] = request.player.userId();
    reply["Point"] = pointsJson(request.player);
    return reply;
}

Json::Value updateProfile(const Request& request)
{
    const std::string line = textAt(request.body, "SData");
    // The index in the body must be the player's own, so a profile line cannot be written to
    // another account. The limit counts bytes, not characters: 2048 pass and 2049 do not.
    require(request.number("Idx") == request.player.idx() && line.size() <= kLongestProfileLine);
    request.player.setProfileLine(line);
    return {};
}

Json::Value buddyList(const Request& request)
{
    require(request.number("Page") >= 0);
    // The cap is applied in 64 bits, before the cast. No list is longer than kMostBuddies, so an
    // offset there is past its end.
    const auto first =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{request.number("Page")} * kPageSize, kMostBuddies));
    Json::Value reply = object({{"Buddy", Json::arrayValue}});
    for (const Accounts::Buddy& buddy : request.accounts.buddiesOf(request.player, first, kPageSize)) {
        reply["Buddy"].append(object({{"Idx", buddy.idx},
                                      {"UId", buddy.userId},
                                      {"Lev", buddy.level},
                                      {"GiftTime", secondsToNextGift(buddy.nextGiftAt, request.player.now())},
                                      {"SData", request.profileLineOf(buddy.userId, buddy.profileLine)}}));
    }
    // Tells a player without buddies from one who has paged beyond the last of them.
    if (reply["Buddy"].empty())
        reply["Rtn"] = request.player.buddyCount() == 0 ? wire::rtn::kNothingFound : wire::rtn::kNoMoreData;
    return reply;
}

// Not a refusal but for a player whose own list is full, or whose address has made friends enough: a refusal makes
// the game give up on the rest of its friends.
Json::Value insertBuddy(const Request& request)
{
    Account& player = request.player;
    const auto buddy = request.accounts.find(textAt(request.body, "UId"));
    if (!buddy)
        return object({{"Rtn", wire::rtn::kNothingFound}});
    // Adding oneself or a present buddy changes nothing and is answered as a success, even when
    // the list is full, because the limit is checked afterwards.
    if (buddy->idx() == player.idx() || player.isBuddy(buddy->idx()))
        return {};
    require(player.buddyCount() < kMostBuddies);
    // The other side's list has to have room too, except for a sample account, which any number of
    // players may add.
    if (!buddy->sample() && buddy->buddyCount() >= kMostBuddies)
        return object({{"Rtn", wire::rtn::kNothingFound}});
    // The callback is optional, and without one there is no such limit. It is asked last, so
    // requests that end earlier do not reach it.
    require(!request.mayBefriend || request.mayBefriend());
    player.befriend(buddy->idx());
    return {};
}

Json::Value giftToBuddy(const Request& request)
{
    return object(
        {{"Buddy", arrayOf(arrayAt(request.body, "Buddy"), [&](const Json::Value& entry) {
              // Every entry gets its own result code, so one refused gift does not stop the rest.
              // The time is read after the attempt: a gift just sent shows the new pause.
              const int buddy = intAt(entry, "Idx");
              const int rtn = sendGift(request, buddy);
              if (rtn != wire::rtn::kOk)
                  request.note("refused-gift");
              return object({{"Idx", buddy}, {"Rtn", rtn}, {"GiftTime", secondsToNextGift(request.player, buddy)}});
          })}});
}

// The game ends a save of its defense set by asking for its own profile.
Json::Value userInfo(const Request& request)
{
    // Committed before the account is looked up below, or the profile would show the defense set
    // from before the save.
    if (request.number("TargetIdx") == request.player.idx())
        commitSetChanges(request);
    Json::Value profiles(Json::arrayValue);
    // An unknown index gives an empty list, not a refusal.
    if (const auto target = request.accounts.find(request.number("TargetIdx")))
        profiles.append(profileJson(*target));
    return object({{"TargetInfo", profiles}});
}

} // namespace pomo::server::commands
