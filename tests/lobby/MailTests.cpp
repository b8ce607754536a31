/*
 * Follows posts from the server's mail box through the mail panel into the player's gold, items
 * and pets. Most tests put posts into the account, sign in and open the panel, then take one post
 * or all and compare the requests, the client's data and what is drawn. Taking a post can lead to
 * further requests, to merge a rental or unpack a pack, and the list is loaded again after them.
 * The last tests leave a list request unanswered and check that the mail can still be used.
 */
#include "data/CommData.h"
#include "data/ui/CommLoading.h"
#include "lobby/MainScene.h"
#include "net/CommNet.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace pomo::test {
namespace {

using server::Account;
using server::PostType;
using testing::ElementsAre;
using testing::IsEmpty;
using wire::Command;

constexpr char kMailButton[] = "weekly_letterbox.png";
constexpr char kReceive[] = "msg_btn_get.png";
constexpr char kReceiveAll[] = "msg_btn_all.png";

class MailTest : public testing::Test {
protected:
    // The posts must be in the account before `toHome()` signs in. The log is emptied last, once
    // the panel has turned and its list is loaded, so that tests count only their own requests.
    void openWith(std::initializer_list<server::Reward> rewards)
    {
        server.account(game.userId(), [&](Account& account) {
            for (const server::Reward& reward : rewards)
                account.mail({PostType::Gift, reward});
        });
        game.toHome();
        game.tapButton(kMailButton);
        game.advance(0.6);
        server.clearLog();
    }

    static CommData& data() { return CommData::sharedObject(); }
    MainScene& lobby() { return *game.screen<MainScene>(); }

