/*
 * Checks the gold shop, where rubies buy gold, and the ruby shop, where the host's store takes the
 * payment. A gold pack needs only a confirmation and one request. A ruby pack passes through more
 * hands: a purchase record is fetched over HTTP, the host's store sells the product, and its
 * receipt goes to the game server to be credited. Many of the tests break that chain at one point
 * and check that paid rubies arrive exactly once, even after a lost connection or a restart.
 */
#include "lobby_shop/stores/MainGoldshopLayer.h"
#include "lobby_shop/stores/MainRubyshopLayer.h"
#include "tests/lobby_shop/ShopTest.h"

namespace pomo::test {
namespace {

// Asked for before the host's store is opened; without a usable answer the store is never called.
constexpr char kRecordPath[] = "/v2/vc/uvchgetA9.php";

class PackShopTest : public ShopTest {
protected:
    void openGoldShop(int rubies)
    {
        signIn({.rubies = rubies, .gold = 0});
        game.tap(*game.buttons("main_btn_plus.png").at(0));
        game.advance(0.5);
    }

    void openRubyShop()
    {
        signIn({.rubies = 0, .gold = 0});
        game.tap(*game.buttons("main_btn_plus.png").at(1));
        game.advance(0.5);
    }

    /// Every caption of every bar stands on the bar, left of its button.
    void expectCaptionsBesideTheButtons(std::string_view bar, std::string_view button)
    {
        const auto bars = game.sprites(bar);
        ASSERT_FALSE(bars.empty()) << bar;
        for (const Sprite* shown : bars) {
            const Rect box = shown->worldBox();
            const Rect buy = game.buttons(button, shown).at(0)->worldBox();
            // Looks at direct children only, so a label inside the button does not count as a
            // caption of the bar.
            for (const auto& child : shown->children()) {
                if (const auto* caption = dynamic_cast<const Label*>(child.get())) {
                    const Rect place = caption->worldBox();
                    EXPECT_GE(place.origin.x, box.origin.x) << caption->text();
                    EXPECT_LT(place.origin.x + place.size.width, buy.origin.x) << caption->text();
                    EXPECT_GE(place.origin.y, box.origin.y) << caption->text();
                    EXPECT_LE(place.origin.y + place.size.height, box.origin.y + box.size.height) << caption->text();
                }
            }
        }
    }

