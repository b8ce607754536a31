/*
 * Drives a running game against the desktop host's own boards for the store, ads, web pages and
 * achievements, and checks what the game hears back. The fixture registers itself as the delegate
 * of WrapperClass and notes each callback as a short string. A test calls the host or the wrapper,
 * taps a button on the board that appears, and then compares the notes through takeHeard. The
 * achievement tests also look at what is kept in the settings and at the labels of the board.
 */
#include "BuildSettings.h"
#include "data/CommData.h"
#include "data/TrophyManager.h"
#include "data/ui/CommAlertMsg.h"
#include "host/Achievements.h"
#include "net/GameSharing.h"
#include "net/WrapperClass.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

namespace pomo::test {
namespace {

using Strings = std::vector<std::string>;

class StandInHostTest : public testing::Test, public WrapperClassDelegate {
protected:
    // The delegates are set after the game has reached the sign-in screen, so nothing assigned on
    // the way there can replace them.
    StandInHostTest()
    {
        game.toSignIn();
        WrapperClass::Instance().purchaseAndAdDelegate = this;
        WrapperClass::Instance().pauseResumeDelegate = this;
    }

    // Steps the game twice first, so that answers still on their way can arrive. The list is
    // emptied as it is handed over, so each call gives just what came since the one before, and a
    // repeated answer shows up as an extra entry.
    Strings takeHeard()
    {
        game.step(2);
        return std::exchange(m_heard, {});
    }

    GameDriver game;

private:
    void onIABComplete(const std::string& productId, const std::string&, const std::string&, const std::string&,
                       const std::string&) override
    {
        m_heard.push_back("bought " + productId);
    }
    void onIABFailed() override { m_heard.push_back("not bought"); }
    void onADWatchResult(int result) override { m_heard.push_back("ad " + std::to_string(result)); }
    void onInstallQuillnoteResult(int result) override { m_heard.push_back("partner " + std::to_string(result)); }
    void onFacebookLoginComplete() override { m_heard.push_back("signed in"); }
    void onCallPause() override { m_heard.push_back("pause"); }
    void onCallResume() override { m_heard.push_back("resume"); }

