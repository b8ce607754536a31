/*
 * Buys and opens pet boxes against the scripted server and checks what the player ends up owning.
 * A test sets the balance, opens the pet popup and scripts the draws; the purchase then runs
 * through a confirmation, the layer of boxes, the picked box and the result. Delays, refusals and
 * a cut connection are set on the server before the step they are to hit. Where a pet is won,
 * expectOwned holds the game's list against the server's, so a lost or doubled pet shows there.
 */
#include "lobby_shop/pets/MainPetCheerGachaLayer.h"
#include "tests/lobby_shop/PetTest.h"

namespace pomo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNormal[] = "petch_bt01.png";
constexpr char kPremium[] = "petch_bt02.png";
constexpr char kOneMoreNormal[] = "petch_btn_onemoreA.png";
constexpr char kOneMorePremium[] = "petch_btn_onemoreB.png";
constexpr char kClose[] = "petch_btn_close.png";
constexpr Vec2 kFirstBox = fromCentre(-84, 68);
constexpr Vec2 kLastBox = fromCentre(84, -86);
constexpr int kDrawThreePets = 4002;

class PetBoxTest : public PetTest {
protected:
    // Expects the confirmation box, so it suits the popup's two buttons. The one-more buttons buy
    // without asking and are tapped directly.
    void buy(const char* box)
    {
        game.tapButton(box);
        EXPECT_EQ(game.waitForBox(), text(Text::PetBoxConfirm));
        game.advance(0.3);
        game.tapButton("comon_btn_ok.png");
    }

    // The boxes are still locked 0.68 s after their layer appears and take a tap at 0.78 s, so one
    // second gets past the lock.
    void pickBox()
    {
        game.advance(1);
        game.tap(kFirstBox);
    }

    void waitForResult()
    {
        game.waitFor("the result", [&] { return game.button(kClose); });
    }
};

TEST_F(PetBoxTest, ANormalBoxIsDealtOpenedAndCounted)
{
    setBalance(server::gold(1000));
    open({}, kDrawThreePets);
    for (const char* box : {kNormal, kPremium})
        EXPECT_THAT(game.labels(game.button(box)), ElementsAre(testing::MatchesRegex("[1-9][0-9]*"))) << box;
    server.scriptDraws({50});
    buy(kNormal);
    game.waitFor("the boxes", [&] { return game.find<MainPetCheerGachaLayer>(); });
    game.advance(0.68);
    EXPECT_EQ(game.buttons("", game.find<MainPetCheerGachaLayer>()).size(), 4u);
    game.tap(kFirstBox);
    EXPECT_THAT(server.commands(), ElementsAre(55, 88)) << "the boxes are still locked";

    game.advance(0.1);
    game.tap(kFirstBox);
    const double opened = game.now();
    // The pet that was won comes into sight only once its box has burst.
    const auto pets = [&] {
        return std::ranges::count_if(game.findAll<Sprite>(game.find<MainPetCheerGachaLayer>()), [](const Sprite* s) {
            return s->pictureName().find("pet_cha") != std::string_view::npos;
        });
    };
    EXPECT_NEAR(game.waitFor("the pet", [&] { return pets() > 0; }), 1.6, 0.05);
    game.waitFor("the name", [&] { return shows("Welcome, Crab!"); });
    EXPECT_NEAR(game.now() - opened, 2.48, 0.05);
    // A box is open already, so this tap must not win a second pet; the single update, row and pet
    // below prove it.
    game.tap(kLastBox);
    EXPECT_NEAR(game.waitFor("the result", [&] { return game.button(kClose); }), 0.5, 0.06);
    // The slot and the mix points, as the server stores them: 999 means no slot.
    EXPECT_THAT(updates(), ElementsAre("999,0"));
    EXPECT_EQ(stripRows(), 1);
    expectOwned({{1}});
    EXPECT_EQ(CommData::sharedObject().getDailyMissionCurrentProgress(), 1);
    EXPECT_TRUE(game.label("0", game.screen<MainScene>()->child(LobbyTag::Gold)));

    server.clearLog();
    game.tapButton(kOneMoreNormal);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughGold));
    EXPECT_THAT(server.commands(), IsEmpty());
}

