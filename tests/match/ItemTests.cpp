/*
 * Plays turns of a match on a cleared board and checks what items, and the statuses they leave, do
 * to the tile, the pot, the extra turns and the time until the next roll. A test builds a
 * PlainMatch, brings a side onto an item with landOnItem or afflict, runs the match on with
 * untilNextRoll or turnTo, and then reads the board and the side's state. Many tests repeat this
 * for either side. The order of calls matters, since the running calls move the match on and the
 * checks read the state found there.
 */
#include "MatchTest.h"

namespace pomo::test {
namespace {

// PlainMatch::afflict lands on tile 20 by a number of its own. Tests that place a pusher at
// kItemTile - 2, or expect an afflicted piece on kItemTile, count on the two being equal.
constexpr int kItemTile = 20;
constexpr int kHellTile = 40;
/// The board's picture of tile n has this tag plus n.
constexpr int kFirstTileTag = 700;

// One item's expected outcome after a landing on kItemTile. The defaults stand for an item that
// leaves the piece where it landed and gives neither status nor points, so a row spells out just
// the differences.
struct ItemCase {
    const char* item;
    // The time that untilNextRoll returns once landOnItem is done, compared within kSlack.
    double seconds;
    int tile = kItemTile;
    Status status = Status::None;
    int score = 0;
    // Handed on to landOnItem. The bomb's row fills it, because its target has to be a fixed tile
    // to be compared.
    std::vector<int> draws{};
    /// The item's own effect sound, for the items that have one.
    const char* sound = nullptr;
};

// GoogleTest finds this function through the namespace of ItemCase, and PrintToStringParamName
// builds the test's name from what it writes. Item names in kItems therefore have to be unique and
// hold only letters, digits and underscores, or GoogleTest aborts when it registers the suite.
void PrintTo(const ItemCase& row, std::ostream* out)
{
    *out << row.item;
}

// From tile 20 the cannon flies 259 points. Hypnosis, the hell move and glue have tests of their own.
const ItemCase kItems[]{
    {item::kOrange, 1.3},
    {item::kSlip, 1.6, 15, Status::None, 0, {}, "se_item_13"},
    {item::kHammer, 1.3, kItemTile, Status::Hammer, 0, {}, "se_item_11"},
    {item::kBomb, 4, 7, Status::None, 0, {47}},
    {item::kGiantBread, 2.6, kItemTile, Status::None, 300, {}, "se_item_19"},
    {item::kFacebook, 2.6, kItemTile, Status::None, 0, {}, "se_item_16"},
    {item::kBalloon, 1.9, 33},
    {item::kFireworks, 3.9, kItemTile, Status::None, 0, {}, "se_item_17"},
    {item::kPopBread, 1.6, kItemTile, Status::PopBread},
    {item::kReturn, 1.3, kItemTile, Status::Return},
    {item::kSpeed, 1.3, kItemTile, Status::Speed},
    {item::kGlue, 1},
    {item::kCannon, 0.8 + 0.259 + 2.88, 0, Status::None, 0, {}, "se_item_08"},
    {item::kCasket, 3.4, kItemTile, Status::Casket, 0, {}, "se_item_06"},
    {item::kDeadZone, 2, kItemTile, Status::DeadZone},
    {item::kFreeze, 2.7, kItemTile, Status::Freeze},
    {item::kBlind, 2.6, kItemTile, Status::Blind},
};

class EveryItem : public testing::TestWithParam<ItemCase> {};

TEST_P(EveryItem, ActsOnEitherSideAndStays)
{
    const ItemCase& row = GetParam();
    const Item item = itemNamed(row.item);
    for (const Side side : kSides) {
        SCOPED_TRACE(sideName(side));
        PlainMatch game;
        const int pot = game.pot();
        // The owner is chosen so that the item acts: an OwnerOnly item has to be the lander's own,
        // and the others have to be the other side's. With the owners swapped a harmful item is
        // copied and an orange is just removed, as later tests check.
        game.landOnItem(side, kItemTile, row.item, classOf(item) == ItemClass::OwnerOnly ? side : other(side),
                        row.draws);

        // This call runs the match as well as measuring it, so it has to stay ahead of the checks
        // below, which read the state as the next roll opens.
        EXPECT_NEAR(game.untilNextRoll(), row.seconds, kSlack);
        EXPECT_EQ(game.tile(side), row.tile);
        // The stored tile could be right while the picture stands elsewhere, so the piece's
        // position is turned back into a tile number and compared too.
        EXPECT_EQ(game.board.getTileIndexWithPosition(game.match.piece(side).position()), row.tile);
        EXPECT_EQ(game.state(side).status, row.status);
        // Scores are shares of the lander's stake; the table gives them at the player's.
        EXPECT_EQ(game.pot() - pot, row.score * game.state(side).baseMoney / kStake);
        // The orange's extra turn keeps the roll with its lander; after the other items it passes.
        EXPECT_EQ(game.turn(), item == Item::Orange ? side : other(side));
        // The hammer's owner is the side now rolling, and it still has one more turn in hand.
        EXPECT_EQ(game.state(other(side)).extraTurns, item == Item::Hammer ? 1 : 0);
        // The board has room enough here for five friends or five fish.
        // BoardItemsMakeNoMoreTilesThanAreLeft covers the shortage.
        EXPECT_EQ(game.count(TileKind::Friend), item == Item::Facebook ? 5 : 0);
        EXPECT_EQ(game.count(TileKind::OnFish), item == Item::Fireworks ? 5 : 0);
        EXPECT_EQ(game.board.getTileItem(kItemTile), item);
        // PlainMatch clears the sounds as the last step of its constructor, so the count starts
        // from this landing.
        if (row.sound) {
            EXPECT_EQ(game.timesPlayed(row.sound), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Items, EveryItem, testing::ValuesIn(kItems), testing::PrintToStringParamName());

// Counts are compared as the next roll opens. An orange met with 1 extra turn makes 2, of which
// one is already spent on that roll, so the state holds 1 and the spent one is added back. A
// hammer wipes out the victim's 1 or 2 and adds one to the owner's count, 0 to 1 or 1 to 2. The
// return item leaves the counts as they were.
TEST(Items, ExtraTurnsGoToTheOwnerAndAHammerTakesTheVictims)
{
    const struct {
        const char* item;
        // When the lander owns the item, both "before" counts would go to the same side, so
        // ownerBefore is 0 there. ownerAfter is compared only when the owner is the other side.
        int landerBefore, ownerBefore, landerAfter, ownerAfter;
        bool landerOwns;
    } cases[]{
        {item::kOrange, 1, 0, 2, 2, true},
        {item::kHammer, 1, 0, 0, 1, false},
        {item::kHammer, 2, 1, 0, 2, false},
        {item::kReturn, 1, 0, 1, 0, false},
    };
    for (const auto& row : cases) {
        for (const Side lander : kSides) {
            // Handing the turn to the enemy would spend the player's extra turns first.
            if (lander == kEnemy && row.ownerBefore > 0)
                continue;
            SCOPED_TRACE(fmt::format("{} {}", row.item, sideName(lander)));
            PlainMatch game;
            const Side owner = row.landerOwns ? lander : other(lander);
            for (int turn = 0; turn < row.landerBefore; ++turn)
                game.match.addExtraTurn(lander);
            for (int turn = 0; turn < row.ownerBefore; ++turn)
                game.match.addExtraTurn(owner);
            game.landOnItem(lander, kItemTile, row.item, owner);
            game.untilNextRoll();
            // The side that rolls next has spent one of its extra turns on this roll.
            const int spent = game.turn() == lander ? 1 : 0;
            EXPECT_EQ(game.state(lander).extraTurns + spent, row.landerAfter);
            if (owner != lander) {
                EXPECT_EQ(game.state(owner).extraTurns, row.ownerAfter);
            }
        }
    }
}

class HarmfulItem : public testing::TestWithParam<const char*> {};

// Two halves. A side landing on its own harmful item gets no offer of a shield and no harm, and a
// second tile with the item appears. Then the player lands on the enemy's item and uses the
// shield, after which just the turn has changed.
TEST_P(HarmfulItem, IsCopiedByItsOwnerAndStoppedByAShield)
{
    for (const Side owner : kSides) {
        SCOPED_TRACE(sideName(owner));
        PlainMatch game;
        game.giveChanceItem(itemId::kShield);
        game.landOnItem(owner, kItemTile, GetParam(), owner);
        // Read right after the landing, when an offer would still be open: the second half taps
        // the shield's button at this same point.
        EXPECT_FALSE(game.isOpen(PopupLayer::Tag::Shield));
        EXPECT_NEAR(game.untilNextRoll(), 2.1, kSlack);
        const std::vector<int> tiles = game.board.tiles().tilesOf(TileKind::Item);
        // Ends the test on another count, because the next line indexes both entries.
        ASSERT_EQ(tiles.size(), 2u);
        EXPECT_EQ(game.board.tiles()[tiles[0]], game.board.tiles()[tiles[1]]);
        // The expected state has nothing but the stake filled in, so a status, an extra turn or a
        // turn counter left on the owner fails here. Later tests use the same comparison to show
        // that a side is free of effects.
        EXPECT_EQ(game.state(owner), SideState{.baseMoney = game.state(owner).baseMoney});
    }

    PlainMatch game;
    game.giveChanceItem(itemId::kShield);
    game.landOnItem(kPlayer, kItemTile, GetParam(), kEnemy);
    // This button uses the shield; ingame_shield_bt02.png declines it.
    game.tapButton("ingame_shield_bt01.png");
    EXPECT_NEAR(game.untilNextRoll(), 2, kSlack);
    EXPECT_EQ(game.turn(), kEnemy);
    EXPECT_EQ(game.tile(kPlayer), kItemTile);
    EXPECT_EQ(game.state(kPlayer).status, Status::None);
}

// The name function puts the item into the test's name, where GoogleTest would otherwise put an
// index. The list also holds hypnosis and the hell move, which kItems leaves out.
INSTANTIATE_TEST_SUITE_P(Items, HarmfulItem,
                         testing::Values("slip", "hammer", "bomb", "return", "glue", "hypnosis", "hellmove", "cannon",
                                         "casket", "deadZone", "freeze", "blind"),
                         [](const auto& info) { return info.param; });

TEST(Items, ThePetsCheerWhenTheEnemyIsHurtAndNeverWhenThePlayerIs)
{
    for (const char* item : {"slip", "hammer", "bomb", "return", "glue", "hypnosis", "hellmove"}) {
        for (const Side victim : kSides) {
            SCOPED_TRACE(fmt::format("{} on {}", sideName(victim), item));
            PlainMatch game;
            game.landOnItem(victim, kItemTile, item, other(victim));
            game.untilNextRoll();
            // Compares two truth values: at least one cheer when the enemy is the victim, none
            // when the player is. How often the pets jump is left open.
            EXPECT_EQ(game.timesPlayed("se_pet_jump_01") > 0, victim == kEnemy);
        }
    }
}

// The computer cannot hypnotise: a hypnosis of its own does nothing to the player.
TEST(Items, HypnosisAndTheHellMoveShowTheirCaptionOverTheVictim)
{
    const std::pair<Item, Side> rows[]{{Item::HellMove, kPlayer}, {Item::HellMove, kEnemy}, {Item::Hypnosis, kEnemy}};
    for (const auto& [item, victim] : rows) {
        SCOPED_TRACE(fmt::format("{} on {}", sideName(victim), nameOf(item)));
        PlainMatch game;
        game.landOnItem(victim, kItemTile, nameOf(item), other(victim));
        const std::string caption = fmt::format("ingame_popup_{}.png", nameOf(item));
        // Looks again as the match runs instead of once after a fixed wait, so the caption may
        // turn up at any moment within the 0.5 limit.
        EXPECT_TRUE(game.runUntil([&] { return game.sprite(caption) != nullptr; }, 0.5));
    }
}

TEST(Items, TheOtherSideRemovesAnOwnersItem)
{
    for (const Side lander : kSides) {
        // One match serves the three items in turn, so a landing also shows that the tile could
        // take an item again after the last one was removed.
        PlainMatch game;
        for (const char* item : {item::kOrange, item::kSpeed, item::kBalloon}) {
            SCOPED_TRACE(fmt::format("{} lands on {}", sideName(lander), item));
            game.landOnItem(lander, kItemTile, item, other(lander));
            EXPECT_NEAR(game.untilNextRoll(), 1, kSlack);
            EXPECT_TRUE(game.board.checkNormalTileIndex(kItemTile));
            EXPECT_EQ(game.turn(), other(lander));
            EXPECT_EQ(game.state(lander), SideState{.baseMoney = game.state(lander).baseMoney});
            // An orange taken off the board must not pay out its extra turn to the side that owned
            // it.
            EXPECT_EQ(game.state(other(lander)).extraTurns, 0);
        }
    }
}

// Friend tiles and fish go only where a normal tile is left, and as many as there are when fewer than five are.
TEST(Items, BoardItemsMakeNoMoreTilesThanAreLeft)
{
    const std::pair<const char*, TileKind> rows[]{{item::kFacebook, TileKind::Friend},
                                                  {item::kFireworks, TileKind::OnFish}};
    for (const auto& [item, kind] : rows) {
        for (const Side lander : kSides) {
            SCOPED_TRACE(fmt::format("{} of {}", item, sideName(lander)));
            PlainMatch game;
            // Giant bread goes on the tiles outside this list, which leaves three places for five
            // friends or fish. The list is in ascending order because it is compared element by
            // element with what tilesOf returns.
            const std::vector<int> left{5, 33, 47};
            for (int tile = 1; tile <= kTileCount; ++tile) {
                if (std::ranges::count(left, tile) == 0)
                    game.board.putItem(tile, item::kGiantBread, lander);
            }
            game.landOnItem(lander, kItemTile, item, other(lander));
            game.untilNextRoll();
            EXPECT_EQ(game.board.tiles().tilesOf(kind), left);
            EXPECT_EQ(game.count(TileKind::Normal), 0);
        }
    }
}

TEST(Items, OnlyThePlayerIsOfferedAShieldAndMayDeclineIt)
{
    PlainMatch game;
    game.giveChanceItem(itemId::kShield);
    // The player holds a shield and owns the item, yet the enemy gets the status at once, with no
    // popup in between. The shield is still there for the player's own landing below.
    game.landOnItem(kEnemy, 30, item::kReturn, kPlayer);
    EXPECT_EQ(game.state(kEnemy).status, Status::Return);
    game.untilNextRoll();

    game.landOnItem(kPlayer, kItemTile, item::kReturn, kEnemy);
    // The item has not acted while the offer is open. Declining lets it act as soon as the button
    // is tapped.
    EXPECT_EQ(game.state(kPlayer).status, Status::None);
    game.tapButton("ingame_shield_bt02.png");
    EXPECT_EQ(game.state(kPlayer).status, Status::Return);
}

TEST(Items, AShieldGivesBackTheStepsThatGlueTook)
{
    // Down to the last step.
    for (const int total : {7, 4}) {
        PlainMatch game;
        game.giveChanceItem(itemId::kShield);
        game.board.putItem(3, item::kGlue, kEnemy);
        game.roll(kPlayer, total);
        game.tapButton("ingame_shield_bt01.png");
        // The shield is used but the piece has not moved on yet. Of a roll of 7 there are 4 steps
        // left beyond tile 3, and of a roll of 4 just one.
        EXPECT_EQ(game.tile(kPlayer), 3);
        game.untilNextRoll();
        EXPECT_EQ(game.tile(kPlayer), total);
    }
}

TEST(Items, StepsLostToGlueEndWithTheTurn)
{
    PlainMatch game;
    game.board.putItem(3, item::kGlue, kEnemy);
    game.roll(kPlayer, 7);
    game.untilNextRoll();
    EXPECT_EQ(game.tile(kPlayer), 3);

    // The first roll lost 7 - 3 = 4 steps to the glue. This later landing ends exactly on the
    // glue, so the shield has no steps to give back; if the old 4 were still kept, the piece would
    // go on to tile 7.
    game.giveChanceItem(itemId::kShield);
    game.land(kPlayer, 3);
    game.tapButton("ingame_shield_bt01.png");
    game.untilNextRoll();
    EXPECT_EQ(game.tile(kPlayer), 3);
}

// A frozen owner's glue still stops the enemy, but does nothing after: the turn passes as soon as the jolt is over.
TEST(Items, GlueOfAFrozenOwnerStopsThePieceOnItsTileBeforeTheTurnPasses)
{
    for (const int glue : {3, 8, 13}) {
        PlainMatch game;
        game.afflict(kPlayer, item::kFreeze);
        game.board.putItem(glue, item::kGlue, kPlayer);
        // Four steps more than the glue lets the piece walk, so a glue that failed to hold would
        // show in the tile.
        game.roll(kEnemy, glue + 4);
        game.untilNextRoll();
        EXPECT_EQ(game.turn(), kPlayer);
        EXPECT_EQ(game.tile(kEnemy), glue);
        // The picture has to rest on the glue's tile as well. Just the horizontal offset is
        // checked, so the piece may stand higher or lower than the tile's point.
        const Vec2 offset = game.match.piece(kEnemy).position() - BackgroundLayer::pointOf(glue);
        EXPECT_LT(std::abs(offset.x), 0.01) << glue;
    }
}

TEST(Items, HypnosisSendsTheEnemyBackByThePlayersThrowOntoTheNextEffect)
{
    PlainMatch game;
    // This status is here to be taken away: the state compared below has the pop-bread's status
    // and no dead zone turns left over.
    game.afflict(kEnemy, item::kDeadZone);
    // A throw of 2 to 12 takes the enemy from tile 30 back to a tile between 28 and 18, so
    // wherever it ends there is a pop-bread to land on.
    for (int tile = 18; tile < 30; ++tile)
        game.board.putItem(tile, item::kPopBread, kEnemy);
    game.landOnItem(kEnemy, 30, item::kHypnosis, kPlayer);
    EXPECT_NEAR(game.waitFor("the roll", [&] { return game.isOpen(PopupLayer::Tag::Roll); }), 2, kSlack);
    game.tapButton("roll_button.png");
    game.untilNextRoll();
    EXPECT_THAT(game.tile(kEnemy), testing::AllOf(testing::Ge(18), testing::Le(28)));
    // The extra parentheses are needed: the preprocessor would take the comma between the braces
    // for one between macro arguments.
    EXPECT_EQ(game.state(kEnemy), (SideState{.baseMoney = kEnemyStake, .status = Status::PopBread}));

    game.landOnItem(kPlayer, 40, item::kHypnosis, kEnemy);
    EXPECT_NEAR(game.untilNextRoll(), 1.2, kSlack);
    EXPECT_EQ(game.tile(kPlayer), 40);
}

TEST(Items, HypnosisTakesAwayTheVictimsStatusBeforeItGoesBack)
{
    // Speed works for its owner, so it has to be the enemy's own, while the other two items are
    // the player's.
    const std::pair<const char*, Side> statuses[]{
        {item::kSpeed, kEnemy}, {item::kReturn, kPlayer}, {item::kDeadZone, kPlayer}};
    for (const auto& [item, owner] : statuses) {
        SCOPED_TRACE(item);
        PlainMatch game;
        game.landOnItem(kEnemy, kItemTile, item, owner);
        game.untilNextRoll();
        // A throw of 10 would send the piece from tile 30 back to tile 20, where the item would
        // give its status a second time and fail the check below.
        game.board.changeTileToNormal(kItemTile);
        // Without a status at this point the rest would pass and prove nothing.
        ASSERT_NE(game.state(kEnemy).status, Status::None);

        game.landOnItem(kEnemy, 30, item::kHypnosis, kPlayer);
        game.waitFor("the roll", [&] { return game.isOpen(PopupLayer::Tag::Roll); });
        game.tapButton("roll_button.png");
        game.untilNextRoll();
        EXPECT_LT(game.tile(kEnemy), 30);
        EXPECT_EQ(game.state(kEnemy), SideState{.baseMoney = kEnemyStake});
        // The icon hangs on the piece, apart from the state, so its removal is checked separately.
        EXPECT_FALSE(game.sprite(fmt::format("item_{}.png", item), &game.match.piece(kEnemy)));
    }
}

TEST(Items, TheHellMoveEndsInHell)
{
    PlainMatch game;
    game.board.addHellTileNumber(kHellTile);
    game.landOnItem(kEnemy, kItemTile, item::kHellMove, kPlayer);
    // Stops at the sound of hell rather than at the next roll, because hell then sends the piece
    // on to another tile.
    EXPECT_NEAR(game.waitFor("hell", [&] { return game.timesPlayed("se_hell") > 0; }), 2.6, kSlack);
    EXPECT_EQ(game.tile(kEnemy), kHellTile);
}

TEST(Items, TheSweepPaysForTiles2To60InSevenRows)
{
    // Tiles 2 to 60 pay 10 each, but for item tiles other than the giant bread, the sweep's own among them.
    const struct {
        int sweepTile;
        int score;
    } cases[]{{1, 580}, {10, 570}};
    // Tiles 2 to 60 are 59 tiles, worth 590. The bomb on tile 45 takes off 10, which gives 580
    // while the sweep lies on tile 1, outside the range. On tile 10 the sweep's own tile takes off
    // another 10, which gives 570. The giant bread on tile 30 pays like a normal tile.
    for (const auto& [sweepTile, score] : cases) {
        SCOPED_TRACE(sweepTile);
        PlainMatch game;
        const int pot = game.pot();
        game.board.putItem(30, item::kGiantBread, kEnemy);
        game.board.putItem(45, item::kBomb, kPlayer);
        game.landOnItem(kPlayer, sweepTile, item::kSweep, kEnemy);
        // A tile with a fish on it pays the same 10 as its neighbours; the expected totals have no
        // room for more.
        game.setKind(31, TileKind::OnFish);
        // Drops the sounds made up to the landing, so that the seven counted below belong to the
        // sweep: one for a row, not one for a tile.
        game.clearSounds();
        EXPECT_NEAR(game.untilNextRoll(), 3, kSlack);
        // The last scores are still flying when the next roll opens, and the pot has them only
        // when they land.
        game.advance(0.4);
        EXPECT_EQ(game.pot() - pot, score);
        EXPECT_EQ(game.timesPlayed("se_score_01"), 7);
    }
}

TEST(Statuses, ShapeTheNextMoveOnly)
{
    // From tile 20 with a roll of 4: speed doubles the steps, so the piece reaches 28 over 8 tiles
    // and earns 80. Return walks back to 16 and earns nothing. Pop-bread reaches 24 with 4 tiles
    // at 10 and 4 hops at 20, which makes 120.
    struct Row {
        const char* item;
        Side owner;
        int tile;
        int score;
    };
    // Every tile but the item's own pays 10 for its fish, and each pop-bread hop 20.
    // The scores are the player's; the enemy's are shares of its own stake.
    for (const Row& row : {Row{item::kSpeed, kPlayer, 28, 80}, Row{item::kReturn, kEnemy, 16, 0},
                           Row{item::kPopBread, kEnemy, 24, 120}}) {
        for (const Side side : kSides) {
            SCOPED_TRACE(fmt::format("{} on {}", row.item, sideName(side)));
            PlainMatch game;
            // A row names the owner as seen with the player landing; for the enemy the sides are
            // mirrored.
            const Side owner = row.owner == kPlayer ? side : other(side);
            game.landOnItem(side, kItemTile, row.item, owner);
            game.untilNextRoll();
            const int pot = game.pot();
            game.roll(side, 4);
            game.untilNextRoll();
            game.turnTo(side);
            game.advance(1.5);
            EXPECT_EQ(game.tile(side), row.tile);
            // Multiplied before it is divided: the enemy's 120 becomes 120 * 600 / 1000 = 72,
            // while 600 / 1000 on its own would be 0 in whole numbers.
            EXPECT_EQ(game.pot() - pot, row.score * game.state(side).baseMoney / kStake);
            EXPECT_EQ(game.state(side).status, Status::None);
            EXPECT_FALSE(game.sprite(fmt::format("item_{}.png", row.item), &game.match.piece(side)));
        }
    }
}

TEST(Statuses, FreezeAndTheDeadZoneKeepTheirIconsThroughAMove)
{
    for (const char* item : {item::kFreeze, item::kDeadZone}) {
        SCOPED_TRACE(item);
        PlainMatch game;
        game.afflict(kPlayer, item);
        game.turnTo(kPlayer);
        game.roll(kPlayer, 1);
        game.untilNextRoll();
        EXPECT_EQ(game.state(kPlayer).status, itemNamed(item) == Item::Freeze ? Status::Freeze : Status::DeadZone);
        const Sprite* icon = game.sprite(fmt::format("item_{}.png", item), &game.match.piece(kPlayer));
        ASSERT_TRUE(icon);
        // Over a whole beat the icon swells a little and comes back to its size.
        float largest = 0;
        // Samples 60 frames, one second in all, and keeps the peak, since a single reading could
        // catch the icon at its normal size. The same sprite is followed throughout, so it has to
        // stay on the piece.
        for (int frame = 0; frame < 60; ++frame) {
            game.advance(1.0 / 60);
            largest = std::max(largest, icon->scaleX());
        }
        EXPECT_GT(largest, 1.1f);
        EXPECT_LT(largest, 1.2f);
    }
}

TEST(Statuses, ChooseTheRolls)
{
    using enum RollType;
    // The roll types expected from one turn of the victim to the next. The dead zone counts down
    // over three rolls and the blind covers one. The hammer changes no roll, as it costs turns
    // instead. The lists end with Normal to show that the effect is over.
    const std::pair<const char*, std::vector<RollType>> rows[]{
        {item::kDeadZone, {DeadZone3, DeadZone2, DeadZone1, Normal}},
        {item::kBlind, {Blind, Normal}},
        {item::kHammer, {Normal}}};
    for (const auto& [item, rolls] : rows) {
        for (const Side side : kSides) {
            SCOPED_TRACE(fmt::format("{} on {}", item, sideName(side)));
            PlainMatch game;
            game.afflict(side, item);
            for (const RollType expected : rolls) {
                // The roll type read below is that of the roll now open, so the turn has to be the
                // victim's first.
                game.turnTo(side);
                EXPECT_EQ(game.match.state().rollType, expected);
                game.roll(side, 1);
                game.untilNextRoll();
            }
            EXPECT_EQ(game.state(side).status, Status::None);
        }
    }
}

// The dead zone's three rolls are counted by the victim's own rolls, and a push ends them partway.
TEST(Statuses, APushEndsTheDeadZonePartway)
{
    for (const Side victim : kSides) {
        SCOPED_TRACE(sideName(victim));
        const Side mover = other(victim);
        PlainMatch game;
        game.afflict(victim, item::kDeadZone);
        game.turnTo(victim);
        EXPECT_EQ(game.match.state().rollType, RollType::DeadZone3);
        game.roll(victim, 1);
        game.untilNextRoll();
        EXPECT_EQ(game.state(victim).deadzoneTurns, 2);
        // The victim went from tile 20 to 21 on its own roll, so the mover starts on 19 and its
        // roll of 2 ends on the victim's tile, which makes the push.
        game.place(mover, game.tile(victim) - 2);
        game.roll(mover, 2);
        game.untilNextRoll();
        EXPECT_EQ(game.state(victim), SideState{.baseMoney = game.state(victim).baseMoney});
        game.turnTo(victim);
        EXPECT_EQ(game.match.state().rollType, RollType::Normal);
    }
}

TEST(Statuses, AHammeredSideStaysStunnedThroughItsOwnExtraTurns)
{
    for (const Side side : kSides) {
        SCOPED_TRACE(sideName(side));
        {
            // The added turn gives the side two rolls in a row. The hammer is still on it as the
            // first opens and gone as the second does. The braces end this match before the next
            // one is built.
            PlainMatch game;
            game.afflict(side, item::kHammer);
            // As an orange of its own would give, reached by a push in place during the other side's turns.
            game.match.addExtraTurn(side);
            game.turnTo(side);
            EXPECT_EQ(game.match.state().rollType, RollType::Normal);
            EXPECT_EQ(game.state(side).status, Status::Hammer);
            game.roll(side, 1);
            game.untilNextRoll();
            EXPECT_EQ(game.turn(), side);
            EXPECT_EQ(game.state(side).status, Status::None);
        }
        // Without extra turns the status ends as the side's own roll opens, and the piece gets up from under
        // the hammer before it moves.
        PlainMatch game;
        game.afflict(side, item::kHammer);
        game.turnTo(side);
        EXPECT_EQ(game.state(side).status, Status::None);
        EXPECT_TRUE(game.sprite(std::string(sideName(side)) + "ToFoward_00.png", &game.match.piece(side)));
    }
}

TEST(Statuses, FreezeDisarmsEveryItemForTheOpponentDuringThreeTurns)
{
    for (const Side frozen : kSides) {
        SCOPED_TRACE(sideName(frozen));
        const Side opponent = other(frozen);
        PlainMatch game;
        game.board.putItem(50, item::kBomb, frozen);
        game.board.putItem(51, item::kBomb, opponent);
        game.afflict(frozen, item::kFreeze);
        // Searches only below the picture of the given tile, tag 750 for tile 50, so ice on
        // another tile is not mistaken for this one's.
        const auto iced = [&](int tile) {
            return game.sprite("TileFreezeNormal_03.png", game.board.child(kFirstTileTag + tile)) != nullptr;
        };
        for (int turn = 0; turn < 2; ++turn) {
            // Only the frozen side's items lie under ice, and the opponent's own orange gives it nothing.
            EXPECT_TRUE(iced(50));
            EXPECT_FALSE(iced(51));
            game.landOnItem(opponent, 5, item::kOrange, opponent);
            // A working orange takes 1.3 and keeps the turn. Under the freeze the next roll opens
            // at once, and it is the frozen side's.
            EXPECT_LT(game.untilNextRoll(), kSlack);
            EXPECT_EQ(game.turn(), frozen);
            // Reads 2 on the first pass and 1 on the second. By the time the turn has come back to
            // the opponent after that, the status is gone.
            EXPECT_EQ(game.state(frozen).freezeTurns, 2 - turn);
            game.turnTo(opponent);
        }
        game.advance(0.5);
        EXPECT_EQ(game.state(frozen).status, Status::None);
        EXPECT_FALSE(game.showsIce());
    }
}

TEST(Statuses, TheCasketHoldsUntilTheSumMatches)
{
    for (const Side side : kSides) {
        SCOPED_TRACE(sideName(side));
        PlainMatch game;
        game.afflict(side, item::kCasket);
        const auto answer = [&](bool matched) {
            game.turnTo(side);
            // The parity is taken from the picture on screen and the roll type has to agree with
            // it, whichever was drawn.
            EXPECT_EQ(game.match.state().rollType,
                      game.sprite("ingame_casket_odd.png") ? RollType::CasketOdd : RollType::CasketEven);
            // Takes the place of a throw: the popup is removed by hand because no button is
            // tapped, and the result is reported directly. The sum is 7 whatever parity is shown;
            // `matched` alone decides whether the piece may move.
            game.match.popups().removeRollLayer();
            game.match.actionItemCasketResult(matched, 7);
        };
        answer(false);
        game.untilNextRoll();
        EXPECT_EQ(game.tile(side), kItemTile);
        EXPECT_EQ(game.state(side).status, Status::Casket);

        answer(true);
        EXPECT_NEAR(game.waitFor("the move", [&] { return game.match.child(MatchTag::DropPin) != nullptr; }), 1.5,
                    kSlack);
        game.untilNextRoll();
        EXPECT_EQ(game.tile(side), kItemTile + 7);
        EXPECT_FALSE(game.showsCasket());
    }
}

TEST(Statuses, APushTakesAwayOnlyTheVictimsIceAndCasket)
{
    PlainMatch game;
    // Ice lies on the frozen side's own items, so the enemy needs one on the board for showsIce to
    // have something to lose.
    game.board.putItem(50, item::kBomb, kEnemy);
    game.afflict(kEnemy, item::kFreeze);
    game.place(kPlayer, kItemTile - 2);
    game.roll(kPlayer, 2);
    game.untilNextRoll();
    EXPECT_EQ(game.state(kEnemy), SideState{.baseMoney = kEnemyStake});
    EXPECT_FALSE(game.showsIce());

    // Now both sides get a casket, the player on tile 40 and the enemy on tile 20, and the player
    // pushes the enemy from tile 18.
    game.landOnItem(kPlayer, 40, item::kCasket, kEnemy);
    game.untilNextRoll();
    game.afflict(kEnemy, item::kCasket);
    game.place(kPlayer, kItemTile - 2);
    game.roll(kPlayer, 2);
    game.untilNextRoll();
    const auto caskets = game.sprites("ingame_casket_balloon.png");
    ASSERT_EQ(caskets.size(), 1u);
    // The casket that is left has to be the player's: its height is that of tile 40, not of tile
    // 20, where the enemy's came down.
    EXPECT_GT(caskets[0]->worldBox().bottom(), getYpositionAtTileNumber(40) - 50);
}

} // namespace
} // namespace pomo::test
