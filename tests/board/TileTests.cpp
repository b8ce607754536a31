/*
 * Checks the tile rules and the board that draws them, for a path of tiles 1 to 61 with the start
 * at 0 and the goal at 62. The rule tests build a TileMap by hand, repeat a random draw and
 * compare the set of results with the expected set. The board tests run a QuietMatch, change the
 * board through its calls, let game time pass and then look at pictures, child tags and stacking
 * order. Draws that must be predictable are scripted just before the call that uses them.
 */
#include "QuietMatch.h"

#include "board/TileRules.h"

#include <set>

namespace pomo::test {
namespace {

TileDic itemTile(const char* name)
{
    return {.type = TileKind::Item, .item = name, .owner = Side::Enemy};
}

// Tiles outside the list become gold, so a draw that returns one of them shows up as a stray
// number in the results.
TileMap normalOnly(std::initializer_list<int> normal)
{
    TileMap tiles;
    for (int tile = 1; tile <= kTileCount; ++tile)
        tiles.set(tile, {.type = TileKind::Gold});
    for (const int tile : normal)
        tiles.set(tile, {.type = TileKind::Normal, .mini = 1});
    return tiles;
}

// With even odds, one given candidate out of 12 is missed in 200 draws with a chance of
// (11/12)^200, about 3 in 100 million. Comparing the whole set catches stray tiles as well as
// tiles that are never drawn.
std::set<int> outcomes(const std::function<int()>& draw)
{
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(draw());
    return seen;
}

TEST(TileRules, LayoutsReachEveryAllowedFeverAndHellTileAndNoOther)
{
    Driver driver;
    std::set<int> fever;
    std::set<int> hell;
    for (int i = 0; i < 2000; ++i) {
        const TileMap tiles = initData();
        ASSERT_TRUE(isValidLayout(tiles));
        ASSERT_EQ(tiles.tilesOf(TileKind::Normal).size(), 53U);
        fever.insert(tiles.lastOf(TileKind::Fever));
        hell.insert(tiles.lastOf(TileKind::Hell));
    }
    // A row has nine positions and each span of seven leaves out its two ends: from 10 it gives 10
    // to 16, without the corners 9 and 17.
    const auto rowsFrom = [](std::initializer_list<int> firsts) {
        std::set<int> tiles;
        for (const int first : firsts) {
            for (int tile = first; tile < first + 7; ++tile)
                tiles.insert(tile);
        }
        return tiles;
    };
    EXPECT_EQ(fever, rowsFrom({1, 10, 19, 28, 37}));
    EXPECT_EQ(hell, rowsFrom({37, 46, 55}));
}

TEST(TileRules, DrawsFindExactlyTheTilesThatQualify)
{
    using Set = std::set<int>;
    Driver driver;
    // The path turns at each row, so a tile and the one above it add up to a fixed sum: 17 for the
    // two lowest rows (1 and 16), 53 for 21 and 32, 107 for 47 and 60.
    TileMap tiles = normalOnly({1, 5, 8, 9, 32, 33, 37, 38, 44, 51, 56, 61});
    tiles.set(16, itemTile("slip"));    // above 1
    tiles.set(52, itemTile("slip"));    // above 37, below 55
    tiles.set(21, itemTile("balloon")); // below 32
    tiles.set(47, {.type = TileKind::Hell});
    tiles.set(60, {.type = TileKind::Normal}); // above the hell

    // 37 lies under a slip just as 1 does, yet with 5 as the position only 1 and 32 may come out.
    EXPECT_EQ(outcomes([&] { return drawHellTarget(tiles, 5); }), (Set{1, 32}));
    // 37, under the slip at 52, and the corner 44 drop out; 60 qualifies although its mini was not
    // set.
    EXPECT_EQ(outcomes([&] { return drawNewHellTile(tiles); }), (Set{38, 51, 56, 60, 61}));
    // A balloon gets no place in the top row, which rules out 56 and 61, and none under a slip,
    // which rules out 1 and 37.
    EXPECT_EQ(outcomes([&] { return drawItemTile(tiles, Item::Balloon); }), (Set{5, 8, 9, 32, 33, 38, 44, 51}));
    // The slip is the mirror case: 32 stands over the balloon and drops out, while the top row is
    // open.
    EXPECT_EQ(outcomes([&] { return drawItemTile(tiles, Item::Slip); }), (Set{1, 5, 8, 9, 33, 37, 38, 44, 51, 56, 61}));
    // A copy looks past the given position, so 56 itself is no candidate here.
    EXPECT_EQ(outcomes([&] { return drawCopyTile(tiles, Item::Bomb, 56); }), (Set{60, 61}));
    // Past 55 only top-row tiles are left, which a balloon cannot use, and 0 stands for no tile.
    EXPECT_EQ(outcomes([&] { return drawCopyTile(tiles, Item::Balloon, 55); }), (Set{0}));
    // With nothing normal past 7 the draw falls back on the tiles behind, 7 included.
    EXPECT_EQ(outcomes([&] { return drawCopyTile(normalOnly({3, 7}), Item::Bomb, 7); }), (Set{3, 7}));
    EXPECT_EQ(outcomes([&] { return drawHellTarget(normalOnly({5, 8, 9, 33}), 5); }), (Set{0}));
    // 17 and 18 are corners and 2 and 4 are passed in, which leaves 3. The 0 shows that the draw
    // may also give no tile while a candidate exists.
    EXPECT_EQ(outcomes([&] { return drawStarTile(normalOnly({2, 3, 4, 17, 18}), {2, 4}); }), (Set{0, 3}));
}

TEST(TileRules, APassAddsAFishUpToThreeAndABadCountStartsAgain)
{
    // 3 is the ceiling and stays 3; counts outside 0 to 3, such as 4 and -1, give 1 just as 0
    // does.
    const std::pair<int, int> cases[]{{1, 2}, {2, 3}, {3, 3}, {0, 1}, {4, 1}, {-1, 1}};
    for (const auto& [count, next] : cases)
        EXPECT_EQ(nextFishCount(count), next) << count;
}

// A piece that was put on a corner keeps standing 14 points high, so the pictures must hold that too.
TEST(Board, EveryFaceHoldsItsOwnPointAndNoOther)
{
    QuietMatch game;
    // Columns lie 68 points apart and rows 110, and the last position of a row stands 14 higher: 8
    // is at 160 + 14 = 174, while 9 is at 160 + 110 = 270.
    const std::pair<int, Vec2> points[]{{0, {48, 160}},  {1, {116, 160}}, {8, {592, 174}},  {9, {592, 270}},
                                        {17, {48, 284}}, {18, {48, 380}}, {61, {524, 820}}, {62, {599, 820}}};
    for (const auto& [position, point] : points)
        EXPECT_EQ(BackgroundLayer::pointOf(position), point) << position;
    // The goal's own point is at x 599, but its column is at 592, and that point must find it too.
    EXPECT_EQ(game.board.getTileIndexWithPosition({592, 820}), kGoalTile);
    EXPECT_EQ(game.count("TileGoalLight.png", game.tile(kGoalTile)), 8);

    const std::function<void(TileSprite&)> faces[]{
        &TileSprite::drawToNormal,
        &TileSprite::drawToFriend,
        &TileSprite::drawToHit,
        &TileSprite::drawToGold,
        &TileSprite::drawToFever,
        &TileSprite::drawToHell,
        [](TileSprite& tile) { tile.drawToItem("bomb", Side::Enemy); },
        [](TileSprite& tile) { tile.drawToOpenFriend(make<Sprite>(), Side::Enemy); },
    };
    // The lookups run before the frame step, so a face must hold its points as soon as it is
    // drawn.
    for (const auto& draw : faces) {
        for (int tile = 1; tile <= kTileCount; ++tile)
            draw(game.tile(tile));
        for (int position = kStartTile; position <= kGoalTile; ++position) {
            for (const int lift : {0, 14}) {
                const Vec2 point{getXpositionAtTileNumber(position), 160 + 110 * rowOf(position) + lift};
                ASSERT_EQ(game.board.getTileIndexWithPosition(point), position);
                // One row lower the lookup must find the tile below, for example 7 from 10. Under
                // the lowest row it gives 0, and std::max keeps the expected value from going
                // below that.
                ASSERT_EQ(game.board.getTileIndexWithPosition(point - Vec2{0, 110}),
                          std::max(positionBelow(position), 0));
            }
        }
        game.step();
    }
    // The start at 0 and the goal at 62 are no tiles either: they have no type and take no item.
    for (const int outside : {-5, 0, 62, 900}) {
        EXPECT_EQ(game.board.getTileType(outside), TileKind::None);
        EXPECT_FALSE(game.board.canPlaceItem(outside, "bomb"));
    }
}

TEST(Board, SpecialTilesFlipOneAfterAnother)
{
    QuietMatch game;
    const auto plainTiles = [&] {
        int plain = 0;
        for (int tile = 1; tile <= kTileCount; ++tile)
            plain += game.tile(tile).pictureName().find("TileNormal") != std::string_view::npos;
        return plain;
    };
    // Taken before the drawing, so that the last check can prove that the flips change pictures
    // and no tile data.
    const TileMap layout = game.board.tiles();
    game.board.drawOtherTypeTile();
    // One of the 61 tiles has turned when 60 are still plain.
    EXPECT_NEAR(game.waitFor("the first face", [&] { return plainTiles() == 60; }), 0.2, 0.03);
    // waitFor counts from its own call, so the other seven special tiles turn within 0.35 s, about
    // 0.05 s apart.
    EXPECT_NEAR(game.waitFor("the last face", [&] { return plainTiles() == 53; }), 0.35, 0.03);
    EXPECT_TRUE(game.shows(game.board.getHellTileNumber(), "TileHell.png"));
    EXPECT_TRUE(game.shows(game.board.getFeverTileNumber(), "TileHeaven.png"));
    EXPECT_EQ(game.board.tiles(), layout);
}

TEST(Board, FishGrowToThreeAndStayOffChangedTiles)
{
    QuietMatch game;
    game.beginOnPlainBoard();
    game.board.drawNormalTypeFish();
    game.advance(4);
    EXPECT_EQ(game.tile(4).child(TileSprite::Tag::Fish)->z(), 101);
    // The count goes from 1 to 2 to 3 and then stays, which is why the last face is listed twice.
    for (const char* face : {"TileMini2.png", "TileMini3.png", "TileMini3.png"}) {
        // The old fish is gone one frame after the pass, and the next one shows about 1.2 s later.
        game.board.updateFishOnNormal(4, true, 0);
        game.step();
        EXPECT_FALSE(game.tile(4).child(TileSprite::Tag::Fish));
        EXPECT_NEAR(game.waitFor(face, [&] { return game.shows(4, face); }), 1.2, 0.03);
        // A regrown fish lies one step higher than the first.
        EXPECT_EQ(game.tile(4).child(TileSprite::Tag::Fish)->z(), 102);
    }

    // Only one frame passes here, so the growth is still under way when the tile turns into a
    // friend tile; neither it nor the late change to normal may bring a fish back.
    game.board.updateFishOnNormal(5, true, 0);
    game.step();
    game.board.addFriendTileOnTarget(entryOf(5));
    game.board.changeTileToNormalWithFish(5);
    game.advance(2);
    EXPECT_EQ(game.board.getTileType(5), TileKind::Friend);
    EXPECT_FALSE(game.tile(5).child(TileSprite::Tag::Fish));

    // Without a fish to begin with, the check that the hell tile has none would prove nothing.
    ASSERT_TRUE(game.tile(6).child(TileSprite::Tag::Fish));
    game.board.addHellTileNumber(6);
    game.advance(2);
    EXPECT_TRUE(game.shows(6, "TileHell.png"));
    EXPECT_FALSE(game.tile(6).child(TileSprite::Tag::Fish));
}

TEST(Board, ItemsShowWhoseTheyAre)
{
    struct Case {
        const char* item;
        Side owner;
        bool siren;
        bool bulbs;
    };
    QuietMatch game;
    game.beginOnPlainBoard();
    // Each item replaces the one before on the same tile, so the cases also check that an old
    // siren goes: the sweep follows the orange. The siren marks some enemy items, the bulbs show
    // for either owner.
    for (const Case& c : {Case{"bomb", Side::Player, false, false}, Case{"bomb", Side::Enemy, true, false},
                          Case{"orange", Side::Enemy, true, false}, Case{"sweep", Side::Enemy, false, true},
                          Case{"popBread", Side::Player, false, true}}) {
        // 7 is a plain position and 8 a corner.
        for (const int tile : {7, 8}) {
            game.board.putItem(tile, c.item, c.owner);
            game.advance(0.7);
            EXPECT_EQ(game.shows(tile, "TileEnemyItemSiren.png"), c.siren) << c.item;
            EXPECT_EQ(game.tile(tile).child(TileSprite::Tag::Overlay) != nullptr, c.siren || c.bulbs) << c.item;
        }
    }

    // 7 still holds the last item of the loop and the goal takes none, so both are refused.
    EXPECT_FALSE(game.board.changeTileWithPosition(BackgroundLayer::pointOf(7), "slip"));
    EXPECT_FALSE(game.board.changeTileWithPosition(BackgroundLayer::pointOf(kGoalTile), "slip"));
    EXPECT_TRUE(game.board.changeTileWithPosition(BackgroundLayer::pointOf(3), "feveradd"));
    EXPECT_EQ(game.board.getTileType(3), TileKind::Fever);
    // Placed by the computer, the same item stays an item on its tile, where the player's turned
    // tile 3 into fever at once.
    game.scriptDraws({entryOf(4)});
    game.board.addEnemyItemRandomPlace("feveradd");
    EXPECT_EQ(game.board.getTileType(4), TileKind::Item);

    // Only a copy's siren and beam can be found by their tags; the computer's own icons lie higher.
    game.scriptDraws({entryOf(6)});
    game.board.addEnemyItemRandomPlace("bomb");
    EXPECT_TRUE(game.shows(6, "TileEnemyItemSiren.png"));
    EXPECT_FALSE(game.tile(6).child(TileSprite::Tag::Siren));
    EXPECT_FALSE(game.tile(6).child(TileSprite::Tag::Beam));
    ASSERT_TRUE(game.sprite("item_bomb.png", &game.tile(6)) && game.sprite("item_popBread.png", &game.tile(7)));
    EXPECT_EQ(game.sprite("item_bomb.png", &game.tile(6))->z(), 5);
    EXPECT_EQ(game.sprite("item_popBread.png", &game.tile(7))->z(), 3);
}

TEST(Board, ACopyLandsAheadOfTheOtherPieceAfterItsFlight)
{
    QuietMatch game;
    game.beginOnPlainBoard();
    game.board.putItem(1, "glue", Side::Enemy);
    game.scriptDraws({1});
    // The target is known at once, but the tile holds the item only after the flight.
    EXPECT_EQ(game.board.itemCopyToSameType(1, 5), entryOf(7));
    // Tiles 1 and 7 are six columns apart, 6 * 68 = 408 points, flown at 800 points a second: 0.51
    // s on top of the fixed 0.64 s.
    EXPECT_NEAR(game.waitFor("the copy", [&] { return game.board.checkItemTileIndex(7); }), 0.64 + 408 / 800.0, 0.03);
    EXPECT_EQ(game.board.tiles()[7], game.board.tiles()[1]);
    EXPECT_TRUE(game.tile(7).child(TileSprite::Tag::Siren) && game.tile(7).child(TileSprite::Tag::Beam));
    // The icon comes with the end of the landing's pop.
    EXPECT_FALSE(game.sprite("item_glue.png", &game.tile(7)));
    EXPECT_NEAR(game.waitFor("the icon", [&] { return game.sprite("item_glue.png", &game.tile(7)) != nullptr; }), 0.12,
                0.03);
    EXPECT_EQ(game.count("item_glue.png", game.tile(7)), 1);
}

TEST(Board, EachRowStandsInFrontOfTheRowAboveIt)
{
    QuietMatch game;
    std::vector<int> frontToBack;
    // The nodes come front to back, and a tile's tag is 700 plus its position; other nodes are
    // passed over.
    for (const Node* node : game.shownNodes(&game.board)) {
        if (dynamic_cast<const TileSprite*>(node))
            frontToBack.push_back(node->tag() - 700);
    }
    // The goal stands in front of every tile and the start behind every tile.
    std::vector<int> expected{kGoalTile};
    for (int position = 1; position < kGoalTile; ++position)
        expected.push_back(position);
    expected.push_back(kStartTile);
    EXPECT_EQ(frontToBack, expected);
}

TEST(Board, OverlaysNeverPileUp)
{
    QuietMatch game;
    game.beginOnPlainBoard();
    game.board.putItem(3, "bomb", Side::Player);
    game.board.putItem(4, "bomb", Side::Enemy);
    // Each side has a bomb on the board, and freezing one side twice must leave a single ice
    // picture.
    game.board.freezeTile(Side::Player);
    game.board.freezeTile(Side::Player);
    game.advance(0.5);
    EXPECT_EQ(game.count("TileFreezeNormal_03.png", game.board), 1);
    game.board.removeFreezeTile(Side::Player);
    game.advance(0.5);
    EXPECT_FALSE(game.tile(3).child(TileSprite::Tag::Ice));

    // A position is lit when it has no dimming child, so the list shows what an overlap call
    // spares.
    const auto lit = [&] {
        std::vector<int> positions;
        for (int position = kStartTile; position <= kGoalTile; ++position) {
            if (!game.tile(position).child(TileSprite::Tag::Dim))
                positions.push_back(position);
        }
        return positions;
    };
    game.board.showOddTileOverlap(0);
    // The standing position stays lit along with the odd steps up to 11. The next call starts
    // afresh: its result has none of these.
    EXPECT_EQ(lit(), (std::vector{0, 1, 3, 5, 7, 9, 11}));
    game.board.showEvenTileOverlap(54);
    EXPECT_EQ(lit(), (std::vector{54, 56, 58, 60, 62}));
    game.board.unshowTileOverlap();
    EXPECT_EQ(lit().size(), 63U);

    game.board.markOnNextMove(Side::Player, 0);
    EXPECT_EQ(game.labels(&game.board).size(), 12U);
    // The new marks replace the twelve old ones. From 55 the steps 1 to 6 reach 61, and the goal
    // at 62 gets no label.
    game.board.markOnNextMove(Side::Enemy, 55);
    EXPECT_EQ(game.labels(&game.board).size(), 6U);
    EXPECT_EQ(game.label("6", &game.board)->worldBox().centre(), BackgroundLayer::pointOf(61));
}

} // namespace
} // namespace pomo::test
