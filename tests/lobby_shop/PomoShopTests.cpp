/*
 * Tests the pomo shop: locks, buying, choosing a pomo for play, and enchanting with its prices,
 * timing and late answers. A test signs in a player, opens the shop and picks a pomo by its place
 * on the shelf; the enchant view opens on top of it. Outcomes come from a scripted draw, and
 * results are read from labels, balances and the commands the server saw. Expected sums rest on
 * fixed prices: an enchant costs 1000 gold or 2 rubies, protection 2 more rubies, and a reset 4.
 */
#include "data/Settings.h"
#include "lobby_shop/pomos/MainPomoUpgradeLayer.h"
#include "tests/lobby_shop/ShopTest.h"

namespace pomo::test {
namespace {

constexpr char kUse[] = "upg_bt_noneselect.png";
constexpr char kUpgrade[] = "upg_bt_power.png";
constexpr char kEnchantInGold[] = "upgResult_btn_power.png";
constexpr char kEnchantInRubies[] = "upgResult_btn_power02.png";
constexpr char kProtect[] = "upgResult_btn_off.png";
constexpr char kReset[] = "upgResult_btn_reset.png";
constexpr char kOk[] = "upgResult_btn_OK.png";

constexpr int kGlasses = 2;
constexpr int kHelmet = 4;
constexpr int kWins = 0;
constexpr int kLoses = 99;
constexpr int kUpgradeAPomo = 6001;

class PomoShopTest : public ShopTest {
protected:
    using Layer = MainPomoUpgradeLayer;

    void open(const Player& player)
    {
        signIn(player);
        press("main_btn_pomo.png");
        server.clearLog();
    }

    // The server counts enhancement from 0, so level 3 is stored as 2. The changed item must be
    // saved, and before open() signs in, for the game to load it.
    void openWithHelmet(int level, const Player& player)
    {
        server.account(game.userId(), [=](server::Account& account) {
            server::Item helmet = account.give(itemId::kHelmetPomo);
            helmet.enhance = level - 1;
            account.save(helmet);
        });
        open(player);
        choose(kHelmet);
    }

    void openEnchant(int level, const Player& player)
    {
        openWithHelmet(level, player);
        press(kUpgrade);
    }

    void choose(int number)
    {
        game.tap(showcase::shelfPlace(number));
        game.advance(0.7);
    }

    // The draw has to be waiting before the tap sends the request; 0 makes the enchant succeed and
    // 99 makes it fail.
    void enchant(std::string_view button, int draw)
    {
        server.scriptDraws({draw});
        game.tapButton(button);
    }

    // Gives null once the shop has closed. The helpers below follow it unchecked, so they need an
    // open shop.
    Layer* shop() { return game.find<Layer>(); }
    std::string detail(showcase::Tag tag) { return shop()->content().child<Label>(tag)->text(); }
    float gauge() { return shop()->content().child<Progress>(showcase::Tag::Gauge)->percent(); }

    std::string blockLevel()
    {
        const Node& block = *shop()->child(Layer::EnchantTag::Node)->child(Layer::EnchantTag::CurrentBlock);
        return block.child<Label>(Layer::BlockTag::Level)->text();
    }
    /// The effect values of the current and the next level.
    std::pair<std::string, std::string> blockValues()
    {
        const Node& node = *shop()->child(Layer::EnchantTag::Node);
        const auto value = [&](Layer::EnchantTag block) {
            const Label* title = node.child(block)->child<Label>(Layer::BlockTag::Title);
            EXPECT_TRUE(title && !title->text().empty());
            return node.child(block)->child<Label>(Layer::BlockTag::Value)->text();
        };
        return {value(Layer::EnchantTag::CurrentBlock), value(Layer::EnchantTag::NextBlock)};
    }
};

TEST_F(PomoShopTest, LevelLocksHoldAfterTheIndicator)
{
    open({.level = 4});
    EXPECT_EQ(game.sprites("upg_chaPomoX.png").size(), 4u);
    // Showing and closing the indicator must not bring the four locked pomos back to life. Tapping
    // numbers 2 to 5 leaves the plain one chosen.
    CommLoading::showLoading();
    CommLoading::closeLoading();
    for (int number = 2; number <= 5; ++number)
        choose(number);
    EXPECT_EQ(detail(showcase::Tag::Title), text(Text::PomoPlain));
    EXPECT_FALSE(game.button("upg_bt_select.png"));
    press(kUpgrade);
    EXPECT_FALSE(game.sprite(kEnchantInGold));
}

TEST_F(PomoShopTest, UsingAPomoStoresItWithItsLevelButOnlyWhenItIsOwned)
{
    openWithHelmet(3, {});
    EXPECT_EQ(detail(showcase::Tag::Level), "3");
    // The effect is the level plus one, so level 3 gives 4; the gauge stands at 30 for the same
    // level.
    EXPECT_EQ(detail(showcase::Tag::Description), text(Text::PomoHelmetBonus, 4));
    EXPECT_FLOAT_EQ(gauge(), 30);
    press(kUse);

    choose(kGlasses);
    EXPECT_EQ(gauge(), 0);
    press(kUse);
    expectBox(Text::PomoNotOwned);
    // The refused choice leaves the settings as they were: the helmet, number 4, at level 3.
    EXPECT_EQ(settings().getInt("userPomo"), 4);
    EXPECT_EQ(settings().getInt("userPomoLevel4"), 3);
}

TEST_F(PomoShopTest, ADoubleTapBuysOnceAndTheShopWaitsForIt)
{
    open({.gold = 10000});
    choose(kGlasses);
    // Keeps the purchase open for 2 s, so that the second tap and the back key both fall into the
    // wait.
    server.delay(Command::BuyItem, 2);
    press("upg_bt_buy01.png");
    press("upg_bt_buy01.png");
    back();
    expectBox(Text::PomoBought);
    EXPECT_EQ(server.count(Command::BuyItem), 1);
    EXPECT_EQ(detail(showcase::Tag::Description), text(Text::PomoGlassesBonus, 5));
    EXPECT_TRUE(game.button(kUpgrade));
    expectBalances(100, 5000);

    // The glasses took 5000 of the 10000 gold, and what is left does not pay for number 3. The
    // count below stays at one, so the shortage is found before anything is sent.
    choose(3);
    press("upg_bt_buy01.png");
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughGold));
    EXPECT_EQ(server.count(Command::BuyItem), 1);
}

