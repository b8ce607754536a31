#pragma once

#include <string>

namespace pomo {

/// What the game asks of the application that hosts it. Nothing here answers directly: results come back, on the
/// main thread, through the functions of HostEvents.h.
class Host {
public:
    virtual ~Host() = default;

    /// Must report the video's end even when there is none to play.
    virtual void showVideo() = 0;
    virtual void openURL(const std::string& url) = 0;

    /// Delivers the sign-in results that the host holds.
    virtual void runMessage() = 0;
    /// Drops them.
    virtual void clearMessage() = 0;

    virtual void googleLogin() = 0;
    virtual void googleLogout() = 0;
    virtual void facebookLogin() = 0;
    virtual void facebookLogout() = 0;

    virtual void setIAB(const std::string& publicKey) = 0;
    virtual void purchaseProduct(const std::string& productId) = 0;
    virtual void showAd() = 0;
    virtual void checkInstallQuillnote() = 0;

    /// Whether there is an achievement service; the four calls below are made only if so.
    virtual bool isGPGSupported() = 0;
    /// Selects the achievement that the next `updateAchievement` is about.
    virtual void openAchievement(int id) = 0;
    virtual void updateAchievement(int percent) = 0;
    virtual void showAchievements() = 0;
    virtual void loadAchievementList() = 0;
};

} // namespace pomo
