/*
 * Mixes one pet into another and checks prices, points, refusals and late answers. The target is
 * chosen in the popup's strip, which opens the mixer, and the material in the mixer's own strip;
 * the start button then sends the request, whose outcome the scripted draw decides. The material
 * is used up either way: a success raises the target by one kind, a failure adds points to it.
 * Rows count from 0 and shift when a pet is used up, so later taps must allow for that.
 */
#include "lobby_shop/pets/MainPetCheersMixLayer.h"
#include "tests/lobby_shop/PetTest.h"

namespace pomo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kStart[] = "petch_bt_unionstart.png";
constexpr char kEnd[] = "petch_bt_unionend.png";
constexpr int kWins = 0;
constexpr int kLoses = 99;
constexpr int kMixAPet = 7000;

class PetMixTest : public PetTest {
protected:
    // The order matters: the middle tap opens the mixer for the pet chosen before it, and the last
    // tap lands in the mixer's strip.
    void choose(int target, int material)
    {
        tapPetRow(game, target);
        tapAndSettle(game, "petch_bt_party03.png");
        tapPetRow(game, material);
    }

    // The draw must be scripted before the tap that sends the request. A low draw wins: at 25%
    // success, 0 wins and 99 loses.
    void mix(int draw)
    {
        server.scriptDraws({draw});
        game.tapButton(kStart);
    }

    MainPetCheersMixLayer* mixer() { return game.find<MainPetCheersMixLayer>(); }

    /// Whether each of the strip's first rows shows its pet greyed out.
    std::vector<bool> greyedRows(int rows)
    {
        std::vector<bool> greyed;
        const TableView& strip = *game.find<TableView>(mixer());
        for (int row = 0; row < rows; ++row) {
            bool grey = false;
            for (const Sprite* sprite : game.findAll<Sprite>(strip.cell(row))) {
                const std::string_view path = sprite->pictureName();
                // A name without a slash works too: rfind gives npos, and npos + 1 wraps round to
                // 0, the start of the name.
                if (path.substr(path.rfind('/') + 1).starts_with("pet_cha"))
                    grey = sprite->color() != kWhite;
            }
            greyed.push_back(grey);
        }
        return greyed;
    }
};

TEST_F(PetMixTest, AFailureEarnsPointsAndASuccessTheNextKind)
{
    open({{2}, {3}, {4}}, kMixAPet);
    choose(2, 0);
    EXPECT_TRUE(shows("Cost: 450 gold") && shows("Success: 25%") && shows("If it fails: +17 pts"));

    mix(kLoses);
    EXPECT_NEAR(game.waitFor("the points", [&] { return shows("Points: 17/100"); }), 2, 0.06);
    EXPECT_NEAR(game.waitFor("the sign", [&] { return game.sprite("petch_icon_fail.png"); }), 0.72, 0.04);
    // The three waits add up to 2 + 0.72 + 0.28 = 3 s, which is why later steps advance by 3.1 s
    // to see a mix through.
    EXPECT_NEAR(game.waitFor("the button", [&] { return game.button(kStart); }), 0.28, 0.04);
    EXPECT_THAT(server.commands(), ElementsAre(92, 49));
    EXPECT_EQ(game.timesPlayed("se_pet_05_bad") + game.timesPlayed("se_pet_07"), 2);
    expectOwned({{3}, {4, kNoPetSlot, 17}});

    // No row is tapped in between: the pet left over, of kind 3, has moved up as the material. It
    // is used up, and kind 4 becomes kind 5 with its points back at 0.
    mix(kWins);
    game.advance(3.1);
    EXPECT_TRUE(shows("Points: 0/100") && shows("Next: level 7"));
    EXPECT_FALSE(game.sprite("petch_levelicon05.png"));
    EXPECT_FALSE(game.sprite("pet_cha05.png"));
    EXPECT_THAT(updates(), ElementsAre("999,17", "999,0"));
    EXPECT_EQ(server.count(Command::UpdateMission), 1);
    expectOwned({{5}});
}

TEST_F(PetMixTest, PointsStopAtAHundredAndThenTheMixIsCertain)
{
    open({{7}, {7}, {8, kNoPetSlot, 90}});
    choose(2, 0);
    mix(kLoses);
    game.advance(3.1);
    EXPECT_TRUE(shows("Points: 100/100"));
    // The same losing draw as before now wins, because 100 points make the chance 100 and 99 lies
    // below it. Kind 8 becomes kind 9, the top one.
    mix(kLoses);
    game.advance(3.1);
    EXPECT_EQ(server.requests(Command::MixItem).back()["Item"]["Prob"], 100);
    EXPECT_TRUE(shows(text(Text::MixNoteMaxLevel)));
    expectOwned({{9}});
}