TEST_F(PomoShopTest, ASuccessPlaysToTimeAndReachesTheNextMatch)
{
    openWithHelmet(5, {.gold = 1000, .mission = kUpgradeAPomo});
    press(kUse);
    press(kUpgrade);
    // The shelf and its buttons must be out of reach while the enchant view lies over them.
    EXPECT_THAT(game.buttons("", &shop()->content()), IsEmpty());
    // A helmet's effect is its level plus one.
    EXPECT_EQ(blockValues(), (std::pair<std::string, std::string>("6", "7")));
    enchant(kEnchantInGold, kWins);
    game.waitFor("the result", [&] { return game.timesPlayed("se_develop_good") == 1; });
    EXPECT_NEAR(game.waitFor("OK", [&] { return game.sprite(kOk); }), 2.28, 0.04);
    // OK appears before the new level does. The level follows 0.42 s later and the mission update
    // 0.62 s after that, and the next test taps within this gap.
    EXPECT_EQ(blockLevel(), "5");
    EXPECT_NEAR(game.waitFor("the level", [&] { return blockLevel() == "6"; }), 0.42, 0.04);
    EXPECT_EQ(blockValues().first, "7");
    EXPECT_NEAR(game.waitFor("the mission", [&] { return server.count(Command::UpdateMission); }), 0.62, 0.04);
    EXPECT_EQ(game.timesPlayed("vo_develop_01_b"), 1);

    press(kOk);
    // Still one: leaving by OK must not report the mission a second time.
    EXPECT_EQ(server.count(Command::UpdateMission), 1);
    EXPECT_EQ(store().getUserPomoLevel(), 6);
    expectBalances(100, 0);
}

TEST_F(PomoShopTest, AnEarlyOkStillCountsAndLevelElevenIsTheEnd)
{
    openWithHelmet(10, {.mission = kUpgradeAPomo});
    press(kUse);
    press(kUpgrade);
    enchant(kEnchantInRubies, kWins);
    game.waitFor("OK", [&] { return game.sprite(kOk); });
    // OK is tapped 0.1 s after it appears, ahead of the level change and the mission update.
    // Closing must still send that update, exactly once.
    game.advance(0.1);
    game.tapButton(kOk);
    back();
    EXPECT_FALSE(shop());
    EXPECT_EQ(server.count(Command::UpdateMission), 1);
    EXPECT_EQ(store().getUserPomoLevel(), 10);

    game.closeAnnouncements();
    press("main_btn_pomo.png");
    press(kUpgrade);
    // The success took the helmet from level 10 to 11, where a further upgrade is turned down.
    expectBox(Text::PomoMaxLevel);
}

