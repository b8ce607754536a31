/*
 * Passes the host's reports on to the WrapperClass instance, one function per result, and keeps no
 * state itself. The end of a video takes another way: it is posted as a notification, which
 * WrapperClass observes only from playVideo until the first end, so it ignores an end that it is
 * not waiting for.
 */
#include "net/bridge/HostEvents.h"

#include "Prelude.h"
#include "net/Notifications.h"
#include "net/WrapperClass.h"

namespace pomo::host_events {

void videoEnded()
{
    notifications().post(note::kAndroidCloseIntro);
}

void googleLoginComplete(const std::string& userId, const std::string& name, const std::string& pictureUrl)
{
    WrapperClass::Instance().onGooglePlayServicesLoginComplete(userId, name, pictureUrl);
}

void googleLoginFailed()
{
    WrapperClass::Instance().onGooglePlayServicesLoginFailed();
}

void googleLogoutComplete()
{
    WrapperClass::Instance().onGooglePlayServicesLogoutComplete();
}

void facebookLoginComplete(const std::string& json)
{
    WrapperClass::Instance().onFacebookLoginComplete(json);
}

void facebookLoginCancelled()
{
    WrapperClass::Instance().onFacebookLoginCancel();
}

void purchaseComplete(const std::string& productId, const std::string& transactionId, const std::string& date,
                      const std::string& receipt, const std::string& signature)
{
    // The host names the product first, but onIABComplete expects the transaction first, hence the
    // swapped arguments. Both are strings, so the wrong order would compile too.
    WrapperClass::Instance().onIABComplete(transactionId, productId, date, receipt, signature);
}

void purchaseFailed()
{
    WrapperClass::Instance().onIABFailed();
}

void adFinished(int result)
{
    WrapperClass::Instance().onADWatchResult(result);
}

void partnerCheckAnswered(int result)
{
    WrapperClass::Instance().onInstallQuillnoteResult(result);
}

void achievementListLoaded(const std::string& json)
{
    WrapperClass::Instance().onLoadAchievementListComplete(json);
}

} // namespace pomo::host_events
