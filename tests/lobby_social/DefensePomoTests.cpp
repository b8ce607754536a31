/*
 * Tests the chooser in which the player picks the pomo that defends for him. It is opened from the
 * set editor, but a touch on an owned pomo is saved at once, as one update that takes the old pomo
 * out and one that puts the new one in, and does not wait for the editor's OK. The tests check
 * which touches are ignored, what a refusal between the two updates leaves behind, and how a
 * purchase leads to a choice.
 */
#include "DefenseTest.h"

#include "lobby_shop/pomos/PomoShowcase.h"
#include "lobby_social/defense/MainDefPomoSetLayer.h"

namespace pomo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

class DefensePomo : public DefenseTest {
protected:
    void setLevel(int level)
    {
        player([=](Account& account) { account.setLevel(level); });
    }

    // Clears the log once everything has come to rest, so the commands a test reads are those the
    // chooser caused. The reference holds while the chooser stays open.
    MainDefPomoSetLayer& openChooser()
    {
        openEditor();
        game.tapButton("historyset_buttonPomobuy.png");
        settle();
        server.clearLog();
        return *game.find<MainDefPomoSetLayer>();
    }

    // The shelf is ordered by model number, not by item id. The touch is not waited for, so a test
    // can act while the swap is under way.
    void touch(int id) { game.tap(showcase::shelfPlace(pomoModelOfItem(id).number)); }

    const Node* placeOf(int id)
    {
        return game.find<MainDefPomoSetLayer>()->content().child(pomoModelOfItem(id).number);
    }
};

TEST_F(DefensePomo, LockedAndUnownedPomosDoNotReact)
{
    // One below the level the crown asks for, so the glasses alone can be bought.
    setLevel(9);
    openChooser();
    EXPECT_EQ(game.buttons("upg_btn_buyB.png").size(), 1u);
    EXPECT_TRUE(game.button("upg_btn_buyB.png", placeOf(kGlass)));
    // Glasses and the crown are sold for gold, the others for rubies.
    for (const auto& [id, currency] :
         {std::pair{kGlass, "icon_gold.png"}, {kCrown, "icon_gold.png"}, {kHelmet, "icon_ruby.png"}})
        EXPECT_TRUE(game.sprite(currency, placeOf(id))) << id;
    for (const auto& [id, level] : {std::pair{kCrown, "10"}, {kHelmet, "15"}, {5003, "20"}})
        EXPECT_THAT(game.labels(game.sprite("upg_chaPomoX02.png", placeOf(id))), ElementsAre(level));

    LobbyScreen::MenuStatus(true, *game.screen<MainScene>());
    // The glasses are unlocked but not owned and the crown is locked; neither touch may send a
    // command.
    touch(kGlass);
    touch(kCrown);
    settle();
    EXPECT_THAT(server.commands(), IsEmpty());
}

TEST_F(DefensePomo, ATouchSwapsThePomoAtOnceEverywhere)
{
    setLevel(15);
    own(kPlain, 1, false);
    own(kGlass, 1, true);
    own(kCrown, 1, false, 1);
    // The last argument is one less than the level shown: 2 here appears below as level 3.
    own(kHelmet, 1, false, 2);
    const auto& chooser = openChooser();
    EXPECT_EQ(textOf(chooser, showcase::Tag::Description), text(Text::PomoGlassesBonus, 5));

    // Holds the first update back, so the touch on the helmet and the Back that follow fall into a
    // running swap and are ignored.
    server.delay(Command::UpdateItemPos, 0.3);
    touch(kCrown);
    touch(kHelmet);
    game.pressBack();
    settle();
    EXPECT_THAT(positionUpdates(), ElementsAre(Pair(kGlass, 0), Pair(kCrown, 1)));
    EXPECT_EQ(textOf(chooser, showcase::Tag::Description), text(Text::PomoCrownBonus, 6));
    // The editor beneath has taken over the new pomo while the chooser is still open.
    const Layer& editor = game.find<MainDefSetLayer>()->content();
    EXPECT_TRUE(game.sprite("pomo_acc_crown.png", editor.child(Tag::Pomo)));
    EXPECT_TRUE(game.sprite("upg_pomoname_crown.png", &editor));

    touch(kHelmet);
    game.advance(1);
    EXPECT_EQ(textOf(chooser, showcase::Tag::Description), text(Text::PomoHelmetBonus, 4));
    EXPECT_EQ(textOf(chooser, showcase::Tag::Level), "3");
    EXPECT_FLOAT_EQ(chooser.content().child<Progress>(showcase::Tag::Gauge)->percent(), 30);
    EXPECT_EQ(game.sprite("upg_chaPomo_my.png")->position(), placeOf(kHelmet)->position());

    // One step back for the chooser and one for the editor, which is left without pressing OK.
    for (int popup = 0; popup < 2; ++popup) {
        game.pressBack();
        settle();
    }
    EXPECT_FALSE(game.find<MainDefSetLayer>());
    EXPECT_TRUE(game.sprite("pomo_acc_helmet.png", game.find<MainDefenseLayer>())) << "though the editor was not saved";
}

