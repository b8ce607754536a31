/*
 * Checks the buttons in the ranking's rows, sending a gift and switching messages, and the options
 * panel's switch for the same setting. The fixture brings the game to the lobby before each test
 * body runs. The tests then compare what was sent to the server with what the client shows, before
 * and after the answer. The rule they share is that a refused request leaves the client as it was.
 */
#include "data/CommData.h"
#include "data/ui/CommLoading.h"
#include "lobby/MainScene.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace pomo::test {
namespace {

using testing::HasSubstr;
using wire::Command;

constexpr char kSend[] = "weekly_list_btn_send.png";
// The switches share their pictures, so this one is found by its tag.
constexpr int kMessagesOffTag = 6;

// The members are initialized in the order they are declared: `server` and `lobby` both come from
// `game`, which must stay first.
class GiftTest : public testing::Test {
protected:
    // Scrolls first so that the row has a cell on the screen, then searches only that cell, since
    // other rows show the same picture.
    void tapInRow(int row, std::string_view picture)
    {
        game.scrollTo(ranking(), row);
        game.tap(*game.button(picture, ranking().cell(row)));
    }
    // Takes the last entry unchecked, so at least one profile update must have been sent.
    std::string lastProfile() { return server.requests(Command::UpdateProfile).back()["SData"].asString(); }
    TableView& ranking() { return *game.find<TableView>(); }

    GameDriver game;
    TestServer& server = game.server();
    MainScene& lobby = game.toHome();
    CommData& data = CommData::sharedObject();
};

TEST_F(GiftTest, AGiftGoesOnlyOnOkAndItsRowThenShowsTheWait)
{
    tapInRow(2, kSend);
    EXPECT_EQ(game.waitForBox(), text(Text::GiftConfirm, "Sample Ben"));
    game.answerBox("comon_btn_cancle.png");
    EXPECT_EQ(server.count(Command::GiftToBuddy), 0);

    server.refuse(Command::GiftToBuddy);
    tapInRow(2, kSend);
    game.answerBox();
    EXPECT_EQ(game.waitForBox(), text(Text::GiftFailed));
    game.answerBox();

    // The refusal has left the send button in the row, and this third attempt goes through.
    tapInRow(2, kSend);
    game.answerBox();
    EXPECT_EQ(server.requests(Command::GiftToBuddy).back()["Buddy"][0]["Idx"], server.idxOf("sample-ben"));
    EXPECT_FALSE(CommLoading::isShown());
    EXPECT_TRUE(game.button("weekly_list_btn_check.png", ranking().cell(2)));
    // Only the row that got the gift changes its button.
    EXPECT_EQ(game.buttons("weekly_list_btn_check.png").size(), 1u);
}

TEST_F(GiftTest, ARowTappedWhileThePanelTurnsAwayOffersNoGift)
{
    game.scrollTo(ranking(), 2);
    const Button& send = *game.button(kSend, ranking().cell(2));
    game.tapButton("weekly_option.png");
    // The panels change places after 0.2 seconds, so at 0.05 the row is still there to be tapped.
    game.advance(0.05);
    game.tap(send);
    game.advance(0.6);
    EXPECT_FALSE(game.find<CommAlertMsg>());
    EXPECT_EQ(server.count(Command::GiftToBuddy), 0);
}

TEST_F(GiftTest, TheOwnRowSwitchesMessagesOnceTheServerAgrees)
{
    // The boss takes row 0, so a player's row is one below the index.
    const int row = data.getPlayerIndex() + 1;
    server.delay(Command::UpdateProfile, 1);
    tapInRow(row, "weekly_list_btn_on.png");
    // The flag counts the other way round from the option: 1 goes with messages off, 0 with
    // messages on.
    EXPECT_THAT(lastProfile(), HasSubstr(",1,"));
    // The answer takes a second, and until it comes the option keeps its old value.
    EXPECT_TRUE(data.getOptionPush());
    game.advance(1.2);
    EXPECT_FALSE(data.getOptionPush());

    tapInRow(row, "weekly_list_btn_off.png");
    game.step(2);
    EXPECT_THAT(lastProfile(), HasSubstr(",0,"));
    EXPECT_TRUE(data.getOptionPush());
}

TEST_F(GiftTest, TheOptionsSwitchStaysAsItWasWhenTheServerRefuses)
{
    game.tapButton("weekly_option.png");
    game.advance(0.6);
    const auto switchedOff = [&] { return game.sprites("option_off_click.png").size(); };
    const std::size_t before = switchedOff();
    const Button& off = *findButton(*lobby.panel(Panel::Options), kMessagesOffTag);

    server.refuse(Command::UpdateProfile);
    game.tap(off);
    game.step(2);
    EXPECT_TRUE(data.getOptionPush());
    EXPECT_EQ(switchedOff(), before);

    // The same button must work again after a refusal.
    game.tap(off);
    game.step(2);
    EXPECT_THAT(lastProfile(), HasSubstr(",1,"));
    EXPECT_FALSE(data.getOptionPush());
    EXPECT_EQ(switchedOff(), before + 1);
}

} // namespace
} // namespace pomo::test
