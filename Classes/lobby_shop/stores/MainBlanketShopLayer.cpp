/*
 * Loads the blanket shop's prices, shows its table and carries out the purchases that the rows ask
 * for. Key prices, blanket prices and the table follow one another, each step started by the reply
 * to the one before. After a purchase the owned blankets are fetched again and the rows redrawn,
 * which also brings the touched button back to life. Closing the shop refreshes other blanket
 * tables that are open in the lobby.
 */
#include "lobby_shop/stores/MainBlanketShopLayer.h"

#include "lobby/DailyGoals.h"
#include "lobby/MainScene.h"
#include "lobby_shop/stores/BShopTableDataSource.h"
#include "lobby_social/defense/MainDefSetLayer.h"

namespace pomo {
namespace {

constexpr Size kViewSize{570, 690};
constexpr int kTableZ = 6;

} // namespace

MainBlanketShopLayer::MainBlanketShopLayer() : ShopPopup({-127, -493}, {285, 311})
{
    content().addAt(makePicture("main/blanketshop/", "bshop_bg.png"), fromCentre(2, -50));
    // The table waits for both price lists, since a row may need the price of a blanket or of its
    // key as soon as it is drawn.
    fetchPrices(ItemGroup::BlanketKey, note::kCompletedBlanketKeyPriceFetch, Indicator::Kept,
                [this] { completedBlanketKeyPriceFetch(); });
}

void MainBlanketShopLayer::completedBlanketKeyPriceFetch()
{
    fetchPrices(ItemGroup::Blanket, note::kCompletedBlanketPriceFetch, Indicator::Shown,
                [this] { blanketShopTable(); });
}

void MainBlanketShopLayer::blanketShopTable()
{
    m_table = make<TableView>(make<BShopTableDataSource>(), kViewSize, TableView::Direction::Vertical);
    content().addAt(m_table, fromCentre(-285, -408), kTableZ, kTableTag);
}

void MainBlanketShopLayer::buyItem(int blanket)
{
    purchase(ItemGroup::Blanket, blanket,
             {.reply = note::kCompletedItemBuyBlanket,
              .onReply = [this] { checkDailyMission(); },
              .indicator = Indicator::Kept});
}

void MainBlanketShopLayer::openItem(int key)
{
    purchase(ItemGroup::BlanketKey, key,
             {.reply = note::kCompletedItemBuyBlanketKey,
              .onReply = [this] { reloadBlanketShop(Indicator::None); },
              .indicator = Indicator::None});
}

// The touched button stays disabled until its row is drawn again.
void MainBlanketShopLayer::purchase(ItemGroup group, int item, Exchange outcomes)
{
    // Set here for both kinds of purchase, so callers fill in only the reply. A failure redraws
    // the rows, and so does a buy() that returns false; during a running trade the call does
    // nothing.
    outcomes.onFailure = [this] { m_table->reloadData(); };
    if (!isTrading() && !buy(group, item, std::move(outcomes)))
        m_table->reloadData();
}

void MainBlanketShopLayer::checkDailyMission()
{
    // The goal is reported before the reload, which waits for the report's callback. The weak
    // reference covers a shop that was closed meanwhile.
    reportDailyGoal(DailyGoal::BuyBlanket, 1, [shop = Weak<MainBlanketShopLayer>(this)] {
        if (shop)
            shop->reloadBlanketShop(Indicator::Shown);
    });
}

void MainBlanketShopLayer::reloadBlanketShop(Indicator indicator)
{
    fetchOwned(ItemGroup::Blanket, {.reply = note::kCompletedBlanketDataFetch,
                                    .onReply = [this] { completedBlanketDataFetch(); },
                                    .error = note::kErrorBlanketList,
                                    .indicator = indicator});
}

// Every row, because one that scrolled into view meanwhile was drawn from an empty list.
void MainBlanketShopLayer::completedBlanketDataFetch()
{
    refreshHeader();
    m_table->reloadData();
}

void MainBlanketShopLayer::onClosing()
{
    auto* lobby = runningLobby<MainScene>();
    if (!lobby)
        return;
    // These tables sit on other screens and would go on showing the blankets owned before the
    // visit.
    if (lobby->child(LobbyTag::GameReady))
        lobby->pqBlanketTableReload();
    if (MainDefSetLayer* editor = MainDefSetLayer::find())
        editor->reloadBlanketTable();
}

} // namespace pomo
