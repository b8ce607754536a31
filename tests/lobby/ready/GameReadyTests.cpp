/*
 * Opens the popup in which a player prepares a match and checks its shelves, item slots, blanket
 * strip and opponent strip. Opening loads both shelves from the server. After that, moving items
 * and changing blankets work on local data, while a purchase sends a request. The fixture reads
 * the slots and buys from the shelf by tag, and several tests act while an answer or an animation
 * is still under way, because the popup must keep the player's choice through both.
 */
#include "ReadyTest.h"

#include "lobby_shop/PQBlanketTableDataSource.h"
#include "lobby_social/PQFriendTableDataSource.h"

namespace pomo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

class GameReadyTest : public ReadyTest {
protected:
    /// What the three slots show: an item's name, "lock" or "empty".
    Strings slots()
    {
        // Gives an item flying to its slot the time to land.
        game.advance(0.5);
        Strings shown;
        for (int slot = 0; slot < kItemSlotCount; ++slot) {
            const int tag = Tag::FirstSlot + slot;
            // A picture that was replaced but not removed would be counted twice here.
            EXPECT_EQ(std::ranges::count(popup().children(), tag, &Node::tag), 1);
            const Node& picture = *popup().child(tag);
            EXPECT_FLOAT_EQ(picture.scaleX(), 1) << slot;
            // A picture with no children is an empty slot. One with children counts as a lock
            // unless an attack item's sprite is found among them.
            std::string name = picture.children().empty() ? item::kEmpty : item::kLock;
            for (const std::string_view attack : kAttackItems) {
                if (game.sprite(fmt::format("item_{}.png", attack), &picture))
                    name = attack;
            }
            // A remove button must exist exactly when the slot holds an item, not for a lock or an
            // empty slot.
            EXPECT_EQ(popup().child(Tag::FirstRemove + slot) != nullptr, name != item::kEmpty && name != item::kLock);
            shown.push_back(name);
        }
        return shown;
    }

    // Selects the item on the shelf and then presses the shared buy button. The three steps let an
    // undelayed answer arrive, while a delayed one is still open on return.
    void buy(int shelfPlace)
    {
        game.tap(*findButton(popup(), Tag::FirstAttackItem + shelfPlace));
        game.tap(*findButton(popup(), Tag::BuyAttack));
        game.step(3);
    }

    TableView& opponents() { return *popup().child<TableView>(Tag::Opponents); }
};

TEST_F(GameReadyTest, OpeningFetchesBothShelvesInTurnAndStillsTheLobbyUntilItCloses)
{
    game.toGameReady(ReadyMode::Single);
    // A price list ends with an empty page.
    EXPECT_THAT(server.commands(), ElementsAre(53, 53, 43, 53, 53, 43));
    // The first shelf takes price requests 0 and 1, so number 2 is the second shelf's first page.
    // With one item list per shelf, number 1 is the second shelf's.
    EXPECT_EQ(server.requests(Command::PriceList)[2]["GroupIdx"], 2);
    EXPECT_EQ(server.requests(Command::ItemList)[1]["Type"], 2);
    EXPECT_EQ(game.timesPlayed("vo_setting_01_a"), 1);

    // A loading screen that comes and goes must not give the lobby its buttons back while the
    // popup is open.
    CommLoading::showLoading();
    CommLoading::closeLoading();
    EXPECT_FALSE(game.button("weekly_option.png"));
    EXPECT_TRUE(game.button("grn_equip.png"));

    game.pressBack();
    // The second press comes while the popup is closing and must not bring up a box over the
    // lobby.
    game.pressBack();
    game.advance(0.5);
    EXPECT_FALSE(popupIsUp());
    EXPECT_TRUE(game.button("weekly_option.png"));
    EXPECT_FALSE(game.find<CommAlertMsg>());
}

