/*
 * Runs the whole game against a test server and checks how the lobby starts, turns its panels,
 * answers the back key and reports the daily mission. Most tests first reach the lobby with
 * `game.toHome()`, then use `reenter()` to build the scene again, because the requests and faults
 * under test belong to that second start. Server faults and account changes must be set up before
 * the start that should meet them. Time moves only through the driver's steps and waits, so
 * durations can be compared closely. `toHome()` leaves the request log empty, so the commands
 * counted afterwards are those the test itself caused.
 */
#include "tests/lobby/HomeTest.h"

#include "data/ui/CommPopup.h"
#include "lobby_shop/rewards/PopupAD.h"
#include "lobby_shop/rewards/PopupCoupon.h"
#include "lobby_social/MainAttendanceCheckLayer.h"
#include "lobby_social/MainDailyEventLayer.h"

namespace pomo::test {
namespace {

class FrameTest : public HomeTest {
protected:
    // Writes the mission into the server's account, not into the client's data. The lobby learns
    // of it when it next asks for missions, so the tests call this before `toHome()`.
    void setDailyMission(int id, int progress)
    {
        account([=](Account& player) { player.save(server::Mission{server::MissionType::Daily, id, progress}); });
    }
    // The home panel exists only once the lobby is drawn, but it is also absent while another
    // panel is turned up. A false result therefore means "not started yet" or "flipped away",
    // depending on the test.
    bool isDrawn() { return lobby().panel(Panel::Home) != nullptr; }
    // Like `missionText`, this goes through `home()` and follows its pointers unchecked, so the
    // home panel must be up.
    float missionPercent() { return home().child<Progress>(HomeTag::MissionBar)->percent(); }
    std::string missionText() { return home().child<Label>(HomeTag::MissionText)->text(); }
    // Counts the voices since the last `clearSounds()`, not those of one moment, so a test waits
    // for the count to reach 1 and then 2.
    int voicesHeard()
    {
        return static_cast<int>(
            std::ranges::count_if(game.sounds(), [](const auto& sound) { return sound.name.starts_with("vo_main_"); }));
    }
};

TEST_F(FrameTest, AsksForBalancesFriendsAndMissionsInTurnAndThenDraws)
{
    // A quarter of the experience needed at level 12 gives the "25%" label and the bar at 25
    // checked below.
    account([](Account& player) { player.setLevel(12, server::expMax(12) / 4); });
    game.toHome();
    reenter();
    game.waitFor("the drawing", [&] { return isDrawn(); });
    // Sounds made before the drawing would be counted as voices, so they are dropped here.
    game.clearSounds();

    // `ElementsAre` fixes the order as well as the number: a request sent early, twice or not at
    // all fails here.
    EXPECT_THAT(server.commands(), ElementsAre(21, 38, 38, 38, 38, 38, 74, 31));
    EXPECT_THAT(game.labels(), IsSupersetOf({"12", "25%", "50", "20000"}));
    EXPECT_NEAR(lobby().child<Progress>(LobbyTag::ExperienceBar)->percent(), 25, 0.1);
    EXPECT_FALSE(lobby().child(LobbyTag::LoadingAnimation));
    EXPECT_THAT(game.music(), testing::HasSubstr("bgm_menu"));
    EXPECT_FLOAT_EQ(game.musicVolume(), 0.1f);
    EXPECT_NEAR(game.waitFor("a voice", [&] { return voicesHeard() == 1; }), 1, 0.05);
    // `waitFor` returns the seconds it waited, so 20 is the gap between the first voice and the
    // second, not the time since the drawing.
    EXPECT_NEAR(game.waitFor("the next", [&] { return voicesHeard() == 2; }), 20, 0.05);
}

// Three steps fail in three ways: one is refused, one never answered and one cut off. Each raises
// its own box, and closing that box sends the failed step again.
TEST_F(FrameTest, AStepOfTheStartThatFailsIsSentAgainFromItsBox)
{
    game.toHome();
    server.refuse(Command::PointList);
    server.ignore(Command::UserInfo);
    server.cutOffAt(Command::MissionList);
    reenter();

    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    // An unanswered request fails only when the client gives up on it, so this box gets a longer
    // wait than the refusal did.
    EXPECT_EQ(game.waitForBox(16), text(Text::ServerError));
    // The back key works on this box as OK does: the start moves on to the next failure, which it
    // could not do without resending `UserInfo`.
    game.pressBack();
    game.advance(0.5);
    EXPECT_EQ(game.waitForBox(16), text(Text::ServerError));
    EXPECT_FALSE(isDrawn());
    game.answerBox();

    game.waitForHome();
    EXPECT_EQ(server.count(Command::PointList), 2);
    // An undisturbed start sends this one five times, and the ignored request adds a sixth. The
    // other two go from one to two.
    EXPECT_EQ(server.count(Command::UserInfo), 6);
    EXPECT_EQ(server.count(Command::MissionList), 2);
}

TEST_F(FrameTest, NothingAnswersBeforeTheLobbyIsDrawn)
{
    game.toHome();
    // The late answer holds the lobby in its undrawn state for the taps that follow.
    server.delay(Command::PointList, 5);
    reenter();
    const std::size_t children = lobby().children().size();

    // No button exists yet to be looked up, so the taps go to the fixed places where the buttons
    // will be.
    for (const Vec2 place : {mainButton::kPomo, mainButton::kBlanketShop, mainButton::kPets, mainButton::kSingleStart,
                             mainButton::kTwoPlayerStart, mainButton::kDefenseRecord})
        game.tap(place);
    game.pressBack();
    // A popup or prompt would be a further child of the lobby, so an unchanged count means that no
    // tap and no key opened one.
    EXPECT_EQ(lobby().children().size(), children);

    game.waitForHome();
    // The same key that did nothing above now opens the prompt, so the lobby was only deaf for as
    // long as it was undrawn.
    game.pressBack();
    EXPECT_EQ(game.waitForBox(), text(Text::QuitGame));
}

TEST_F(FrameTest, AFlipSwapsThePanelsHalfWayAndHearsNoOtherButtonUntilThen)
{
    game.toHome();
    // The places are read while the home panel is at rest. During the flip the taps go to the
    // places, not to the buttons.
    const Vec2 mail = game.button("weekly_letterbox.png")->worldBox().centre();
    const Vec2 ads = game.button("rubygift_btn.png")->worldBox().centre();
    const Vec2 gift = game.button("weekly_list_btn_send.png")->worldBox().centre();
    game.tapButton("weekly_option.png");
    const double begun = game.now();
    game.tap(mail);
    game.tap(ads);
    game.tap(gift);
    game.pressBack();

    game.waitFor("the options", [&] { return lobby().panel(Panel::Options) != nullptr; });
    // The panels change places after 0.2 seconds, half of the 0.4 that the whole turn takes. The
    // tolerance of 0.04 allows for the length of a step.
    EXPECT_NEAR(game.now() - begun, 0.2, 0.04);
    EXPECT_FALSE(isDrawn());
    game.waitFor("the flip's end", [&] { return !lobby().child(LobbyTag::Panels)->hasActions(); });
    EXPECT_NEAR(game.now() - begun, 0.4, 0.04);
    // Neither the gift's question nor the quit prompt came up, so the gift button and the back key
    // were both ignored during the turn.
    EXPECT_FALSE(boxIsUp());
    EXPECT_FALSE(game.find<PopupAD>());
    EXPECT_EQ(server.count(Command::GiftToBuddy), 0);

    // Away from home, the defense button stands for the back key.
    const Vec2 coupon = game.button("option_btn_coupon.png")->worldBox().centre();
    game.tap(*game.button("main_btn_awayGame.png"));
    // This tap follows at once, while the options panel is still turning away, so the coupon popup
    // must not open.
    game.tap(coupon);
    game.advance(0.5);
    EXPECT_TRUE(isDrawn());
    EXPECT_FALSE(game.find<PopupCoupon>());
    // At home the same button opens the defense record. Here it only led back.
    EXPECT_FALSE(lobby().child(LobbyTag::DefenseRecord));
}

TEST_F(FrameTest, EachPanelsBackgroundLiesBehindAllItShows)
{
    game.toHome();
    // Looks at the panel as it is drawn: `front` runs from the frontmost node to the rearmost, so
    // a label or button must come before the background in it.
    const auto expectBehind = [&](Panel which) {
        const Layer& shown = *lobby().panel(which);
        const auto front = game.shownNodes(&shown);
        const auto background = std::ranges::find(front, shown.child(kPanelBackgroundTag));
        // A failed `ASSERT` leaves only this lambda, and the test goes on with the next panel.
        ASSERT_NE(background, front.end());
        for (const Node* node : front) {
            if (dynamic_cast<const Label*>(node) || dynamic_cast<const Button*>(node)) {
                EXPECT_LT(std::ranges::find(front, node), background) << static_cast<int>(which);
            }
        }
    };
    expectBehind(Panel::Home);
    for (const auto& [opener, which] : {std::pair{"weekly_option.png", Panel::Options},
                                        {"weekly_letterbox.png", Panel::Mail},
                                        {"main_btn_plus.png", Panel::DiceShop}}) {
        SCOPED_TRACE(opener);
        // Several buttons share the plus picture. Searching only the home panel finds the one that
        // leads to the dice shop.
        flipBy(*game.button(opener, &home()));
        game.waitFor("the panel", [&] { return lobby().panel(which) != nullptr; });
        expectBehind(which);
        // The next opener is looked up on the home panel, so each round has to end there.
        flipHome();
    }
}

TEST_F(FrameTest, TheQuitPromptComesBackHoweverItWasClosed)
{
    game.toHome();
    game.pressBack();
    // Cancel is named here because `answerBox()` without a picture presses OK, which would quit.
    game.answerBox("comon_btn_cancle.png");
    game.pressBack();
    EXPECT_EQ(game.waitForBox(), text(Text::QuitGame));
    // With the prompt already up, the key closes it and does not quit.
    game.pressBack();
    game.advance(0.5);
    EXPECT_FALSE(boxIsUp());
    EXPECT_FALSE(director().isQuitting());

    game.pressBack();
    game.answerBox();
    EXPECT_TRUE(director().isQuitting());
}

TEST_F(FrameTest, WhateverTheBackKeyClosesTheLobbyHearsTheNextPress)
{
    game.toHome();
    // True while something covers the home panel, in any of three forms: a popup, the game-ready
    // layer, or another panel in its place.
    const auto inFront = [&] {
        return game.find<CommPopup>() || lobby().child(LobbyTag::GameReady) || !lobby().panel(Panel::Home);
    };
    // Read before the loop so that all openers can be tapped by place in the same way.
    const Vec2 options = game.button("weekly_option.png")->worldBox().centre();
    const std::pair<Vec2, const char*> openers[]{{mainButton::kPomo, "pomo"},
                                                 {mainButton::kBlanketShop, "blankets"},
                                                 {mainButton::kPets, "pets"},
                                                 {mainButton::kDefenseRecord, "defense record"},
                                                 {mainButton::kSingleStart, "game ready"},
                                                 {options, "options"}};
    for (const auto& [opener, name] : openers) {
        game.tap(opener);
        game.advance(1);
        ASSERT_TRUE(inFront()) << name;
        // The second press comes while the first is still closing what it closes.
        game.pressBack();
        game.pressBack();
        game.advance(1);
        game.waitForHome();
        EXPECT_FALSE(inFront()) << name;
        // The second press must be swallowed. Had it reached the lobby, the quit prompt would be
        // up now.
        EXPECT_FALSE(boxIsUp()) << name;

        // Now that all is closed, the key must belong to the lobby again. A popup that kept it
        // would leave this press without a prompt.
        game.pressBack();
        EXPECT_EQ(game.waitForBox(), text(Text::QuitGame)) << name;
        // Closes the prompt so that the next opener is tapped on an uncovered home panel.
        game.pressBack();
        game.advance(0.5);
        EXPECT_FALSE(boxIsUp()) << name;
    }
}

TEST_F(FrameTest, TheDaysFirstVisitIsReportedBeforeDrawingAndOnlyOnce)
{
    game.toHome();
    // More than a day's worth of seconds leads into the next day: Wednesday's midnight plus 34
    // hours is Thursday at ten.
    setTimeOfDay(kDay + 10 * kHour);
    server.delay(Command::UpdateMission, 2);
    reenter();
    // The answer to the report takes two seconds, so after one the report is out but the lobby
    // must still be undrawn.
    game.advance(1);

    const auto reports = server.requests(Command::UpdateMission);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["MissionType"], 2);
    EXPECT_EQ(reports[0]["Progress"], 1);
    EXPECT_FALSE(isDrawn());
    waitForPopup<MainAttendanceCheckLayer>();
    EXPECT_EQ(mailBadge(), "1");
    // On a Thursday morning five days of the week are left, the same figure that `LobbyRules`
    // gives for weekday 4 at nine.
    EXPECT_THAT(game.labels(), Contains("5" + text(Text::WeekDaysSuffix)));

