/*
 * Tests the editor for the player's defence set: its slots and blankets, its purchases, and above
 * all the save. Changes are kept in the editor until OK is pressed; then position updates go out
 * one after another, and a profile request at the end makes the server write the set. Several
 * tests therefore refuse, delay or cut off a chosen step and compare the saved set with the one
 * before. Goods are put into the account on the server before the editor is opened, since it loads
 * its lists on opening.
 */
#include "DefenseTest.h"

#include "data/ui/CommLoading.h"
#include "lobby_social/defense/DefenseSet.h"

namespace pomo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

constexpr int kBlanketSlots = 2001;
constexpr int kItemSlots = 2004;
// The tag of the first slot's remove button; the other slots follow it, so slot 2 has 2106.
constexpr int kRemoveButtons = 2104;
constexpr int kDaysOfBlind = 2200;
constexpr int kDaysOfFreeze = 2201;
constexpr int kDaysOfCannon = 2202;

class DefenseEditor : public DefenseTest {
protected:
    // Slots count from 0 in the present order, which closes up after a removal. The slot must be
    // filled, as the button found is used without a check.
    void removeFromSlot(int slot)
    {
        game.tap(*findButton(game.find<MainDefSetLayer>()->content(), kRemoveButtons + slot));
    }

    // Changes the server's account alone, so it belongs before the editor is opened.
    void setGold(int gold)
    {
        player([=](Account& account) { account.setBalance(server::gold(gold)); });
    }
};

TEST(RentalDays, CountABegunDayButNotTheLastMinute)
{
    // Below 60 seconds nothing is left to rent; from there a begun day counts in full, so 86400 is
    // one day, 86401 is two and 604799, a second short of a week, is seven.
    for (const auto& [seconds, days] :
         {std::pair{0, 0}, {59, 0}, {60, 1}, {3601, 1}, {86400, 1}, {86401, 2}, {604799, 7}})
        EXPECT_EQ(defense::rentalDays(seconds), days) << seconds;
}

TEST_F(DefenseEditor, SavingClearsAndPlacesEverythingInTurnAndTheRecordFollows)
{
    // The last argument puts an item into the saved set; the others are merely owned.
    own(kCasket, kDay, true);
    own(kCannon, 3 * kDay, true);
    own(kBlind, kDay);
    own(kFreeze, kDay);
    own(kSlipBlanket, kDay);
    const MainDefSetLayer& editor = openEditor();
    EXPECT_THAT(itemsIn(editor, kItemSlots), ElementsAre("cannon", "casket"));
    EXPECT_EQ(textOf(editor, kDaysOfCannon), "3");

    removeFromSlot(0);
    // The first removal moved the remaining item up into slot 0, so the same slot is emptied
    // twice.
    removeFromSlot(0);
    equip("freeze");
    equip("blind");
    chooseBlanket(kSlipBlanket);
    EXPECT_THAT(itemsIn(editor, kBlanketSlots), ElementsAre("slip", "slip", "slip"));
    // Nothing has been sent yet: removing, equipping and choosing a blanket stay in the editor
    // until the save.
    EXPECT_THAT(positionUpdates(), IsEmpty());

    server.clearLog();
    save();
    // What leaves the set goes first, with position 0, the old blanket included; then the new
    // blanket and the items come in with position 1.
    EXPECT_THAT(positionUpdates(), ElementsAre(Pair(kCasket, 0), Pair(kCannon, 0), Pair(kOrange, 0),
                                               Pair(kSlipBlanket, 1), Pair(kFreeze, 1), Pair(kBlind, 1)));
    // 38 is the profile request, which has to follow the last position update because it completes
    // the save.
    EXPECT_EQ(server.commands().back(), 38);
    EXPECT_FALSE(CommLoading::isShown());
    EXPECT_EQ(game.host().timesCalled("openAchievement 4"), 1);

    // The record lay under the editor and must show the new set without being opened again.
    const auto& record = *game.find<MainDefenseLayer>();
    EXPECT_THAT(itemsIn(record, 5011), ElementsAre("slip", "slip", "slip"));
    EXPECT_THAT(itemsIn(record, 5014), UnorderedElementsAre("freeze", "blind"));
    EXPECT_EQ(game.sprites("upg_pomoname_none.png", &record).size(), 1u);
}

