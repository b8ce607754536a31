/*
 * Plays whole rolls in a simulated match and judges them by what a player would notice: sprites,
 * sounds, timings, relay messages and the tile reached. A test usually calls start(), begins a
 * throw with a tap, a held finger or a popup call, fixes the random draws, then passes through
 * waitForDice() and expectArrival(). Both waits compare with a count taken when they are called,
 * so they must run in the order in which the events happen. Times are seconds of game time,
 * compared within kSlack. The hit card and shield tests reuse the same fixture, because those
 * popups belong to the same match.
 */
#include "tests/ingame_ui/Fixture.h"

#include <array>

namespace pomo::test {
namespace {

class Roll : public testing::Test {
protected:
    // Can be called repeatedly within one test, which is how the table tests give a case a fresh
    // match with sound counts back at zero. On return the match stands at the roll of the side
    // given as first.
    void start(const Lineup& lineup = {}, Side first = Side::Player)
    {
        // The match is built on the driver, so it has to go first: m_game.emplace() destroys the
        // old driver, and a match still alive would outlast what it was built on.
        m_match.reset();
        m_game.emplace();
        m_match.emplace(game(), lineup);
        match().toPlacement(first);
        match().toRoll();
    }
    GameDriver& game() { return *m_game; }
    OfflineMatch& match() { return *m_match; }

