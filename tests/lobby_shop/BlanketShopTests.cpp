/*
 * Checks the blanket shop: level locks, keys, rental times, purchases and the ways in which these
 * fail. Tests sign a player in, open the shop and tap the action button of a row, then compare the
 * button, the client's store, the balances and the requests sent. Rows follow the item ids, row 0
 * being 4000 and row 9 being 4009. Some tests put rentals straight into the client's store before
 * opening, others give them to the account on the server before signing in.
 */
#include "lobby_shop/PQBlanketTableDataSource.h"
#include "lobby_shop/stores/BShopTableDataSource.h"
#include "lobby_shop/stores/MainBlanketShopLayer.h"
#include "tests/lobby_shop/ShopTest.h"

namespace pomo::test {
namespace {

constexpr int kBuyABlanket = 9000;

class BlanketShopTest : public ShopTest {
protected:
    void open(const Player& player)
    {
        signIn(player);
        press("main_btn_shop.png");
    }

    MainBlanketShopLayer* shop() { return game.find<MainBlanketShopLayer>(); }

    // Scrolls to the row before asking for its cell. The cast to a reference throws if the cell is
    // of another type, so the result needs no null check.
    BShopTableCell& row(int index)
    {
        const TableView& table = *game.find<TableView>(shop());
        game.scrollTo(table, index);
        return dynamic_cast<BShopTableCell&>(*table.cell(index));
    }

    void tapAction(int index)
    {
        game.tap(row(index).getBtnAction());
        game.advance(0.5);
    }

    // Expects the figure to be the only label on the button, so a leftover price or time fails
    // too. The trace names the row, since the same check runs on several.
    void expectAction(int index, std::string_view picture, const std::string& figure, bool enabled)
    {
        SCOPED_TRACE(index);
        const Button& action = row(index).getBtnAction();
        EXPECT_TRUE(game.sprite(picture, &action));
        EXPECT_THAT(game.labels(&action), ElementsAre(figure));
        EXPECT_EQ(action.isEnabled(), enabled);
    }

    // Collects the level shown on each covered row from top to bottom. Open rows add nothing, so
    // at level 7 the seven entries belong to rows 3 to 9.
    std::vector<std::string> locks()
    {
        std::vector<std::string> levels;
        for (int index = 0; index < 10; ++index) {
            if (const Node* cover = row(index).child(BShopTableCell::kCoverTag))
                levels.push_back(game.labels(cover).at(0));
        }
        return levels;
    }
};

TEST_F(BlanketShopTest, LocksFollowTheLevelAndCoverOwnedBlanketsToo)
{
    // Row 9 is owned from the start and still has to show its lock and the price of its key.
    server.account(game.userId(), [](server::Account& account) { account.give(4009, 90000); });
    open({.level = 7});
    EXPECT_EQ(server.requests(Command::PriceList).front()["GroupIdx"], 6);
    EXPECT_EQ(server.requests(Command::PriceList).back()["GroupIdx"], 4);
    EXPECT_THAT(locks(), ElementsAre("8", "10", "15", "18", "20", "25", "30"));

    back();
    store().serverFetchUserLevelInfoUpdate(25, 0, 100);
    press("main_btn_shop.png");
    // Level 25 is enough for the row marked 25, so only the row marked 30 stays covered.
    EXPECT_THAT(locks(), ElementsAre("30"));
    expectAction(9, "bshop_btn_open_ruby.png", "50", true);
    // Each row says what its blanket does.
    for (const auto& [index, description] : {std::pair{0, Text::DescBalloon}, {9, Text::DescGiantBread}})
        EXPECT_TRUE(game.label(text(description), &row(index))) << index;
}

TEST_F(BlanketShopTest, ARentalShowsItsTimeInTheLargestUnitThatItExceeds)
{
    signIn({});
    // A unit must be exceeded, not just reached: 90000 seconds are more than a day and show 1,
    // exactly 86400 show 24 hours, and exactly 3600 show 60 minutes. The expired rental at -600
    // shows 0 and no negative time.
    for (int id = 4000; const int seconds : {90000, 86400, 3600, -600}) {
        store().serverAddBlanketList(id, 1, 0, id, seconds, 1, 0, "");
        ++id;
    }
    press("main_btn_shop.png");
    expectAction(0, "bshop_btn_my01.png", "1", false);
    expectAction(1, "bshop_btn_my02.png", "24", false);
    expectAction(2, "bshop_btn_my03.png", "60", false);
    expectAction(3, "bshop_btn_my03.png", "0", false);
    expectAction(6, "bshop_btn_buy_gold.png", "5000", true);
}

TEST_F(BlanketShopTest, AKeyOpensARowAndOnlyTheBlanketCountsForTheMission)
{
    // The player has exactly the 10 rubies for the key and the 2000 gold for the blanket, so both
    // balances end at zero.
    open({.level = 7, .rubies = 10, .gold = 2000, .mission = kBuyABlanket});
    server.clearLog();
    tapAction(3);
    EXPECT_THAT(server.commands(), ElementsAre(55, 43, 43));
    expectAction(3, "bshop_btn_buy_gold.png", "2000", true);
    expectBalances(0, 2000);

    server.clearLog();
    tapAction(3);
    // The 78 is sent for the blanket only; the key above went through without it.
    EXPECT_THAT(server.commands(), ElementsAre(55, 78, 43, 43));
    EXPECT_TRUE(store().getDailyMissionCompletedProgress());
    EXPECT_TRUE(game.sprite("bshop_btn_my01.png", &row(3)));
    expectBalances(0, 0);
}

TEST_F(BlanketShopTest, AShortageOrARefusalLeavesTheButtonUsableAndOwnedRowsLocked)
{
    server.account(game.userId(), [](server::Account& account) { account.give(4002, 90000); });
    // One gold short of the 3000 that row 1 costs, yet enough for row 0, which is then refused by
    // the server.
    open({.gold = 2999});
    tapAction(1);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughGold));
    back();
    expectAction(1, "bshop_btn_buy_gold.png", "3000", true);

