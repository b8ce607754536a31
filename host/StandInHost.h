#pragma once

#include "Prelude.h"
#include "engine/Application.h"
#include "host/Profile.h"
#include "net/bridge/Host.h"

#include <functional>
#include <vector>

namespace pomo::host {

/// Stands in for a phone's services: local accounts, a pretend store and advertisement, and achievements that are kept
/// with the profile.
class StandInHost : public Host {
public:
    /// Is only ever given http and https addresses.
    using Browser = std::function<void(const std::string& url)>;

    StandInHost(Application& application, Identity identity, Browser browser);

    /// Call it once the runtime exists. Attaches the host and, as a phone does, starts the Google sign-in unasked.
    void start();

    const Identity& identity() const { return m_identity; }
    void setIdentity(Identity identity) { m_identity = std::move(identity); }

    void showVideo() override;
    void openURL(const std::string& url) override;
    void runMessage() override;
    void clearMessage() override;
    void googleLogin() override;
    void googleLogout() override;
    void facebookLogin() override;
    void facebookLogout() override {}
    void setIAB(const std::string&) override {}
    void purchaseProduct(const std::string& productId) override;
    void showAd() override;
    void checkInstallQuillnote() override;
    bool isGPGSupported() override { return true; }
    void openAchievement(int id) override { m_openAchievement = id; }
    void updateAchievement(int percent) override;
    void showAchievements() override;
    void loadAchievementList() override;

protected:
    using Result = std::function<void()>;

    /// Keeps a sign-in result until the game polls for it.
    void holdUntilPolled(Result result) { m_held.push_back(std::move(result)); }
    /// Delivers any other result on the next frame.
    virtual void handOver(Result result);
    /// Delivers a result now, on the main thread, for the host's own callbacks there.
    virtual void handOverAtOnce(Result result) { result(); }

private:
    void completePurchase(const std::string& productId);

    Application& m_application;
    Identity m_identity;
    Browser m_browser;
    Owner m_callbacks;
    std::vector<Result> m_held;
    int m_openAchievement = -1;
    int m_purchases = 0;
};

} // namespace pomo::host