    // The second start falls on the same day, so it sends no further report and opens no
    // attendance popup.
    reenter();
    game.waitForHome();
    EXPECT_EQ(server.count(Command::UpdateMission), 1);
    EXPECT_FALSE(game.find<MainAttendanceCheckLayer>());
}

TEST_F(FrameTest, ADayThatIsNotSettledIsReportedAfterThreeSeconds)
{
    game.toHome();
    // A day that ends this very second is settled: it is reported at once.
    for (const auto& [leftTime, wait] : {std::pair{-1, 3.0}, {0, 0.0}}) {
        SCOPED_TRACE(leftTime);
        // Both waits look for a count of exactly 1, so the requests of the round before must go
        // first.
        server.clearLog();
        // The doubled braces are `fmt`'s way of writing single ones. Only the last pair takes
        // `leftTime`.
        server.answerWith(
            Command::MissionList,
            fmt::format(R"({{"Cmd":75,"Rtn":0,"Mission":[{{"MissionType":2,"bComplete":1,"LeftTime":{}}}]}})",
                        leftTime));
        reenter();
        game.waitFor("the list", [&] { return server.count(Command::MissionList) == 1; });
        // The wait starts when the server has the list request. With -1 the report follows about 3
        // seconds later, with 0 at once.
        EXPECT_NEAR(game.waitFor("the report", [&] { return server.count(Command::UpdateMission) == 1; }), wait, 0.1);
        game.waitForHome();
    }
}

TEST_F(FrameTest, TheShopAndPanelButtonsClickAndThePopupButtonsSoundTheirOpening)
{
    game.toHome();
    const auto heard = [&](std::string_view prefix) {
        return std::ranges::count_if(game.sounds(), [&](const auto& sound) { return sound.name.starts_with(prefix); });
    };
    const Vec2 gold = game.buttons("main_btn_plus.png").at(0)->worldBox().centre();
    const Vec2 rubies = game.buttons("main_btn_plus.png").at(1)->worldBox().centre();
    const Vec2 options = game.button("weekly_option.png")->worldBox().centre();
    const std::pair<Vec2, const char*> openers[]{{gold, "se_click"},
                                                 {rubies, "se_click"},
                                                 {mainButton::kPomo, "se_popup_01"},
                                                 {mainButton::kBlanketShop, "se_popup_01"},
                                                 {mainButton::kPets, "se_popup_01"}};
    for (const auto& [opener, sound] : openers) {
        SCOPED_TRACE(fmt::format("{} at {}, {}", sound, opener.x, opener.y));
        game.clearSounds();
        game.tap(opener);
        // The sum must be 1, so a button that both clicks and plays the popup sound fails even
        // though its own sound is right.
        EXPECT_EQ(heard("se_click") + heard("se_popup_01"), 1);
        EXPECT_EQ(heard(sound), 1);
        game.advance(1);
        game.pressBack();
        game.advance(1);
        game.waitForHome();
    }

    // A panel button clicks, and the turn to its panel clicks too.
    game.clearSounds();
    game.tap(options);
    // Turning to the options makes a click of its own, unlike the gold and ruby buttons above,
    // which are heard once.
    EXPECT_EQ(heard("se_click"), 2);
}

TEST_F(FrameTest, WithoutMissionsOrAnExperienceGoalTheLobbyIsDrawnWithEmptyBars)
{
    game.toHome();
    // Sets an experience goal of zero, for which there is no percentage: no label may end in "%".
    data().serverFetchUserLevelInfoUpdate(1, 0, 0);
    server.answerWith(Command::MissionList, R"({"Cmd":75,"Rtn":0,"Mission":[]})");
    reenter();
    game.waitForHome();
    EXPECT_THAT(game.labels(), Not(Contains(testing::EndsWith("%"))));
    EXPECT_FALSE(game.find<MainAttendanceCheckLayer>());
    EXPECT_EQ(missionText(), "");
    EXPECT_EQ(missionPercent(), 0);

    game.tapButton("weekly_dailyquestion.png");
    // `Each` also accepts an empty list, so the popup may have blank labels or none.
    EXPECT_THAT(game.labels(&waitForPopup<MainDailyEventLayer>()), testing::Each(""));
}

TEST_F(FrameTest, TheMissionBarFillsToTodaysProgress)
{
    setDailyMission(2000, 2);
    game.toHome();
    reenter();
    // Waits for the drawing alone, since the bar starts to fill then and the time is measured from
    // there.
    game.waitFor("the drawing", [&] { return isDrawn(); });
    // Two of five steps are 40 percent. The bar climbs to it in about 0.6 seconds.
    EXPECT_NEAR(game.waitFor("the bar", [&] { return missionPercent() >= 40; }), 0.6, 0.05);
    EXPECT_EQ(missionText(), data().getDailyMissionCurrentString() + " (2/5)");
}

TEST_F(FrameTest, TheMissionPopupTellsTheTaskAndOpensByItselfOnceWhenItIsDone)
{
    setDailyMission(8000, 0);
    game.toHome();
    game.tapButton("weekly_dailyquestion.png");
    EXPECT_THAT(game.labels(&waitForPopup<MainDailyEventLayer>()), ElementsAre(data().getDailyMissionCurrentString()));
    EXPECT_EQ(game.timesPlayed("vo_gameover_08_a"), 1);
    EXPECT_EQ(game.timesPlayed("se_gameover_08"), 1);
    // A null result is expected: the popup has no common close button.
    EXPECT_FALSE(game.button("popup_btn_close.png", game.find<MainDailyEventLayer>())) << "its own button closes it";
    game.answerBox("DailyEvent_bt01.png");

    // One gift completes this mission, so the popup now opens without a tap on its own button.
    game.tapButton("weekly_list_btn_send.png");
    game.answerBox();
    EXPECT_THAT(game.labels(&waitForPopup<MainDailyEventLayer>()), ElementsAre(text(Text::MissionDone)));
    EXPECT_THAT(missionText(), testing::EndsWith("(1/1)"));
    EXPECT_EQ(mailBadge(), "1");

    reenter();
    game.waitForHome();
    // The mission is still done after a new start, but the popup has been shown once and stays
    // away. The single post is not sent twice either.
    EXPECT_FALSE(game.find<MainDailyEventLayer>());
    EXPECT_EQ(mailBadge(), "1");
}

} // namespace
} // namespace pomo::test
