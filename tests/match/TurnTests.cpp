/*
 * Checks how a match runs from start to finish: the opening stakes, the passing of turns, pushes
 * and swaps, the buttons and the way a game ends. Most tests drive a PlainMatch by rolls, taps or
 * direct calls into the match and read its state once the next roll opens; a few play single
 * effects on an empty stage. Times are measured on the driver's clock, so each wait starts where
 * the one before it stopped. The popups share the match, which is why some tests remove the open
 * roll before they start a step by hand.
 */
#include "MatchTest.h"

#include "match/effects/FeverEffects.h"
#include "match/effects/MatchEffects.h"
#include "net/startup/Login.h"

namespace pomo::test {
namespace {

TEST(Start, TheStakesReachThePotBeforeTheFirstRollBringsTheButtons)
{
    GameDriver game;
    GameMain& match = game.toGuestMatch();
    MatchBot(game, 1).playUntil("placement", [&] { return game.button("place_btnAuto.png") != nullptr; });
    // During the placement the back key must not open the pause.
    game.pressBack();
    EXPECT_FALSE(director().isPaused());

    game.tapButton("place_btnAuto.png");
    const double start = game.now();
    // Returns the time since the placement button was tapped, not since the previous moment. The
    // three figures below therefore all count from the same start.
    const auto timeOf = [&](const std::function<bool()>& moment) {
        game.waitFor("the next moment of the start", moment);
        return game.now() - start;
    };
    EXPECT_NEAR(timeOf([&] { return match.getCurrentScore() == 100; }), 1.08, kSlack);
    EXPECT_NEAR(timeOf([&] { return match.getCurrentScore() == 1000; }), 1.36, kSlack);
    // The stakes are in the pot by now, but the buttons come only with the first roll.
    EXPECT_FALSE(game.button("msg_pause_bt00.png"));
    EXPECT_NEAR(timeOf([&] { return match.state().rollCount == 1; }), 4.16, kSlack);
    EXPECT_EQ(game.button("msg_pause_bt00.png")->worldBox().centre(), Vec2(599, 1097));
    EXPECT_EQ(game.button("ingame_btn_auto_off.png")->worldBox().centre(), Vec2(70, 1097));
}

// Each stake sets off from under its own side's portrait.
TEST(Start, EachStakeLeavesFromItsOwnSide)
{
    GameDriver game;
    const auto stage = game.stage(make<Layer>());
    // The two labels are found by their amounts, so this relies on the two stakes being different.
    effectStake(*stage, kPlayer, kStake, 1);
    effectStake(*stage, kEnemy, kEnemyStake, 1);
    game.advance(0.5);
    EXPECT_LT(game.label(std::to_string(kStake))->worldBox().right(), kCanvasCentre.x);
    EXPECT_GT(game.label(std::to_string(kEnemyStake))->worldBox().left(), kCanvasCentre.x);
}

TEST(Turns, PassingPaysForFishAndExtraTurnsKeepTheSide)
{
    // Tiles 2 and 4 end one move and start the next, so they pay again, for two fish: five single fish, two double
    // ones and the fireworks fish, each a share of the mover's own stake.
    const std::pair<Side, int> cases[]{{kPlayer, 5 * 10 + 2 * 20 + 100}, {kEnemy, 5 * 6 + 2 * 12 + 60}};
    for (const auto& [mover, paid] : cases) {
        SCOPED_TRACE(sideName(mover));
        PlainMatch game;
        game.turnTo(mover);
        const int pot = game.pot();
        game.setKind(3, TileKind::OnFish);
        game.match.addExtraTurn(mover);
        game.match.addExtraTurn(mover);
        // Two extra turns hold the side for two more rolls. After the third roll they are spent
        // and the other side is next.
        for (const Side next : {mover, mover, other(mover)}) {
            game.roll(mover, 2);
            game.untilNextRoll();
            EXPECT_EQ(game.turn(), next);
        }
        game.advance(2);
        EXPECT_EQ(game.pot() - pot, paid);
        // The fish on tile 3 is used up by the first pass, which leaves a normal tile.
        EXPECT_TRUE(game.board.checkNormalTileIndex(3));
    }
}

TEST(Turns, APushEvaluatesTheMoversTileButAPushInPlaceTheVictims)
{
    for (const Side mover : kSides) {
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", sideName(mover), inPlace ? " in place" : ""));
            const Side victim = other(mover);
            PlainMatch game;
            // Both tiles carry the same item, so whichever side ends up with the status shows
            // whose tile was evaluated.
            game.board.putItem(22, item::kPopBread, kPlayer);
            game.board.putItem(positionBelow(22), item::kPopBread, kPlayer);
            game.place(victim, 22);
            if (inPlace) {
                // The slip moves the piece down onto the victim without a walk. This is the push
                // in place, after which the victim's tile acts.
                game.landOnItem(mover, positionAbove(22), item::kSlip, victim);
            } else {
                // From 19 a roll of 3 ends on 22. The mover's tile acts, and the victim gets
                // nothing from the item it was pushed onto.
                game.place(mover, 19);
                game.roll(mover, 3);
            }
            game.untilNextRoll();
            EXPECT_EQ(game.tile(mover), 22);
            EXPECT_EQ(game.tile(victim), positionBelow(22));
            EXPECT_EQ(game.state(inPlace ? victim : mover).status, Status::PopBread);
            EXPECT_EQ(game.state(inPlace ? mover : victim).status, Status::None);
        }
    }
}

// Two devices stay in step only if the rules come out the same on one that stutters.
TEST(Turns, LongFramesChangeNoOutcome)
{
    // The frames do not divide the match's delays evenly, so several steps can fall due within one
    // frame.
    for (const double frame : {0.11, 0.23, 0.29, 0.37, 0.5}) {
        SCOPED_TRACE(frame);
        PlainMatch game;
        game.board.putItem(5, item::kBalloon, kPlayer);
        game.board.putItem(positionAbove(5), item::kBalloon, kPlayer);
        game.board.putItem(positionAbove(positionAbove(5)), item::kBalloon, kPlayer);
        game.place(kEnemy, 30);
        const int rolls = game.match.state().rollCount;
        game.roll(kPlayer, 5);
        // Ends at the next roll or after 200 frames, which is 22 seconds at 0.11 and 100 at 0.5. A
        // match that gets stuck fails the checks below instead of hanging the test.
        for (int left = 200; left > 0 && game.match.state().rollCount == rolls; --left)
            game.stepBy(frame);
        // Three balloons lift the player onto the enemy, which falls onto the last of them and bursts it.
        EXPECT_EQ(game.tile(kPlayer), 30);
        EXPECT_EQ(game.tile(kEnemy), positionBelow(30));
        EXPECT_EQ(game.count(TileKind::Item), 2);
    }
}

TEST(Turns, AfterASwapTheSideToMoveActsOnItsNewTileAndACasketGoesAlong)
{
    PlainMatch game;
    game.afflict(kEnemy, item::kCasket);
    // The enemy stands on 20, so the speed item waits on the tile that the player receives in the
    // swap.
    game.board.putItem(20, item::kSpeed, kPlayer);
    game.place(kPlayer, 4);
    game.match.popups().removeRollLayer();
    // The swap is called directly, without a roll or a card. It is still the player's turn, so the
    // player's new tile is the one that acts.
    game.match.pomoChange();
    game.untilNextRoll();
    EXPECT_EQ(game.tile(kPlayer), 20);
    EXPECT_EQ(game.tile(kEnemy), 4);
    EXPECT_EQ(game.state(kPlayer).status, Status::Speed);
    // The casket is a child of the match and not of the piece, so it has to be moved along to tile
    // 4.
    EXPECT_EQ(game.match.child(MatchTag::Casket)->position(), BackgroundLayer::pointOf(4));
}

TEST(Buttons, ThePauseOpensOnceAndAgainAfterEachResume)
{
    PlainMatch game;
    for (int round = 0; round < 2; ++round) {
        game.pressBack();
        // The pause is already open when the app goes to the background and returns. There must
        // still be one resume button, not a second popup on top.
        game.toBackground();
        game.toForeground();
        EXPECT_EQ(game.buttons("msg_pause_bt01.png").size(), 1u);
        EXPECT_TRUE(director().isPaused());
        game.tapButton("msg_pause_bt01.png");
        EXPECT_FALSE(director().isPaused());
        // While paused the popups may lie at another depth; after the resume they must be back at
        // their usual one, or the next pause would start from a wrong state.
        EXPECT_EQ(game.match.popups().z(), static_cast<int>(MatchZ::Popups));
    }
}

TEST(Buttons, AutomaticPlayThrowsTheOpenRollAndCanBeSwitchedOff)
{
    PlainMatch game;
    game.tapButton("ingame_btn_auto_off.png");
    // Switching on takes over the roll that is already open and throws at once, without waiting
    // for the next turn.
    EXPECT_EQ(game.timesPlayed("sound_dice"), 1);
    game.tapButton("ingame_btn_auto_on.png");
    game.untilNextRoll();
    game.turnTo(kPlayer);
    // Five seconds are given for a throw that must not come; the roll button still being there
    // shows that the player has the dice again.
    game.advance(5);
    EXPECT_TRUE(game.button("roll_button.png"));
}

TEST(Buttons, AutomaticPlayLeavesTheComputersOpenRollToIt)
{
    PlainMatch game;
    game.turnTo(kEnemy);
    // Earlier throws are forgotten, so the counts below start from zero.
    game.clearSounds();
    game.tapButton("ingame_btn_auto_off.png");
    // The open roll is the computer's. The switch must not throw for it, or the dice would sound
    // twice in one turn.
    EXPECT_EQ(game.timesPlayed("sound_dice"), 0);
    game.waitFor("the computer's throw", [&] { return game.timesPlayed("sound_dice") == 1; });
    game.turnTo(kPlayer);
    game.waitFor("the automatic throw", [&] { return game.timesPlayed("sound_dice") == 2; });
}

TEST(Buttons, TheBackKeyCannotDismissASignInElsewhere)
{
    PlainMatch game;
    game.match.logoutOtherSync();
    // Half a second lets the message open before the key is pressed, and another half lets the
    // match act on it.
    game.advance(0.5);
    game.pressBack();
    game.advance(0.5);
    // The back key has to lead out of the game and not back into the match.
    EXPECT_TRUE(director().isQuitting());
}

TEST(Buttons, ThePausePopupCannotHideASignInElsewhere)
{
    for (const bool pausedFirst : {true, false}) {
        PlainMatch game;
        // Covers both orders: the pause is open before the message comes, or the return from the
        // background could bring it up afterwards.
        if (pausedFirst)
            game.pressBack();
        game.match.logoutOtherSync();
        game.toBackground();
        game.toForeground();
        game.tapButton("comon_btn_ok.png");
        game.advance(0.5);
        EXPECT_TRUE(director().isQuitting()) << pausedFirst;
    }
}

TEST(End, TheGoalIsFollowedByTheFriendBonusThePotAndTheResult)
{
    PlainMatch game;
    // The tiles were opened for the enemy, yet the bonus goes to the player who reaches the goal:
    // three tiles bring 300.
    for (const int tile : {10, 11, 12})
        game.board.changeTileToFacebook(tile, kEnemy, 0);
    game.setKind(kTileCount, TileKind::UsedFever);
    game.place(kPlayer, kTileCount);
    // The player already stands on the last tile, so this roll goes beyond the end of the board
    // and finishes the game.
    game.roll(kPlayer, 5);
    game.waitFor("the end", [&] { return game.match.isGameOver(); });

    // Returns the time since the previous wait. The figures below are steps in a chain, adding up
    // to about 0.5 + 1.3 + 2.04 + 4.3 = 8.14 seconds after the end.
    const auto until = [&](std::string_view picture) {
        return game.waitFor(picture, [&] { return game.sprite(picture) != nullptr; });
    };
    EXPECT_NEAR(until("ingame_textGoal.png"), 0.5, kSlack);
    EXPECT_NEAR(until("ingame_friendsBonus.png"), 1.3, kSlack);
    EXPECT_NEAR(game.waitFor("the total", [&] { return game.label("+ 300") != nullptr; }), 2.04, kSlack);
    const Sprite& bonus = *game.sprite("ingame_friendsBonus.png");
    // Equal sizes mean that the banner has finished growing and is drawn unscaled.
    EXPECT_EQ(bonus.worldBox().size, bonus.size());
    EXPECT_NEAR(until("win_cha.png"), 1.6 + 1.2 + 1.5, kSlack);
    EXPECT_EQ(game.match.state().finalScore, kOpeningPot + 300);
    // The pot is emptied into the final score and not copied, so nothing is left to be paid a
    // second time.
    EXPECT_EQ(game.pot(), 0);
}

TEST(End, TotalsOfManyDigitsStayInsideTheirWells)
{
    constexpr float kFriendWell = 296;
    constexpr float kFeverWell = 252;
    GameDriver game;
    const auto stage = game.stage(make<Layer>());
    // Ten tiles at 12,840 each give the 128,400 looked for at the end, a wider number than a usual
    // match produces.
    effectFriendBonus(*stage, std::vector<Vec2>(10, kCanvasCentre), 12'840, [] {});
    effectFeverResult(*stage, 1'284'000, 99'999);
    game.advance(1);
    for (const auto& [total, room] : {std::pair{"+ 1284000", kFeverWell}, {"+ 99999", kFeverWell}}) {
        ASSERT_TRUE(game.label(total)) << total;
        EXPECT_LE(game.label(total)->size().width, room) << total;
    }
    // The friend total is read later than the two fever totals, since its count takes longer to
    // finish.
    game.advance(4);
    ASSERT_TRUE(game.label("+ 128400"));
    EXPECT_LE(game.label("+ 128400")->size().width, kFriendWell);
}

TEST(End, TimeOverFreezesWhateverIsUnderWay)
{
    // Each row starts one thing that would go on for longer than half a second, so that the end of
    // the game cuts into it.
    const std::pair<const char*, std::function<void(PlainMatch&)>> rows[]{
        {"a walk", [](PlainMatch& game) { game.roll(kPlayer, 12); }},
        {"a cannon", [](PlainMatch& game) { game.landOnItem(kPlayer, 30, item::kCannon, kEnemy); }},
        {"hypnosis", [](PlainMatch& game) { game.landOnItem(kEnemy, 30, item::kHypnosis, kPlayer); }},
        {"a shield",
         [](PlainMatch& game) {
             game.giveChanceItem(itemId::kShield);
             game.landOnItem(kPlayer, 30, item::kBomb, kEnemy);
         }},
        {"a card", [](PlainMatch& game) { game.setKind(30, TileKind::Gold), game.land(kPlayer, 30, {1}); }},
        {"hell", [](PlainMatch& game) { game.setKind(40, TileKind::Hell), game.land(kPlayer, 40); }},
        {"a duel", [](PlainMatch& game) { game.setKind(30, TileKind::Hit), game.land(kPlayer, 30); }},
        {"fever", [](PlainMatch& game) { game.setKind(30, TileKind::Fever), game.land(kPlayer, 30); }},
    };
    for (const auto& [what, begin] : rows) {
        SCOPED_TRACE(what);
        PlainMatch game;
        game.place(kEnemy, 25);
        begin(game);
        game.advance(0.5);
        game.match.gameEndWithTimeOver();
        // Noted after the time is up, so any later change of tile comes from something that was
        // not stopped.
        const PerSide<int> tiles{game.tile(kPlayer), game.tile(kEnemy)};
        // The game is ended a second time on purpose. The sound counts below must stay at one, and
        // 15 seconds leave room for any leftover step to show itself.
        game.match.gameEnd();
        game.advance(15);

        EXPECT_EQ(game.tile(kPlayer), tiles.player);
        EXPECT_EQ(game.tile(kEnemy), tiles.enemy);
        for (const auto popup : {PopupLayer::Tag::Roll, PopupLayer::Tag::Shield, PopupLayer::Tag::HitCard})
            EXPECT_FALSE(game.isOpen(popup));
        // The comparison counts as 1 or 0: exactly one of the two sounds plays once. Equal tiles
        // count as a loss.
        EXPECT_EQ(game.timesPlayed("sound_gamewin"), tiles.player > tiles.enemy);
        EXPECT_EQ(game.timesPlayed("sound_gamelose"), tiles.player <= tiles.enemy);
        // Matters for the rows that change the music: fever brings its own tune and the reaper
        // lowers the volume to 0.3.
        EXPECT_THAT(game.music(), testing::HasSubstr("bgm_ingame"));
        EXPECT_FLOAT_EQ(game.musicVolume(), 0.4f);
    }
}

TEST(End, OnlyAWinAboveTheBestIsARecordAndATieIsALoss)
{
    struct Row {
        int tile;
        int best;
        bool record;
    };
    // A best just below the pot is beaten, an equal one is not. In the last row both pieces stand
    // on 5, so the tie is lost and the best stays 0 although the pot is higher.
    for (const Row row : {Row{6, kOpeningPot - 1, true}, Row{6, kOpeningPot, false}, Row{5, 0, false}}) {
        PlainMatch game;
        CommData::sharedObject().setHighScore(row.best);
        game.place(kPlayer, row.tile);
        game.place(kEnemy, 5);
        game.match.gameEndWithTimeOver();
        const bool won = row.tile > 5;
        EXPECT_EQ(game.timesPlayed(won ? "se_end_win" : "se_end_lose"), 1);
        EXPECT_EQ(game.timesPlayed(won ? "se_end_lose" : "se_end_win"), 0);
        MatchBot(game, 1).playToResult();
        EXPECT_EQ(game.match.state().winner, won ? kPlayer : kEnemy);

        game.match.highscoreCheck();
        // Only a record opens the popup, which has to be closed before the sign-in screen comes.
        // Without one the match goes there by itself.
        if (row.record)
            game.tapButton("highscore_btn_exit.png");
        game.waitForScreen<Login>("the sign-in screen");
        // No tile has paid anything, so the new best is exactly the opening pot.
        EXPECT_EQ(CommData::sharedObject().getHighScore(), row.record ? kOpeningPot : row.best);
    }
}

} // namespace
} // namespace pomo::test