TEST_F(PomoShopTest, AFailureDropsALevelThatFourRubiesRestore)
{
    // Exactly enough: 2 rubies for the failed enchant and 4 for the reset leave 0.
    openEnchant(6, {.rubies = 6, .mission = kUpgradeAPomo});
    enchant(kEnchantInRubies, kLoses);
    // The way back is offered once the verdict has sunk in.
    EXPECT_NEAR(game.waitFor("the reset", [&] { return game.button(kReset) != nullptr; }), 2.2, 0.05);
    game.advance(1.3);
    EXPECT_EQ(blockLevel(), "5");
    EXPECT_EQ(settings().getInt(setting::achievement(6)), 1);

    press(kReset);
    expectBox(Text::UpgradeRestored);
    EXPECT_EQ(blockLevel(), "6");
    EXPECT_FALSE(game.button(kReset));
    // The reset travels as another EnhanceItem, told apart by Recover. The failure itself sends no
    // mission update.
    EXPECT_EQ(server.requests(Command::EnhanceItem).back()["Recover"], 1);
    EXPECT_EQ(server.count(Command::UpdateMission), 0);
    expectBalances(0, 10000);
}

TEST_F(PomoShopTest, ProtectionCostsTwoRubiesMoreWhichMustBeThereBeforeSending)
{
    // The protected enchant takes 2 + 2 = 4 rubies and leaves 3. The second would need 4 again, so
    // it is stopped in the game and the count of requests stays at one.
    openEnchant(7, {.rubies = 7});
    press(kProtect);
    enchant(kEnchantInRubies, kLoses);
    // After a protected failure this button explains that the level was kept, and takes no rubies.
    press(kReset);
    expectBox(Text::UpgradeProtected);
    press(kOk);
    EXPECT_EQ(detail(showcase::Tag::Level), "7");

    press(kUpgrade);
    press(kProtect);
    press(kEnchantInRubies);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughRubies));
    ASSERT_EQ(server.count(Command::EnhanceItem), 1);
    EXPECT_EQ(server.requests(Command::EnhanceItem).front()["BlockFail"], 1);
    expectBalances(3, 10000);
}

TEST_F(PomoShopTest, NoRubiesAreTakenForWhatCannotHelp)
{
    // One ruby is short of the 2 that protection costs. At level 1 a failure takes no level away,
    // so the reset has nothing to restore and the ruby stays.
    openEnchant(1, {.rubies = 1});
    press(kProtect);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughRubies));
    back();
    enchant(kEnchantInGold, kLoses);
    press(kReset);
    expectBox(Text::UpgradeProtected);
    expectBalances(1, 9000);
}

TEST_F(PomoShopTest, ClosingWhileWaitingChargesWhatWasSent)
{
    openEnchant(6, {.mission = kUpgradeAPomo});
    // The shop is closed while the answer is still out. The success is then counted and its 2
    // rubies are charged (100 - 2 = 98), but its sound must not play.
    server.delay(Command::EnhanceItem, 3);
    enchant(kEnchantInRubies, kWins);
    press(kClose);
    choose(1);
    back();
    game.advance(2);
    EXPECT_EQ(game.timesPlayed("se_develop_good"), 0);
    EXPECT_EQ(server.count(Command::UpdateMission), 1);
    expectBalances(98, 10000);
}

TEST_F(PomoShopTest, ARefusedEnchantCostsNothingAndCanBeTriedAgain)
{
    openEnchant(2, {});
    server.refuse(Command::EnhanceItem);
    game.tapButton(kEnchantInGold);
    expectBox(Text::ServerError);
    expectBalances(100, 10000);
    EXPECT_TRUE(game.button(kEnchantInGold));
}

TEST_F(PomoShopTest, WhatWasAnsweredTooLateIsCaughtUpWithAndOutlastsARestart)
{
    openEnchant(2, {});
    server.delay(Command::EnhanceItem, 17);
    enchant(kEnchantInGold, kWins);
    expectBox(Text::ServerError, 16);
    // The game gives up within 16 s and the answer held for 17 s comes during these 3 s. The shop
    // must then show level 3 and the 1000 gold spent.
    game.advance(3);
    EXPECT_FALSE(game.sprite(kEnchantInGold));
    EXPECT_EQ(detail(showcase::Tag::Level), "3");
    expectBalances(100, 9000);

    choose(kGlasses);
    // The same lateness for a purchase: the box reports a failure, yet the glasses arrive and
    // their 5000 gold is gone, 9000 - 5000 = 4000.
    server.delay(Command::BuyItem, 17);
    press("upg_bt_buy01.png");
    expectBox(Text::PurchaseFailed, 16);
    game.advance(3);
    EXPECT_TRUE(game.button(kUpgrade));
    expectBalances(100, 4000);

    game.restart();
    game.toHome();
    expectBalances(100, 4000);
    // The glasses, the helmet and the one pomo owned from the start.
    EXPECT_EQ(store().getPomoCount(), 3);
    EXPECT_EQ(pomoModelNumbered(kHelmet).ownedLevel(), 3);
}

} // namespace
} // namespace pomo::test