TEST_F(DefenseEditor, SlotsTakeThreeDifferentItemsAndCloseUp)
{
    for (const int id : {kBlind, kFreeze, kCannon, kCasket})
        own(id, kDay);
    // 59 seconds count as no days, so the item is owned but cannot be equipped, and it is missing
    // from the slots below.
    own(kHellMove, 59);
    const MainDefSetLayer& editor = openEditor();
    EXPECT_FALSE(game.button("grn_equip.png") || game.button("grn_buy.png"));

    equip("hellmove");
    equip("blind");
    EXPECT_EQ(textOf(editor, Tag::Description), text(Text::DescBlind));
    equip("blind");
    EXPECT_EQ(game.waitForBox(), text(Text::ItemAlreadyEquipped));
    game.answerBox();
    equip("freeze");
    equip("cannon");
    // A fourth item finds the three slots taken and leaves them as they are.
    equip("casket");
    settle();
    EXPECT_THAT(itemsIn(editor, kItemSlots), ElementsAre("blind", "freeze", "cannon"));

    removeFromSlot(0);
    EXPECT_THAT(itemsIn(editor, kItemSlots), ElementsAre("freeze", "cannon"));
    EXPECT_EQ(game.buttons("grn_delete.png").size(), 2u);

    // No time is given between the two steps: the casket is still on its way to slot 2 when it is
    // removed, and it must not arrive afterwards.
    equip("casket");
    removeFromSlot(2);
    settle();
    EXPECT_THAT(itemsIn(editor, kItemSlots), ElementsAre("freeze", "cannon")) << "removed while still in flight";

    // Leaving with Back drops the changes, so no position update may have been sent.
    game.pressBack();
    settle();
    EXPECT_TRUE(!game.find<MainDefSetLayer>() && game.find<MainDefenseLayer>());
    EXPECT_THAT(positionUpdates(), IsEmpty());
}

// The price stands on the block's foot, under the middle of the item's picture.
TEST_F(DefenseEditor, EachOfferShowsItsPriceUnderItsPicture)
{
    openEditor();
    const auto blocks = game.buttons("historyset_block02.png");
    // Without this the loop could pass by running over nothing.
    ASSERT_FALSE(blocks.empty());
    for (const Button* block : blocks) {
        const Sprite* face = game.sprite("historyset_block02.png", block);
        const auto pictures = game.findAll<Sprite>(face);
        const auto prices = game.findAll<Label>(face);
        // The second sprite is taken for the item's picture and the single label for the price, so
        // both counts are checked before indexing.
        ASSERT_EQ(pictures.size(), 2u);
        ASSERT_EQ(prices.size(), 1u);
        const Rect picture = pictures[1]->worldBox();
        const Rect price = prices[0]->worldBox();
        // Heights grow upwards here: the price's top edge lies below the picture's middle, and its
        // lower edge stays on the block.
        EXPECT_LT(price.origin.y + price.size.height, picture.centre().y) << prices[0]->text();
        EXPECT_GE(price.origin.y, face->worldBox().origin.y) << prices[0]->text();
    }
}

TEST_F(DefenseEditor, APurchaseIsMadeOnceAndGoesToTheItemBought)
{
    setGold(2000);
    const MainDefSetLayer& editor = openEditor();
    // The late answer leaves room for a second tap on buy and for another selection while the
    // purchase is under way.
    server.delay(Command::BuyItem, 0.4);
    select("blind");
    EXPECT_FALSE(game.button("grn_equip.png"));
    game.tapButton("grn_buy.png");
    game.tapButton("grn_buy.png");
    select("freeze");
    settle();
    EXPECT_EQ(server.count(Command::BuyItem), 1);
    // The seven days go to blind, although freeze was selected when the answer came; freeze has
    // none and so still offers buy.
    EXPECT_EQ(textOf(editor, kDaysOfBlind), "7");
    EXPECT_EQ(textOf(editor, kDaysOfFreeze), "0");
    EXPECT_TRUE(game.button("grn_buy.png") && !game.button("grn_equip.png"));
    // 2000 less the 600 that blind costs.
    EXPECT_EQ(headerGold(), "1400");

    equip("blind");
    EXPECT_FALSE(game.button("grn_buy.png"));

    select("cannon");
    EXPECT_TRUE(game.sprite("icon_sale_item.png"));
    // 1400 gold would cover the sale price of 1200 shown here, but not the list price, and the
    // purchase is turned down.
    EXPECT_EQ(game.findAll<Label>(findButton(editor.content(), 2053)).front()->text(), "1200");
    game.tapButton("grn_buy.png");
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughGold)) << "the list price is 1500";
    game.pressBack();
    settle();

    // The answer arrives after the editor was left; the header must still drop by 800, from 1400
    // to 600.
    server.delay(Command::BuyItem, 1);
    select("freeze");
    game.tapButton("grn_buy.png");
    game.pressBack();
    game.advance(1.5);
    EXPECT_EQ(headerGold(), "600") << "the editor has gone";
}