    // Taps by position, measured from the centre: row 3 lies at 226 - 435 = -209. Nothing is
    // looked up, so a tap can also land where no button is active.
    void tapGoldPack(int row) { game.tap(fromCentre(196, 226 - 145 * row)); }
    void tapRubyPack(int row) { game.tap(fromCentre(196, 237 - 118 * row)); }
};

TEST_F(PackShopTest, EachPackSaysWhatItHoldsBesideItsButton)
{
    openGoldShop(0);
    expectCaptionsBesideTheButtons("goldshop_bar.png", "goldshop_bt_buy.png");
    back();
    game.tap(*game.buttons("main_btn_plus.png").at(1));
    game.advance(0.5);
    expectCaptionsBesideTheButtons("rubyshop_bar.png", "rubyshop_bt_buyDollar.png");
}

TEST_F(PackShopTest, GoldIsBoughtAfterAConfirmationWithExactlyEnoughRubies)
{
    openGoldShop(300);
    EXPECT_EQ(game.sprites("goldshop_bt_buy.png").size(), 4u);
    tapGoldPack(3);
    // Back turns the confirmation down, and nothing may have been sent.
    back();
    EXPECT_THAT(server.commands(), IsEmpty());

    tapGoldPack(3);
    expectBox(Text::ConfirmPurchase);
    // PosIdx counts from 1, so row 3 is sent as 4.
    EXPECT_THAT(server.bodies(), ElementsAre(R"({"Cmd":25,"Type":2,"GroupIdx":2,"PosIdx":4})"));
    expectBalances(0, 195000);
    EXPECT_TRUE(game.find<MainGoldshopLayer>());
}

TEST_F(PackShopTest, TooFewRubiesLeadToTheRubyShop)
{
    openGoldShop(299);
    tapGoldPack(3);
    expectBox(Text::NotEnoughRubies);
    EXPECT_TRUE(game.find<MainRubyshopLayer>());
    EXPECT_THAT(server.commands(), IsEmpty());

    back();
    EXPECT_TRUE(!game.find<MainRubyshopLayer>() && game.find<MainGoldshopLayer>());
}

TEST_F(PackShopTest, ARefusedGoldPackIsToldAndCanBeBoughtAgain)
{
    openGoldShop(10);
    server.refuse(Command::BuyPoints);
    tapGoldPack(0);
    expectBox(Text::ConfirmPurchase);
    expectBox(Text::PurchaseFailed);
    // The 10 rubies cover one pack only, so the second attempt succeeds only if the refusal took
    // nothing.
    tapGoldPack(0);
    expectBox(Text::ConfirmPurchase);
    expectBalances(0, 5000);
}

TEST_F(PackShopTest, RubiesAreRecordedBoughtAndCreditedHoweverLongTheStoreTakes)
{
    openRubyShop();
    // A bonus is shown where there is one, but a pack without a bonus must not say +0.
    EXPECT_TRUE(game.label("29.99") && game.label("+90") && !game.label("+0"));
    tapRubyPack(3);
    game.advance(20);
    EXPECT_EQ(server.httpCalls().at(0).target, fmt::format("{}?game_code=K753657&user_seq={}&cash_code=ruby_300",
                                                           kRecordPath, CommUtil::UrlEncoding(game.userId())));
    EXPECT_EQ(game.host().timesCalled("purchaseProduct ruby_300"), 1);

    // While the store's result is held back, the test tries to disturb the purchase: it takes the
    // loading cover off, presses Back and Close, and taps another pack.
    game.host().holdResults();
    press("host_buy.png");
    CommLoading::closeLoading();
    back();
    press(kClose);
    tapRubyPack(0);
    game.host().releaseResults();
    game.advance(1);

    ASSERT_THAT(server.commands(), ElementsAre(25));
    const Json::Value sent = server.requests(Command::BuyPoints).front();
    // Position 4 is row 3, the pack that was paid for, and not row 0, which was tapped last.
    EXPECT_EQ(sent["PosIdx"], 4);
    EXPECT_EQ(sent["Charge"]["market"], 11);
    EXPECT_EQ(sent["Charge"]["receipt"], CommUtil::UrlEncoding("pretend signature"));
    // The 300 rubies of the pack and its bonus of 90.
    expectBalances(390, 0);
    back();
    EXPECT_FALSE(game.find<MainRubyshopLayer>());
}

TEST_F(PackShopTest, ABadPurchaseRecordFailsAfterHalfASecondWithoutTheStore)
{
    openRubyShop();
    // In turn: a refusal, a string in place of the boolean, a missing hseq, a body that is not
    // JSON, and a good body under an error status.
    const server::HttpAnswer answers[]{{200, R"({"result":false,"hseq":1})"},
                                       {200, R"({"result":"true","hseq":1})"},
                                       {200, R"({"result":true})"},
                                       {200, "<html>"},
                                       {500, R"({"result":true,"hseq":1})"}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.body);
        server.answerHttp(kRecordPath, answer);
        tapRubyPack(0);
        EXPECT_NEAR(game.waitFor("the box", [&] { return game.find<CommAlertMsg>(); }), 0.5, 0.06);
        expectBox(Text::PurchaseFailed);
    }
    EXPECT_EQ(game.host().timesCalled("purchaseProduct ruby_10"), 0);
}

TEST_F(PackShopTest, ACancelledPurchaseIsSilentAndARefusedOrUnansweredReceiptIsTold)
{
    openRubyShop();
    tapRubyPack(1);
    press("host_cancel.png");
    game.advance(1);
    EXPECT_FALSE(game.find<CommAlertMsg>());

    server.refuse(Command::BuyPoints);
    // The first attempt below meets the refusal, the second gets no answer; both have to end in
    // the same box with nothing credited.
    server.ignore(Command::BuyPoints);
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapRubyPack(1);
        game.tapButton("host_buy.png");
        expectBox(Text::PurchaseFailed, 16);
        expectBalances(0, 0);
    }
}

