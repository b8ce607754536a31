/*
 * Answers HTTP requests about purchases, rewards, coupons and notices with a status and a JSON
 * body. The handlers that take a body read the account's number from it, look the account up and
 * check the rest before changing anything. Rewards and coupons both pass through `claim`, which
 * counts the use in a tally and mails the reward. It relies on the caller's transaction to keep
 * the two together.
 */
#include "server/WebService.h"

#include "server/Json.h"
#include "server/accounts/Accounts.h"

#include <algorithm>
#include <cctype>

namespace pomo::server::web {
namespace {

constexpr int kBadRequest = 400;
// For a known account that has used up its claims; `kBadRequest` is for a request that names no
// known account, reward or coupon.
constexpr int kClaimRefused = 901;

constexpr int kAdRewardId = 1001;
constexpr int kPartnerRewardId = 1002;

HttpAnswer answer(const Json::Value& body, int status = 200)
{
    return {status, toText(body)};
}

HttpAnswer verdict(bool result, int status = 200)
{
    return answer(object({{"result", result}}), status);
}

/// Case apart. Codes are typed by hand, and printed in capitals.
bool sameLetters(std::string_view typed, std::string_view code)
{
    // Texts of different lengths are never equal, so a code with a trailing space fails. The casts
    // are needed because `toupper` is undefined for negative characters.
    return std::ranges::equal(typed, code, [](char left, char right) {
        return std::toupper(static_cast<unsigned char>(left)) == std::toupper(static_cast<unsigned char>(right));
    });
}

/// True the first `limit` times.
bool claim(Account& account, Tally tally, int slot, int limit, Amount reward)
{
    // With a limit of 25, a count of 24 still passes and becomes 25; the next claim is refused and
    // changes nothing.
    if (account.count(tally, slot) >= limit)
        return false;
    account.addToTally(tally, 1, slot);
    account.mail({PostType::Gift, {reward}});
    return true;
}

} // namespace

HttpAnswer recordPurchase(Accounts& accounts, const std::string& userId, const std::string& productCode)
{
    const auto buyer = accounts.find(userId);
    // Compared as text, since `productCode` is a `std::string`. A refusal here keeps status 200
    // and shows only in `result`.
    if (!buyer || std::ranges::count(kStoreProducts, productCode, &StoreProduct::code) == 0)
        return verdict(false);
    return answer(object({{"result", true}, {"hseq", accounts.recordPurchase(*buyer, productCode)}}));
}

HttpAnswer claimReward(Accounts& accounts, const std::string& body)
{
    const Json::Value request = parseObject(body).value_or(Json::Value());
    auto account = accounts.find(intAt(request, "user_idx"));
    const int reward = intAt(request, "reward_id");
    if (!account || (reward != kAdRewardId && reward != kPartnerRewardId))
        return verdict(false, kBadRequest);

    // The day is the tally's slot, so each day starts a count of its own and nothing has to be
    // cleared. The partner reward uses the fixed slot 0, which makes it once per account.
    const int today = account->now().day();
    const bool granted = reward == kAdRewardId ? claim(*account, Tally::AdsWatched, today, kAdsPerDay, kAdReward)
                                               : claim(*account, Tally::PartnerRewardPaid, 0, 1, kPartnerReward);
    // Read after the claim, so the 25th advertisement answers 25 with status 200, and a 26th
    // answers 25 with 901. A partner claim reports the advertisements too.
    return answer(object({{"reward_count", account->count(Tally::AdsWatched, today)}}), granted ? 200 : kClaimRefused);
}

HttpAnswer checkReward(Accounts& accounts, const std::string& body)
{
    const auto account = accounts.find(intAt(parseObject(body).value_or(Json::Value()), "user_idx"));
    return account ? verdict(account->count(Tally::PartnerRewardPaid) > 0) : verdict(false, kBadRequest);
}

HttpAnswer useCoupon(Accounts& accounts, const std::string& body)
{
    const Json::Value request = parseObject(body).value_or(Json::Value());
    auto account = accounts.find(intAt(request, "user_idx"));
    const auto coupon = std::ranges::find_if(kCoupons, [code = textAt(request, "coupon_code")](const Coupon& known) {
        return sameLetters(code, known.code);
    });
    if (!account || coupon == kCoupons.end())
        return verdict(false, kBadRequest);
    // The slot is the coupon's index: 0 for the first in the table, 1 for the second.
    const bool granted =
        claim(*account, Tally::CouponUsed, static_cast<int>(coupon - kCoupons.begin()), 1, coupon->reward);
    return verdict(granted, granted ? 200 : kClaimRefused);
}

HttpAnswer noticeList(const std::string& site)
{
    Json::Value list(Json::arrayValue);
    // `count` below is written by hand and must follow the number of entries added here.
    list.append(object({{"seq", "1"},
                        {"is_open", "1"},
                        {"title", "Welcome"},
                        {"contents", "Welcome to Pomo!"},
                        {"req_attach", site + "/notice/welcome.png"},
                        {"link_url", ""}}));
    return answer(object({{"count", "1"}, {"list", list}}));
}

} // namespace pomo::server::web
