#pragma once

#include "host/StandInHost.h"

#include <string>
#include <string_view>
#include <vector>

namespace pomo::test {

/// The desktop's stand-in host, with a record of what the game asked and a few strings for a test to pull.
/// Any other result can be played by calling `host_events` directly.
class TestHost final : public host::StandInHost {
public:
    TestHost(Application& application, host::Identity identity);

    /// Each as its method's name and argument: "showAd", "openAchievement 3". Polling and `isGPGSupported` are left
    /// out.
    std::vector<std::string> calls;
    int timesCalled(std::string_view call) const;
    /// The addresses that reached the browser.
    std::vector<std::string> browsed;

    /// That many of the next sign-ins, of either kind, fail.
    int signInsToFail = 0;
    bool hasAchievementService = true;
    bool partnerAppInstalled = false;

    /// No result reaches the game until `releaseResults`.
    void holdResults() { m_holding = true; }
    void releaseResults();

    void showVideo() override;
    void openURL(const std::string& url) override;
    void runMessage() override;
    void clearMessage() override;
    void googleLogin() override;
    void googleLogout() override;
    void facebookLogin() override;
    void facebookLogout() override;
    void setIAB(const std::string& publicKey) override;
    void purchaseProduct(const std::string& productId) override;
    void showAd() override;
    void checkInstallQuillnote() override;
    bool isGPGSupported() override { return hasAchievementService; }
    void openAchievement(int id) override;
    void updateAchievement(int percent) override;
    void showAchievements() override;
    void loadAchievementList() override;

private:
    void handOver(Result result) override;
    void handOverAtOnce(Result result) override;
    bool failsSignIn(Result failure);

    std::vector<Result> m_withheld;
    bool m_holding = false;
};

} // namespace pomo::test
