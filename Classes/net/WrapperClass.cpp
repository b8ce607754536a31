/*
 * Carries the game's requests to the host application and brings the host's results back to the
 * screen that asked. Requests go out through the jni_ calls and return no answer. Results come in
 * later through the on... methods, which update the shared data first where there is any to update
 * and then call the delegate in the matching slot. Both logout completions, and a failed Google
 * sign-in with no screen listening, end in resetToGate, which m_loggedOut keeps from running again
 * until the next GooglePlayServicesLogin.
 */
#include "net/WrapperClass.h"

#include "BuildSettings.h"
#include "data/CommData.h"
#include "data/DBManager.h"
#include "data/TrophyManager.h"
#include "net/CommMulti.h"
#include "net/CommNet.h"
#include "net/ImageDownloader.h"
#include "net/Notifications.h"
#include "net/bridge/HostCalls.h"
#include "net/bridge/HostJson.h"

namespace pomo {

WrapperClass& WrapperClass::Instance()
{
    return Singleton<WrapperClass>::get();
}

void WrapperClass::playVideo(std::string_view name)
{
    logDebug("playing the video {}", name);
    // Observed before the host is asked, so that an end reported from inside jni_PlayVideo is not
    // missed.
    notifications().observe(*this, note::kAndroidCloseIntro, [this] { playVideoEnd(); });
    jni_PlayVideo();
}

void WrapperClass::playVideoEnd()
{
    // Forgetting comes before posting, so a second report of the end finds no observer here until
    // the next playVideo.
    notifications().forget(*this, note::kAndroidCloseIntro);
    notifications().post(note::kCloseIntroInLoginScene);
}

void WrapperClass::openURL(std::string_view url)
{
    jni_OpenUrl(std::string(url));
}

void WrapperClass::runMessage()
{
    jni_runMessage();
}

void WrapperClass::clearMessage()
{
    jni_clearMessage();
}

void WrapperClass::GooglePlayServicesLogin()
{
    // Re-arms resetToGate. Without this the next logout would return early and leave the account's
    // data in place.
    m_loggedOut = false;
    jni_LoginGoogle();
}

void WrapperClass::onGooglePlayServicesLoginComplete(const std::string& userId, const std::string& name,
                                                     const std::string& pictureUrl)
{
    CommData& data = CommData::sharedObject();
    data.FBInitFriend();
    data.FBFetchUserInfo(userId, name, pictureUrl);
    if (googleDelegate)
        googleDelegate->onGooglePlayServicesLoginComplete();
}

void WrapperClass::onGooglePlayServicesLoginFailed()
{
    if (googleDelegate)
        googleDelegate->onGooglePlayServicesLoginFailed();
    else
        runOnMainThread(*this, [this] { resetToGate(); });
}

void WrapperClass::GooglePlayServicesLogout()
{
    jni_LogoutGoogle();
}

void WrapperClass::onGooglePlayServicesLogoutComplete()
{
    // The login type is read while the capture is built, before resetToGate clears CommData, and
    // written back afterwards. A Facebook player thus keeps eLoginTYPE::Facebook across the reset,
    // while for other types nothing is put back.
    resetToGate([kind = CommData::sharedObject().getLoginTYPE()] {
        if (kind == eLoginTYPE::Facebook)
            CommData::sharedObject().setLoginTYPE(kind);
    });
}

void WrapperClass::FacebookLogin()
{
    jni_LoginFacebook();
}

void WrapperClass::onFacebookLoginComplete(const std::string& json)
{
    CommData& data = CommData::sharedObject();
    data.FBInitFriend();

    const auto result = parseFacebookResult(json);
    // A result that names no user takes the cancel path, so the screen hears of a failure instead
    // of waiting on.
    if (!result) {
        logWarning("the host's Facebook result names no user");
        onFacebookLoginCancel();
        return;
    }

    data.FBFetchUserInfo(result->user.id, result->user.name, result->user.pictureUrl);
    // Friends are stored before the delegate is called, so the screen can read the list as soon as
    // it hears of the success.
    for (const PlatformUser& user : result->friends)
        data.FBAddFriend(user.id, user.name, user.pictureUrl, 0, false, user.installed ? 1 : 0);
    if (facebookDelegate)
        facebookDelegate->onFacebookLoginComplete();
}

void WrapperClass::onFacebookLoginCancel()
{
    if (facebookDelegate)
        facebookDelegate->onFacebookLoginFailed();
}

void WrapperClass::FacebookLogout()
{
    jni_LogoutFacebook();
    onFacebookLogoutComplete();
}

void WrapperClass::onFacebookLogoutComplete()
{
    facebookDelegate = nullptr;
    // Guest mode is set in the callback because the clearing would wipe an earlier setting. If a
    // reset has already run, the callback is skipped too.
    resetToGate([] { CommData::sharedObject().setGuestMode(true); });
}

void WrapperClass::resetToGate(const std::function<void()>& afterClearing)
{
    // The exchange sets the flag and yields its old value, so the first call goes on and later
    // ones return here. As the flag is set before the teardown, a call made from within it returns
    // as well.
    if (std::exchange(m_loggedOut, true))
        return;

    CommData::sharedObject().dataClear();
    CommData::resetObject();
    DBManager::releaseDBManager();
    ImageDownloader::resetObject();
    CommNet::sharedObject().closeServerConnect();
    CommMulti::sharedObject().dissServerConnect();
    input().removeAllListeners();
    // Placed after the clearing so that its writes last, and before the change of scene so that
    // they are in place by then.
    if (afterClearing)
        afterClearing();
    CommData::changeToGoogleScene(*this, true);
}

void WrapperClass::setIAB()
{
    jni_setIAB(std::string(build::kBillingPublicKey));
}

void WrapperClass::purchaseInApp(int index)
{
    jni_purchaseProduct(CommData::sharedObject().getProductId(index));
}

void WrapperClass::onIABComplete(const std::string& transactionId, const std::string& productId,
                                 const std::string& date, const std::string& receipt, const std::string& signature)
{
    logDebug("purchased {} in transaction {} on {}", productId, transactionId, date);
    // The delegate takes the product first and the transaction second, the reverse of this method.
    // All are strings, so the compiler would not notice a mix-up.
    if (purchaseAndAdDelegate)
        purchaseAndAdDelegate->onIABComplete(productId, transactionId, date, receipt, signature);
}

void WrapperClass::onIABFailed()
{
    if (purchaseAndAdDelegate)
        purchaseAndAdDelegate->onIABFailed();
}

void WrapperClass::showAd()
{
    jni_showAd();
}

void WrapperClass::onADWatchResult(int result)
{
    if (purchaseAndAdDelegate)
        purchaseAndAdDelegate->onADWatchResult(result);
}

void WrapperClass::checkInstallQuillnote()
{
    jni_checkInstallQuillnote();
}

void WrapperClass::onInstallQuillnoteResult(int result)
{
    if (purchaseAndAdDelegate)
        purchaseAndAdDelegate->onInstallQuillnoteResult(result);
}

void WrapperClass::onLoadAchievementListComplete(const std::string& json)
{
    TrophyManager& trophies = TrophyManager::Instance();
    // An unreadable list yields no entries, so no state changes, but loadArchievementINFO still
    // runs.
    for (const auto [number, state] : parseAchievementList(json, kAchievementCount))
        trophies.setArchievementState(number, state);
    trophies.loadArchievementINFO();
}

void WrapperClass::onCallPause()
{
    if (pauseResumeDelegate)
        pauseResumeDelegate->onCallPause();
}

void WrapperClass::onCallResume()
{
    if (pauseResumeDelegate)
        pauseResumeDelegate->onCallResume();
}

} // namespace pomo
