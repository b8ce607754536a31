/*
 * Plays single tiles of the board in a real match and checks what they leave behind: the pot, the
 * tile kinds, each side's position and status, the sounds and the time until the next roll. A test
 * sets up a PlainMatch, brings a piece onto a tile by a landing or a push, and then lets the match
 * run with waitFor, advance or untilNextRoll before it reads the outcome. Draws that would
 * otherwise vary are scripted, so the order of setup, landing and waiting matters. Two helpers
 * give several tests a common start: one knocks the player onto tile 20, the other opens the
 * player's duel.
 */
#include "MatchTest.h"

namespace pomo::test {
namespace {

// The step cards move a piece from 20 to somewhere between 15 and 25, which keeps them clear of
// the Fever tile on 30 and the Hell tile on 40.
constexpr int kGoldTile = 20;
constexpr int kHellTile = 40;
constexpr int kFeverTile = 30;

TEST(Tiles, AFriendPaysATenthAndLeavesAPhoto)
{
    // A tenth of the lander's stake, and the lander's frame round the photo.
    for (const Side side : kSides) {
        SCOPED_TRACE(sideName(side));
        PlainMatch game;
        const int pot = game.pot();
        game.setKind(12, TileKind::Friend);
        const CommData& data = CommData::sharedObject();
        // The scripted draws settle on friend 1, whose name is looked up below. Without them the
        // photo could be another friend's.
        game.land(side, 12, {data.getPlayerIndex(), 1});
        game.advance(1);
        EXPECT_TRUE(game.label(data.getFriendDicAtIndex(1)->getText(key::kName)));
        // The photo and name show first and the money follows: after one second the pot is still
        // unchanged, and the tenth is in it by the next roll.
        EXPECT_EQ(game.pot(), pot);
        // Counted from the end of the one-second advance, so the whole tile takes about 1.92
        // seconds.
        EXPECT_NEAR(game.untilNextRoll(), 0.92, kSlack);
        EXPECT_EQ(game.pot() - pot, game.state(side).baseMoney / 10);
        EXPECT_EQ(game.board.getTileType(12), TileKind::FriendOpen);
        EXPECT_TRUE(game.sprite(side == kPlayer ? "TileFBAlbum1p.png" : "TileFBAlbum2p.png"));
    }
}

// One card and what it must lead to. The defaults describe a card that leaves the rest of the
// board alone: the other side stays on tile 2, where the test puts it, and the single Hell tile
// added in the setup remains the only one.
struct CardCase {
    GoldCard card;
    const char* sound;
    int tile;
    int otherTile = 2;
    int hellTiles = 1;
};

class EveryCard : public testing::TestWithParam<CardCase> {};

TEST_P(EveryCard, ActsForEitherSide)
{
    const CardCase& row = GetParam();
    const int card = static_cast<int>(row.card);
    for (const Side side : kSides) {
        SCOPED_TRACE(sideName(side));
        PlainMatch game;
        // Each row gets the same board with a Gold, a Fever and a Hell tile, so that FeverMove has
        // a target and HellAdd has a count to raise.
        game.setKind(kGoldTile, TileKind::Gold);
        game.setKind(kFeverTile, TileKind::Fever);
        game.board.addHellTileNumber(kHellTile);
        // Hell finds one tile to carry a piece to.
        for (int tile = 2; row.card == GoldCard::HellMove && tile <= 32; ++tile)
            game.setKind(tile, tile == kGoldTile ? TileKind::Gold : TileKind::UsedFever);
        game.place(other(side), 2);

        game.land(side, kGoldTile, {card});
        EXPECT_TRUE(game.sprite(fmt::format("goldcard_text{}.png", card)));
        // Forgets earlier postings, so that the wait below ends on the tile action that follows
        // the card and not on one from before it.
        game.clearPosted();
        EXPECT_NEAR(game.waitFor("the card", [&] { return game.timesPosted(GameMain::kTileActed) > 0; }), 2.6, kSlack);
        game.untilNextRoll();
        EXPECT_EQ(game.timesPlayed(row.sound), 1);
        EXPECT_EQ(game.tile(side), row.tile);
        EXPECT_EQ(game.tile(other(side)), row.otherTile);
        EXPECT_EQ(game.count(TileKind::Hell), row.hellTiles);
        // None of these cards grants another turn, so the other side rolls next whatever the card
        // did to the positions.
        EXPECT_EQ(game.turn(), other(side));
    }
}

// Steps count from tile 20: Forward3 ends on 23, Back5 on 15. Swap exchanges 20 and 2 and is the
// only row that moves the other side. HellAdd takes the Hell count from 1 to 2. HellMove expects
// tile 1 because the setup gives tiles 2 to 32 other kinds, which leaves that one as the place to
// fall to.
const CardCase kCards[]{
    {GoldCard::Forward3, "vo_card_01_b", 23},
    {GoldCard::Forward5, "vo_card_01_b", 25},
    {GoldCard::Back3, "vo_card_02_c", 17},
    {GoldCard::Back5, "vo_card_02_c", 15},
    {GoldCard::HellMove, "se_hell", 1},
    {GoldCard::FeverMove, "sound_fever", kFeverTile},
    {GoldCard::Swap, "vo_card_04_b", 2, kGoldTile},
    {GoldCard::HellAdd, "vo_card_06_a", kGoldTile, 2, 2},
    {GoldCard::GiantBread, "vo_card_08_b", kGoldTile},
    {GoldCard::Blank, "vo_card_09_c", kGoldTile},
};
INSTANTIATE_TEST_SUITE_P(Gold, EveryCard, testing::ValuesIn(kCards));

TEST(Gold, TheFeverCardIsBlankWithoutAFeverTile)
{
    PlainMatch game;
    game.setKind(kGoldTile, TileKind::Gold);
    // The draw still asks for FeverMove, but no Fever tile was set up, so the picture shown must
    // be number 9 and not the one of the drawn card.
    game.land(kPlayer, kGoldTile, {static_cast<int>(GoldCard::FeverMove)});
    EXPECT_TRUE(game.sprite("goldcard_text9.png"));
}

/// The enemy slips onto the player and knocks it down onto tile 20, which then acts for the player on the enemy's turn.
void knockPlayerOntoTile20(PlainMatch& game)
{
    // The player waits one place above 20 and the enemy lands on a slip item one place above that.
    // The slide takes the enemy onto the player's tile, and the push sends the player down to 20.
    game.place(kPlayer, positionAbove(20));
    game.landOnItem(kEnemy, positionAbove(positionAbove(20)), item::kSlip, kPlayer);
    // Stops as soon as the match has marked the player for a recheck, so callers can still follow
    // what tile 20 does, such as tapping a shield button.
    game.waitFor("the push", [&] { return game.match.state().recheck == kPlayer; });
}

TEST(Tiles, AFriendTileOpensUnderAPieceKnockedOntoItInTheOthersTurn)
{
    PlainMatch game;
    const int pot = game.pot();
    game.setKind(20, TileKind::Friend);
    knockPlayerOntoTile20(game);
    game.untilNextRoll();
    EXPECT_EQ(game.board.getTileType(20), TileKind::FriendOpen);
    // The enemy's own tile must keep its kind. A match that opened the tile of the side whose turn
    // it is would change this one instead of tile 20.
    EXPECT_EQ(game.board.getTileType(game.tile(kEnemy)), TileKind::Normal);
    // The payment is a tenth of the player's stake, although the turn is the enemy's.
    EXPECT_EQ(game.pot() - pot, kStake / 10);
}

TEST(Gold, APushedSideThatDrawsACardActsOnTheTileItIsMovedTo)
{
    PlainMatch game;
    game.setKind(kGoldTile, TileKind::Gold);
    game.board.putItem(23, item::kSpeed, kPlayer);
    game.place(kPlayer, kGoldTile);
    // The card is drawn for the player while the turn is the enemy's, which is the state a push
    // leaves behind.
    game.turnTo(kEnemy);
    // No dice are thrown here: the open roll is taken away and the tile check is started directly
    // for the player, with its draw scripted beforehand.
    game.match.popups().removeRollLayer();
    game.scriptDraws({static_cast<int>(GoldCard::Forward3)});
    game.match.continueTileCheck(kPlayer);
    game.untilNextRoll();
    // Forward3 takes the player from 20 to 23, and the speed item there must act too. The enemy's
    // turn is then over, so the player rolls next.
    EXPECT_EQ(game.tile(kPlayer), 23);
    EXPECT_EQ(game.state(kPlayer).status, Status::Speed);
    EXPECT_EQ(game.turn(), kPlayer);
}

TEST(Hell, TakesThePieceThatStandsOnItAndOffersThatSideTheShield)
{
    for (const bool shield : {true, false}) {
        PlainMatch game;
        // With the shield in stock the popup opens for the player even though the enemy is moving.
        // The first button raises the shield, the second declines it.
        game.giveChanceItem(itemId::kShield);
        game.board.addHellTileNumber(20);
        knockPlayerOntoTile20(game);
        game.tapButton(shield ? "ingame_shield_bt01.png" : "ingame_shield_bt02.png");
        EXPECT_TRUE(game.sprite(shield ? "shield_00.png" : "reaperBody.png", &game.match.piece(kPlayer)));
        // The music drops to 0.3 only when the reaper comes; with the shield it stays at 0.4.
        EXPECT_FLOAT_EQ(game.musicVolume(), shield ? 0.4f : 0.3f);

        double seconds = 2;
        if (!shield) {
            // The reaper carries the piece at 200 points a second, and the tile reached acts a second after.
            game.waitFor("the fall", [&] { return game.tile(kPlayer) != 20; });
            const float distance =
                (BackgroundLayer::pointOf(game.tile(kPlayer)) - BackgroundLayer::pointOf(20)).length();
            // At 200 points a second each point costs 0.005 seconds. A fall over 400 points would
            // take 400 x 0.005 + 1 = 3 seconds.
            seconds = distance * 0.005 + 1;
        }
        EXPECT_NEAR(game.untilNextRoll(), seconds, kSlack);
        // Holds in both rounds: with the shield the piece is still on 20, without it the piece
        // must have left.
        EXPECT_EQ(game.tile(kPlayer) == 20, shield);
        EXPECT_LE(game.tile(kPlayer), 32);
        EXPECT_EQ(game.tile(kEnemy), positionAbove(20));
        EXPECT_FLOAT_EQ(game.musicVolume(), 0.4f);
        EXPECT_FALSE(game.sprite("reaperBody.png"));
    }
}

// The computer never holds up a shield, whatever the player has left, also when it is knocked into hell on the
// player's turn.
TEST(Hell, TakesTheEnemyWithoutAShield)
{
    for (const bool knocked : {false, true}) {
        SCOPED_TRACE(knocked ? "knocked" : "landing");
        PlainMatch game;
        // The shield belongs to the player. It is given so that the test can tell if the enemy's
        // fall offers it or uses it up.
        game.giveChanceItem(itemId::kShield);
        game.board.addHellTileNumber(20);
        if (knocked) {
            game.place(kEnemy, positionAbove(20));
            game.landOnItem(kPlayer, positionAbove(positionAbove(20)), item::kSlip, kEnemy);
            // This popup is for the player's own slip. It has to be declined, or the slide that
            // knocks the enemy down would not take place.
            game.tapButton("ingame_shield_bt02.png");
        } else {
            game.land(kEnemy, 20);
        }
        game.waitFor("the reaper", [&] { return game.sprite("reaperBody.png", &game.match.piece(kEnemy)); });
        EXPECT_FALSE(game.isOpen(PopupLayer::Tag::Shield));
        game.untilNextRoll();
        EXPECT_LE(game.tile(kEnemy), 32);
        // Neither declining the shield nor the enemy's fall may spend it.
        EXPECT_TRUE(game.match.popups().isEnableShiled());
    }
}

TEST(Hell, TheTileThatThePieceFallsOnActsNext)
{
    PlainMatch game;
    game.board.addHellTileNumber(kHellTile);
    const int pot = game.pot();
    game.land(kPlayer, kHellTile);
    // Where the piece falls is not known beforehand. The target can get its Friend kind only once
    // the piece's tile has changed, and it must get it before the tile acts.
    game.waitFor("the fall", [&] { return game.tile(kPlayer) != kHellTile; });
    const int target = game.tile(kPlayer);
    game.setKind(target, TileKind::Friend);
    game.untilNextRoll();
    EXPECT_EQ(game.board.getTileType(target), TileKind::FriendOpen);
    EXPECT_EQ(game.pot() - pot, kStake / 10);
}

/// Until the player's duel of five seconds shows its GO.
void beginDuel(PlainMatch& game)
{
    // The scripted 0 fixes the drawn card, and with it the length of the duel.
    game.setKind(5, TileKind::Hit);
    game.land(kPlayer, 5, {0});
    game.waitFor("the duel", [&] { return game.match.child(MatchTag::Stopwatch) != nullptr; });
}

TEST(Duel, OnlyTapsOnTheEnemyInsideTheWindowScore)
{
    PlainMatch game;
    game.place(kEnemy, 30);
    const Vec2 enemy = BackgroundLayer::pointOf(30);
    const int pot = game.pot();
    beginDuel(game);
    // The window opens between 1.1 and 1.25 seconds after the stopwatch appears: the first tap
    // comes too early, those after the next 0.15 seconds count. The last tap comes 6 seconds after
    // the stopwatch and is too late.
    game.advance(1.1);
    game.tap(enemy);
    game.advance(0.15);
    // A tap 90 points beside the piece misses. It must neither pay nor move the count that decides
    // which taps are fifth ones.
    game.tap(enemy + Vec2{90, 0});
    for (int tap = 0; tap < 10; ++tap)
        game.tap(enemy);
    game.advance(4.75);
    game.tap(enemy);

    EXPECT_NEAR(game.untilNextRoll(), 1.6, 0.15);
    // Ten taps score. Eight pay 150 each, the fifth pays 750 and the tenth 1500, together 3450.
    EXPECT_EQ(game.pot() - pot, 8 * 150 + 750 + 1500);
    EXPECT_EQ(game.turn(), kEnemy);
}

TEST(Duel, EverySeventeenthTapCheersUnlessItIsAFifth)
{
    PlainMatch game;
    game.place(kEnemy, 30);
    const int pot = game.pot();
    beginDuel(game);
    game.advance(1.3);
    const auto cheers = [&] { return game.timesPlayed("vo_hit_02_01_a") + game.timesPlayed("vo_hit_02_03_b"); };
    // Taps 17, 34, 51 and 68 cheer; 85 is a fifth tap.
    int tapped = 0;
    // The tap numbers are running totals: the count carries on from row to row, so the rows tap
    // 16, 1 and 68 times.
    for (const auto& [taps, cheered] : {std::pair{16, 0}, {17, 1}, {85, 4}}) {
        for (; tapped < taps; ++tapped)
            game.tap(BackgroundLayer::pointOf(30));
        EXPECT_EQ(cheers(), cheered) << taps;
    }
    // Of 85 taps 17 are fifth ones, with 1 + 2 + ... + 17 = 153 shares of 750. That makes 68 x 150
    // = 10,200 plus 114,750.
    game.advance(2);
    // Each fifth tap n pays n x 0.75 / 5 of the stake, the other 68 taps 0.15 of it.
    EXPECT_EQ(game.pot() - pot, 68 * 150 + 750 * (17 * 18 / 2));
}

TEST(Duel, ACasketCanBeTappedAndBreaksOnceTappedOrNot)
{
    for (const int taps : {0, 3}) {
        PlainMatch game;
        game.afflict(kEnemy, item::kCasket);
        beginDuel(game);
        game.advance(1.3);
        for (int tap = 0; tap < taps; ++tap)
            game.tap(game.match.piece(kEnemy).position());
        game.untilNextRoll();
        // Each tap sounds as a hit, yet the casket breaks exactly once, also when nobody taps.
        EXPECT_EQ(game.timesPlayed("sound_hit"), taps);
        EXPECT_EQ(game.timesPlayed("se_item_06_01"), 1);
        EXPECT_EQ(game.match.state().rollType, RollType::Normal);
        EXPECT_FALSE(game.showsCasket());
    }
}

TEST(Duel, ATapTakesAHammeredEnemysExtraTurns)
{
    for (const int taps : {0, 1}) {
        PlainMatch game;
        game.afflict(kEnemy, item::kHammer);
        // None can be pending when the hammer has just struck; this one stands for any.
        game.match.addExtraTurn(kEnemy);
        beginDuel(game);
        game.advance(1.3);
        for (int tap = 0; tap < taps; ++tap)
            game.tap(game.match.piece(kEnemy).position());
        // Read while the duel is still on, before a change of turn could use up the extra turn.
        EXPECT_EQ(game.state(kEnemy).extraTurns, taps == 0 ? 1 : 0) << taps;
    }
}

// The side whose turn it is hits, also when the other side is knocked onto the hit tile: the hitter's card opens.
TEST(Duel, TheSideWhoseTurnItIsHitsAPieceKnockedOntoTheTile)
{
    for (const Side mover : kSides) {
        SCOPED_TRACE(sideName(mover));
        const Side knocked = other(mover);
        PlainMatch game;
        game.setKind(20, TileKind::Hit);
        game.place(knocked, positionAbove(20));
        game.landOnItem(mover, positionAbove(positionAbove(20)), item::kSlip, knocked);
        game.waitFor("the card", [&] { return game.isOpen(PopupLayer::Tag::HitCard); });
        EXPECT_EQ(game.tile(knocked), 20);
        EXPECT_EQ(game.turn(), mover);
        // The card's picture depends on the side that hits, so it shows that the mover and not the
        // knocked side draws it.
        EXPECT_TRUE(game.sprite(mover == kPlayer ? "RandomCardA.png" : "RandomCardMEA.png"));
    }
}

// Runs the computer's hit against a frozen, a hammered and a boxed-in player. The wait from the
// closing card to the hit is ten times as long for the casket.
TEST(Duel, TheComputersHitScoresAndEndsThePlayersStatus)
{
    const struct {
        const char* item;
        double hitAfter;
    } cases[]{{item::kFreeze, 0.15}, {item::kHammer, 0.15}, {item::kCasket, 1.5}};
    for (const auto& [item, hitAfter] : cases) {
        SCOPED_TRACE(item);
        PlainMatch game;
        game.board.putItem(50, item::kBomb, kPlayer);
        game.afflict(kPlayer, item);
        // Only a hammered side loses what extra turns it has.
        game.match.addExtraTurn(kPlayer);
        const Status status = game.state(kPlayer).status;
        const int pot = game.pot();
        game.setKind(5, TileKind::Hit);
        game.land(kEnemy, 5);
        game.waitFor("the card", [&] { return game.isOpen(PopupLayer::Tag::HitCard); });
        game.waitFor("the card to close", [&] { return !game.isOpen(PopupLayer::Tag::HitCard); });
        // The casket breaks at once, but the piece keeps its status until the hit lands.
        EXPECT_EQ(game.timesPlayed("se_item_06_01"), status == Status::Casket);
        EXPECT_EQ(game.state(kPlayer).status, status);
        EXPECT_NEAR(game.waitFor("the hit", [&] { return game.timesPlayed("sound_hit") > 0; }), hitAfter, kSlack);
        EXPECT_NEAR(game.untilNextRoll(), 1.6, kSlack);
        // The computer lands one hit, which pays the same 150 as a single tap of the player.
        EXPECT_EQ(game.pot() - pot, 150);
        // Compares the whole state, so anything left over from the item fails the test. The extra
        // turn stays at 1 for ice and casket and drops to 0 for the hammer.
        EXPECT_EQ(game.state(kPlayer), (SideState{.baseMoney = kStake, .extraTurns = status != Status::Hammer}));
        EXPECT_FALSE(game.showsIce());
        EXPECT_FALSE(game.showsCasket());
    }
}

TEST(Fever, StarsPayByComboAndTheTileIsUsedUp)
{
    PlainMatch game;
    const int pot = game.pot();
    game.setKind(kFeverTile, TileKind::Fever);
    game.land(kEnemy, kFeverTile);
    EXPECT_THAT(game.music(), testing::HasSubstr("fever_bgm"));
    for (int star = 0; star < 21; ++star) {
        // The next star is tapped only once it is open, so the combo carries on through all 21
        // stars.
        game.waitFor("a star", [&] { return game.count(TileKind::FeverOpen) > 0; });
        game.tap(BackgroundLayer::pointOf(game.board.tiles().lastOf(TileKind::FeverOpen)));
        if (star == 0) {
            // The combo picture is checked once, 0.2 seconds after the first star, when its parent
            // must be back at normal size.
            game.advance(0.2);
            const Sprite* combo = game.sprite("fever_combo.png");
            ASSERT_TRUE(combo);
            EXPECT_FLOAT_EQ(combo->parent()->scaleX(), 1);
        }
    }
    // 900 + 2000 + 1600 = 4500 for the 21 stars.
    constexpr int kTotal = 9 * 100 + 10 * 200 + 2 * 800;
    EXPECT_EQ(game.timesPlayed("se_fever_01_Gem_010"), 2);

    game.waitFor("the result", [&] { return game.match.child(MatchTag::FeverResult) != nullptr; });
    EXPECT_NEAR(game.waitFor("the count", [&] { return game.label(fmt::format("+ {}", kTotal)) != nullptr; }), 0.6,
                kSlack);
    // The result takes 2.86 seconds in all, of which the wait for the count has already used 0.6.
    EXPECT_NEAR(game.untilNextRoll(), 2.86 - 0.6, kSlack);
    EXPECT_EQ(game.pot() - pot, kTotal);
    EXPECT_EQ(game.board.getTileType(kFeverTile), TileKind::UsedFever);
    EXPECT_THAT(game.music(), testing::HasSubstr("bgm_ingame"));
}

TEST(Fever, APushedSideUsesUpTheTileItIsPushedOnto)
{
    PlainMatch game;
    game.setKind(20, TileKind::Fever);
    // Nobody taps a star here. The tile must be used up all the same, and the enemy's tile must
    // stay Normal.
    knockPlayerOntoTile20(game);
    game.untilNextRoll();
    EXPECT_EQ(game.board.getTileType(20), TileKind::UsedFever);
    EXPECT_EQ(game.board.getTileType(positionAbove(20)), TileKind::Normal);
}

} // namespace
} // namespace pomo::test
