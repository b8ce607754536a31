/*
 * Checks what happens between the Go button of the ready popup and the loading scene in single and
 * boss mode: which requests go out, what is spent and what comes back after a failure. Each test
 * stocks the account on the test server or shapes its friends and pets, drives the client to the
 * popup, and then compares the client's data with the server's log and balances. Where the
 * commands sent after Go are compared as a whole list, the log is cleared once the popup is open,
 * so that sign-in traffic does not count.
 */
#include "ReadyTest.h"

#include "net/startup/Loading.h"
#include "tests/support/PetRoads.h"

namespace pomo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kGo[] = "grn_buttonGo.png";

class MatchStartTest : public ReadyTest {
protected:
    void openWithThreeItems()
    {
        rent(item::kFireworks);
        own({{1003, 2}, {1000, 1}});
        game.toGameReady(ReadyMode::Boss);
        wear(item::kFireworks);
        // Two glue and one sweep use up exactly the two of 1003 and the one of 1000 given above.
        for (const int place : {kGlue, kSweep, kGlue})
            game.equip(place);
        server.clearLog();
    }

    double untilLoading()
    {
        return game.waitFor("the loading scene", [&] { return game.screen<Loading>(); });
    }
    // Reads the first start request in the log, so one must have been sent since the log was last
    // cleared.
    int target() { return server.requests(Command::StartGame).at(0)["TargetIdx"].asInt(); }
};

// The pets in the slots count for the score even when their popup was not opened since the sign-in.
TEST_F(MatchStartTest, TheCheeringPetsBonusIsSetForTheMatch)
{
    givePets(game, {{9, 0}, {4}});
    game.toGameReady(ReadyMode::Boss);
    EXPECT_NEAR(data().GetPetBonus(), 38.44, 0.01);
}

TEST_F(MatchStartTest, ASingleMatchNeedsAnOpponentAndCostsOneDie)
{
    game.toGameReady(ReadyMode::Single);
    server.clearLog();
    game.tapButton("grn_buttonGoDis.png");
    EXPECT_TRUE(game.sprite("grn_buttonGoPopup.png"));
    EXPECT_TRUE(game.sprite("grn_vs_alert.png"));
    EXPECT_THAT(server.commands(), IsEmpty());

    game.chooseOpponent(0);
    game.tapButton(kGo);
    EXPECT_EQ(target(), server.idxOf("sample-ann"));
    EXPECT_EQ(data().getUserDice(), 4);
    EXPECT_EQ(data().getUserDiceLeftTime(), 480);
    EXPECT_EQ(data().getRememberedRankIndex(), data().getPlayerIndex());
    EXPECT_TRUE(game.label("-1"));

    // Back is pressed after Go and must not stop the start that is under way.
    game.pressBack();
    EXPECT_NEAR(untilLoading(), 1.2, 0.1);
    EXPECT_THAT(server.commands(), ElementsAre(96));
    EXPECT_EQ(server.balance(game.userId(), server::Point::Dice), 4);
    EXPECT_THAT(data().getPlayerAddSlots(), ElementsAre("lock", "lock", "lock"));
    EXPECT_FALSE(data().isBossPomoMode());
}

TEST_F(MatchStartTest, AStockCharacterIsNobodyToTheServer)
{
    // With a friend fewer, a stock character fills the list.
    game.dropFriend("sample-dot");
    game.toGameReady(ReadyMode::Single);
    game.chooseOpponent(2);
    // Guards the premise: if the third row were a real friend, the zero expected below would say
    // nothing about stock characters.
    ASSERT_TRUE(isStockCharacter(*data().getEnemyDic()));
    game.startMatch();
    EXPECT_EQ(target(), 0);
}

TEST_F(MatchStartTest, SlotItemsAreSpentOneByOneBeforeTheSceneChanges)
{
    openWithThreeItems();
    game.tapButton(kGo);
    EXPECT_LT(untilLoading(), 0.3);
    // One start comes first, then one 47 for each of the three filled slots.
    EXPECT_THAT(server.commands(), ElementsAre(96, 47, 47, 47));
    EXPECT_EQ(target(), 0);
    EXPECT_TRUE(data().isBossPomoMode());
    EXPECT_THAT(data().getPlayerAddSlots(), ElementsAre("glue", "sweep", "glue"));
    EXPECT_EQ(data().getUserBlanket(), item::kFireworks);
    EXPECT_FALSE(server.account(
        game.userId(), [](server::Account& account) { return account.findItem(1003) || account.findItem(1000); }));
}

TEST_F(MatchStartTest, AnItemThatIsRefusedUnansweredOrGoneDoesNotHoldTheMatchUp)
{
    openWithThreeItems();
    const auto sweep = data().getServerItemDicAtItemId(ItemGroup::Attack, 1000);
    // The sweep is removed from the client's data only; the server's account is not touched.
    // Together with one refused and one unanswered use, each of the three slots meets a different
    // failure.
    data().reduceServerItemDicAtServerIndex(ItemGroup::Attack, sweep->getInt(key::kHighIdx),
                                            sweep->getInt(key::kLowIdx));
    server.refuse(Command::UseItem);
    server.ignore(Command::UseItem);
    game.tapButton(kGo);
    game.advance(1);
    game.pressBack();
    untilLoading();
}

TEST_F(MatchStartTest, ARefusedStartGivesTheLastDieBackAndItsClockRunsOn)
{
    setBalance(server::dice(1));
    game.toGameReady(ReadyMode::Boss);
    game.advance(100);
    const int left = data().getUserDiceLeftTime();
    server.refuse(Command::StartGame);
    game.tapButton(kGo);
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    EXPECT_EQ(data().getUserDice(), 1);
    EXPECT_EQ(game.sprites("weekly_dice.png").size(), 1u);

    game.answerBox();
    game.advance(10);
    // The returned die must not set the clock anew: after 10 more seconds it has to read 10 less
    // than before the refused start.
    EXPECT_NEAR(data().getUserDiceLeftTime(), left - 10, 1);
    EXPECT_FALSE(game.button("weekly_option.png"));
    game.startMatch();
}

TEST_F(MatchStartTest, WithNoDieTheShopIsOfferedInstead)
{
    setBalance(server::dice(0));
    game.toHome();
    game.tap(mainButton::kTwoPlayerStart);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughDice));
    // Back declines the offer on the home panel, where no popup was opened and nothing was sent.
    game.pressBack();
    game.advance(0.6);
    EXPECT_THAT(server.commands(), IsEmpty());

    game.toGameReady(ReadyMode::Boss);
    game.tapButton(kGo);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughDice));
    game.advance(0.5);
    EXPECT_FALSE(popupIsUp());
    EXPECT_EQ(server.count(Command::StartGame), 0);
    // Accepting the box, unlike pressing Back above, leads on to the dice shop.
    game.answerBox();
    EXPECT_EQ(lobby().currentPanel(), Panel::DiceShop);
}

} // namespace
} // namespace pomo::test