TEST_F(PackShopTest, AReceiptThatWasCutOffIsSentAgainAndCountsOnce)
{
    openRubyShop();
    server.cutOffAt(Command::BuyPoints);
    tapRubyPack(1);
    press("host_buy.png");
    game.advance(2);
    EXPECT_FALSE(game.find<CommAlertMsg>());
    // The receipt was sent twice, but the pack of 55 counts once.
    expectBalances(55, 0);

    // This time it is credited, and the answer is what gets lost.
    server.ignore(Command::BuyPoints);
    tapRubyPack(0);
    press("host_buy.png");
    // Plays the server that has credited the pack but whose answer was lost: the rubies are added
    // by hand, and the repeated receipt is then refused. Dropping the connection makes the client
    // send it again.
    server.account(game.userId(), [](server::Account& account) { account.credit(server::rubies(10)); });
    server.refuse(Command::BuyPoints, wire::rtn::kRefused);
    server.dropConnections();
    game.advance(10);
    EXPECT_FALSE(game.find<CommAlertMsg>());
    // 55 from before and 10 from this pack, with no error shown for the refused repeat.
    expectBalances(65, 0);

    server.dropConnections();
    game.advance(10);
    // Two sends for each of the two packs. The last drop adds none, so a refused repeat is settled
    // and not kept for another try.
    EXPECT_EQ(server.count(Command::BuyPoints), 4);
}

TEST_F(PackShopTest, RubiesPaidForWhileTheServerIsAwayComeAfterTheShopHasClosed)
{
    openRubyShop();
    tapRubyPack(1);
    // Leaves time for the purchase record, which has to be fetched before the server goes away.
    game.advance(0.5);
    server.stop();
    press("host_buy.png");
    expectBox(Text::PurchaseFailed, 16);
    back();
    server.start();
    game.advance(10);
    expectBalances(55, 0);
}

TEST_F(PackShopTest, APaidPackOutlivesTheProgramAndIsCreditedOnceAtTheNextSignIn)
{
    openRubyShop();
    server.ignore(Command::BuyPoints);
    tapRubyPack(1);
    press("host_buy.png");
    // The receipt is still unanswered when the program ends, so it has to be kept outside the
    // running program.
    game.restart();
    game.toHome();
    expectBalances(55, 0);

    game.restart();
    game.toHome();
    expectBalances(55, 0);
    // Nothing is left to send at the second sign-in.
    EXPECT_EQ(server.count(Command::BuyPoints), 0);
}

TEST_F(PackShopTest, ARowWithoutAProductStaysDisabled)
{
    // The list names a product for the first position only. Its code holds characters with a
    // meaning in a query, so it must be escaped as a%26b%3Dc, and the price of 1099 is shown as
    // 10.99.
    server.answerWith(Command::PointShopList,
                      R"({"Cmd":24,"Rtn":0,"ShopPoint":[{"PosIdx":1,"Code":"a&b=c","Price":1099}]})");
    openRubyShop();
    EXPECT_TRUE(game.label("10.99"));
    tapRubyPack(0);
    expectBox(Text::PurchaseFailed);
    EXPECT_THAT(server.httpCalls().at(0).target, testing::EndsWith("cash_code=a%26b%3Dc"));
    EXPECT_EQ(game.buttons("rubyshop_bt_buyDollar.png").size(), 1u);
}

} // namespace
} // namespace pomo::test