    // The tap comes before the dice are loaded, so this relies on the numbers still being undrawn
    // when tapButton() returns.
    void throwDice(int a, int b)
    {
        game().tapButton("roll_button.png");
        match().loadDice(a, b);
    }
    // Returns the seconds waited. The dice end with one of two sounds, se_dice_04 marking a
    // double, so the sum of both counts catches either kind of throw.
    double waitForDice()
    {
        const auto stops = [this] { return game().timesPlayed("sound_rollresult") + game().timesPlayed("se_dice_04"); };
        // The init-capture takes the count before the waiting starts, so sounds of earlier throws
        // in the same match do not end the wait.
        return game().waitFor("the dice", [&, before = stops()] { return stops() > before; });
    }
    // Takes the side whose piece moves, which under hypnosis is not the side that threw. Call it
    // before the turn has finished: it waits for rollCount to exceed its value at the call, and a
    // roll already counted would leave it waiting for the next one.
    void expectArrival(Side side, int tile)
    {
        game().waitFor("the turn's end",
                       [&, rolls = match()->state().rollCount] { return match()->state().rollCount > rolls; });
        EXPECT_EQ(match()->tileOf(side), tile);
    }
    // Leaves the finger down, so the caller must release it to throw. The angle is measured from
    // the gold zone, wherever that was drawn, and is met to within 2 degrees.
    void holdAt(float degreesOffGold)
    {
        game().press(game().button("roll_button.png")->worldBox().centre());
        game().waitFor("the needle", [&] {
            const auto* needle = game().sprite("roll_gage.png");
            return needle &&
                   std::abs(needle->rotation() - game().sprite("roll_gagegold.png")->rotation() - degreesOffGold) < 2;
        });
    }

private:
    std::optional<GameDriver> m_game;
    // Declared after the driver so that it is destroyed before it, in the same order that start()
    // keeps.
    std::optional<OfflineMatch> m_match;
};

TEST_F(Roll, ATapThrowsOnceAndTheComputerAnswers)
{
    start();
    throwDice(2, 3);
    EXPECT_FALSE(game().button("roll_button.png"));
    // A tap too short for the needle still lights the gauge as the dice leave.
    EXPECT_TRUE(game().sprite("roll_gagebackon.png"));
    EXPECT_NEAR(waitForDice(), 0.8, kSlack);
    EXPECT_TRUE(game().sprite("diceA_02.png") && game().sprite("diceB_03.png"));
    EXPECT_NEAR(match().waitUntilClosed(Tag::Roll), 1.18, kSlack);
    EXPECT_EQ(game().timesPlayed("snd_dice05"), 1);
    expectArrival(Side::Player, 5);

    // The computer's panel offers nothing to press and throws by itself, 0.2 s after opening; its
    // dice then take the same 0.8 s as the player's.
    match().waitForPopup(Tag::Roll);
    EXPECT_TRUE(game().buttons("", match().popup(Tag::Roll)).empty());
    EXPECT_NEAR(waitForDice(), 0.2 + 0.8, kSlack);
}

TEST_F(Roll, AutoPlayTurnedOnDuringAThrowThrowsNoMore)
{
    start();
    throwDice(2, 3);
    // The same button throws at once when no throw is running, so here the sound count must stay
    // at one.
    game().tapButton("ingame_btn_auto_off.png");
    expectArrival(Side::Player, 5);
    EXPECT_EQ(game().timesPlayed("sound_dice"), 1);
}

TEST_F(Roll, ADoublePaysTwiceTheStakeAndKeepsTheTurn)
{
    // Also behind the blind's cover, and for the computer by its own level; the cursed rolls are below.
    const std::pair<Side, RollType> cases[]{
        {Side::Player, RollType::Normal}, {Side::Player, RollType::Blind}, {Side::Enemy, RollType::Normal}};
    for (const auto& [roller, type] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", sideName(roller), static_cast<int>(type)));
        start({.level = 3});
        // With equal levels both sides would earn the same bonus, and the test could not tell
        // whose level was used.
        ASSERT_NE(store().getEnemyLevel(), 3);
        // For the player at level 3 this is 2 * 100 * 3 = 600.
        const int bonus = 2 * 100 * (roller == Side::Player ? 3 : store().getEnemyLevel());
        const int pot = match()->getCurrentScore();
        // start() has opened the player's panel, so it is removed and the turn passed on before
        // the computer can throw.
        if (roller == Side::Enemy) {
            match()->popups().removeRollLayer();
            match()->nextTurn();
            match().loadDice(2, 2);
        } else {
            // A normal roll is already open after start(); another type has to replace it.
            if (type != RollType::Normal)
                match()->popups().rollStaticWithType(Side::Player, type);
            throwDice(2, 2);
        }
        waitForDice();
        EXPECT_TRUE(game().label(fmt::format("+ {}", bonus)));
        // A double holds the panel 0.7 s longer than the 1.18 s of a plain throw.
        EXPECT_NEAR(match().waitUntilClosed(Tag::Roll), 1.88, kSlack);
        EXPECT_EQ(match()->getCurrentScore(), pot + bonus);
        expectArrival(roller, 4);
        EXPECT_EQ(match()->state().turn, roller);
    }
}

TEST_F(Roll, TheHelmetAndALongGapRaiseTheDoubleChance)
{
    // The helmet is always the player's, whoever throws; the gap helps only the side that trails.
    const struct {
        Side roller;
        const char* hatName;
        int playerTile, enemyTile, draw;
        // The rows stand on both sides of each limit. The helmet lets a draw of 12 through but not
        // 13. A gap of 28 tiles lets 40 through but not 41, while a gap of 27 does not even let 11
        // through. The leading side gets nothing from the same gap.
        bool isDouble;
    } cases[]{{Side::Player, hat::kHelmet, 0, 0, 12, true}, {Side::Player, hat::kHelmet, 0, 0, 13, false},
              {Side::Player, hat::kNone, 0, 27, 11, false}, {Side::Player, hat::kNone, 0, 28, 40, true},
              {Side::Player, hat::kNone, 0, 28, 41, false}, {Side::Player, hat::kNone, 28, 0, 11, false},
              {Side::Enemy, hat::kHelmet, 0, 0, 12, true},  {Side::Enemy, hat::kNone, 28, 0, 40, true},
              {Side::Enemy, hat::kNone, 0, 28, 11, false},  {Side::Enemy, hat::kNone, 0, 28, 12, false}};
    for (const auto& [roller, hatName, playerTile, enemyTile, draw, isDouble] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}-{} {}", sideName(roller), hatName, playerTile, enemyTile, draw));
        start({.hatName = hatName});
        match()->piece(Side::Player).moveToTileNum(playerTile);
        match()->piece(Side::Enemy).moveToTileNum(enemyTile);
        if (roller == Side::Player) {
            game().tapButton("roll_button.png");
        } else {
            match()->popups().removeRollLayer();
            match()->popups().rollEnemy();
        }
        // A die shows its draw plus one, so 0 and 1 give a 1 and a 2. They must differ, since
        // equal dice would be thrown again and use up the third draw, which decides on the double.
        game().scriptDraws({0, 1, draw});
        waitForDice();
        EXPECT_EQ(game().timesPlayed("se_dice_04"), isDouble);
    }
}

TEST_F(Roll, TheNeedleDecidesTheThrow)
{
    const struct {
        float offGold;
        double seconds;
        int lowestA, highestA, lowestSum;
    } cases[]{{0, 1.6, 3, 6, 9}, {13.5f, 1.6, 0, 0, 1}, {-13.5f, 1.6, 0, 0, 1}, {-20, 0.8, 1, 6, 2}};
    for (const auto& [offGold, seconds, lowestA, highestA, lowestSum] : cases) {
        SCOPED_TRACE(offGold);
        // Against another player the throw is also sent as a message, from which the test reads
        // the dice.
        start({.mode = Mode::TwoPlayer});
        holdAt(offGold);
        game().release();
        EXPECT_NEAR(waitForDice(), seconds, kSlack);
        ASSERT_EQ(match().sent(129).size(), 1u);
        const auto message = match().sent(129).front();
        const int a = message->getInt("diceResultA");
        EXPECT_TRUE(a >= lowestA && a <= highestA) << a;
        EXPECT_GE(a + message->getInt("diceResultB"), lowestSum);
        EXPECT_EQ(message->getInt("score"), 625);
        // The default of -1 tells a missing field from a real start on tile 0.
        EXPECT_EQ(message->getInt("startPosition", -1), 0);
    }
}

TEST_F(Roll, TheNeedleSweepsHalfATurnAndLeavesWithTheFinger)
{
    start();
    game().press(game().button("roll_button.png")->worldBox().centre());
    game().waitFor("the needle", [&] { return game().sprite("roll_gage.png"); });
    const auto* needle = game().sprite("roll_gage.png");
    EXPECT_NEAR(game().waitFor("the far end", [&] { return needle->rotation() > 88; }), 0.8, kSlack);
    // And back, never beyond either end.
    float widest = 0;
    EXPECT_NEAR(game().waitFor("the near end",
                               [&] {
                                   // Recording starts near the far end, so it covers the turn
                                   // there and the way back. The absolute value lets one limit
                                   // serve both ends.
                                   widest = std::max(widest, std::abs(needle->rotation()));
                                   return needle->rotation() < -88;
                               }),
                0.8, kSlack);
    EXPECT_LE(widest, 90.5f);
    // Sliding off the button before letting go cancels the throw: the needle disappears and the
    // button stays for another try.
    game().moveFinger({20, 20});
    game().advance(0.15);
    game().release();
    EXPECT_FALSE(game().sprite("roll_gage.png"));
    EXPECT_TRUE(game().button("roll_button.png"));
}

TEST_F(Roll, TheTimerThrowsWithTheSelectedItemAndEndsThePeek)
{
    start({.chanceItems = 1});
    const double opened = game().now();
    game().tapButton("roll_btn_double.png");
    // The finger stays down from here on, and the panel is hidden for as long as it does. The
    // timer has to throw regardless, 20 s after the roll opened.
    game().press(game().button("roll_bt_hide.png")->worldBox().centre());
    game().advance(0.15);
    EXPECT_FALSE(match().popup(Tag::Roll)->isVisible());
    game().waitFor("the throw", [&] { return game().timesPlayed("sound_dice") > 0; });
    EXPECT_NEAR(game().now() - opened, 20, kSlack);
    // The one item owned is now spent, and the double's sound below shows that it took effect
    // rather than being lost to the timeout.
    EXPECT_TRUE(game().sprite("roll_button_double_noneuse.png"));
    waitForDice();
    EXPECT_EQ(game().timesPlayed("se_dice_04"), 1);
}

TEST_F(Roll, AutoPlayThrowsAtOnce)
{
    start();
    game().tapButton("ingame_btn_auto_off.png");
    // No time passes between the tap and this check, so the throw must come from the tap itself.
    // The next roll then throws as soon as it opens.
    EXPECT_EQ(game().timesPlayed("sound_dice"), 1);
    match()->popups().rollDice();
    EXPECT_EQ(game().timesPlayed("sound_dice"), 2);
}

TEST_F(Roll, OddAndEvenShareOneUseThatIsSpentAtTheThrow)
{
    start({.chanceItems = 2});
    // From the start an odd sum reaches tile 3 and an even one tile 2.
    const auto dimmed = [&](int tile) {
        return std::ranges::any_of(game().sprites("TileDimNormal.png"), [&](const Sprite* dim) {
            return dim->worldBox().contains(BackgroundLayer::pointOf(tile));
        });
    };
    // Choosing even dims the tiles that an odd sum would reach. A second tap on the chosen item
    // drops it again, and choosing odd replaces even. None of this costs anything: the count is
    // still 2 before the throw.
    game().tapButton("roll_btn_even.png");
    EXPECT_TRUE(dimmed(3) && !dimmed(2));
    game().tapButton("roll_btn_even-selected.png");
    EXPECT_FALSE(game().sprite("TileDimNormal.png"));
    game().tapButton("roll_btn_even.png");
    game().tapButton("roll_btn_odd.png");
    EXPECT_FALSE(game().sprite("roll_btn_even-selected.png"));
    EXPECT_TRUE(dimmed(2) && !dimmed(3));
    EXPECT_EQ(store().ingameChanceItemCount(itemId::kOddEven), 2);

    // A press this long would normally bring up the needle. With odd selected the throw has no
    // gauge, and the item is paid for here.
    game().hold(game().button("roll_button_odd.png")->worldBox().centre(), 0.3);
    EXPECT_FALSE(game().sprite("roll_gage.png") || game().sprite("TileDimNormal.png"));
    EXPECT_EQ(store().ingameChanceItemCount(itemId::kOddEven), 1);
    // Draws 0 and 2 give 1 + 3 = 4, and 99 rules out a double. The sum is even, so odd throws
    // again: 3 and 4 give 4 + 5 = 9.
    game().scriptDraws({0, 2, 99, 3, 4});
    expectArrival(Side::Player, 9);

    game().waitFor("the next roll", [&] { return game().button("roll_button.png"); });
    // One item is still owned, but odd and even share a single use per match. Unlike an item that
    // the player lacks, this grey one can be pressed and explains why it is refused.
    game().tapButton("roll_btn_even-noneuse.png");
    EXPECT_TRUE(game().label(text(Text::ChanceItemOncePerMatch)));
    EXPECT_TRUE(game().sprite("roll_btn_double.png"));
}

TEST_F(Roll, ItemsThatThePlayerLacksAreGreyAndCannotBePressed)
{
    start();
    for (const char* item : {"double", "change", "odd", "even"}) {
        const std::string picture = fmt::format("roll_btn_{}-noneuse.png", item);
        EXPECT_TRUE(game().sprite(picture)) << item;
        // The picture is there but is no button, so a tap has nothing to hit.
        EXPECT_FALSE(game().button(picture)) << item;
    }
}

TEST_F(Roll, ChangeSwapsThePiecesInsteadOfThrowing)
{
    start({.mode = Mode::TwoPlayer, .chanceItems = 1});
    match()->piece(Side::Enemy).moveToTileNum(7);
    game().tapButton("roll_btn_change.png");
    game().tapButton("roll_button_change.png");
    EXPECT_EQ(match().sent(129).at(0)->getInt("diceMode"), 2);
    // No dice roll, so the panel closes after 0.5 s. The swap still ends the turn like a throw and
    // sends a single message, which is counted again after the arrival.
    EXPECT_NEAR(match().waitUntilClosed(Tag::Roll), 0.5, kSlack);
    expectArrival(Side::Player, 7);
    EXPECT_EQ(match().sent(129).size(), 1u);
}

TEST_F(Roll, CursedRollsTakeNoItemsAndRewardNoDouble)
{
    // The computer throws its own cursed rolls, with no needle: a dead-zone roll loses die A.
    const struct {
        RollType type;
        Side roller, mover;
        int from, to;
    } cases[]{{RollType::CasketEven, Side::Player, Side::Player, 0, 4},
              {RollType::CasketOdd, Side::Player, Side::Player, 0, 0},
              {RollType::DeadZone3, Side::Player, Side::Player, 0, 2},
              {RollType::Hypnosis, Side::Player, Side::Enemy, 10, 6},
              {RollType::CasketEven, Side::Enemy, Side::Enemy, 0, 4},
              {RollType::CasketOdd, Side::Enemy, Side::Enemy, 0, 0},
              {RollType::DeadZone3, Side::Enemy, Side::Enemy, 0, 3}};
    for (const auto& [type, roller, mover, from, to] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", static_cast<int>(type), sideName(roller)));
        start({.chanceItems = 1}, roller);
        match()->piece(mover).moveToTileNum(from);
        match()->popups().rollStaticWithType(roller, type);
        EXPECT_FALSE(game().button("roll_btn_double.png"));
        // A 1 and a 3 with no double; a dead throw first draws its voice.
        if (roller == Side::Player)
            throwDice(2, 2);
        else if (isDeadZoneRoll(type))
            game().scriptDraws({0, 0, 2, 99});
        else
            match().loadDice(1, 3);
        expectArrival(mover, to);
        // The player's 2 and 2 would keep the turn in a plain roll; here it passes to the other
        // side.
        EXPECT_EQ(match()->state().turn, other(roller));
    }
}

// The caption names the roll on the player's own panel, and on the opponent's only for the curse that it throws. The
// blind's cover hides the gauge on either side, the player reads a gauge of its own kind, and hears its turn called
// only for a plain roll.
TEST_F(Roll, ThePanelShowsWhichRollEitherSideThrows)
{
    // The table below picks captions by index, so a new entry in the middle would shift its
    // expectations.
    constexpr std::array kCaptions{"roll_backTurn.png",       "roll_backHypnosis.png",  "roll_backCasket_even.png",
                                   "roll_backCasket_odd.png", "roll_backDeadzone1.png", "roll_backDeadzone2.png",
                                   "roll_backDeadzone3.png"};
    // Returns the captions found in the roll panel. Comparing the whole list also proves that no
    // second caption is left showing.
    const auto shown = [&] {
        std::vector<std::string> captions;
        for (const char* caption : kCaptions) {
            if (game().sprite(caption, match().popup(Tag::Roll)))
                captions.emplace_back(caption);
        }
        return captions;
    };
    const struct {
        RollType type;
        const char* own;
        const char* opponents;
    } cases[]{
        {RollType::Normal, kCaptions[0], nullptr},         {RollType::Blind, kCaptions[0], nullptr},
        {RollType::Hypnosis, kCaptions[1], nullptr},       {RollType::CasketEven, kCaptions[2], kCaptions[2]},
        {RollType::CasketOdd, kCaptions[3], kCaptions[3]}, {RollType::DeadZone1, kCaptions[4], kCaptions[4]},
        {RollType::DeadZone2, kCaptions[5], kCaptions[5]}, {RollType::DeadZone3, kCaptions[6], kCaptions[6]},
    };
    start();
    for (const auto& [type, own, opponents] : cases) {
        for (const Side roller : {Side::Player, Side::Enemy}) {
            SCOPED_TRACE(fmt::format("{} of {}", static_cast<int>(type), sideName(roller)));
            const auto calls = [&] {
                return game().timesPlayed("vo_myturn_01_01_a") + game().timesPlayed("vo_myturn_01_02_a");
            };
            // One match serves all the cases, so the sounds add up and are compared by difference.
            const int called = calls();
            match()->popups().rollStaticWithType(roller, type);
            const bool isOwn = roller == Side::Player;
            const char* caption = isOwn ? own : opponents;
            EXPECT_EQ(shown(), caption ? std::vector<std::string>{caption} : std::vector<std::string>{});

            const Node* panel = match().popup(Tag::Roll);
            EXPECT_EQ(game().sprite("roll_gage_blind.png", panel) != nullptr, type == RollType::Blind);
            EXPECT_EQ(game().sprite("roll_gageback_deadzone.png", panel) != nullptr, isOwn && isDeadZoneRoll(type));
            EXPECT_EQ(game().sprites("roll_gagedark.png", panel).size(), isOwn && !isDeadZoneRoll(type) ? 2U : 0U);
            EXPECT_EQ(calls() - called, isOwn && type == RollType::Normal ? 1 : 0);
        }
    }

    // The player's caption bounces in and then keeps pulsing about its own size.
    match()->popups().rollStaticWithType(Side::Player, RollType::Normal);
    const Node* caption = game().sprite(kCaptions[0], match().popup(Tag::Roll));
    ASSERT_TRUE(caption);
    float largest = 0;
    // Enough frames to pass the bounce and part of the pulsing, so the peak of 1.4 bounds both.
    for (int frame = 0; frame < 200; ++frame) {
        game().step();
        largest = std::max({largest, caption->scaleX(), caption->scaleY()});
    }
    EXPECT_NEAR(largest, 1.4f, 0.02f);

    start({.mode = Mode::TwoPlayer});
    match()->popups().multiRollEnemy(RollType::Networked, 2, 3);
    EXPECT_EQ(shown(), std::vector<std::string>{}) << "the opponent's own roll, from the relay";
}

TEST_F(Roll, TheOpponentsPanelNamesTheOpponentOfTheMatch)
{
    for (const Mode mode : {Mode::Single, Mode::Boss, Mode::TwoPlayer}) {
        SCOPED_TRACE(static_cast<int>(mode));
        start({.mode = mode});
        // Read in each mode, because a boss or a remote player must not appear under the name of
        // the friend at the current index.
        const std::string friendsName = store().getFriendDicAtIndex(store().getEnemyIndex())->getText(key::kName);
        const std::string expected = mode == Mode::Boss        ? store().bossPomoGetName()
                                     : mode == Mode::TwoPlayer ? std::string("Rival")
                                                               : friendsName;
        if (mode == Mode::TwoPlayer)
            match()->popups().multiRollEnemy(RollType::Networked, 2, 3);
        else
            match()->popups().rollEnemy();
        const std::vector<std::string> shown = game().labels(match().popup(Tag::Roll));
        EXPECT_EQ(std::ranges::count(shown, expected), 1) << expected;
        if (mode != Mode::Single) {
            EXPECT_EQ(std::ranges::count(shown, friendsName), 0) << friendsName;
        }
    }
}

TEST_F(Roll, ReceivedDiceStandEvenWhenTheirSenderLeaves)
{
    const struct {
        RollType type;
        Dice dice;
        int extraTurns;
        int voices;
    } cases[]{
        {RollType::Networked, {3, 3}, 1, 1}, {RollType::Networked, {0, 4}, 0, 1}, {RollType::DeadZone2, {5, 5}, 0, 0}};
    for (const auto& [type, dice, extraTurns, voices] : cases) {
        start({.mode = Mode::TwoPlayer});
        // This device throws two dice of its own first and puts them aside. A voice takes a draw too.
        const std::vector<int> draws{0, 1, 2, 3, 4};
        game().scriptDraws(draws);
        match()->popups().multiRollEnemy(type, dice.a, dice.b);
        // The sender leaves after the roll has opened but before its dice have landed.
        match()->multiLogoutOtherPlayer();
        waitForDice();
        EXPECT_EQ(game().scriptedDrawsLeft(), std::ssize(draws) - 2 - voices);
        match().waitUntilClosed(Tag::Roll);
        EXPECT_EQ(game().timesPlayed("se_dice_02"), dice.a == 0);
        // The networked double earns an extra turn, while the dead-zone 5 and 5 earns none
        // although it still moves 10 tiles.
        EXPECT_EQ(match()->state().sides.enemy.extraTurns, extraTurns);
        expectArrival(Side::Enemy, dice.sum());
    }
}

TEST_F(Roll, TheEndOfTheMatchDropsAPendingThrowAndOpensNothingMore)
{
    start({.chanceItems = 1});
    holdAt(0);
    game().release();
    // The match ends while a gold throw is still pending. The calls that follow try to open each
    // kind of popup, and the empty list shows that the roll panel has gone too.
    match()->gameEndWithTimeOver();
    auto& popups = match()->popups();
    popups.rollDice();
    popups.initHitCard({});
    popups.initShield();
    popups.initShieldHell();
    popups.initPlaceItem();
    EXPECT_TRUE(popups.children().empty());
    // Longer than the 1.6 s of a gold throw, so one left pending would have been heard by now.
    game().advance(2);
    EXPECT_EQ(game().timesPlayed("sound_dice"), 0);
}

using HitCard = Roll;

TEST_F(HitCard, CountsUpToItsValue)
{
    // Collects the card's successive captions until it closes. A caption is added only when it
    // differs from the last, since the predicate sees the same one over many steps.
    const auto watch = [this] {
        std::vector<std::string> seen;
        game().waitFor("the card to close", [&] {
            const auto* card = match().popup(Tag::HitCard);
            if (card && (seen.empty() || seen.back() != game().labels(card).at(0)))
                seen.push_back(game().labels(card).at(0));
            return !card;
        });
        return seen;
    };
    // The duel lasts 5 to 8 s, and the card counts up to its length.
    for (const auto& [draw, seconds] : {std::pair{1, 6}, {3, 8}, {4, 5}}) {
        start({.level = 7});
        game().scriptDraws({draw});
        match()->popups().initHitCard({100, 100});
        const double opened = game().now();
        std::vector<std::string> counted;
        for (int count = 1; count <= seconds; ++count)
            counted.push_back(std::to_string(count));
        EXPECT_EQ(watch(), counted) << draw;
        // For 6 s that is 0.2 + 6 * 0.08 + 1 = 1.68 s.
        EXPECT_NEAR(game().now() - opened, 0.2 + seconds * 0.08 + 1, kSlack) << draw;
    }

    start({.level = 7});
    match()->popups().initHitCardMe({100, 100});
    // At level 7 the card climbs in steps of 7, from 5 * 7 = 35 to 15 * 7 = 105.
    EXPECT_EQ(watch(), (std::vector<std::string>{"35", "42", "49", "56", "63", "70", "77", "84", "91", "98", "105"}));
}

class Shield : public Roll {
protected:
    // The loaded 1 and 2 carry the player onto the opponent's slip on tile 3, which opens the
    // shield popup. With auto play, the tap that turns it on also throws.
    void walkOntoSlip(bool autoPlay = false)
    {
        start({.chanceItems = 2});
        match()->board().putItem(3, item::kSlip, Side::Enemy);
        game().tapButton(autoPlay ? "ingame_btn_auto_off.png" : "roll_button.png");
        match().loadDice(1, 2);
        match().waitForPopup(Tag::Shield);
    }
    // A used shield costs one of the two, is disabled for the rest of the match and leaves the
    // piece on tile 3. Passing costs nothing, and the slip sends the piece back to the start.
    void expectShielded(bool used)
    {
        EXPECT_EQ(store().ingameChanceItemCount(itemId::kShield), used ? 1 : 2);
        EXPECT_EQ(match()->popups().isEnableShiled(), !used);
        expectArrival(Side::Player, used ? 3 : 0);
    }
};

TEST_F(Shield, BlocksOncePerMatchAndPassingIsFree)
{
    for (const bool use : {true, false}) {
        walkOntoSlip();
        game().tapButton(use ? "ingame_shield_bt01.png" : "ingame_shield_bt02.png");
        expectShielded(use);
    }
}

TEST_F(Shield, AnswersItselfUnlessItIsAgainstHell)
{
    walkOntoSlip();
    // Stops just short of the popup's own answer, so that the draw scripted next is the one that
    // decides: 1 uses the shield, 0 passes.
    game().advance(8.05);
    game().scriptDraws({1});
    EXPECT_NEAR(match().waitUntilClosed(Tag::Shield), 0.05, kSlack);
    expectShielded(true);

    walkOntoSlip(true);
    game().scriptDraws({0});
    EXPECT_LT(match().waitUntilClosed(Tag::Shield), kSlack);
    expectShielded(false);

    // Auto play is still on and 12 s is well past the usual timeout, yet this popup must keep
    // waiting for the player.
    match()->popups().initShieldHell();
    game().advance(12);
    EXPECT_TRUE(match().popup(Tag::Shield));
}

} // namespace
} // namespace pomo::test
