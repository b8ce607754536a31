/*
 * Plays the fever round on a plain board and judges it by its star tiles, lit bulbs, sounds and
 * timing. The fixture starts the round in its constructor, so its tests begin at the opening of a
 * round. The pet test at the end does not use the fixture and drives a guest match of its own.
 */
#include "QuietMatch.h"

#include "board/GamePetCheersLayer.h"
#include "data/CommData.h"

#include <algorithm>

namespace pomo::test {
namespace {

// The round counts as running for as long as the board has a child with this tag.
constexpr int kStageTag = 303;

class Fever : public testing::Test, protected QuietMatch {
protected:
    Fever()
    {
        beginOnPlainBoard();
        board.actionStartFever();
    }

    std::vector<int> stars() const { return board.tiles().tilesOf(TileKind::FeverOpen); }

    // After a tap the next star may not be open yet, and the front of an empty list must not be
    // read, hence the wait.
    void tapStar()
    {
        waitFor("a star", [&] { return !stars().empty(); });
        tap(BackgroundLayer::pointOf(stars().front()));
    }

    // Only bulbs at full opacity count. A bulb that is fading or blinking is left out.
    long litBulbs() const { return std::ranges::count(sprites("fever_bulbAdd.png"), 255, &Sprite::opacity); }
};

TEST_F(Fever, StarsOpenOnFreeStraightTilesUntilTheStageGoes)
{
    player.moveToTileNum(3);
    enemy.moveToTileNum(12);
    board.putItem(4, "bomb", Side::Player);
    board.putItem(13, "bomb", Side::Enemy);
    // Taken after the bombs are laid, so the comparison at the end also shows that the round left
    // them in place.
    const TileMap before = board.tiles();
    for (const Sprite* bulb : sprites("fever_bulbAdd.png")) {
        for (int position = kStartTile; position <= kGoalTile; ++position)
            EXPECT_TRUE(bulb->worldBox().intersection(tile(position).worldBox()).size.empty())
                << bulb->tag() << " on " << position;
    }

    const double start = now();
    std::vector<double> openings;
    std::vector<int> open;
    waitFor("the end", [&] {
        for (const int star : stars()) {
            EXPECT_TRUE(star != 3 && star != 4 && star != 12 && star != 13 && !isOnTurn(star)) << star;
            // A star that was already open at the previous look is not timed again, so each
            // opening is entered once.
            if (std::ranges::count(open, star) == 0)
                openings.push_back(now() - start);
        }
        open = stars();
        return !board.child(kStageTag);
    });
    EXPECT_NEAR(now() - start, 11, 0.05);
    EXPECT_NEAR(openings.front(), 1.2, 0.05);
    EXPECT_NEAR(openings.back(), 9.6, 0.05);
    EXPECT_EQ(board.tiles(), before);
    EXPECT_TRUE(sprite("fever_stop.png"));
}

TEST_F(Fever, AStreakLightsTheBulbsAndEndsAfterASecond)
{
    // Stars one to eight light as many rows as their number, nine bulbs to a row. The ninth lights
    // ten rows, which makes 90 bulbs.
    for (const int rows : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
        tapStar();
        EXPECT_EQ(litBulbs(), 9 * rows);
    }
    // The counter gives the number of the star being tapped. The expected sound count is a running
    // total: it stays at 1 from the tenth star to the fourteenth, then reaches 2 and 3.
    for (int combo = 10; const int jumps : {1, 1, 1, 1, 1, 2, 3}) {
        tapStar();
        EXPECT_EQ(timesPlayed("se_pet_jump_01"), jumps);
        // From the fifteenth star on, the rows blink in turn: six of the twelve start lit.
        if (combo++ == 15) {
            step();
            EXPECT_EQ(std::ranges::count_if(sprites("fever_bulbAdd.png"),
                                            [](const Sprite* bulb) { return bulb->opacity() > 128; }),
                      9 * 6);
        }
    }
    EXPECT_EQ(sprites("fever_spotLight.png").size(), 2U);

    // The pause outlasts the streak, so the next star starts again with one row.
    advance(1.05);
    EXPECT_EQ(litBulbs(), 0);
    EXPECT_FALSE(sprite("fever_spotLight.png"));
    tapStar();
    EXPECT_EQ(litBulbs(), 9);
    advance(11);
    EXPECT_EQ(board.tiles().tilesOf(TileKind::Normal).size(), 61U);
}

TEST_F(Fever, EndsWithTheMatch)
{
    tapStar();
    match.gameEndWithTimeOver();
    EXPECT_FALSE(board.child(kStageTag));
    advance(1.5);
    EXPECT_TRUE(stars().empty());
}

TEST(Pets, StandInTheirSlotsAndJumpTogether)
{
    GameDriver game;
    game.toGuestMatch();
    CommData& data = CommData::sharedObject();
    // Only slot 4 yields a pet; the other three numbers must be passed over.
    for (const int slot : {4, 999, 10, -1})
        data.addPetDictionary(2, slot, 0, slot, 0);
    const auto row = game.stage(make<GamePetCheersLayer>());
    game.advance(0.5);
    const auto pets = game.sprites("pet_cha03.png");
    ASSERT_EQ(pets.size(), 1U);
    const auto offset = [&] { return pets.front()->worldBox().centre() - Vec2{44 + 62 * 4, 56}; };
    EXPECT_NEAR(offset().length(), 0, 0.01);

    for (const auto& [kind, height] : {std::pair{0, 151}, {1, 128}, {2, 128}}) {
        // Repeating one draw twenty times forces the same kind of jump however many draws are
        // made.
        game.scriptDraws(std::vector(20, kind));
        row->doJump();
        float highest = 0;
        // The condition never holds, so it serves to sample the height on the way through the full
        // 1.4 seconds.
        game.runUntil(
            [&] {
                highest = std::max(highest, offset().y);
                return false;
            },
            1.4);
        EXPECT_NEAR(highest, height, 1);
        EXPECT_NEAR(offset().length(), 0, 0.01);
    }
    EXPECT_EQ(game.timesPlayed("se_pet_jump_05"), 3);
}

} // namespace
} // namespace pomo::test