TEST_F(PetMixTest, ARefusedPairSaysWhyAndIsNotSent)
{
    const Text reasons[]{Text::MixSamePet, Text::MixMaterialTooHigh, Text::MixLevelGap, Text::MixMaterialInSlot};
    // The target is row 0, of kind 4. Row 0 is the target itself, row 1 is a higher kind, row 2
    // lies four kinds below, and row 3 cheers in slot 2. Row 4 lies three kinds below, which is
    // still allowed.
    open({{4}, {5}, {0}, {4, 2}, {1}});
    choose(0, 0);
    EXPECT_THAT(greyedRows(5), ElementsAre(false, true, true, true, false));
    for (int row = 0; row < std::ssize(reasons); ++row) {
        tapPetRow(game, row);
        EXPECT_TRUE(shows(text(reasons[row]))) << row;
        // Also where the levels alone would allow the pair: the pet itself, and a pet that cheers.
        EXPECT_TRUE(shows("Cost: 0 gold") && shows("Success: 0%") && shows("If it fails: +0 pts")) << row;
        game.tapButton("petch_bt_unionstartDis.png");
    }
    EXPECT_THAT(server.commands(), IsEmpty());

    tapPetRow(game, 4);
    EXPECT_TRUE(shows("338"));
    EXPECT_FALSE(game.sprite("petch_unionX_text.png"));
}

TEST_F(PetMixTest, GoldMustExceedTheCost)
{
    setBalance(server::gold(50));
    open({{0}, {0}});
    choose(0, 1);
    game.tapButton(kStart);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughGold));
    EXPECT_THAT(server.commands(), IsEmpty());
}

TEST_F(PetMixTest, RowsAndClosingWaitForTheAnswer)
{
    open({{4}, {2}, {3}});
    choose(0, 1);
    server.delay(Command::MixItem, 3);
    mix(kLoses);
    // None of these three taps may take effect while the request is out. The mixer must stay open
    // and kind 2 must remain the material, as the final list shows.
    tapPetRow(game, 2);
    game.pressBack();
    tapAndSettle(game, kEnd);
    ASSERT_TRUE(mixer());

    game.waitFor("the answer", [&] { return game.timesPlayed("se_pet_05_bad") == 1; });
    tapAndSettle(game, kEnd);
    EXPECT_FALSE(mixer());
    EXPECT_EQ(stripRows(), 2);
    expectOwned({{4, kNoPetSlot, 17}, {3}});
}

TEST_F(PetMixTest, AfterAnAnswerThatCameTooLateThePetsAreListedAgain)
{
    open({{1}, {1}, {2}});
    choose(1, 0);
    server.delay(Command::MixItem, 16);
    mix(kWins);
    EXPECT_EQ(game.waitForBox(16), text(Text::ServerError));
    // Lets the answer held for 16 s arrive while the error box is still up, so the pets listed
    // afterwards include the finished mix.
    game.advance(2);
    game.answerBox();
    expectOwned({{2}, {2}});
    // Above the strip stand the pet to mix and its material, each once, in place of those shown before.
    const auto pets = [&](const Node* root) {
        return std::ranges::count_if(game.findAll<Sprite>(root), [](const Sprite* sprite) {
            return sprite->pictureName().find("pet_cha") != std::string_view::npos;
        });
    };
    // The mixer's count includes its strip, so the strip's own pets are taken off to leave the two
    // above it.
    EXPECT_EQ(pets(mixer()) - pets(game.find<TableView>(mixer())), 2);

    tapPetRow(game, 1);
    mix(kWins);
    game.advance(1);
    expectOwned({{3}});
}

TEST_F(PetMixTest, AFailedListingLosesNoPet)
{
    open({{1}, {1}});
    choose(0, 1);
    // With the mix and the listing after it both refused, two error boxes follow one another, and
    // the loop below answers both.
    server.refuse(Command::MixItem);
    server.refuse(Command::ItemList);
    game.tapButton(kStart);
    for (int failure = 0; failure < 2; ++failure) {
        EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
        game.advance(0.5);
        game.answerBox();
    }
    tapPetRow(game, 1);
    EXPECT_TRUE(game.button(kStart));
    CommData::sharedObject().initPetData(); // As a pet that comes by mail does.
    expectOwned({{1}, {1}});
}

} // namespace
} // namespace pomo::test
