/*
 * Tests the record of attacks on the player: its rows, the way it turns points into week score,
 * revenge, and a full match against a saved set. Each attack is a post in the player's mail box on
 * the server. Collecting first adds the sum to the ranking, then takes the posts away, and then
 * reports the mission if it is the one for defence. Because these steps can fail one by one, and
 * answers can be lost, the tests check over restarts that points are neither lost nor counted
 * twice.
 */
#include "DefenseTest.h"

#include "board/BackgroundLayer.h"
#include "data/Settings.h"
#include "data/ui/CommLoading.h"
#include "lobby_shop/pomos/PomoShowcase.h"
#include "lobby_social/defense/HistoryTableDataSource.h"
#include "match/GameMain.h"
#include "net/Notifications.h"
#include "tests/support/MatchBot.h"

#include <set>

namespace pomo::test {
namespace {

using testing::ElementsAre;

constexpr int kDefenseMission = 5002;
constexpr int kWinMission = 2000;

class DefenseRecord : public DefenseTest {
protected:
    // Leaves a post such as a finished match would, with the points in its JSON text: 30 becomes
    // {"RankPoint":30}. Zero points stand for a match the player lost.
    void attackedBy(const std::string& attacker, int points)
    {
        const int sender = server.idxOf(attacker);
        player([&](Account& account) {
            account.mail({.type = server::PostType::Defense,
                          .contents = fmt::format(R"({{"RankPoint":{}}})", points),
                          .sender = sender});
        });
    }

    // The points add up to 42, and the middle result is the lost one, which the tests find in row
    // 1.
    void threeAttacks(int mission)
    {
        attackedBy("sample-ann", 30);
        attackedBy("sample-ben", 0);
        attackedBy("sample-coco", 12);
        player([=](Account& account) { account.save(server::Mission{server::MissionType::Daily, mission}); });
    }

    // The cast relies on the record's table being made of these cells, and the record must be
    // open.
    HistoryTableCell& row(int index)
    {
        return *static_cast<HistoryTableCell*>(game.find<TableView>(game.find<MainDefenseLayer>())->cell(index));
    }

    // Empties both logs first, so the commands and notifications checked afterwards belong to this
    // collection.
    void collect()
    {
        server.clearLog();
        game.clearPosted();
        game.tapButton("history_buttonCollect.png");
    }

    void waitUntilClosed()
    {
        game.waitFor("the record's end", [&] { return !game.find<MainDefenseLayer>(); });
        EXPECT_FALSE(CommLoading::isShown());
        // Counted since collect() cleared the notifications, so this helper is meant to follow it:
        // the ranking is reloaded once, not once per post.
        EXPECT_EQ(game.timesPosted(note::kReloadRankNotification), 1);
    }

    int weekScore()
    {
        return player([](Account& account) { return account.weekScore(); });
    }

