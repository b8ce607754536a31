/*
 * Answers the game's calls for phone services with made-up results, sent back through
 * `host_events`. Sign-in results wait in `m_held` until the game polls with `runMessage`; the
 * others go through `handOver`, or through `handOverAtOnce` for a payment. The store and the
 * advertisement first ask the player in a dialog, whose callback then reports the outcome.
 */
#include "host/StandInHost.h"

#include "BuildSettings.h"
#include "host/Achievements.h"
#include "host/Dialogs.h"
#include "net/bridge/HostCalls.h"
#include "net/bridge/HostEvents.h"

#include <json/json.h>

namespace pomo::host {
namespace {

constexpr int kCompletePercent = 100;

Json::Value toJson(const Account& account)
{
    Json::Value json;
    json["id"] = account.id;
    json["name"] = account.name;
    json["picture"]["data"]["url"] = account.pictureUrl;
    return json;
}

std::string facebookResult(const Identity& identity)
{
    // The player's own account is the root object, and the friends are listed under "friends",
    // "data". `append` returns the element just stored, so "installed" lands on that friend.
    // Without friends the "friends" key is absent.
    Json::Value result = toJson(identity.facebook);
    for (const Account& account : identity.facebookFriends)
        result["friends"]["data"].append(toJson(account))["installed"] = true;
    return result.toStyledString();
}

std::string achievementList()
{
    const auto unlocked = unlockedAchievements();
    Json::Value list;
    list["size"] = kAchievementCount;
    // Here 0 stands for unlocked and 1 for locked: with only achievement 2 unlocked, "2" holds 0
    // and the other ids hold 1.
    for (int id = 0; id < kAchievementCount; ++id)
        list[std::to_string(id)] = unlocked[id] ? 0 : 1;
    return list.toStyledString();
}

} // namespace

StandInHost::StandInHost(Application& application, Identity identity, Browser browser)
    : m_application(application), m_identity(std::move(identity)), m_browser(std::move(browser))
{
}

void StandInHost::start()
{
    attachHost(*this);
    // Has to come before the sign-in, which puts its own result into the same list.
    m_held.clear();
    googleLogin();
}

void StandInHost::handOver(Result result)
{
    runOnMainThread(m_callbacks, std::move(result));
}

void StandInHost::showVideo()
{
    handOver(host_events::videoEnded);
}

void StandInHost::openURL(const std::string& url)
{
    // Rather than nothing at all, the player learns what a phone would show.
    if (url.starts_with(build::kPlaceholderSite) || (!url.starts_with("http://") && !url.starts_with("https://")))
        return handOver([url] { showLinkDialog(url); });

    // On a phone the browser covers the game, and the partner-app offer waits for the game's return.
    handOver([this, url] {
        m_application.applicationDidEnterBackground();
        m_browser(url);
        m_application.applicationWillEnterForeground();
    });
}

void StandInHost::runMessage()
{
    // The list is emptied before the results run, so a result that signs in again adds to a fresh
    // list, not to the one being walked, and waits for the next poll.
    for (const Result& result : std::exchange(m_held, {}))
        result();
}

void StandInHost::clearMessage()
{
    m_held.clear();
}

void StandInHost::googleLogin()
{
    // Copies the account at the time of the request; a later `setIdentity` does not change a
    // result already held.
    holdUntilPolled(
        [user = m_identity.google] { host_events::googleLoginComplete(user.id, user.name, user.pictureUrl); });
}

void StandInHost::googleLogout()
{
    handOver(host_events::googleLogoutComplete);
}

void StandInHost::facebookLogin()
{
    holdUntilPolled([json = facebookResult(m_identity)] { host_events::facebookLoginComplete(json); });
}

void StandInHost::purchaseProduct(const std::string& productId)
{
    showStoreDialog(productId, [this, productId](bool accepted) {
        if (accepted)
            completePurchase(productId);
        else
            handOver(host_events::purchaseFailed);
    });
}

void StandInHost::completePurchase(const std::string& productId)
{
    const std::string date = std::to_string(calendar().seconds());
    // At 1000 seconds the first purchase becomes "pretend-1000-1". The counter tells apart
    // purchases within one second, and the time those of different runs, since the counter starts
    // at 0 again.
    const std::string transactionId = "pretend-" + date + '-' + std::to_string(++m_purchases);
    // In the same frame as the payment: the game keeps the receipt at once, and no quitting comes between.
    handOverAtOnce([=] {
        host_events::purchaseComplete(productId, transactionId, date, "pretend receipt for " + productId,
                                      "pretend signature");
    });
}

void StandInHost::showAd()
{
    showAdDialog([this](bool watched) { handOver([watched] { host_events::adFinished(watched ? 1 : 0); }); });
}

void StandInHost::checkInstallQuillnote()
{
    // The partner app exists only on phones.
    handOver([] { host_events::partnerCheckAnswered(0); });
}

void StandInHost::updateAchievement(int percent)
{
    // Partial progress is not kept: 99 does nothing, and 100 unlocks the id last given to
    // `openAchievement`, which therefore has to be called first.
    if (percent >= kCompletePercent)
        unlockAchievement(m_openAchievement);
}

void StandInHost::showAchievements()
{
    showAchievementsDialog(unlockedAchievements());
}

void StandInHost::loadAchievementList()
{
    // The list is built when the callback runs, so it includes what was unlocked since the
    // request.
    handOver([] { host_events::achievementListLoaded(achievementList()); });
}

} // namespace pomo::host