    server.refuse(Command::BuyItem);
    tapAction(0);
    expectBox(Text::PurchaseFailed);
    expectAction(0, "bshop_btn_buy_gold.png", "1000", true);
    expectAction(2, "bshop_btn_my01.png", "1", false);
    expectBalances(100, 2999);
}

TEST_F(BlanketShopTest, TheOwnedListIsNeverLeftEmpty)
{
    open({.level = 7});
    server.delay(Command::ItemList, 2);
    tapAction(3);
    back();
    // Back is pressed while the list is still awaited, and the shop has to stay open.
    ASSERT_TRUE(shop());
    game.advance(2);

    server.refuse(Command::ItemList);
    tapAction(0);
    expectBox(Text::ServerError);
    // The refused list must wipe neither the blanket just bought nor the key from before. The
    // balances show both as paid: 10 rubies and 1000 gold.
    EXPECT_TRUE(store().checkExistBlanket(4000) && store().checkExistBlanketKey(4003));
    expectBalances(90, 9000);
}

TEST_F(BlanketShopTest, ALateAnswerIsCaughtUpWithAndALateListDoublesNothing)
{
    open({});
    const int owned = store().getServerBlanketCount();
    // The answer takes 33 seconds, longer than the two waits of up to 16 seconds that end in a
    // box. The 4 seconds after them let it arrive.
    server.delay(Command::BuyItem, 33);
    tapAction(0);
    expectBox(Text::PurchaseFailed, 16);
    expectBox(Text::ServerError, 16);
    game.advance(4);
    EXPECT_TRUE(game.sprite("bshop_btn_my01.png", &row(0)));
    // One more and not two: the late answer and the list both bring the same blanket.
    EXPECT_EQ(store().getServerBlanketCount(), owned + 1);
    expectBalances(100, 9000);
}

TEST_F(BlanketShopTest, WithoutPricesItCloses)
{
    // Set before the shop is opened, because opening it is what asks for the prices.
    server.refuse(Command::PriceList);
    open({});
    expectBox(Text::ServerError);
    game.advance(0.5);
    EXPECT_FALSE(shop() || CommLoading::isShown());
}

TEST_F(BlanketShopTest, TheGameReadyStripListsWhatWasBoughtFromIt)
{
    signIn({});
    const Layer& popup = game.toGameReady(ReadyMode::Single);
    // Looks the table up anew on each use, so no reference is kept across the visit to the shop.
    const auto strip = [&]() -> TableView& { return *popup.child<TableView>(PQBlanketTableDataSource::kTableTag); };
    const int rows = strip().rowCount();
    // The last row of the strip leads to the shop.
    game.tapRow(strip(), rows - 1);
    game.advance(0.5);
    tapAction(0);
    back();
    EXPECT_FALSE(shop());
    EXPECT_EQ(strip().rowCount(), rows + 1);
}

} // namespace
} // namespace pomo::test
