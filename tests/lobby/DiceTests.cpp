/*
 * Follows the dice row on the home panel, from the countdown to the purchase of more dice. The
 * tests write the wanted dice and rubies to the server's account and enter again so that the
 * client reads them, then let game time pass or use the shop. Results are checked on screen, in
 * the client's data and, in places, on the server.
 */
#include "tests/lobby/HomeTest.h"

#include "data/ui/CommLoading.h"

namespace pomo::test {
namespace {

class DiceTest : public HomeTest {
protected:
    void enterWith(int dice, int secondsToNext)
    {
        game.toHome();
        reenterWith(dice, secondsToNext);
    }
    // The due time is taken from the game's stepped calendar, so it comes closer only as the test
    // advances time. Needs a session that has reached home, which enterWith() provides first.
    void reenterWith(int dice, int secondsToNext)
    {
        account([&](Account& player) {
            player.setBalance(server::dice(dice));
            player.setTally(server::Tally::NextDieAt, game.steppedCalendar().seconds() + secondsToNext);
        });
        reenter();
        game.waitFor("the dice", [&] { return lobby().panel(Panel::Home) != nullptr; });
    }
    void openShop() { flipBy(*game.button("main_btn_plus.png", &home())); }

    // Slots are 56 apart and counted from 0, so the fourth, slot 3, lies at -243 + 168 = -75.
    static float slotX(int slot) { return fromCentre(-243 + 56 * slot, 0).x; }
    std::size_t diceShown() { return game.sprites("weekly_dice.png").size(); }
    // Null when the row is full, which the tests use as the sign that the clock has stopped.
    const Label* countdown() { return home().child<Label>(HomeTag::DiceCountdown); }
};

TEST_F(DiceTest, TheCountdownStandsInTheFirstGapUntilTheRowIsFull)
{
    enterWith(3, 65);
    EXPECT_EQ(countdown()->text(), "1:05");
    EXPECT_EQ(countdown()->position().x, slotX(3));

    EXPECT_NEAR(game.waitFor(
                    "a die", [&] { return diceShown() == 4; }, 70),
                65.5, 0.6);
    // A new die restarts the clock at the full 480 s and moves the countdown one slot on.
    EXPECT_EQ(countdown()->text(), "8:00");
    EXPECT_EQ(countdown()->position().x, slotX(4));

    EXPECT_NEAR(game.waitFor(
                    "the last die", [&] { return diceShown() == 5; }, 490),
                480, 1.1);
    EXPECT_FALSE(countdown());
    EXPECT_EQ(server.balance(game.userId(), server::Point::Dice), data().getUserDice());
}

TEST_F(DiceTest, TheClockRunsBelowFiveDiceAndAFullRowShowsOnlyTheSurplus)
{
    // The clock stops with the fifth die, at its fresh 480 s; the server tells a full row no time at all.
    const struct {
        int dice;
        std::size_t shownLater;
        const char* surplus;
        // With no dice and 10 s to go, 12 s bring one die and leave 480 - 2 = 478 s.
        int secondsLeft;
    } cases[]{{0, 1, nullptr, 478}, {4, 5, nullptr, 480}, {5, 5, nullptr, 0}, {7, 5, "+7", 0}};
    game.toHome();
    for (const auto& [dice, shownLater, surplus, secondsLeft] : cases) {
        SCOPED_TRACE(dice);
        reenterWith(dice, 10);
        EXPECT_EQ(countdown() != nullptr, dice < 5);
        game.advance(12);
        EXPECT_EQ(diceShown(), shownLater);
        // A balance above five must survive, though the row shows five: for 7 dice this is max(7,
        // 5) = 7.
        EXPECT_EQ(data().getUserDice(), std::max<int>(dice, shownLater));
        EXPECT_EQ(countdown() != nullptr, shownLater < 5);
        EXPECT_NEAR(data().getUserDiceLeftTime(), secondsLeft, 1);
        EXPECT_EQ(game.sprite("icon_diceNumber.png") != nullptr, surplus != nullptr);
        if (surplus) {
            EXPECT_TRUE(game.label(surplus));
        }
    }
}

TEST_F(DiceTest, ADieThatCameDueBehindAnotherPanelIsAddedOnReturning)
{
    enterWith(0, 10);
    openShop();
    game.advance(20);
    flipHome();
    game.advance(1);
    // The die fell due after 10 s, while the shop was in front. The next takes another 480 s, so
    // exactly one is added.
    EXPECT_EQ(diceShown(), 1u);
}

TEST_F(DiceTest, FiveRubiesBuyFiveDiceAndFourOfferTheRubyShop)
{
    account([](Account& player) { player.setBalance(server::rubies(5)); });
    enterWith(2, 100);
    openShop();
    game.tapButton("diceshop_bt.png");
    game.answerBox();

    const auto orders = server.requests(Command::BuyPoints);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["Type"], 3);
    EXPECT_EQ(orders[0]["GroupIdx"], 3);
    EXPECT_EQ(orders[0]["PosIdx"], 1);
    EXPECT_EQ(lobby().child<Label>(LobbyTag::Rubies)->text(), "0");
    flipHome();
    EXPECT_EQ(diceShown(), 5u);
    // The label gives the whole balance, 2 + 5 = 7, not the two dice beyond the row.
    EXPECT_TRUE(game.label("+7"));
    EXPECT_FALSE(countdown());

    account([](Account& player) { player.setBalance(server::rubies(4)); });
    reenter();
    game.waitForHome();
    openShop();
    game.tapButton("diceshop_bt.png");
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughRubies));
}

TEST_F(DiceTest, ARefusedPurchaseLeavesTheShopUsable)
{
    game.toHome();
    openShop();
    server.refuse(Command::BuyPoints);
    game.tapButton("diceshop_bt.png");
    game.answerBox();
    // The first box asked for confirmation; this second one reports the refusal. Afterwards the
    // loading cover must be gone, or the shop would stay blocked.
    EXPECT_EQ(game.waitForBox(), text(Text::PurchaseFailed));
    game.answerBox();

    EXPECT_FALSE(CommLoading::isShown());
    EXPECT_TRUE(game.button("diceshop_bt.png"));
    EXPECT_EQ(data().getUserDice(), 5);
}

} // namespace
} // namespace pomo::test
