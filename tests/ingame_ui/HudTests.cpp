/*
 * Plays offline matches on the driver's clock and checks what the HUD, the pause and give-up
 * popups and the opponent's notices show and do. Each test builds the driver first and the match
 * on top of it, walks the match to a phase with toPick or toRoll where it needs one, then acts and
 * reads back labels, pictures, sounds and sent messages. Loops over modes or settings build a new
 * driver and match in each pass, so that nothing carries over. The opponent of a two-player match
 * is played by direct calls and posted notifications.
 */
#include "data/Ui.h"
#include "ingame_ui/Portrait.h"
#include "ingame_ui/popups/PickCard.h"
#include "tests/ingame_ui/Fixture.h"

#include <cctype>

namespace pomo::test {
namespace {

// Reads the counter from the picture names of its digits, child 901 being the leftmost. A name
// starts with "flip_" and the digit follows. The size of that literal counts its terminating null,
// so 6 - 1 gives offset 5, where the one digit character is taken.
std::string counterOf(const HudLayer& hud)
{
    std::string digits;
    for (int position = 0; position < HudLayer::kDigitCount; ++position)
        digits += hud.child<Sprite>(901 + position)->pictureName().substr(std::size("flip_") - 1, 1);
    return digits;
}

TEST(Hud, CounterShowsTheClampedScoreAndCountsItDown)
{
    GameDriver game;
    OfflineMatch match(game);
    auto& hud = match->hud();
    // A negative score shows as zero, one too large for seven digits as seven nines, and a short
    // one is padded with zeros on the left. The half second lets the digits finish flipping before
    // they are read.
    for (const auto& [score, digits] : {std::pair{-5, "0000000"}, {20'000'000, "9999999"}, {12'345, "0012345"}}) {
        hud.changeScore(score);
        game.advance(0.5);
        EXPECT_EQ(counterOf(hud), digits);
    }
    // The score already stands at 12,345 here, so a plain int sum with the largest int would
    // overflow. The result has to be the maximum, not a wrapped negative number.
    hud.addScore(std::numeric_limits<int>::max());
    EXPECT_EQ(hud.getScore(), HudLayer::kMaxScore);

    hud.changeScore(12'345);
    // The returned duration and the time that the count really takes are checked separately, as a
    // caller may schedule by the first.
    EXPECT_FLOAT_EQ(hud.scoreToZero(), 1.5f);
    EXPECT_NEAR(game.waitFor("zero", [&] { return hud.getScore() == 0; }), 1.5, kSlack);

    // The count ends before the flips that were under way when it began.
    hud.changeScore(7);
    hud.scoreToZero();
    game.advance(1);
    EXPECT_EQ(counterOf(hud), "0000000");
}

// The rows sit on both sides of each threshold: 500 and 501, 9,999 and 10,000, and so on. The up
// steam is not simply added with the pot: it goes at 50,000, when the small steam comes, and is
// back at 100,000 beside it.
TEST(Hud, EffectsGrowWithThePot)
{
    const struct {
        int score;
        size_t strongSteam, upSteam, smallSteam;
    } cases[]{{500, 0, 0, 0},    {501, 8, 0, 0},     {9'999, 8, 0, 0},   {10'000, 8, 2, 0},
              {49'999, 8, 2, 0}, {50'000, 16, 0, 6}, {99'999, 16, 0, 6}, {100'000, 16, 2, 6}};
    GameDriver game;
    OfflineMatch match(game);
    for (const auto& [score, strongSteam, upSteam, smallSteam] : cases) {
        SCOPED_TRACE(score);
        // Two of the counts below cover the whole stage, so the HUD of one row has to be gone
        // before the next is staged. Otherwise 49,999 would find four up steams, its own two and
        // those of 10,000.
        const auto hud = game.stage(make<HudLayer>());
        hud->addScore(score);
        EXPECT_EQ(std::ranges::count(hud->children(), 710, &Node::tag), strongSteam);
        EXPECT_EQ(game.sprites("hud_upSteam.png").size(), upSteam);
        EXPECT_EQ(game.sprites("hud_smallSteam.png").size(), smallSteam);
    }
}

TEST(Hud, GainsLeaveOnlyTheLastingEffectsBehind)
{
    GameDriver game;
    OfflineMatch match(game);
    auto& hud = match->hud();
    // Three seconds let the passing effects end, so that what is counted is there to stay. Sprites
    // deeper than the HUD's direct children are not counted.
    const auto settledCount = [&] {
        game.advance(3);
        return std::ranges::count_if(hud.children(),
                                     [](const auto& node) { return dynamic_cast<Sprite*>(node.get()); });
    };
    const auto before = settledCount();
    // The pot climbs to 150,000 and so crosses each effect threshold on its way. Effects started
    // again by a later gain must replace the earlier ones and not pile up on them.
    for (int gain = 0; gain < 30; ++gain)
        hud.addScore(5000);
    EXPECT_EQ(settledCount(), before + 5) << "one ring of lights and two steams of each kind";
    EXPECT_EQ(game.timesPlayed("vo_score_b"), 2);
}

TEST(Hud, PetsCheerOneStepAGain)
{
    GameDriver game;
    OfflineMatch match(game, {.level = 5, .pets = 1});
    // The 11,000 on top of the first 5,000 is worth three cheers, but one call gives out just one.
    // The two left over come with the next calls, even though those add nothing, and the fourth
    // call is silent.
    for (const auto& [gain, cheers] : {std::pair{5000, 0}, {11'000, 1}, {0, 1}, {0, 1}, {0, 0}}) {
        // Forgetting the earlier sounds makes each count that of a single gain.
        game.clearSounds();
        match->hud().addScore(gain);
        game.advance(1.5);
        EXPECT_EQ(game.timesPlayed("se_pet_jump_01"), cheers) << match->hud().getScore();
    }
}

TEST(Hud, StakesCountThePirateHats)
{
    GameDriver game;
    OfflineMatch match(game, {.mode = Mode::TwoPlayer, .hatName = hat::kPirate});
    // Both figures are looked up under the HUD alone, so the same number elsewhere on the screen
    // would not satisfy the check.
    EXPECT_TRUE(game.label("104", &match->hud()));
    EXPECT_TRUE(game.label("525", &match->hud()));
    match->multiLogoutOtherPlayer();
    EXPECT_EQ(enemyStake(), 500);
}

TEST(Hud, ClockWarnsAndEndsTheMatchUnlessStopped)
{
    for (const bool stopped : {false, true}) {
        GameDriver game;
        OfflineMatch match(game);
        if (stopped)
            match->hud().stopTimer();
        // The steps bracket two moments. There is no warning at 284.5 s but one at 285.5 s, and
        // the match still runs at 299.5 s but is over at 300.5 s. With the timer stopped, neither
        // happens.
        game.stepBy(284.5);
        EXPECT_FALSE(game.sprite("hud_timealert.png"));
        game.stepBy(1);
        EXPECT_EQ(game.sprite("hud_timealert.png") != nullptr, !stopped);
        game.stepBy(14);
        EXPECT_FALSE(match->isGameOver());
        game.stepBy(1);
        EXPECT_EQ(match->state().timeOver, !stopped);
    }
}

TEST(Hud, ALevelBelowTheFirstReadsAsTheFirst)
{
    // What the character panels and the turn-order cards write, for a player of that level.
    const auto shownWith = [](int level) {
        GameDriver game;
        OfflineMatch match(game, {.level = level});
        match.toPick();
        std::vector<std::string> shown = game.labels(&match->hud());
        for (const auto* card : game.findAll<PickCard>()) {
            const auto written = game.labels(card);
            shown.insert(shown.end(), written.begin(), written.end());
        }
        // The order in which the labels are found says nothing about the level, so it is taken out
        // of the comparison.
        std::ranges::sort(shown);
        return shown;
    };
    const auto first = shownWith(1);
    // This guards the test itself: if no label depended on the level, the equalities below would
    // hold for any level and prove nothing.
    EXPECT_NE(shownWith(2), first) << "the level is not among what is shown";
    for (const int level : {0, -5}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(shownWith(level), first);
    }
}

TEST(Hud, EverySideLooksLikeItselfOnTheBoardTheHudAndThePickAndOnlyTheBossIsTheBoss)
{
    for (const Mode mode : {Mode::Single, Mode::Boss, Mode::TwoPlayer}) {
        SCOPED_TRACE(static_cast<int>(mode));
        GameDriver game;
        OfflineMatch match(game, {.mode = mode, .hatName = hat::kPirate, .blanket = item::kSpeed});
        match.toPick();
        // Sides are told apart by place alone: whatever has its centre left of the canvas centre
        // is taken to be the player's. Names, blankets and hats are then compared with the store,
        // so a swapped pair shows up.
        const auto onLeft = [](const Node& node) { return node.worldBox().centre().x < kCanvasCentre.x; };
        const auto sideOf = [&](const Node& node) { return onLeft(node) ? Side::Player : Side::Enemy; };

        std::vector<Portrait*> portraits = game.findAll<Portrait>(&match->hud());
        for (auto* card : game.findAll<PickCard>()) {
            const auto onCard = game.findAll<Portrait>(card);
            portraits.insert(portraits.end(), onCard.begin(), onCard.end());

            const bool isPlayer = sideOf(*card) == Side::Player;
            const auto own = (isPlayer ? store().getPlayerDic() : store().getEnemyDic())->getText(key::kName);
            const auto other = (isPlayer ? store().getEnemyDic() : store().getPlayerDic())->getText(key::kName);
            EXPECT_TRUE(game.label(own, card)) << own;
            EXPECT_FALSE(game.label(other, card)) << other;
            EXPECT_TRUE(game.sprite(isPlayer ? "rs_playerPannel.png" : "rs_enemyPannel.png", card));
        }
        // The loop below would pass without checking anything if no portrait were found, so the
        // count is asserted first.
        ASSERT_EQ(portraits.size(), 4u) << "one on each side of the HUD and of the pick";
        const std::string blankets[]{store().getPlayerBlanket(), store().getEnemyDic()->getText(key::kBlanketType)};
        // With equal blankets, the checks that a side wears its own and not the other's would
        // contradict each other.
        ASSERT_NE(blankets[0], blankets[1]);
        for (const auto* portrait : portraits) {
            const Side side = sideOf(*portrait);
            EXPECT_EQ(portrait->isBoss(), mode == Mode::Boss && side == Side::Enemy);
            // In boss mode the enemy's portrait is checked for being the boss and for nothing
            // else.
            if (portrait->isBoss())
                continue;
            const auto wears = [&](std::string blanket) {
                // The portrait pictures spell the blanket with a capital first letter. The
                // parameter is a copy, so the stored name keeps its spelling for the pieces below,
                // and the cast is needed because toupper is undefined for a negative char.
                blanket.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(blanket.front())));
                return std::ranges::any_of(game.findAll<Sprite>(portrait), [&](const Sprite* layer) {
                    return layer->pictureName().find(blanket) != std::string::npos;
                });
            };
            EXPECT_TRUE(wears(blankets[side == Side::Player ? 0 : 1]));
            EXPECT_FALSE(wears(blankets[side == Side::Player ? 1 : 0]));
            if (side == Side::Player) {
                EXPECT_TRUE(wears(hat::kPirate));
            }
        }

        for (const Side side : kSides) {
            // Unlike the portraits, the pieces are matched by the stored spelling, and the enemy's
            // piece is checked in boss mode too.
            const auto wears = [&](const std::string& blanket) {
                return std::ranges::any_of(game.findAll<Sprite>(&match->piece(side)), [&](const Sprite* part) {
                    return part->pictureName().find(blanket) != std::string::npos;
                });
            };
            EXPECT_TRUE(wears(blankets[side == Side::Player ? 0 : 1])) << "the piece of side " << sideName(side);
            EXPECT_FALSE(wears(blankets[side == Side::Player ? 1 : 0])) << "the piece of side " << sideName(side);
        }
        for (const auto& [picture, side] :
             {std::pair{"hud_dark_player.png", Side::Player}, {"hud_dark_enemy.png", Side::Enemy}}) {
            const auto* cover = game.sprite(picture, &match->hud());
            ASSERT_TRUE(cover) << picture;
            EXPECT_EQ(sideOf(*cover), side) << picture;
        }
    }
}

TEST(Hud, OnlyTheSideWhoseTurnItIsLightsUpItsPanel)
{
    GameDriver game;
    OfflineMatch match(game);
    match.toRoll();
    auto& hud = match->hud();
    // A lit portrait is drawn in plain white and the other one in some other colour. One burning
    // and one dark light must both exist, each on the half of its own side, so a HUD that lit both
    // or neither would fail.
    const auto expectLit = [&](Side lit) {
        SCOPED_TRACE(sideName(lit));
        for (const auto* portrait : game.findAll<Portrait>(&hud)) {
            const bool isLit = (portrait->worldBox().centre().x < kCanvasCentre.x) == (lit == Side::Player);
            EXPECT_EQ(portrait->color() == kWhite, isLit);
            for (const Sprite* layer : game.findAll<Sprite>(portrait))
                EXPECT_TRUE(layer->hasActions()) << "a panel's pomo is never still";
        }
        for (const auto& [picture, side] :
             {std::pair{"hud_toplight.png", lit}, std::pair{"hud_toplightOff.png", other(lit)}}) {
            const auto* light = game.sprite(picture, &hud);
            ASSERT_TRUE(light) << picture;
            EXPECT_EQ(light->worldBox().centre().x < kCanvasCentre.x, side == Side::Player) << picture;
        }
    };
    expectLit(Side::Player);
    game.tapButton("roll_button.png");
    // Loaded dice make the player's move the same on each run, so the turn passes to the computer
    // without a further tap.
    match.loadDice(2, 3);
    game.waitFor("the computer's turn", [&] { return match->state().turn == Side::Enemy; });
    expectLit(Side::Enemy);
}

TEST(Pause, FreezesTheRollTimerUntilResumedAndCanOpenAgain)
{
    GameDriver game;
    OfflineMatch match(game);
    match.toRoll();
    // The place is kept so that the button can be tapped as a bare point later, while the popup
    // lies over it.
    const Vec2 rollButton = game.button("roll_button.png")->worldBox().centre();
    for (const bool byKey : {false, true}) {
        game.tapButton("msg_pause_bt00.png");
        game.toBackground();
        game.toForeground();
        // Going to the background asks for a pause as well, which must not stack a second popup on
        // the open one.
        EXPECT_EQ(game.sprites("msg_pause_bg.png").size(), 1u);
        // Neither this tap nor the 30 seconds may reach the match under the popup. The roll button
        // still being there after the popup closes shows that no roll was made, by hand or by the
        // timer.
        game.tap(rollButton);
        game.advance(30);
        byKey ? game.pressBack() : game.tapButton("msg_pause_bt01.png");
        EXPECT_FALSE(match.popup(Tag::Pause));
        EXPECT_FALSE(director().isPaused());
        EXPECT_TRUE(game.button("roll_button.png"));
    }
}

TEST(Pause, TheBackKeyWaitsOutThePickAndThePlacementAndThenOpensThePopupEachTime)
{
    for (const auto mode : {Lineup::Mode::Single, Lineup::Mode::TwoPlayer}) {
        GameDriver game;
        OfflineMatch match(game, {.mode = mode});
        match.toPick();
        game.pressBack();
        game.pressBack();
        match.toPlacement();
        game.pressBack();
        // The check comes after all three presses, so a press that was merely put off until the
        // placement would be caught too.
        EXPECT_FALSE(match.popup(Tag::Pause));

        match.toRoll();
        // One press opens the popup and the next closes it. The second round shows that closing
        // leaves the key able to open it again.
        for (int round = 0; round < 2; ++round) {
            game.pressBack();
            EXPECT_TRUE(match.popup(Tag::Pause)) << round;
            game.pressBack();
            EXPECT_FALSE(match.popup(Tag::Pause)) << round;
            EXPECT_FALSE(director().isPaused());
        }
    }
}

TEST(Pause, LeavingPaysNothing)
{
    GameDriver game;
    OfflineMatch match(game, {.mode = Mode::Guest});
    match.toRoll();
    game.pressBack();
    game.tapButton("msg_pause_bt03.png");
    // One step after the button, the match must be gone. The director is shared, so a pause left
    // on it would outlive the match.
    game.step();
    EXPECT_FALSE(GameMain::current());
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(store().getUserExp(), 0);
}

TEST(GiveUp, KeepsTheMatchRunningAndGoesWithTheOpponent)
{
    GameDriver game;
    OfflineMatch match(game, {.mode = Mode::TwoPlayer});
    match.toRoll();
    game.tapButton("msg_giveup_bt00.png");
    // This popup goes by the same tag as the pause popup, but time runs on behind it.
    EXPECT_FALSE(director().isPaused());
    game.tapButton("msg_giveup_btn01.png");
    // The first button closes the offer without sending anything. The back key opens it again, and
    // the second button sends message 136 once.
    EXPECT_TRUE(match.sent(136).empty());
    game.pressBack();
    game.tapButton("msg_giveup_btn02.png");
    EXPECT_EQ(match.sent(136).size(), 1u);

    game.pressBack();
    ASSERT_TRUE(match.popup(Tag::Pause));
    // The logout takes the open offer away and puts a notice in its place, which closes by itself
    // after two seconds.
    match->multiLogoutOtherPlayer();
    EXPECT_FALSE(match.popup(Tag::Pause));
    EXPECT_TRUE(game.label(text(Text::OpponentLeft)));
    EXPECT_NEAR(match.waitUntilClosed(Tag::Notice), 2, kSlack);
}

TEST(Notice, ItsWordsStandOnTheirBand)
{
    GameDriver game;
    OfflineMatch match(game, {.mode = Mode::TwoPlayer});
    match.toRoll();
    match->multiLogoutOtherPlayer();
    const Node* notice = match.popup(Tag::Notice);
    ASSERT_TRUE(notice);
    const auto shown = game.shownNodes(notice);
    const auto words = std::ranges::find(shown, game.label(text(Text::OpponentLeft), notice));
    const auto band =
        std::ranges::find_if(shown, [](const Node* node) { return dynamic_cast<const ColorLayer*>(node); });
    // A label that is not on screen comes back as null, which the search does not find either.
    // Both iterators are dereferenced below, so these checks have to stop the test first.
    ASSERT_NE(words, shown.end());
    ASSERT_NE(band, shown.end());
    // An earlier place in the list counts as nearer to the front, so the words must come before
    // the band or it would cover them.
    EXPECT_LT(words, band) << game.describeScreen();
    const Rect behind = (*band)->worldBox();
    const Rect box = (*words)->worldBox();
    // Two opposite corners inside the band are enough, as both boxes are rectangles with upright
    // sides.
    EXPECT_TRUE(behind.contains({box.left(), box.bottom()}) && behind.contains({box.right(), box.top()}));
}

TEST(GiveUp, TheOpponentsIsAnnouncedOverTheEndAndClosesTheOwnOffer)
{
    GameDriver game;
    OfflineMatch match(game, {.mode = Mode::TwoPlayer});
    match.toRoll();
    game.tapButton("msg_giveup_bt00.png");
    // The match is decided at once, and the player's own offer, still open at this moment, has to
    // close with it.
    notifications().post(note::kMultiGiveUpResponse);
    EXPECT_EQ(match->state().winner, Side::Player);
    EXPECT_FALSE(match.popup(Tag::Pause));

    // Having lost, the opponent hangs up.
    game.advance(1);
    match->multiLogoutOtherPlayer();
    EXPECT_TRUE(game.label(text(Text::OpponentGaveUp)));
    EXPECT_FALSE(game.label(text(Text::OpponentLeft)));
    // One second has passed before the logout and one remains after it. The logout therefore
    // neither replaces the words nor starts the notice's time anew.
    EXPECT_NEAR(match.waitUntilClosed(Tag::Notice), 1, kSlack);
}

} // namespace
} // namespace pomo::test
