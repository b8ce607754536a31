#include "tests/support/TestHost.h"

#include "net/bridge/HostEvents.h"

#include <algorithm>

namespace pomo::test {

TestHost::TestHost(Application& application, host::Identity identity)
    : StandInHost(application, std::move(identity), [this](const std::string& url) { browsed.push_back(url); })
{
}

int TestHost::timesCalled(std::string_view call) const
{
    // Compares whole entries, so "openAchievement" does not count "openAchievement 3".
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void TestHost::releaseResults()
{
    // The flag drops first, or handOver would queue each result again. The list is swapped out
    // before the loop, so a result that leads to new ones cannot disturb the walk. Results that
    // came in through handOverAtOnce leave through handOver too.
    m_holding = false;
    for (Result& result : std::exchange(m_withheld, {}))
        handOver(std::move(result));
}

void TestHost::handOver(Result result)
{
    if (m_holding)
        m_withheld.push_back(std::move(result));
    else
        StandInHost::handOver(std::move(result));
}

void TestHost::handOverAtOnce(Result result)
{
    if (m_holding)
        m_withheld.push_back(std::move(result));
    else
        StandInHost::handOverAtOnce(std::move(result));
}

void TestHost::runMessage()
{
    // Withheld as well, since a failed sign-in goes to holdUntilPolled and not to m_withheld.
    if (!m_holding)
        StandInHost::runMessage();
}

bool TestHost::failsSignIn(Result failure)
{
    // One counter serves both kinds of sign-in: at 1, the next one fails and the one after goes to
    // the base class.
    if (signInsToFail == 0)
        return false;
    --signInsToFail;
    holdUntilPolled(std::move(failure));
    return true;
}

void TestHost::googleLogin()
{
    calls.push_back("googleLogin");
    if (!failsSignIn(host_events::googleLoginFailed))
        StandInHost::googleLogin();
}

void TestHost::facebookLogin()
{
    calls.push_back("facebookLogin");
    if (!failsSignIn(host_events::facebookLoginCancelled))
        StandInHost::facebookLogin();
}

void TestHost::checkInstallQuillnote()
{
    calls.push_back("checkInstallQuillnote");
    // Calls this class's handOver, so the answer waits too while results are held.
    if (partnerAppInstalled)
        handOver([] { host_events::partnerCheckAnswered(1); });
    else
        StandInHost::checkInstallQuillnote();
}

void TestHost::showVideo()
{
    calls.push_back("showVideo");
    StandInHost::showVideo();
}

void TestHost::openURL(const std::string& url)
{
    calls.push_back("openURL " + url);
    StandInHost::openURL(url);
}

void TestHost::clearMessage()
{
    calls.push_back("clearMessage");
    StandInHost::clearMessage();
}

void TestHost::googleLogout()
{
    calls.push_back("googleLogout");
    StandInHost::googleLogout();
}

void TestHost::facebookLogout()
{
    calls.push_back("facebookLogout");
    StandInHost::facebookLogout();
}

void TestHost::setIAB(const std::string& publicKey)
{
    calls.push_back("setIAB " + publicKey);
    StandInHost::setIAB(publicKey);
}

void TestHost::purchaseProduct(const std::string& productId)
{
    calls.push_back("purchaseProduct " + productId);
    StandInHost::purchaseProduct(productId);
}

void TestHost::showAd()
{
    calls.push_back("showAd");
    StandInHost::showAd();
}

void TestHost::openAchievement(int id)
{
    calls.push_back("openAchievement " + std::to_string(id));
    StandInHost::openAchievement(id);
}

void TestHost::updateAchievement(int percent)
{
    calls.push_back("updateAchievement " + std::to_string(percent));
    StandInHost::updateAchievement(percent);
}

void TestHost::showAchievements()
{
    calls.push_back("showAchievements");
    StandInHost::showAchievements();
}

void TestHost::loadAchievementList()
{
    calls.push_back("loadAchievementList");
    StandInHost::loadAchievementList();
}

} // namespace pomo::test
