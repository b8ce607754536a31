/*
 * Takes the game from launch through the gate, the logo and the video to the title, and from there
 * into a guest match. Each test builds its own GameDriver, whose host can hold back or fail its
 * results, so that waiting states can be looked at for as long as needed. Holding has to begin
 * before the call whose result it concerns. Screens are recognised by type, pictures, button
 * positions and the time they take to appear.
 */
#include "data/CommData.h"
#include "data/Ui.h"
#include "ingame_ui/PopupPause.h"
#include "match/GameMain.h"
#include "net/Notifications.h"
#include "net/startup/GoogleScene.h"
#include "net/startup/Loading.h"
#include "net/startup/Login.h"
#include "net/startup/LogoScene.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

namespace pomo::test {
namespace {

// Waiting goes frame by frame, so a measured time may end a few frames off the nominal one.
constexpr double kFewFrames = 4 * Driver::kFrame;

TEST(Startup, GoesThroughGateLogoAndVideoToTheTitle)
{
    GameDriver game;
    // Without this the sign-in would finish and the gate would be gone before it could be checked.
    game.host().holdResults();
    game.start();
    game.advance(5);
    ASSERT_TRUE(game.screen<GoogleScene>());
    EXPECT_EQ(game.host().timesCalled("googleLogin"), 1) << "only the host's own sign-in";

    game.host().releaseResults();
    EXPECT_NEAR(game.waitFor("the logo", [&] { return game.screen<LogoScene>(); }), 1, kFewFrames);
    EXPECT_TRUE(game.sprite("intro_logo.png"));

    // Held again before the video starts, so that its end does not arrive by itself.
    game.host().holdResults();
    EXPECT_NEAR(game.waitFor("the video", [&] { return game.host().timesCalled("showVideo"); }), 3, kFewFrames);
    game.advance(5);
    EXPECT_TRUE(game.sprite("intro_logo.png")) << "the logo waits for the video's end";

    game.host().releaseResults();
    EXPECT_NEAR(game.waitFor("the title", [&] { return game.screen<Login>(); }), 1.1, kFewFrames);
    EXPECT_EQ(game.button("intro_googlelogin.png")->position(), Vec2(320, 243));
    EXPECT_EQ(game.button("intro_fbbutton.png")->position(), Vec2(320, 158));
    EXPECT_EQ(game.button("intro_guestlogin.png")->position(), Vec2(320, 73));
    // One of two title voices is played; the sum of 1 accepts either but not both or neither.
    EXPECT_EQ(game.timesPlayed("vo_title_01_b") + game.timesPlayed("vo_title_03_a"), 1);
}

TEST(Startup, AFailedGateOffersOneButtonThatSignsInOnce)
{
    GameDriver game;
    // One failure for the sign-in at launch and one for the first tap. The third attempt, below,
    // succeeds.
    game.host().signInsToFail = 2;
    game.start();
    game.tapButton("intro_googlelogin.png");
    game.step(5);
    // The second failure must not stack another button or background on the first.
    ASSERT_EQ(game.buttons("").size(), 1u);
    EXPECT_EQ(game.button("intro_googlelogin.png")->position(), Vec2(320, 128));
    EXPECT_EQ(game.sprites("intro_background.png").size(), 1u);

    game.host().calls.clear();
    // While the result is outstanding, the second tap must not start another login. Clearing the
    // calls lets the count begin at zero.
    game.host().holdResults();
    game.tapButton("intro_googlelogin.png");
    game.tapButton("intro_googlelogin.png");
    EXPECT_EQ(game.host().timesCalled("googleLogin"), 1);
    game.host().releaseResults();
    game.waitForScreen<LogoScene>("the logo");
}

TEST(Startup, TheBackKeyAsksBeforeQuitting)
{
    for (const bool atGate : {true, false}) {
        SCOPED_TRACE(atGate ? "gate" : "title");
        GameDriver game({.language = Language::Korean});
        if (atGate) {
            game.host().holdResults();
            game.start();
            game.step();
        } else {
            game.toSignIn();
        }
        // The back key opens the box and, pressed again, closes it, so repeated calls give 1, 0,
        // 1. The two frames let the change take effect before counting.
        const auto boxesAfterBack = [&] {
            game.pressBack();
            game.step(2);
            return game.findAll<CommAlertMsg>().size();
        };

        EXPECT_EQ(boxesAfterBack(), 1u);
        // The gate asks in English even though the game is set to Korean; the title uses the text
        // of the language.
        EXPECT_TRUE(game.label(atGate ? "Quit the game?" : text(Text::QuitGame)));
        EXPECT_EQ(boxesAfterBack(), 0u);
        EXPECT_EQ(boxesAfterBack(), 1u);
        game.tapButton("comon_btn_cancle.png");
        game.step(2);
        EXPECT_EQ(boxesAfterBack(), 1u);
        EXPECT_FALSE(director().isQuitting());
        game.tapButton("comon_btn_ok.png");
        game.step(2);
        EXPECT_TRUE(director().isQuitting());
    }
}

TEST(Startup, EveryLanguageButKoreanIsEnglish)
{
    const auto titleIn = [](Language language) {
        GameDriver game({.language = language});
        game.toSignIn();
        // Both strings are made while the driver still exists, and the picture's name is copied
        // because the sprite goes with the driver.
        return std::pair(std::string(game.sprite("intro_background.png")->pictureName()), text(Text::QuitGame));
    };
    const auto english = titleIn(Language::English);
    const auto korean = titleIn(Language::Korean);
    EXPECT_EQ(titleIn(Language::German), english);
    EXPECT_EQ(korean.first, "Kor/intro/intro_background.png");
    EXPECT_NE(korean.second, english.second);
}

TEST(Startup, AGuestPlaysAStockOpponentWithNoServer)
{
    GameDriver game;
    game.toSignIn();
    game.tapButton("intro_guestlogin.png");
    game.waitFor("the tip", [&] { return game.sprite("loading_tip.png"); });
    EXPECT_EQ(game.labels().size(), 1u);
    EXPECT_EQ(game.screen<Loading>()->children()[1]->position(), Vec2(320, 615)) << "the spinner";
    game.waitForScreen<GameMain>("the match", 1);

    const CommData& data = CommData::sharedObject();
    EXPECT_TRUE(data.isGuestMode());
    // The guest gets fixed characters and a fixed outfit, and the blanket is written to the
    // settings too.
    EXPECT_EQ(data.getPlayerIndex(), 3);
    EXPECT_EQ(data.getEnemyIndex(), 2);
    EXPECT_EQ(data.getPlayerPomo(), "pirateHat");
    EXPECT_EQ(data.getPlayerBlanket(), "speed");
    EXPECT_EQ(data.getPlayerAddSlots(), (std::array<std::string, 3>{"cannon", "hellmove", "lock"}));
    EXPECT_EQ(settings().getText("userBlanket"), "speed");
    EXPECT_EQ(game.timesPosted(note::kErrorChangeToGameServer), 0);
}

TEST(Startup, LoadingTakesBothOutfitsAndSkipsAbsentHats)
{
    GameDriver game;
    game.toSignIn();
    CommData& data = CommData::sharedObject();
    data.setPlayerBlanket("bomb");
    // "none" stands for no hat. The expected list therefore has hat pictures for the enemy's crown
    // only, one for the character and one for the hud.
    data.setPlayerPomo("none");
    data.setMultiplayModeEnabled(true);
    data.multiSetEnemy(7, "Ann", 3, "crown", 1, "slip", "lock", "lock", "lock");

    EXPECT_EQ(Loading::matchPictures(),
              (std::vector<std::string>{"Chracter/bodyPlayer.png", "Chracter/bomb.png", "Chracter/bomb2.png",
                                        "Chracter/enemyPlayer.png", "Chracter/slip.png", "Chracter/slip2.png",
                                        "Chracter/decocrown.png", "hudsprite/hud_body_player.png",
                                        "hudsprite/hud_bomb.png", "hudsprite/hud_body_enemy.png",
                                        "hudsprite/hud_slip.png", "hudsprite/hud_crown.png", "Eng/roll/dicesheet.png",
                                        "Eng/hud/flipani.png", "Eng/hud/strongSteam.png", "hud/RectLightSheet.png"}));
}

TEST(Startup, ABadPictureDoesNotHangTheLoading)
{
    GameDriver game({.tolerateMissing = true});
    game.toSignIn();
    // The file in the writable folder takes the place of the game's own dice sheet. The match has
    // to start all the same, with the picture reported as missing.
    ASSERT_TRUE(files().write(files().writablePath() + "roll/dicesheet.png", "not a picture"));
    game.toGuestMatch();
    EXPECT_FALSE(game.takeMissing().empty());
}

TEST(Startup, TheBackgroundPausesAMatchUntilThePlayerResumesIt)
{
    GameDriver game;
    game.toSignIn();
    // Outside a match the return to the foreground lifts even a pause that was set before, whereas
    // in a match it leaves the game paused under the popup.
    director().pause();
    game.toBackground();
    EXPECT_FALSE(director().isAnimating());
    game.toForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_FALSE(director().isPaused());

    game.toGuestMatch();
    game.toBackground();
    game.toForeground();
    game.step();
    EXPECT_TRUE(game.find<PopupPause>());
    EXPECT_TRUE(director().isPaused());
}

} // namespace
} // namespace pomo::test