TEST_F(GameReadyTest, ABrokenOpeningTellsThePlayerAndCanBeTriedAgain)
{
    game.toHome();
    // A refusal, a request left unanswered and an answer cut short must all end in the same
    // message.
    const std::function<void()> troubles[]{
        [&] { server.refuse(Command::PriceList); },
        [&] { server.ignore(Command::ItemList); },
        [&] { server.cutOffAt(Command::ItemList); },
    };
    for (const auto& trouble : troubles) {
        trouble();
        game.tap(mainButton::kSingleStart);
        // Long enough for the unanswered request to run into the game's own time limit.
        EXPECT_EQ(game.waitForBox(16), text(Text::ServerError));
        EXPECT_FALSE(popupIsUp());
        EXPECT_FALSE(CommLoading::isShown());
        game.closeAnnouncements();
    }
    // Nothing is reset by hand, so the opening succeeds only if the failed attempts left nothing
    // behind.
    game.toGameReady(ReadyMode::Single);
}

TEST_F(GameReadyTest, TheBlanketOpensTheSlotsAndItemsMoveBetweenThemAndTheShelf)
{
    rent(item::kSlip);
    rent(item::kFireworks);
    // Two glues, one sweep and one fever, but no hypnosis, so equipping that below has no effect.
    own({{1003, 2}, {1000, 1}, {1001, 1}});
    game.toGameReady(ReadyMode::Single);
    server.clearLog();
    EXPECT_THAT(slots(), ElementsAre("empty", "lock", "lock"));

    game.equip(kHypnosis);
    game.equip(kGlue);
    // The other two slots are locked, so the second glue stays on the shelf and the badge reads 1.
    game.equip(kGlue);
    EXPECT_THAT(slots(), ElementsAre("glue", "lock", "lock"));
    EXPECT_EQ(badge(kGlue), "1");

    wear(item::kFireworks);
    game.equip(kSweep);
    game.equip(kFever);
    EXPECT_THAT(slots(), ElementsAre("glue", "sweep", "feveradd"));
    // The item to the right moves up, so no gap is left between filled slots.
    game.tap(*findButton(popup(), Tag::FirstRemove + 1));
    EXPECT_THAT(slots(), ElementsAre("glue", "feveradd", "empty"));
    EXPECT_EQ(badge(kSweep), "1");

    // Taken back while it is still in the air.
    game.equip(kSweep);
    // The removal must cancel the flight as well, or the item would land after it was given back.
    game.tap(*findButton(popup(), Tag::FirstRemove + 2));
    EXPECT_THAT(slots(), ElementsAre("glue", "feveradd", "empty"));

    game.equip(kGlue);
    // Slip opens two slots, so the glue in the third goes back to the shelf. Orange then leaves
    // one slot and sends the fever back too, which is why all three badges end at 1.
    wear(item::kSlip);
    EXPECT_THAT(slots(), ElementsAre("glue", "feveradd", "lock"));
    wear(item::kOrange);
    EXPECT_THAT(slots(), ElementsAre("glue", "lock", "lock"));
    EXPECT_THAT((Strings{badge(kFever), badge(kGlue), badge(kSweep)}), ElementsAre("1", "1", "1"));
    EXPECT_EQ(game.sprites("pomo_selectlight.png").size(), 1u);
    // Equipping, removing and changing blankets send nothing to the server.
    EXPECT_THAT(server.commands(), IsEmpty());
}

