#pragma once

#include "net/bridge/DelegateSlot.h"

#include <functional>
#include <string>
#include <string_view>

namespace pomo {

/// How a screen hears the host's results. All calls arrive on the main thread.
class WrapperClassDelegate : public Delegate {
public:
    virtual void onGooglePlayServicesLoginComplete() {}
    virtual void onGooglePlayServicesLoginFailed() {}
    virtual void onFacebookLoginComplete() {}
    virtual void onFacebookLoginFailed() {}
    virtual void onIABComplete(const std::string& /*productId*/, const std::string& /*transactionId*/,
                               const std::string& /*date*/, const std::string& /*receipt*/,
                               const std::string& /*signature*/)
    {
    }
    virtual void onIABFailed() {}
    virtual void onADWatchResult(int /*result*/) {}
    virtual void onInstallQuillnoteResult(int /*result*/) {}
    virtual void onCallPause() {}
    virtual void onCallResume() {}
};

/// The bridge to the host application: requests go out through it, and results go to whoever holds their slot.
class WrapperClass final : public engine::Owner {
public:
    static WrapperClass& Instance();

    // Assign a screen to register it, nullptr to withdraw it. A result for an empty slot is dropped.
    DelegateSlot<WrapperClassDelegate> purchaseAndAdDelegate;
    DelegateSlot<WrapperClassDelegate> googleDelegate;
    DelegateSlot<WrapperClassDelegate> facebookDelegate;
    DelegateSlot<WrapperClassDelegate> pauseResumeDelegate;

    // Requests to the host.
    void playVideo(std::string_view name);
    void openURL(std::string_view url);
    void runMessage();
    void clearMessage();
    void GooglePlayServicesLogin();
    void GooglePlayServicesLogout();
    void FacebookLogin();
    /// Runs the logout reset at once, without waiting for the host.
    void FacebookLogout();
    void setIAB();
    /// `index` is a row of the store-product list.
    void purchaseInApp(int index);
    void showAd();
    void checkInstallQuillnote();

    // Results from the host.
    void playVideoEnd();
    void onGooglePlayServicesLoginComplete(const std::string& userId, const std::string& name,
                                           const std::string& pictureUrl);
    void onGooglePlayServicesLoginFailed();
    /// Runs the logout reset. The host and the lobby both report one logout; only the first report counts.
    void onGooglePlayServicesLogoutComplete();
    void onFacebookLoginComplete(const std::string& json);
    void onFacebookLoginCancel();
    void onFacebookLogoutComplete();
    void onIABComplete(const std::string& transactionId, const std::string& productId, const std::string& date,
                       const std::string& receipt, const std::string& signature);
    void onIABFailed();
    void onADWatchResult(int result);
    void onInstallQuillnoteResult(int result);
    void onLoadAchievementListComplete(const std::string& json);

    // From the application.
    void onCallPause();
    void onCallResume();

private:
    /// `afterClearing` writes what is to outlast the reset.
    void resetToGate(const std::function<void()>& afterClearing = {});

    /// From a reset until the gate's sign-in.
    bool m_loggedOut = false;
};

} // namespace pomo
