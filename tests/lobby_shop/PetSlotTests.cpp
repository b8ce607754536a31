/*
 * Covers the popup's cheering slots, its album and its list of set bonuses. Placing takes three
 * taps: a pet's row, the join button and a slot. Each change of slot goes to the server as an item
 * update holding slot and mix points, and the tests read these back through updates() to check
 * content and order. Others press back while answers are pending, or use the popup without pets or
 * prices, where it must do nothing and still close.
 */
#include "lobby_shop/pets/MainPetCheersListLayer.h"
#include "lobby_shop/pets/MainPetCheersMixLayer.h"
#include "tests/lobby_shop/PetTest.h"

namespace pomo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kJoin[] = "petch_bt_party01.png";
constexpr char kOut[] = "petch_bt_party02.png";
constexpr char kMix[] = "petch_bt_party03.png";
constexpr char kArrow[] = "petch_icon_direct.png";

class PetSlotTest : public PetTest {
protected:
    // The row comes first because choosing a pet ends a placing already begun; the join button
    // then waits for a slot.
    void place(int row, int slot)
    {
        tapPetRow(game, row);
        game.tapButton(kJoin);
        tapCheerSlot(game, slot);
    }
};

TEST_F(PetSlotTest, APetJoinsAndLeavesASlot)
{
    open({{0}, {3, kNoPetSlot, 40}});
    game.tapButton(kJoin);
    // One arrow for each of the ten slots, shown while a placing waits for its slot.
    EXPECT_EQ(game.sprites(kArrow).size(), 10u);
    tapPetRow(game, 1);
    EXPECT_THAT(game.sprites(kArrow), IsEmpty());
    tapCheerSlot(game, 3);
    EXPECT_THAT(updates(), IsEmpty()) << "choosing another pet ends the placing";

    place(1, 3);
    // Slot 3 and the pet's 40 points. The points travel with each change of slot, so an update
    // without them would lose them on the server.
    EXPECT_THAT(updates(), ElementsAre("3,40"));
    EXPECT_TRUE(shows("3.4"));
    EXPECT_TRUE(game.sprite("petch_cha_join.png"));
    expectOwned({{0}, {3, 3, 40}});

    game.tapButton("petch_bt_party01_noneuse.png");
    EXPECT_THAT(game.sprites(kArrow), IsEmpty());
    tapCheerSlot(game, 5);
    tapPetRow(game, 0);
    // With no placing under way, a tap on a filled slot chooses the pet in it, so the out button
    // below acts on slot 3 and not on row 0.
    tapCheerSlot(game, 3);
    EXPECT_TRUE(shows(text(Text::PetDesc3)));

    game.tapButton(kOut);
    EXPECT_THAT(updates(), ElementsAre("3,40", "999,40", "999,40"));
    EXPECT_FALSE(shows("3.4"));
    expectOwned({{0}, {3, kNoPetSlot, 40}});
    EXPECT_FALSE(game.sprite("petch_cheerboard_select.png"));
}

TEST_F(PetSlotTest, TheChosenPetHopsAndTheOthersStayStill)
{
    open({{0}, {3}, {5}});
    game.advance(1);
    const TableView& strip = *game.find<TableView>(popup());
    const auto heightOf = [&](int row) {
        for (const Sprite* sprite : game.findAll<Sprite>(strip.cell(row))) {
            const std::string_view path = sprite->pictureName();
            if (path.substr(path.rfind('/') + 1).starts_with("pet_cha"))
                return sprite->worldBox().centre().y;
        }
        // The lambda returns a value, so a fatal ASSERT, which needs a void function, cannot be
        // used here.
        ADD_FAILURE() << "no pet in row " << row;
        return 0.f;
    };
    const float rest = heightOf(0);
    tapPetRow(game, 2);
    // Catches the pet in mid-hop. The height of row 0 at rest serves for all three rows.
    game.advance(0.08);
    EXPECT_LT(heightOf(2), rest);
    EXPECT_EQ(heightOf(0), rest);
    EXPECT_EQ(heightOf(1), rest);
}