TEST_F(GameReadyTest, APurchaseRaisesTheBadgeOfTheItemBoughtAndARepeatNamesTheStack)
{
    game.toGameReady(ReadyMode::Single);
    // Leaves time to select another item before the purchase is answered.
    server.delay(Command::BuyItem, 1);
    buy(kGlue);
    game.tap(*findButton(popup(), Tag::FirstAttackItem + kSweep));
    game.advance(1.2);
    ASSERT_NE(CommData::getItemDesc("sweep"), "");
    // The answer raises the glue's badge but must not pull the selection back from the sweep.
    EXPECT_TRUE(game.label(CommData::getItemDesc("sweep")));
    EXPECT_EQ(badge(kGlue), "1");
    EXPECT_EQ(badge(kSweep), "0");

    buy(kGlue);
    EXPECT_EQ(badge(kGlue), "2");
    const auto purchases = server.requests(Command::BuyItem);
    ASSERT_EQ(purchases.size(), 2u);
    // The first purchase has no stack to name. The second adds to the stack that the first one
    // made.
    EXPECT_FALSE(purchases[0].isMember("Item"));
    EXPECT_TRUE(purchases[1].isMember("Item"));
    EXPECT_EQ(data().getUserGold(), 19500);

    game.tap(*findButton(popup(), Tag::FirstChanceItem + 2));
    EXPECT_TRUE(game.label(text(Text::DescShield)));
    game.tap(*findButton(popup(), Tag::BuyChance));
    game.step(3);
    EXPECT_EQ(popup().child<Label>(Tag::FirstChanceCount + 2)->text(), "1");
    EXPECT_EQ(data().serverGetItemCount(ItemGroup::Chance, itemId::kShield), 1);
    EXPECT_EQ(data().getUserRuby(), 48);

    server.refuse(Command::BuyItem);
    buy(kGlue);
    EXPECT_EQ(game.waitForBox(), text(Text::PurchaseFailed));
    // A refused purchase leaves the count as it was.
    EXPECT_EQ(badge(kGlue), "2");
}

TEST_F(GameReadyTest, ADiscountIsShownButTheListPriceMustBeAtHand)
{
    // Enough for the discounted 300 but one short of the list price of 400, which is the one that
    // decides.
    setBalance(server::gold(399));
    game.toGameReady(ReadyMode::Single);
    EXPECT_THAT(game.labels(popup().child(Tag::FirstAttackItem + kHypnosis)),
                testing::UnorderedElementsAre("300", "400"));
    EXPECT_EQ(game.sprites("icon_sale_item.png").size(), 1u);

    buy(kHypnosis);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughGold));
    // The game refuses by itself, before any request.
    EXPECT_EQ(server.count(Command::BuyItem), 0);
}

TEST_F(GameReadyTest, TheBlanketStripEndsInTheWayToTheShop)
{
    rent(item::kSlip);
    game.toGameReady(ReadyMode::Boss);
    const auto& strip = *popup().child<TableView>(PQBlanketTableDataSource::kTableTag);
    // Two blankets and a last row that leads to the shop.
    ASSERT_EQ(strip.rowCount(), 3);
    EXPECT_EQ(strip.rowStart(1), 230);
    EXPECT_FALSE(game.sprite("pomo_selectlight.png"));

    game.chooseBlanket(2);
    EXPECT_TRUE(game.label(text(Text::BuyBlanket), strip.cell(2)));
    game.advance(0.6);
    EXPECT_TRUE(lobby().child(LobbyTag::BlanketShop));

    game.pressBack();
    game.advance(0.6);
    EXPECT_FALSE(lobby().child(LobbyTag::BlanketShop));
    // Choosing the shop's row must not change the blanket worn.
    EXPECT_EQ(data().getPlayerBlanket(), item::kOrange);
    EXPECT_TRUE(game.button("grn_buttonGo.png"));
    // Closing the shop returns to the popup, not to the lobby, so the lobby's buttons stay off.
    EXPECT_FALSE(game.button("weekly_option.png"));
}

TEST_F(GameReadyTest, TheOpponentStripLeavesThePlayerOutAndMarksOnlyTheChosenOne)
{
    server.account(game.userId(), [](server::Account& account) { account.addWeekScore(96000); });
    game.toGameReady(ReadyMode::Single);
    // The player stands in the middle of the ranking, so that the strip has rows on both sides of
    // the one left out.
    ASSERT_EQ(data().getPlayerIndex(), 2);
    ASSERT_EQ(opponents().rowCount(), 4);
    EXPECT_FALSE(game.sprite("grn_iceBoard_select.png"));

    // Pairs of row and ranking entry. Rows 0 and 1 match their entries. From row 2 on the entry is
    // one higher, since entry 2 is the player.
    for (const auto& [row, entry] : {std::pair(0, 0), {1, 1}, {3, 4}, {2, 3}}) {
        game.chooseOpponent(row);
        game.advance(0.3);
        EXPECT_EQ(data().getEnemyIndex(), entry);
        EXPECT_TRUE(game.label(data().getFriendDicAtIndex(entry)->getText(key::kName), opponents().cell(row)));
        EXPECT_TRUE(game.sprite("grn_iceBoard_select.png", opponents().cell(row)));
        // The mark moves with the choice and leaves none behind.
        EXPECT_EQ(game.sprites("grn_iceBoard_select.png").size(), 1u);
    }
}