    GameDriver game;
    TestServer& server = game.server();
};

TEST_F(MailTest, TakingOnePostOfThreePaysItAndLeavesTwo)
{
    openWith({{server::rubies(1)}, {server::gold(500)}, {server::dice(1)}});
    // Read before the tap, because the list is loaded again afterwards and index 1 is then another
    // post.
    const int postKey = data().getPostDicAtIndex(1)->getInt(key::kLowIdx);
    const Vec2 receive = game.button(kReceive, game.find<TableView>()->cell(1))->worldBox().centre();
    game.tap(receive);
    // The second tap on the same place must neither take this post again nor take the one that
    // moves up: the list below has a single 62.
    game.tap(receive);
    game.advance(0.3);

    EXPECT_THAT(server.commands(), ElementsAre(62, 59, 59));
    EXPECT_EQ(server.requests(Command::TakePost)[0]["Post"][0]["lIdx"], postKey);
    EXPECT_EQ(game.buttons(kReceive).size(), 2u);
    EXPECT_TRUE(game.button(kReceiveAll));
    // The player starts with 20000 gold, and the post adds 500.
    EXPECT_EQ(lobby().child<Label>(LobbyTag::Gold)->text(), "20500");
    EXPECT_EQ(game.timesPlayed("se_message_002"), 1);

    game.pressBack();
    game.advance(0.5);
    EXPECT_EQ(lobby().panel(Panel::Home)->child<Label>(HomeTag::MailBadge)->text(), "2");
}

TEST_F(MailTest, ReceivingAllReloadsOnceAfterEveryMergeAndPack)
{
    const int slip = blanketId(item::kSlip);
    // The player already owns the blanket that is in the mail, so taking the post leads to a
    // merge. The other two posts are packs and are unpacked.
    server.account(game.userId(), [&](Account& account) { account.give(slip, server::kDay); });
    openWith({{{}, slip, server::kDay}, {{}, server::kLevelPack}, {{}, 9603}});
    server.delay(Command::UnpackItem, 1);
    game.tapButton(kReceiveAll);
    // Arrives after the request to take all, so it is not among the posts taken. It can appear
    // only if the list is loaded again, and it is the one button left at the end.
    server.account(game.userId(), [](Account& account) { account.mail({PostType::Gift, {server::gold(1)}}); });
    game.advance(0.8);
    EXPECT_TRUE(CommLoading::isShown());
    // The unpacking takes a second. At 0.8 seconds no list may have been asked for, since it would
    // come before the packs have paid out.
    EXPECT_EQ(server.count(Command::PostList), 0);

    game.advance(0.5);
    // The merge and the two unpackings may go out in any order, so only the numbers of requests
    // are fixed.
    EXPECT_THAT(server.commands(), testing::UnorderedElementsAre(62, 94, 88, 88, 59, 59));
    EXPECT_EQ(data().getUserGold(), 23300);
    EXPECT_EQ(data().getPetCount(), 1);
    EXPECT_EQ(game.buttons(kReceive).size(), 1u);
    EXPECT_FALSE(game.button(kReceiveAll));
}

// The slip blanket of the defense set runs out, the orange one stands in on the server, and a mailed rental renews it.
TEST_F(MailTest, ARentalThatRenewsABlanketWhichRanOutInTheSetLeavesItOutOfTheSet)
{
    const int slip = blanketId(item::kSlip);
    server.account(game.userId(), [&](Account& account) {
        server::Item rented = account.give(slip, server::kDay);
        rented.inDefenseSet = true;
        account.save(rented);
    });
    openWith({{{}, slip, server::kDay}});
    // Position 1 means that the blanket is in the defense set, which is the state that must not
    // come back.
    ASSERT_EQ(data().getServerBlanketDicAtItemId(slip)->getInt(key::kPos), 1);
    // Two days go by, more than the one-day rental lasts, so it has run out before the post is
    // taken.
    game.setCalendar(game.steppedCalendar().now() + 2 * server::kDay);
    game.tapButton(kReceive);
    game.advance(0.5);
    ASSERT_EQ(server.count(Command::MergeItem), 1);
    // The merge gives the blanket new time but must leave its position at 0.
    EXPECT_EQ(data().getServerBlanketDicAtItemId(slip)->getInt(key::kPos), 0);
}

// More than the game reads of a list: it is shown so many posts at most, and the next ones once those are taken.
TEST_F(MailTest, AMailBoxFullerThanItsListIsTakenAListAtATime)
{
    // Two full lists and ten more, which makes three rounds: a full list, another full list, then
    // 10.
    constexpr int kPosts = 2 * server::kMostListedPosts + 10;
    server.account(game.userId(), [&](Account& account) {
        for (int n = 0; n < kPosts; ++n)
            account.mail({PostType::Gift, {server::gold(1)}});
    });
    game.toHome();
    const int gold = data().getUserGold();
    // `listed` is what the panel shows on opening, `left` what it shows after all of that is
    // taken.
    const auto takeAll = [&](int listed, int left) {
        game.tapButton(kMailButton);
        game.waitFor("the list", [&] { return game.button(kReceiveAll) != nullptr; });
        EXPECT_EQ(data().getPostCount(), listed);
        game.tapButton(kReceiveAll);
        // In the first round both numbers are the same, so the count alone would be met at once.
        // The wait depends on the loading sign going away.
        game.waitFor("the rest", [&] { return data().getPostCount() == left && !CommLoading::isShown(); });
        game.pressBack();
        game.advance(0.6);
    };

    // The posts beyond the first list fill a second one, so as many are listed afterwards as
    // before.
    takeAll(server::kMostListedPosts, server::kMostListedPosts);
    EXPECT_EQ(data().getUserGold(), gold + server::kMostListedPosts);
    takeAll(server::kMostListedPosts, 10);
    EXPECT_EQ(lobby().panel(Panel::Home)->child<Label>(HomeTag::MailBadge)->text(), "10");
    takeAll(10, 0);
    EXPECT_EQ(data().getUserGold(), gold + kPosts);
    EXPECT_EQ(data().getPostCount(), 0);
}

TEST_F(MailTest, AReceiveThatFailsLeavesTheListUsable)
{
    openWith({{server::gold(500)}, {{}, server::kLevelPack}});
    server.refuse(Command::TakePost);
    game.tapButton(kReceive);
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    EXPECT_EQ(game.buttons(kReceive).size(), 2u);

    server.refuse(Command::UnpackItem);
    game.tapButton(kReceiveAll);
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    // This refusal comes a step later, after the posts were taken: the list is empty and the gold
    // is paid although the pack was not opened.
    EXPECT_THAT(game.buttons(kReceive), IsEmpty());
    EXPECT_EQ(lobby().child<Label>(LobbyTag::Gold)->text(), "20500");
    EXPECT_TRUE(game.button("popup_btn_close.png"));
}

TEST_F(MailTest, AListThatTheServerHasLostDoesNotSpoilEveryLaterOne)
{
    game.toHome();
    server.ignore(Command::PostList);
    for (int attempt = 0; attempt < 3; ++attempt) {
        CommNet::sharedObject().requestPostInfo(PostFilter::Mail);
        game.advance(1);
    }
    // The log was empty after `toHome()`, so this is a new sign-in, brought on by the lists that
    // got no answer.
    EXPECT_EQ(server.count(Command::Login), 1);

    // Drops the earlier notes, so that the one found below belongs to this last request.
    game.clearPosted();
    CommNet::sharedObject().requestPostInfo(PostFilter::Mail);
    game.advance(1);
    EXPECT_THAT(game.posted(), testing::Contains(note::kCompletedPostList));
}

TEST_F(MailTest, AMinuteOfSilenceLeadsBackToTheHomePanel)
{
    game.toHome();
    server.ignore(Command::PostList);
    game.tapButton(kMailButton);
    game.advance(59);
    // During the wait the back key does nothing. The quit prompt would show up as a
    // `CommAlertMsg`.
    game.pressBack();
    EXPECT_FALSE(game.find<CommAlertMsg>());
    EXPECT_EQ(game.waitForBox(), text(Text::ServerError));
    game.answerBox();
    EXPECT_EQ(lobby().currentPanel(), Panel::Home);

    game.tapButton(kMailButton);
    game.advance(0.6);
    // The list now loads and is empty: the picture for receiving all is drawn, but it is not a
    // button.
    EXPECT_TRUE(game.sprite(kReceiveAll));
    EXPECT_FALSE(game.button(kReceiveAll));
}

} // namespace
} // namespace pomo::test
