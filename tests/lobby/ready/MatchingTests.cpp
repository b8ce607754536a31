/*
 * Checks the two-player ready popup from the search for an opponent to the start of the match. The
 * client talks to the test server for searching, cancelling and starting, while a scripted rival
 * plays the other side of the pair. Tests build on one another's stages through the helpers:
 * search, then pairUp or meet, then expectClosed where the popup should be gone. These helpers
 * clear the server's log as they go, so a command list compared afterwards covers only the steps
 * since the last helper.
 */
#include "ReadyTest.h"

#include "net/startup/Loading.h"
#include "tests/support/TestOpponent.h"

namespace pomo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kGo[] = "grm_buttonGo.png";
constexpr char kReadyMark[] = "grm_text_ready.png";
constexpr char kSpinner[] = "grm_icon_loading.png";

class MatchingTest : public ReadyTest {
protected:
    // Opens the popup, which sends a search by itself, and drops that request from the log. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void search()
    {
        game.toGameReady(ReadyMode::TwoPlayer);
        ASSERT_EQ(server.commands().back(), 102);
        server.clearLog();
    }

    void pairUp()
    {
        rival.pairUp();
        game.step(5);
        server.clearLog();
    }

    // Brings the rival in as far as the name on the board. Needs a search that is still running;
    // the log then starts right after the pairing.
    void meet()
    {
        pairUp();
        rival.introduce();
        game.step(2);
        ASSERT_TRUE(game.label("Rival"));
    }

    // The 11 seconds outlast the ten-second reminder, so a search timer that survived the popup
    // would show its box or send a request here. Check the log before calling this, because it is
    // cleared on the way.
    void expectClosed()
    {
        game.advance(0.6);
        EXPECT_FALSE(popupIsUp());
        server.clearLog();
        game.advance(11);
        EXPECT_FALSE(game.find<CommAlertMsg>());
        EXPECT_THAT(server.commands(), IsEmpty());
        EXPECT_TRUE(game.button("weekly_option.png"));
    }

    // The server reference belongs to the base class, which is constructed first, so it is ready
    // to be passed on here.
    TestOpponent rival{server};
};

TEST_F(MatchingTest, TwoPlayersExchangeTheirOutfitsAndStartOnceBothAreReady)
{
    rent(item::kSlip);
    own({{1003, 1}});
    search();
    EXPECT_FALSE(game.button("grm_buttonGoDis.png"));
    meet();
    EXPECT_FALSE(game.sprite(kSpinner));
    const Node* board = popup().child(Tag::OpponentBoard);
    EXPECT_TRUE(game.label("Rival", board) && game.label("17", board));
    const Rect boardBox = board->worldBox();
    const Vec2 photo = game.sprite("defaultProfile.png")->worldBox().centre();
    EXPECT_TRUE(photo.x > boardBox.origin.x && photo.x < boardBox.origin.x + boardBox.size.width &&
                photo.y > boardBox.origin.y && photo.y < boardBox.origin.y + boardBox.size.height);
    game.tapButton("grn_button_info.png");
    EXPECT_TRUE(game.label("1700"));

    game.equip(kGlue);
    game.tapButton(kGo);
    // Go locks the item shelf as well as itself: an item changed now would differ from what the
    // rival was told.
    for (const char* spent : {kGo, "grn_equip.png", "grn_buy.png", "grn_delete.png"})
        EXPECT_FALSE(game.button(spent)) << spent;
    // The blanket is still changed after Go, and the last message that the rival has heard must
    // name it.
    wear(item::kSlip);
    // With an opponent present the reminder must stay away, and the player's own readiness alone
    // must not start the match.
    game.advance(11);
    EXPECT_FALSE(game.find<CommAlertMsg>());
    EXPECT_EQ(server.count(Command::StartGame), 0);

    const auto heard = rival.heard();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[1]["Cmd"], 118);
    EXPECT_EQ(heard[2]["Item1"], "glue");
    EXPECT_EQ(heard[3]["Cmd"], 119);
    EXPECT_EQ(heard[3]["BlanketType"], "slip");

    rival.getReady("bomb");
    game.waitForScreen<Loading>("the loading scene");
    // The start is followed by one 47 for the single glue that was equipped.
    EXPECT_THAT(server.commands(), ElementsAre(96, 47));
    EXPECT_EQ(server.requests(Command::StartGame)[0]["TargetIdx"], rival.idx());
    EXPECT_TRUE(data().isMultiplayMode());
    EXPECT_EQ(data().getEnemyDic()->getText(key::kBlanketType), "bomb");
    EXPECT_EQ(data().getUserDice(), 4);
}