TEST_F(GameReadyTest, ALateRankingKeepsTheChosenOpponent)
{
    game.toGameReady(ReadyMode::Single);
    game.chooseOpponent(0);
    // Lifts the player to entry 0, which pushes the chosen friend down by one.
    server.account(game.userId(), [](server::Account& account) { account.addWeekScore(900000); });
    lobby().reloadRank();
    game.advance(0.5);

    ASSERT_EQ(data().getPlayerIndex(), 0);
    EXPECT_EQ(data().getEnemyDic()->getText(key::kName), "Sample Ann");
    // Row 0 now stands for entry 1, so both the stored index and the mark had to follow the
    // friend, not the number.
    EXPECT_TRUE(game.sprite("grn_iceBoard_select.png", opponents().cell(0)));
}

TEST_F(GameReadyTest, AnOpponentsCardShowsTheStakeAndItemsChoosesThemAndFades)
{
    game.toGameReady(ReadyMode::Single);
    game.scrollTo(opponents(), 1);
    game.tap(*game.button("grn_button_info.png", opponents().cell(1)));
    EXPECT_EQ(data().getEnemyDic()->getText(key::kName), "Sample Ben");
    // The info button also chooses the opponent, so the match can be started.
    EXPECT_TRUE(game.button("grn_buttonGo.png"));

    const Sprite& board = *game.sprite("grn_vsinfo.png");
    const Node& card = *board.parent();
    EXPECT_THAT(game.labels(&card), ElementsAre("700"));
    EXPECT_EQ(game.sprites("item_slip.png", &card).size(), 3u);
    const Sprite& casket = *game.sprite("item_casket.png", &card);
    game.advance(1.3);
    EXPECT_EQ(board.opacity(), 255);
    // Fully visible at 1.3 seconds and gone by 2.05. The items are checked apart from the board
    // because each sprite has an opacity of its own.
    game.advance(0.75);
    EXPECT_EQ(board.opacity(), 0);
    EXPECT_EQ(casket.opacity(), 0);
}

TEST_F(GameReadyTest, OnlyARealOpponentIsPreselectedAndOnlyForASingleMatch)
{
    game.toHome();
    // Opens a profile and starts from there, so that the popup has somebody to preselect. Leaving
    // takes two steps back, first out of the popup and then out of the profile.
    const auto openFromProfileOf = [&](int friendIndex) {
        game.tapRow(*game.find<TableView>(), friendIndex + 1);
        game.advance(0.6);
        game.toGameReady(ReadyMode::Single);
    };
    const auto leave = [&] {
        game.pressBack();
        game.advance(0.5);
    };

    openFromProfileOf(data().getPlayerIndex());
    // The player cannot be the opponent, so nobody is chosen and the start button is disabled.
    EXPECT_TRUE(game.button("grn_buttonGoDis.png"));
    leave();
    leave();
    game.waitForHome();

    openFromProfileOf(1);
    EXPECT_TRUE(game.button("grn_buttonGo.png"));
    EXPECT_EQ(data().getEnemyIndex(), 1);
    leave();
    leave();
    game.waitForHome();

    // Revenge names the friend by the server's index, which has to be turned back into a row of
    // the strip.
    lobby().actionRevenge(data().getFriendDicAtIndex(0)->getInt(key::kServerIdx));
    game.waitForGameReady();
    EXPECT_TRUE(game.sprite("grn_iceBoard_select.png", opponents().cell(0)));
    leave();
    game.toGameReady(ReadyMode::Boss);
    // The opponent from the revenge must not carry over into a boss match.
    EXPECT_FALSE(lobby().gameReady().opponent);
}

} // namespace
} // namespace pomo::test