    /// Another person takes the device.
    void signInAs(const std::string& profile, const std::string& friendOf)
    {
        // The identity has to be in place before the restart. The server keeps running, so what
        // the previous person saved is still there to be met.
        game.host().setIdentity(host::localIdentity(profile, server.endpoints(), {friendOf}));
        game.restart();
        game.toHome();
    }
};

TEST_F(DefenseRecord, CollectingAddsThePointsTakesThePostsAndCountsForTheMission)
{
    threeAttacks(kDefenseMission);
    player([](Account& account) {
        account.setLevel(7);
        // A gift in the same mail box, to show that collecting takes the defence posts and leaves
        // the others.
        account.mail({server::PostType::Gift, {server::gold(5)}});
    });
    const MainDefenseLayer& record = openRecord();
    EXPECT_TRUE(game.label("700", &record));
    EXPECT_EQ(textOf(record, MainDefenseLayer::Tag::Points), "42");
    EXPECT_EQ(game.sprites("history_longbar_text_win.png").size(), 2u);
    EXPECT_TRUE(game.sprite("history_longbar_text_lose.png", &row(1)));
    // A result that was won offers no revenge, so the lost one has the single button.
    EXPECT_THAT(game.buttons("history_buttonRevenge.png"), ElementsAre(&row(1).getBtnAction()));

    const int before = weekScore();
    // Back is pressed 0.2 seconds into a collection that this delay keeps going for at least half
    // a second; it must still run to its end.
    server.delay(Command::TakePost, 0.5);
    collect();
    game.advance(0.2);
    game.pressBack();
    waitUntilClosed();
    // The ranking is updated before the posts are taken: in the other order a failure between the
    // two would cost the player his points.
    EXPECT_THAT(server.commands(), ElementsAre(33, 62, 78, 31));
    // The three results count for the mission, the lost one included.
    EXPECT_EQ(server.requests(Command::UpdateMission).at(0)["Progress"], 3);
    EXPECT_EQ(weekScore(), before + 42);
    EXPECT_EQ(player([](Account& account) { return account.posts().size(); }), 1u) << "the gift stays";

    EXPECT_EQ(textOf(openRecord(), MainDefenseLayer::Tag::Points), "0");
    EXPECT_FALSE(game.sprite("history_buttonCollect.png"));
}

TEST_F(DefenseRecord, RefusedPointsStayOnOfferButCountedOnesDoNot)
{
    threeAttacks(kWinMission);
    openRecord();
    server.refuse(Command::UpdateRanking);
    collect();
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    // Once the ranking is refused the posts are not touched, so the same points can be collected
    // again.
    EXPECT_THAT(server.commands(), ElementsAre(33));

    // This time the points are counted and the posts stay behind. The record closes as after a
    // success, since offering them again would count them twice.
    server.refuse(Command::TakePost);
    collect();
    waitUntilClosed();
    // No 78 here, because the day's mission is not the one for defence.
    EXPECT_THAT(server.commands(), ElementsAre(33, 62, 31));
    EXPECT_EQ(weekScore(), 42);

    // Counted but still in the mail box, also over a restart: not offered again, and taken away unasked.
    game.restart();
    game.toHome();
    attackedBy("sample-ann", 5);
    // Five and not 47: the three older posts are still in the mail box when the record loads, but
    // are known to be paid.
    EXPECT_EQ(textOf(openRecord(), MainDefenseLayer::Tag::Points), "5");
    EXPECT_EQ(settings().getText(setting::kPaidDefensePosts + game.userId()).find(':'), std::string::npos)
        << "what has gone is forgotten";
    settle();
    EXPECT_EQ(player([](Account& account) { return account.posts().size(); }), 1u);
    collect();
    waitUntilClosed();
    // 42 from before and the 5 of the new post.
    EXPECT_EQ(weekScore(), 47);
    EXPECT_EQ(textOf(openRecord(), MainDefenseLayer::Tag::Points), "0");
}

// The server sets aside the results that make up the sum, and a last result worth nothing is not among them: the
// record must still know that it has been counted.
TEST_F(DefenseRecord, ACountedResultWorthNothingIsNotOfferedAgain)
{
    attackedBy("sample-ann", 30);
    attackedBy("sample-ben", 12);
    attackedBy("sample-coco", 0);
    openRecord();
    server.refuse(Command::TakePost);
    collect();
    waitUntilClosed();
    EXPECT_EQ(weekScore(), 42);

    game.restart();
    game.toHome();
    EXPECT_EQ(textOf(openRecord(), MainDefenseLayer::Tag::Points), "0");
    EXPECT_FALSE(game.sprite("history_buttonCollect.png"));
    settle();
    // The counted posts, the worthless one among them, are cleared away without another
    // collection.
    EXPECT_EQ(player([](Account& account) { return account.posts().size(); }), 0u);
}

// 100 is also what the lobby gives a first-level player's week with no score yet.
TEST_F(DefenseRecord, PointsCountedWhoseAnswerIsLostAreNotOfferedAgain)
{
    // The sum is chosen to be 100, so the week's score shown in the lobby looks the same before
    // and after and cannot tell the game whether the points were counted.
    for (const int points : {30, 0, 12, 58})
        attackedBy("sample-ann", points);
    ASSERT_EQ(weekScore(), 0);
    ASSERT_EQ(player([](Account& account) { return account.level(); }), 1);
    openRecord();
    // The server counts the points, but its answer comes after the game has given up waiting.
    server.delay(Command::UpdateRanking, 20);
    collect();
    EXPECT_EQ(game.waitForBox(16), text(Text::ServerError));
    game.answerBox();
    game.advance(5);
    EXPECT_FALSE(server.isHoldingBack()) << "counted, and answered too late";
    EXPECT_EQ(weekScore(), 100);

    game.pressBack();
    settle();
    // An unanswered collection has to be looked into before its points are offered again; here
    // they turn out to be counted.
    EXPECT_EQ(textOf(openRecord(), MainDefenseLayer::Tag::Points), "0");
    EXPECT_FALSE(game.sprite("history_buttonCollect.png"));
    game.restart();
    game.toHome();
    EXPECT_EQ(player([](Account& account) { return account.posts().size(); }), 0u);
}

TEST_F(DefenseRecord, AListThatBreaksOffCannotBeCollected)
{
    threeAttacks(kWinMission);
    // The lobby is entered before the orders are given, so that they apply to the record's own
    // list requests.
    game.toHome();
    server.delay(Command::PostList, 0);
    // The first part of the list arrives and the next is refused. Collecting from an incomplete
    // list must not be possible, while the set can still be changed.
    server.refuse(Command::PostList);
    openRecord();
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    EXPECT_FALSE(game.sprite("history_buttonCollect.png"));
    EXPECT_TRUE(game.button("history_buttonSetchange.png"));
}

TEST_F(DefenseRecord, RevengeIsOnlyForAKnownAttacker)
{
    // Both matches were lost, so it is the unknown sender alone that takes the button from the
    // first row.
    attackedBy("stranger", 0);
    attackedBy("sample-ben", 0);
    openRecord();
    EXPECT_TRUE(game.label(text(Text::MailUnknownSender), game.find<MainDefenseLayer>()));
    ASSERT_EQ(game.buttons("history_buttonRevenge.png").size(), 1u);
    // The attacker is named on the left of his row, and the way back at him is at its right end.
    const Rect ben = row(1).worldBox();
    EXPECT_LT(row(1).getNameLabel().worldBox().centre().x, ben.centre().x);
    // A third of the width past the middle puts the button's centre in the last sixth of the row.
    EXPECT_GT(row(1).getBtnAction().worldBox().centre().x, ben.centre().x + ben.size.width / 3);
    EXPECT_NEAR(row(1).getBtnAction().worldBox().centre().y, ben.centre().y, 2);
    const auto sprites = game.findAll<Sprite>(&row(1));
    EXPECT_TRUE(std::ranges::any_of(sprites, [](const Sprite* sprite) {
        const Size size = sprite->worldBox().size;
        return std::abs(size.width - 95) < 0.5f && std::abs(size.height - 95) < 0.5f;
    })) << "his photo, at its size";

    game.tapButton("history_buttonRevenge.png");
    game.waitForGameReady();
    EXPECT_FALSE(game.find<MainDefenseLayer>());
    // Revenge skips the choice of an opponent: he is already set when the ready screen appears.
    EXPECT_TRUE(game.screen<MainScene>()->gameReady().opponent);
    EXPECT_EQ(CommData::sharedObject().getEnemyDic()->getText(key::kName), "Sample Ben");
}

TEST_F(DefenseRecord, AnAttackerMeetsTheSavedSetAndHisAttackIsRecorded)
{
    own(kCannon, kDay);
    own(kFreeze, kDay);
    own(kBombBlanket, kDay);
    own(kCrown, 1);
    const int defender = server.idxOf(game.userId());
    openEditor();
    game.tapButton("historyset_buttonPomobuy.png");
    settle();
    // The crown is saved by this touch, while the items and the blanket below wait for save().
    game.tap(showcase::shelfPlace(pomoModelOfItem(kCrown).number));
    settle();
    game.pressBack();
    settle();
    equip("cannon");
    equip("freeze");
    chooseBlanket(kBombBlanket);
    save();

    signInAs("rival", "player");
    const CommData& data = CommData::sharedObject();
    const int index = data.getFriendIndexAtServerUid(defender);
    game.toGameReady(ReadyMode::Single);
    // The list of opponents leaves the player himself out, so those behind him move up by one:
    // with the player at 2, index 3 becomes 2 and index 1 stays.
    game.chooseOpponent(index > data.getPlayerIndex() ? index - 1 : index);
    const GameMain& match = game.startMatch();
    EXPECT_EQ(data.getEnemyDic()->getText(key::kPomoType), "crown");
    MatchBot bot(game, 1);
    // The defender's things are read from the board after the first roll, when they have been
    // laid.
    bot.playToFirstRoll();
    // The tiles they land on do not matter, so the names are gathered in sorted order; one blanket
    // accounts for three bombs.
    std::multiset<std::string> laid;
    for (int tile = 1; tile < kGoalTile; ++tile) {
        if (match.board().getTileOwner(tile) == Side::Enemy)
            laid.insert(match.board().getTileData(tile));
    }
    EXPECT_THAT(laid, ElementsAre("bomb", "bomb", "bomb", "cannon", "freeze"));
    bot.playToResult();
    const Json::Value result = server.requests(Command::EndGame).at(0);

    signInAs("player", "rival");
    openRecord();
    EXPECT_EQ(row(0).getNameLabel().text(), "rival");
    // Either side may win the match, so the expected row follows from the result sent: a win for
    // the rival brings 0 points and the revenge button, a defeat brings 200 and no button.
    EXPECT_EQ(row(0).getPieLabel().text(), result["Win"] == 1 ? "0" : "200");
    EXPECT_EQ(row(0).getBtnAction().isVisible(), result["Win"] == 1);
}

} // namespace
} // namespace pomo::test