TEST_F(PetBoxTest, OneMoreWaitsForItsOwnPetAndPremiumBoxesAreNotCounted)
{
    // Pays for two premium boxes but not for a third, which is turned down at the end with BuyItem
    // still at two.
    setBalance(server::rubies(19));
    open({}, kDrawThreePets);
    server.scriptDraws({0, 99});
    buy(kPremium);
    pickBox();
    waitForResult();

    // Holds the second pet back for 3 s. The box is picked after one second, while the answer is
    // still out, so the count must stay at 1 and the result must wait.
    server.delay(Command::UnpackItem, 3);
    game.tapButton(kOneMorePremium);
    EXPECT_FALSE(game.button(kClose));
    pickBox();
    EXPECT_EQ(CommData::sharedObject().getPetCount(), 1);
    waitForResult();
    tapAndSettle(game, kClose);
    expectOwned({{2}, {8}});
    EXPECT_EQ(server.count(Command::UpdateMission), 0);

    buy(kPremium);
    game.advance(0.5);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughRubies));
    EXPECT_EQ(server.count(Command::BuyItem), 2);
}

// The box goes, and the strip is listed afresh from its first pet.
TEST_F(PetBoxTest, ABoxThatBringsNothingShowsTheFirstPetAgain)
{
    setBalance(server::gold(1000));
    open({{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}});
    const TableView& strip = *game.find<TableView>(popup());
    const float first = strip.contentOffset().x;
    tapPetRow(game, 7);
    game.advance(1);
    // If the strip had not moved, the comparison at the end would hold without anything having
    // scrolled back.
    ASSERT_NE(strip.contentOffset().x, first);

    server.refuse(Command::UnpackItem);
    buy(kNormal);
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    game.advance(1);
    EXPECT_FALSE(game.find<MainPetCheerGachaLayer>());
    EXPECT_EQ(strip.contentOffset().x, first);
}

TEST_F(PetBoxTest, ClosingAtAnyMomentStillBringsThePetOnce)
{
    // The popup is closed with the purchase unanswered, with a picked box unanswered, just before
    // the answer, with the boxes waiting and with a box just picked. One game runs through all
    // five, so its opening gold must cover five boxes at 1000 each.
    const std::function<void()> moments[]{
        [&] { server.delay(Command::BuyItem, 2), buy(kNormal), game.advance(0.5); },
        [&] { server.delay(Command::UnpackItem, 2), buy(kNormal), pickBox(); },
        [&] { server.delay(Command::UnpackItem, 1.3), buy(kNormal), game.advance(1); }, // It comes as they fly out.
        [&] { buy(kNormal), game.advance(1); },
        [&] { buy(kNormal), pickBox(); },
    };
    open({});
    Pets expected;
    for (const auto& reach : moments) {
        SCOPED_TRACE(expected.size());
        server.scriptDraws({0});
        reach();
        game.pressBack();
        // Outlasts the longest delay of 2 s, so the pet has arrived before the lists are compared.
        game.advance(3);
        ASSERT_FALSE(popup());
        expected.push_back({0});
        expectOwned(expected);
        openPets(game);
    }
}

TEST_F(PetBoxTest, ARefusedOneMoreBringsTheButtonsBack)
{
    open({});
    server.scriptDraws({0, 0});
    buy(kNormal);
    pickBox();
    waitForResult();
    server.refuse(Command::BuyItem);
    game.tapButton(kOneMoreNormal);
    EXPECT_EQ(game.waitForBox(), text(Text::PurchaseFailed));
    game.answerBox();

    game.tapButton(kOneMoreNormal);
    pickBox();
    waitForResult();
    expectOwned({{0}, {0}});
}

TEST_F(PetBoxTest, APetThatCrossesTheNewListIsNotDoubled)
{
    open({});
    server.scriptDraws({0});
    server.delay(Command::UnpackItem, 18);
    buy(kNormal);
    // By 16 s the game has given up and shows a box. The answer held for 18 s comes within the
    // next 3 s (16 + 3 = 19), and adding its pet to a list that has it already would give two.
    game.advance(16);
    game.answerBox();
    game.advance(3);
    expectOwned({{0}});
}

TEST_F(PetBoxTest, ABoxCutOffBeforeItOpensStillYieldsItsPet)
{
    open({});
    server.scriptDraws({0});
    // The connection fails after the box is paid for. The error must close the layer and still
    // leave the pet in the strip.
    server.cutOffAt(Command::UnpackItem);
    buy(kNormal);
    game.advance(0.5);
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.advance(2);
    game.answerBox();
    EXPECT_FALSE(game.find<MainPetCheerGachaLayer>());
    expectOwned({{0}});
    EXPECT_EQ(stripRows(), 1);
}

} // namespace
} // namespace pomo::test