TEST_F(MatchingTest, AloneThePlayerIsAskedEveryTenSecondsAfterTheLastRequest)
{
    search();
    game.advance(5);
    game.tapButton("grm_btn_choiceAoff.png");
    for (int round = 0; round < 2; ++round) {
        // The tap at 5 seconds sends a new search and restarts the wait. Counted from the first
        // search, the box would come after 5 more seconds; counted from the last, it comes after
        // 10, between 9.7 and 10.1.
        game.advance(9.7);
        EXPECT_FALSE(game.find<CommAlertMsg>());
        EXPECT_EQ(game.waitForBox(0.4), text(Text::MatchingSearchAgain));
        game.tapButton(round == 0 ? "comon_btn_ok.png" : "comon_btn_cancle.png");
    }
    game.step(2);
    // The first 102 comes from the changed choice, the second from OK in round 0, and the 104 from
    // Cancel in round 1.
    EXPECT_THAT(server.commands(), ElementsAre(102, 102, 104));
    for (const Json::Value& request : server.requests(Command::FindMatch))
        EXPECT_TRUE(request["TargetIdx"].isArray());
    expectClosed();

    game.toGameReady(ReadyMode::TwoPlayer);
    // The choice made before is not kept: the reopened popup is back on the other one, whose
    // requests carry no TargetIdx at all.
    EXPECT_TRUE(game.button("grm_btn_choiceBon.png"));
    game.waitForBox(10);
    game.answerBox();
    EXPECT_FALSE(server.requests(Command::FindMatch).back().isMember("TargetIdx"));

    game.waitForBox(10);
    // The rival arrives while the question is still on the screen, and the box has to go away
    // unanswered.
    meet();
    EXPECT_FALSE(game.find<CommAlertMsg>());
    game.pressBack();
    expectClosed();
}

TEST_F(MatchingTest, TheBackKeyEndsTheSearchEvenWhenTheCancelIsNotAnswered)
{
    search();
    game.pressBack();
    // A second Back while the cancel is under way must not send a second 104.
    game.pressBack();
    EXPECT_THAT(server.commands(), ElementsAre(104));
    expectClosed();

    search();
    server.ignore(Command::CancelMatch);
    game.tapButton("grm_buttonBack.png");
    // The unanswered cancel ends in an error box, and the popup still closes once that is
    // answered.
    EXPECT_EQ(game.waitForBox(16), text(Text::ServerError));
    game.answerBox();
    expectClosed();
}

TEST_F(MatchingTest, AnOpponentWhoLeavesStartsAFreshSearch)
{
    search();
    pairUp();
    rival.leave();
    game.step(5);
    // The old pairing is cancelled before the new search is sent.
    EXPECT_THAT(server.commands(), ElementsAre(104, 102));
    // Exactly one of each: the fresh search must not put a second spinner or choice button over
    // the first.
    EXPECT_EQ(game.sprites(kSpinner).size(), 1u);
    EXPECT_EQ(game.buttons("grm_btn_choiceBon.png").size(), 1u);

    meet();
    game.tapButton(kGo);
    rival.leave();
    game.step(5);
    // The same two commands again, not four, because meet cleared the log. This time the player
    // had pressed Go, so the ready mark must go and the item buttons must come back.
    EXPECT_THAT(server.commands(), ElementsAre(104, 102));
    EXPECT_FALSE(game.label("Rival"));
    EXPECT_FALSE(game.sprite(kReadyMark));
    EXPECT_TRUE(game.button("grn_equip.png"));

    meet();
    rival.getReady();
    game.advance(1);
    EXPECT_EQ(game.sprites(kReadyMark).size(), 1u);
    // The rival's readiness alone starts nothing either; the match waits for the player's Go.
    EXPECT_EQ(server.count(Command::StartGame), 0);
    game.tapButton(kGo);
    game.waitForScreen<Loading>("the loading scene");
}