    Strings m_heard;
};

TEST_F(StandInHostTest, TheStoreAndTheAdAnswerOnceAndKeepInputFromTheGame)
{
    // A null button means that the player presses back, which must give the same answer as
    // cancelling.
    const struct {
        bool store;
        const char* button;
        const char* answer;
    } cases[]{
        {true, "host_buy.png", "bought ruby_10"},
        {true, "host_cancel.png", "not bought"},
        {true, nullptr, "not bought"},
        {false, "host_watched.png", "ad 1"},
        {false, "host_cancel.png", "ad 0"},
        {false, nullptr, "ad 0"},
    };
    for (const auto& [store, button, answer] : cases) {
        if (store)
            game.host().purchaseProduct("ruby_10");
        else
            game.host().showAd();
        EXPECT_TRUE(game.sprite("place_back.png")) << answer;
        // This sign-in button lies on the game's screen under the board. The tap must not reach
        // it, which the empty list here and the count of facebookLogin calls at the end confirm.
        game.tapButton("intro_fbbutton.png");
        EXPECT_EQ(takeHeard(), Strings{});

        if (button)
            game.tapButton(button);
        else
            game.pressBack();
        EXPECT_EQ(takeHeard(), Strings{answer});
        EXPECT_TRUE(director().overlay().children().empty());
    }
    EXPECT_EQ(game.host().timesCalled("facebookLogin"), 0);
    // A purchase that is called off must not leave the game's own alert open either.
    EXPECT_FALSE(game.find<CommAlertMsg>());
}

TEST_F(StandInHostTest, TheStoreNamesAPackInWords)
{
    // An id that does not have the form of a ruby pack is shown as it is.
    for (const auto& [productId, name] : {std::pair{"ruby_50", "50 rubies"}, {"gems.small", "gems.small"}}) {
        game.host().purchaseProduct(productId);
        EXPECT_THAT(game.labels(), testing::Contains(name));
        game.pressBack();
    }
}

TEST_F(StandInHostTest, OpensOnlyWebAddressesAndPausesAroundThemAndExplainsTheRest)
{
    // Anything else, and this build's stand-in pages, are never handed on; the player is told what would show.
    const std::pair<std::string_view, const char*> cases[]{
        {"", "host_browser.png"},
        {"file:///etc/passwd", "host_browser.png"},
        {"--help", "host_browser.png"},
        {"javascript://http://", "host_browser.png"},
        {build::kIntroVideoUrl, "host_video.png"},
        {build::kVideoClipUrls[1], "host_video.png"},
        {build::kCustomerPageUrl, "host_support.png"},
        {"https://pomo.example/elsewhere", "host_browser.png"},
    };
    for (const auto& [url, board] : cases) {
        WrapperClass::Instance().openURL(std::string(url));
        game.step();
        EXPECT_TRUE(game.sprite(board)) << url;
        game.tapButton("host_close.png");
        EXPECT_TRUE(director().overlay().children().empty());
    }
    // None of the addresses above reached the browser, and the game was not paused for them, since
    // the boards are part of the game itself.
    EXPECT_TRUE(game.host().browsed.empty());
    EXPECT_TRUE(takeHeard().empty());
    // The semicolon has to arrive unchanged, as part of the address.
    WrapperClass::Instance().openURL("https://example.org/a;b");
    game.step();
    EXPECT_EQ(takeHeard(), (Strings{"pause", "resume"}));
    EXPECT_EQ(game.host().browsed, Strings{"https://example.org/a;b"});
    EXPECT_TRUE(director().overlay().children().empty());
}

TEST_F(StandInHostTest, RemembersAchievementsThroughLogoutAndRestart)
{
    // The list is loaded and the game stepped before the win is counted, so that the trophies
    // already know what was unlocked earlier.
    const auto beatTheBoss = [&] {
        GameSharing::LoadAchievementList();
        game.step();
        TrophyManager::Instance().checkArchievementComplete(Achievement::BossWins, 1);
    };
    beatTheBoss();
    // This id is beyond the last achievement and must change nothing: the board below still shows
    // one unlocked and nine locked, ten in all.
    GameSharing::UnlockAchivement(99);
    WrapperClass::Instance().FacebookLogout();
    game.restart();
    game.toSignIn();
    beatTheBoss();
    // The boss is beaten twice, but the second win finds the achievement unlocked and does not
    // report it again.
    EXPECT_EQ(game.host().timesCalled("openAchievement 8"), 1);

    GameSharing::ShowAchievementsUI();
    EXPECT_EQ(game.sprites("host_unlocked.png").size(), 1u);
    EXPECT_EQ(game.sprites("host_locked.png").size(), 9u);
    game.tapButton("host_close.png");
    EXPECT_FALSE(game.sprite("host_achievements.png"));
}

// Each one is on disk as soon as it is won: a game that is killed next keeps it.
TEST_F(StandInHostTest, UnlocksTheFirstAchievementToTheLastAndWritesEachAtOnce)
{
    // The ids just outside either end must be ignored, and the first and last taken.
    for (const int id : {-1, 0, kAchievementCount - 1, kAchievementCount})
        host::unlockAchievement(id);
    // A new Settings object reads the files again, so the value does not come from memory. Each
    // achievement is one bit: with ten of them, the first and last give 1 + 512 = 513.
    const auto onDisk = static_cast<unsigned>(engine::Settings(engine::files()).getInt("hostAchievements"));
    for (const auto& unlocked : {host::unlockedAchievements(), host::AchievementSet(onDisk)})
        EXPECT_EQ(unlocked, host::AchievementSet().set(0).set(kAchievementCount - 1));
    // The test host may play a phone without the service; the desktop always has it.
    EXPECT_TRUE(game.host().StandInHost::isGPGSupported());
}

// Every friend that the stand-in sign-in names plays the game; the partner app is never on a desktop.
TEST_F(StandInHostTest, NamesFriendsWhoHaveTheGameAndNoPartnerApp)
{
    WrapperClass::Instance().facebookDelegate = this;
    game.host().facebookLogin();
    game.host().runMessage();
    EXPECT_EQ(takeHeard(), Strings{"signed in"});
    const auto& friends = CommData::sharedObject().GetFBFriendsArray();
    // Without this check an empty list would pass the loop below unnoticed.
    EXPECT_FALSE(friends.empty());
    for (const auto& user : friends)
        EXPECT_EQ(user->getInt("app_installed"), 1) << user->getText("nickname");

    game.host().checkInstallQuillnote();
    EXPECT_EQ(takeHeard(), Strings{"partner 0"});
}

TEST_F(StandInHostTest, ShowsHowFarTheGameHasCountedTowardsEachLockedAchievement)
{
    GameSharing::LoadAchievementList();
    game.step();
    TrophyManager& trophies = TrophyManager::Instance();
    // These counts appear on the board as 3/5 and 4/10. One boss win reaches its goal, which
    // leaves nine locked achievements and so nine labels.
    trophies.checkArchievementComplete(Achievement::ChanceItems, 3);
    trophies.checkArchievementComplete(Achievement::SlotItems, 4);
    trophies.checkArchievementComplete(Achievement::BossWins, 1);

    GameSharing::ShowAchievementsUI();
    // Before any profile the level is 1; the boss win is unlocked and shows no count.
    EXPECT_THAT(game.labels(&director().overlay()),
                testing::UnorderedElementsAre("1/2", "1/5", "4/10", "3/5", "0/1", "0/2", "0/2", "0/2", "1/9"));
}

} // namespace
} // namespace pomo::test