TEST_F(DefenseEditor, ARefusedSaveLeavesTheEditorUsableAndTheNextOneMakesItGood)
{
    own(kCannon, kDay, true);
    own(kBombBlanket, kDay);
    openEditor();
    chooseBlanket(kBombBlanket);
    // Orders for a command are used up in turn: two updates are answered at once and the third is
    // refused, in the middle of the save.
    server.delay(Command::UpdateItemPos, 0, 2);
    server.refuse(Command::UpdateItemPos);
    game.tapButton("historyset_buttonOK.png");
    // Back is pressed while the save runs and must not close the editor, which is needed for the
    // second attempt.
    game.pressBack();
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    EXPECT_THAT(savedSet(), UnorderedElementsAre(kPlain, kOrange, kCannon));
    EXPECT_FALSE(game.button("grn_buy.png")) << "the lock outlasts the indicator";

    save();
    EXPECT_THAT(savedSet(), UnorderedElementsAre(kPlain, kBombBlanket, kCannon));
}

// A save that the server will not write at its end, as when a step of it was lost, must not pass for done.
TEST_F(DefenseEditor, ASaveRefusedAtItsEndIsNotTakenForDone)
{
    own(kCannon, kDay, true);
    own(kBombBlanket, kDay);
    openEditor();
    chooseBlanket(kBombBlanket);
    for (const int refusal : {wire::rtn::kRefused, wire::rtn::kDatabaseProblem}) {
        SCOPED_TRACE(refusal);
        // The position updates all pass here; what is refused is the profile request that would
        // write them.
        server.refuse(Command::UserInfo, refusal);
        game.tapButton("historyset_buttonOK.png");
        EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
        game.answerBox();
        // The editor stays open with its changes, which the next round and the final save rely on.
        EXPECT_TRUE(game.find<MainDefSetLayer>());
        EXPECT_THAT(savedSet(), UnorderedElementsAre(kPlain, kOrange, kCannon));
    }
    save();
    EXPECT_THAT(savedSet(), UnorderedElementsAre(kPlain, kBombBlanket, kCannon));
}

TEST_F(DefenseEditor, ASaveCutAfterAnyStepLeavesTheSetAsItWas)
{
    own(kCasket, kDay, true);
    own(kCannon, kDay, true);
    own(kBlind, kDay);
    own(kSlipBlanket, kDay);
    openEditor();
    removeFromSlot(0);
    removeFromSlot(0);
    equip("blind");
    chooseBlanket(kSlipBlanket);
    const auto before = UnorderedElementsAre(kPlain, kOrange, kCasket, kCannon);
    const auto& data = CommData::sharedObject();

    // Casket, cannon and the orange blanket out, the slip blanket and blind in, then the profile.
    constexpr int kSteps = 5;
    for (int served = 0; served <= kSteps; ++served) {
        SCOPED_TRACE(served);
        // Lets the given number of updates through and cuts the next one. With 0 the first is
        // lost, with 4 the fifth; with 5 the updates pass and the profile request is cut.
        served < kSteps ? server.cutOffAt(Command::UpdateItemPos, 1, served) : server.cutOffAt(Command::UserInfo);
        game.tapButton("historyset_buttonOK.png");
        EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
        game.answerBox();
        game.advance(4);
        EXPECT_THAT(savedSet(), before);
        // The game's own data has to match the server's: casket and cannon still in the set, and
        // the orange blanket with them.
        EXPECT_EQ(data.serverGetPosItemCount(ItemGroup::Defense, defense::kInSet), 2);
        EXPECT_EQ(data.getServerBlanketDicAtPos(defense::kInSet)->getInt(key::kOwnedItemId), kOrange);
    }

    server.clearLog();
    save();
    // After six failed attempts the save still sends its five steps from the start; none may be
    // remembered as done.
    EXPECT_THAT(positionUpdates(), ElementsAre(Pair(kCasket, 0), Pair(kCannon, 0), Pair(kOrange, 0),
                                               Pair(kSlipBlanket, 1), Pair(kBlind, 1)));
    EXPECT_THAT(savedSet(), UnorderedElementsAre(kPlain, kSlipBlanket, kBlind));
}

// The lobby asks for the player's own profile when it opens and from its panels, which may fall between the steps.
TEST_F(DefenseEditor, TheLobbysOwnProfileBetweenTheStepsWritesNothing)
{
    own(kCannon, kDay, true);
    own(kBombBlanket, kDay);
    openEditor();
    removeFromSlot(0);
    chooseBlanket(kBombBlanket);
    const auto before = UnorderedElementsAre(kPlain, kOrange, kCannon);

    // Two updates take a second each, so 1.5 seconds falls after the first and before the second.
    server.delay(Command::UpdateItemPos, 1, 2);
    game.tapButton("historyset_buttonOK.png");
    // The same kind of request that ends a save, sent in the middle of one: the server has to tell
    // them apart, or it would write half a set.
    CommNet::sharedObject().requestUserInfo(CommData::sharedObject().getPlayerDic()->getInt(key::kServerIdx));
    game.advance(1.5);
    EXPECT_THAT(server.commands(), testing::Contains(38));
    EXPECT_THAT(savedSet(), before) << "the cannon is out, the blankets not yet changed";
    game.waitFor("the editor's end", [&] { return !game.find<MainDefSetLayer>(); });
    EXPECT_THAT(savedSet(), UnorderedElementsAre(kPlain, kBombBlanket));
}

