/*
 * Checks the options panel, with its sound switches, logouts, account removal and links, and the
 * notice that the player has signed in elsewhere. Tests of the panel go through `toOptions()`,
 * which signs in and turns the panel up; the others act from the home panel or during the sign-in.
 * Results are read in three places: the client's settings, the server's log and accounts, and the
 * calls made to the host. Ways out of the lobby are checked by the screen that follows or by the
 * game quitting.
 */
#include "tests/lobby/HomeTest.h"

#include "BuildSettings.h"
#include "data/ui/CommLoading.h"
#include "net/startup/GoogleScene.h"
#include "net/startup/Login.h"
#include "tests/support/TestPeer.h"

namespace pomo::test {
namespace {

class OptionsTest : public HomeTest {
protected:
    // The values are button tags. They run in pairs, an odd one for "on" and the next even one for
    // "off": 3 and 4 are the music.
    enum Switch { kEffectOff = 2, kMusicOn = 3, kMusicOff = 4, kVoiceOff = 8 };

    void toOptions(SignIn kind = SignIn::Facebook)
    {
        game.toHome(kind);
        flipBy(*game.button("weekly_option.png"));
    }
    // Looks the button up on the panel that is shown now, so the options must be turned up, and a
    // result must not be kept across a restart.
    Button& switchButton(Switch which) { return *findButton(*lobby().panel(Panel::Options), which); }
    // Answers both questions with OK, the warning and then the confirmation. The request is sent
    // only after the second.
    void confirmRemoval()
    {
        game.tapButton("option_btn_dropout.png");
        game.answerBox();
        game.answerBox();
    }
};

TEST_F(OptionsTest, TheSwitchesActAtOnceAndSurviveARestart)
{
    toOptions();
    EXPECT_THAT(game.labels(),
                IsSupersetOf({text(Text::VersionLine, 7, "2017032001"), text(Text::UserIdLine, game.userId())}));
    // Each switch reads "on", then "off", side by side.
    for (const int on : {1, 3, 5, 7}) {
        const Rect left = switchButton(Switch(on)).worldBox();
        const Rect right = switchButton(Switch(on + 1)).worldBox();
        // The right half may overlap the left by one unit at most.
        EXPECT_GE(right.origin.x, left.origin.x + left.size.width - 1) << on;
        EXPECT_NEAR(right.centre().y, left.centre().y, 1) << on;
    }
    std::size_t switchedOff = 0;
    for (const Switch which : {kEffectOff, kMusicOff, kVoiceOff}) {
        game.tap(switchButton(which));
        // Each tap adds one pressed "off" picture. The increment inside the macro is sound, as its
        // arguments are evaluated once.
        EXPECT_EQ(game.buttons("option_off_click.png").size(), ++switchedOff) << which;
    }
    EXPECT_EQ(game.music(), "");

    game.restart();
    // Sounds from before the restart would hide what is checked here: with the settings kept, two
    // seconds in the options stay silent.
    game.clearSounds();
    toOptions();
    game.advance(2);
    EXPECT_THAT(game.sounds(), IsEmpty());
    EXPECT_EQ(game.music(), "");
    EXPECT_EQ(game.buttons("option_off_click.png").size(), 3u);

    game.tap(switchButton(kMusicOn));
    EXPECT_THAT(game.music(), testing::HasSubstr("bgm_menu"));
    EXPECT_EQ(game.buttons("option_off_click.png").size(), 2u);
}

TEST_F(OptionsTest, AGoogleLogoutRunsOnceAndLeavesTheLobbyStill)
{
    toOptions(SignIn::Google);
    EXPECT_FALSE(game.sprite("option_btn_logout_fb.png"));
    game.host().holdResults();
    tapTwice("option_btn_logout_google.png");
    // The logout has begun, so neither the second tap, the switch nor the back key may act: one
    // call to the host, no music, and the options still up.
    game.tap(switchButton(kMusicOn));
    game.pressBack();
    game.advance(0.5);

    EXPECT_EQ(game.host().timesCalled("googleLogout"), 1);
    EXPECT_EQ(game.music(), "");
    EXPECT_TRUE(lobby().panel(Panel::Options));
    game.waitForScreen<GoogleScene>("the gate");
}

TEST_F(OptionsTest, AFacebookLogoutForgetsTheSignInButNotTheAccount)
{
    toOptions();
    game.tapButton("option_btn_logout_fb.png");
    game.waitForScreen<Login>("the sign-in");
    EXPECT_TRUE(game.button("intro_guestlogin.png"));
    // The account stays on the server, which is why the same player can sign in again below.
    EXPECT_TRUE(server.hasAccount(game.userId()));
    game.toHome();
}

TEST_F(OptionsTest, OnlyTheSecondOkRemovesTheAccount)
{
    toOptions();
    game.tapButton("option_btn_dropout.png");
    EXPECT_EQ(game.waitForBox(), text(Text::RemoveAccountWarning));
    game.answerBox();
    EXPECT_EQ(game.waitForBox(), text(Text::RemoveAccountConfirm));
    game.answerBox("comon_btn_cancle.png");
    // Neither the first OK nor the cancelled second question has sent a request.
    EXPECT_THAT(server.commands(), IsEmpty());

    confirmRemoval();
    game.waitForScreen<Login>("the sign-in");
    EXPECT_EQ(server.count(Command::DropOut), 1);
    EXPECT_FALSE(server.hasAccount(game.userId()));
    EXPECT_EQ(settings().getInt(setting::kLoginType), 0);
}

TEST_F(OptionsTest, AFailedRemovalWipesNothingAndSignsInAgain)
{
    toOptions();
    // Serves as a mark: a wipe of the local settings would turn the voice on again.
    game.tap(switchButton(kVoiceOff));
    server.refuse(Command::DropOut);
    confirmRemoval();
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();

    game.waitForHome();
    EXPECT_FALSE(data().getOptionVoice());
    // The removal is not repeated when the player is signed in again.
    EXPECT_EQ(server.count(Command::DropOut), 1);
}

TEST_F(OptionsTest, EachLinkHandsItsAddressToTheHost)
{
    toOptions();
    for (const auto& [picture, address, standIn] :
         {std::tuple{"option_btnmovie_intro.png", build::kIntroVideoUrl, "host_video.png"},
          {"option_btnmovie_03.png", build::kVideoClipUrls[2], "host_video.png"},
          {"option_btn_customer.png", build::kCustomerPageUrl, "host_support.png"}}) {
        const std::string call = "openURL " + std::string(address);
        // The host keeps counting for the whole run, so each link is measured against its count
        // before the tap.
        const int before = game.host().timesCalled(call);
        game.tapButton(picture);
        game.step();
        EXPECT_EQ(game.host().timesCalled(call), before + 1) << picture;
        // This build has no such pages, and the desktop says what a phone would show.
        EXPECT_TRUE(game.sprite(standIn)) << picture;
        game.tapButton("host_close.png");
    }

    // The back key closes the stand-in page alone and leaves the options open beneath it.
    game.tapButton("option_btnmovie_01.png");
    game.step();
    ASSERT_TRUE(game.sprite("host_video.png"));
    game.pressBack();
    game.step();
    EXPECT_FALSE(game.sprite("host_video.png"));
    EXPECT_TRUE(lobby().panel(Panel::Options));
}

TEST_F(OptionsTest, TheMedalOpensTheAchievements)
{
    game.toHome();
    game.tapButton("achieve_btn.png");
    game.step(2);
    EXPECT_EQ(game.host().timesCalled("showAchievements"), 1);
}

TEST_F(OptionsTest, ASignInElsewhereEndsTheGame)
{
    game.toHome();
    // The server sends this without being asked. It is the notice of a sign-in elsewhere.
    server.push(R"({"Cmd":4})");
    EXPECT_EQ(game.waitForBox(), text(Text::SignedInElsewhere));
    game.answerBox();
    EXPECT_TRUE(director().isQuitting());
}

TEST_F(OptionsTest, ASignInElsewhereCanBeAnsweredWhileTheLobbyWaitsForTheServer)
{
    game.toHome();
    // The unanswered list keeps the loading sign up, which is the state the notice has to break
    // through.
    server.ignore(Command::PostList);
    game.tapButton("weekly_letterbox.png");
    game.advance(1);
    ASSERT_TRUE(CommLoading::isShown());

    // Here a second client really signs in with the same account, and the server sends the notice
    // itself.
    TestPeer(server).signIn(game.userId());
    EXPECT_EQ(game.waitForBox(), text(Text::SignedInElsewhere));
    EXPECT_FALSE(CommLoading::isShown());
    // As when an answer that was on its way leads a popup to ask for more.
    CommLoading::showLoading();
    // The loading sign is up again, yet the box must still take the answer.
    game.answerBox();
    EXPECT_TRUE(director().isQuitting());
}

TEST_F(OptionsTest, ASignInElsewhereAsTheSignInGivesWayToTheLobbyIsToldThere)
{
    game.skipStartupPopups();
    game.beginSignIn();
    // Picks the moment just before the lobby takes over: the item list of type 3 is the last one
    // the sign-in asks for.
    game.waitFor("the last list of the sign-in", [&] {
        return std::ranges::any_of(server.requests(Command::ItemList),
                                   [](const Json::Value& asked) { return asked["Type"] == 3; });
    });
    server.push(R"({"Cmd":4})");
    EXPECT_EQ(game.waitForBox(), text(Text::SignedInElsewhere));
    // The box is left unanswered while the scenes change. The lobby has to show the notice again,
    // or the player would go on unaware of it.
    game.advance(5);
    ASSERT_TRUE(runningLobby<Node>());
    EXPECT_EQ(game.waitForBox(), text(Text::SignedInElsewhere));
    game.answerBox();
    EXPECT_TRUE(director().isQuitting());
}

} // namespace
} // namespace pomo::test