TEST_F(DefensePomo, ASwapRefusedHalfWayKeepsThePomoAndCanBeRepeated)
{
    own(kPlain, 1, false);
    own(kGlass, 1, true);
    own(kCrown, 1);
    const auto& chooser = openChooser();
    // The first update passes and the second is refused, so the glasses are already out when the
    // swap fails.
    server.delay(Command::UpdateItemPos, 0);
    server.refuse(Command::UpdateItemPos);
    touch(kCrown);
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    EXPECT_EQ(textOf(chooser, showcase::Tag::Title), text(Text::PomoGlasses));
    // The removal was accepted, yet the saved set still has the glasses: half a swap is not
    // written.
    EXPECT_THAT(savedSet(), testing::UnorderedElementsAre(kGlass, kOrange));

    server.clearLog();
    touch(kCrown);
    settle();
    // The second attempt starts over and takes the glasses out again, as if the first had not
    // happened.
    EXPECT_THAT(positionUpdates(), ElementsAre(Pair(kGlass, 0), Pair(kCrown, 1)));
    EXPECT_THAT(savedSet(), testing::UnorderedElementsAre(kCrown, kOrange));
}

TEST_F(DefensePomo, ABoughtPomoCanBeChosenHoweverItsBoxCloses)
{
    setLevel(15);
    player([](Account& account) {
        // 16000 gold pays for the glasses at 5000 and the crown at 10000, leaving 1000; a single
        // ruby is too little for the helmet.
        account.setBalance(server::gold(16000));
        account.setBalance(server::rubies(1));
    });
    openChooser();
    const auto buy = [&](int id) { game.tap(*game.button("upg_btn_buyB.png", placeOf(id))); };
    buy(kHelmet);
    EXPECT_EQ(game.waitForBox(), text(Text::NotEnoughRubies));
    game.pressBack();
    settle();

    buy(kGlass);
    EXPECT_EQ(game.waitForBox(), text(Text::ConfirmPurchase));
    game.answerBox();
    EXPECT_EQ(game.waitForBox(), text(Text::PomoBoughtBox));
    // Closed with Back this time; the purchase is already made and must count as it does with OK.
    game.pressBack();
    settle();
    EXPECT_THAT(server.commands(), ElementsAre(55, 43, 43));
    EXPECT_EQ(headerGold(), "11000");
    EXPECT_FALSE(game.sprite("upg_btn_buyB.png", placeOf(kGlass)));
    // Buying does not choose: the plain pomo stays in the set until the new one is touched.
    EXPECT_THAT(savedSet(), UnorderedElementsAre(kPlain, kOrange));

    // The purchase goes through but the list that should confirm it does not come. The crown is
    // paid for and must be selectable all the same.
    server.refuse(Command::ItemList);
    buy(kCrown);
    // Two boxes in a row: the question whether to buy, then the news that it was bought.
    game.answerBox();
    game.answerBox();
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    EXPECT_EQ(headerGold(), "1000");
    touch(kCrown);
    settle();
    EXPECT_THAT(savedSet(), UnorderedElementsAre(kCrown, kOrange));
}

} // namespace
} // namespace pomo::test