TEST_F(DefenseEditor, AStepAnsweredTooLateIsNotSavedWithTheNextSave)
{
    own(kCannon, kDay, true);
    own(kBombBlanket, kDay);
    own(kSlipBlanket, kDay);
    openEditor();
    chooseBlanket(kBombBlanket);
    // The first two updates are answered at once and the third is held for 20 seconds, longer than
    // the game waits for it.
    server.delay(Command::UpdateItemPos, 0, 2);
    server.delay(Command::UpdateItemPos, 20);
    game.tapButton("historyset_buttonOK.png");
    EXPECT_EQ(game.waitForBox(16), text(Text::ServerError));
    game.answerBox();
    game.advance(5);
    // Makes sure that the late answer is out before the next save begins; otherwise the test would
    // not show that it is ignored.
    EXPECT_FALSE(server.isHoldingBack());

    chooseBlanket(kSlipBlanket);
    save();
    // The bomb blanket of the abandoned save must not turn up beside the slip blanket.
    EXPECT_THAT(savedSet(), UnorderedElementsAre(kPlain, kSlipBlanket, kCannon));
}

TEST_F(DefenseEditor, TheChosenBlanketOutlastsAPurchaseThatMovesItsRow)
{
    constexpr int kBalloonBlanket = 4000;
    player([](Account& account) { account.setLevel(30); });
    own(kBalloonBlanket, kDay);
    const MainDefSetLayer& editor = openEditor();
    chooseBlanket(kBalloonBlanket);

    // With two blankets owned, row 2 is the one below them, and it leads to the blankets for sale.
    game.tapRow(*game.find<TableView>(&editor), 2);
    settle();
    game.tap(*game.buttons("bshop_btn_buy_gold.png").front());
    settle();
    game.pressBack();
    settle();
    // The blanket bought is listed ahead of the chosen one and pushes it to index 2, so a choice
    // remembered by row would now point at another blanket.
    ASSERT_EQ(CommData::sharedObject().getServerBlanketIndexAtItemID(kBalloonBlanket), 2);
    EXPECT_EQ(game.find<TableView>(&editor)->rowCount(), 4);

    save();
    EXPECT_THAT(savedSet(), UnorderedElementsAre(kPlain, kBalloonBlanket));
}

TEST_F(DefenseEditor, ClosesWhenItsListsDoNotCome)
{
    openRecord();
    // Either list can fail, and without both the editor does not stay open; the order is the one
    // in which they are refused.
    for (const Command command : {Command::PriceList, Command::ItemList}) {
        server.refuse(command);
        game.tapButton("history_buttonSetchange.png");
        EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
        game.answerBox();
        EXPECT_FALSE(game.find<MainDefSetLayer>());
    }
    // The record underneath must not be left locked by the failed openings.
    game.pressBack();
    settle();
    EXPECT_FALSE(game.find<MainDefenseLayer>());
}

TEST_F(DefenseEditor, OpensFromTheOwnProfileWhichThenShowsTheNewSetButIsLeftAsItWasWithoutOne)
{
    own(kFreeze, kDay);
    const MainScene& lobby = game.toHome();
    // The player's row lies one below his index in the data.
    game.tapRow(*game.find<TableView>(), CommData::sharedObject().getPlayerIndex() + 1);
    settle();
    const Layer* profile = lobby.panel(Panel::OwnProfile);
    server.clearLog();
    game.tapButton("profile_btn_close_set.png");
    settle();
    game.pressBack();
    settle();
    ASSERT_FALSE(game.find<MainDefSetLayer>());
    // The very same panel, not a rebuilt one: leaving without a save causes no new profile
    // request.
    EXPECT_EQ(lobby.panel(Panel::OwnProfile), profile);
    EXPECT_EQ(server.count(Command::UserInfo), 0);

    game.tapButton("profile_btn_close_set.png");
    settle();
    equip("freeze");
    save();
    settle();
    // The panel is fetched anew, since after a save it may have been replaced and the pointer kept
    // above may no longer hold.
    EXPECT_TRUE(game.sprite("item_freeze.png", lobby.panel(Panel::OwnProfile)));
}

} // namespace
} // namespace pomo::test