// Only an opponent who has gone is searched for again: a refused start keeps the pair.
TEST_F(MatchingTest, ARefusedStartKeepsTheOpponent)
{
    search();
    meet();
    rival.getReady();
    game.advance(1);
    server.refuse(Command::StartGame);
    game.tapButton(kGo);
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    game.advance(1);
    EXPECT_EQ(server.count(Command::FindMatch), 0);
    EXPECT_EQ(server.count(Command::CancelMatch), 0);
    EXPECT_TRUE(game.label("Rival"));
}

TEST_F(MatchingTest, AnOpponentWhoLeavesDuringThePlayersOwnCancelIsIgnored)
{
    search();
    meet();
    // The late answer keeps the cancel open for a second, so that the rival leaves in the middle
    // of it. A single 104 and no 102 shows that no new search began.
    server.delay(Command::CancelMatch, 1);
    game.pressBack();
    rival.leave();
    game.advance(1.1);
    EXPECT_THAT(server.commands(), ElementsAre(104));
    expectClosed();
}

TEST_F(MatchingTest, AVisitToTheBlanketShopDoesNotUnlockTheGoButton)
{
    search();
    // The index equals the number of owned blankets, one past the last of them, and choosing it
    // opens the shop.
    game.chooseBlanket(data().getServerBlanketCount());
    game.advance(0.6);
    ASSERT_TRUE(lobby().child(LobbyTag::BlanketShop));
    game.pressBack();
    game.advance(0.6);
    EXPECT_FALSE(game.button("grm_buttonGoDis.png"));
    EXPECT_TRUE(game.button("grm_buttonBack.png"));
}

TEST_F(MatchingTest, WithNoDieLeftTheStartEndsInTheDiceOffer)
{
    setBalance(server::dice(1));
    search();
    meet();
    // Takes the only die from the client after the pairing, so the shortage shows up at the start
    // and not at the search.
    data().useUserDice();
    rival.getReady();
    game.tapButton(kGo);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughDice));
    game.advance(0.6);
    // The pairing is cancelled and no start request is sent.
    EXPECT_THAT(server.commands(), ElementsAre(104));
    EXPECT_FALSE(popupIsUp());
}

TEST_F(MatchingTest, ASearchThatGoesWrongSaysWhy)
{
    game.toHome();
    // The first answer fails by its return code, the second succeeds but lacks the pairing data,
    // and the third is complete but names a server that cannot be reached.
    const std::pair<const char*, Text> answers[]{
        {R"({"Cmd":103,"Rtn":-2})", Text::MatchingRefused},
        {R"({"Cmd":103,"Rtn":0})", Text::MatchingError},
        {R"({"Cmd":103,"Rtn":0,"Idx":1,"TargetIdx":2,"Server":{"Ip":"127.0.0.1","Port":1}})",
         Text::MatchingConnectFailed},
    };
    for (const auto& [answer, message] : answers) {
        server.answerWith(Command::FindMatch, answer);
        game.toGameReady(ReadyMode::TwoPlayer);
        EXPECT_EQ(game.waitForBox(), text(message));
        game.answerBox();
        // After a failed connection the popup stays open and has to be left by hand; in the other
        // two cases answering the box closes it.
        if (message == Text::MatchingConnectFailed)
            game.tapButton("grm_buttonBack.png");
        expectClosed();
    }
}

} // namespace
} // namespace pomo::test