TEST_F(PetSlotTest, ASwapThatCompletesASetReportsTheOldPetFirst)
{
    // Row 0 is the newcomer and row 1 the pet to be replaced in slot 9. The loop fills slots 0 to
    // 4 with kind 5 and 5 to 8 with kind 6, so the newcomer of kind 6 makes it five of each.
    Pets pets{{6, kNoPetSlot, 7}, {0, 9, 38}};
    for (int slot = 0; slot < 9; ++slot)
        pets.push_back({slot < 5 ? 5 : 6, slot});
    open(pets);
    EXPECT_TRUE(shows("84.5") && shows("10.0"));

    server.delay(Command::UpdateItem, 1);
    place(0, 9);
    EXPECT_THAT(updates(), ElementsAre("999,38"));
    // The old pet's update is answered after 1 s, and the newcomer's follows only then.
    game.advance(1.5);
    EXPECT_THAT(updates(), ElementsAre("999,38", "9,7"));
    EXPECT_TRUE(shows("94.9") && shows("48.0"));
    // The bonus is the sum of the two figures shown: 94.9 + 48.0 = 142.9.
    EXPECT_FLOAT_EQ(CommData::sharedObject().GetPetBonus(), 142.9f);
}

TEST_F(PetSlotTest, SwapsSurviveEachOtherAndTheClosing)
{
    open({{0}, {1}, {2, 0}, {3, 1}});
    server.delay(Command::UpdateItem, 3);
    place(0, 0);
    place(1, 1);
    // Both swaps are still unanswered here; closing must not drop them or let one undo the other.
    game.pressBack();
    game.advance(4);
    EXPECT_FALSE(popup());
    expectOwned({{0, 0}, {1, 1}, {2}, {3}});
}

TEST_F(PetSlotTest, WithoutPetsTheActionsDoNothing)
{
    open({});
    for (const char* button : {kJoin, kOut, kMix})
        game.tapButton(button);
    tapCheerSlot(game, 0);
    EXPECT_THAT(server.commands(), IsEmpty());
    EXPECT_THAT(game.sprites(kArrow), IsEmpty());
    EXPECT_FALSE(game.find<MainPetCheersMixLayer>());
}

TEST_F(PetSlotTest, NeitherACheeringNorATopLevelPetIsATarget)
{
    open({{9}, {2, 0}});
    // Row 0 is of kind 9, the highest, and row 1 cheers in slot 0.
    for (const int row : {0, 1}) {
        tapPetRow(game, row);
        tapAndSettle(game, "petch_bt_party03_noneuse.png");
        EXPECT_FALSE(game.find<MainPetCheersMixLayer>()) << row;
    }
}

TEST_F(PetSlotTest, WithoutPricesThePopupStaysEmptyAndCloses)
{
    // Does the steps of open() by hand, because the refusal must be in place before the popup asks
    // for prices.
    game.toHome();
    server.refuse(Command::PriceList);
    openPets(game);
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    EXPECT_FALSE(game.button(kJoin));
    game.pressBack();
    game.advance(0.5);
    EXPECT_FALSE(popup());
}

TEST_F(PetSlotTest, TheAlbumMarksOwnedKindsAndTheBackKeyClosesOneLayerAtATime)
{
    open({{9}, {9}, {4}});
    tapAndSettle(game, "petch_bt_petlist.png");
    // Three pets but two marks: the album marks kinds, and two of the pets share one. The panel
    // opened below adds a third mark.
    EXPECT_EQ(game.sprites("petlist_icon_have.png").size(), 2u);
    game.tap(fromCentre(-69, -174));
    game.advance(0.5);
    EXPECT_TRUE(shows("Bonus +38.44%"));
    EXPECT_EQ(game.sprites("petlist_icon_have.png").size(), 3u);

    // Listed from the topmost layer down, since each press of the back key must take away just
    // that one.
    for (const char* board : {"petlist_board_info.png", "petlist_bg.png", "petch_bg03.png"}) {
        EXPECT_TRUE(game.sprite(board)) << board;
        game.pressBack();
        game.advance(0.5);
        EXPECT_FALSE(game.sprite(board)) << board;
    }
}

TEST_F(PetSlotTest, TheSetBonusesScrollFromTheFirstBarToTheFifteenth)
{
    open({});
    tapAndSettle(game, "petset_btn.png");
    for (int bar = 1; bar <= 15; ++bar) {
        // Checked before the wheel turns, so the first bar is looked for with the list unscrolled.
        EXPECT_TRUE(game.sprite(fmt::format("petset_bar{:02}.png", bar))) << bar;
        game.turnWheel(kCanvasCentre, -150);
        game.advance(0.3);
    }
    EXPECT_FALSE(game.sprite("petset_bar01.png"));
}

} // namespace
} // namespace pomo::test
