/*
 * Follows quests from sign-in to reward by running the whole game against a test server and
 * reading back the quest requests it sent. The fixture turns the server's log into short strings,
 * pages through tutorials and plays matches whose winner is staged. Playing a match clears the
 * log, so a later comparison covers just what was sent after the result came up. Restarts then
 * show what outlives the running game, and the server's posts and balances show whether a reward
 * was paid once.
 */
#include "data/CommData.h"
#include "data/Settings.h"
#include "lobby/MainScene.h"
#include "lobby/ready/ReadyLayout.h"
#include "lobby_social/MainTutorialLayer.h"
#include "match/GameMain.h"
#include "tests/support/GameDriver.h"
#include "tests/support/MatchBot.h"
#include "tests/support/StagedMatch.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

#include <set>

namespace pomo::test {
namespace {

using server::Account;
using testing::ElementsAre;
using wire::Command;

constexpr char kNext[] = "comon_btn_next.png";

class QuestTest : public testing::Test {
protected:
    /// The quest requests since the log was cleared: "66", "66:2" for the finished ones, "68:4000".
    std::vector<std::string> questRequests()
    {
        std::vector<std::string> found;
        for (const std::string& line : server.bodies()) {
            const Json::Value body = *server::parseObject(line);
            const int command = body["Cmd"].asInt();
            // Filtering by range works because the quest commands are numbered in one run from
            // QuestInit to CompleteQuest.
            if (command < number(Command::QuestInit) || command > number(Command::CompleteQuest))
                continue;
            // The quest's id wins and the state stands in for it. With neither in the body the
            // value is null, which reads as 0 and leaves the bare number. A body with Cmd 66 and
            // State 2 gives "66:2", and one with Cmd 68 and QuestId 4000 gives "68:4000".
            const int detail = body.get("QuestId", body["State"]).asInt();
            found.push_back(detail == 0 ? std::to_string(command) : fmt::format("{}:{}", command, detail));
        }
        return found;
    }

    // Waits for the tutorial of the given kind and taps through the given number of pages. The
    // last tap leaves the last of them, so callers can go straight on to what follows.
    void turnPages(Tutorial kind, int pages)
    {
        game.waitFor("the tutorial", [&] {
            const auto* tutorial = game.find<MainTutorialLayer>();
            return tutorial && tutorial->kind() == kind;
        });
        game.advance(0.3);
        std::set<std::vector<std::string>> seen;
        for (int page = 0; page < pages; ++page) {
            const auto* tutorial = game.find<MainTutorialLayer>();
            // The insertion fails if a page shows the same texts as an earlier one, which catches
            // a tap that did not turn the page.
            EXPECT_TRUE(seen.insert(game.labels(tutorial)).second);
            EXPECT_THAT(game.buttons({}, tutorial), testing::SizeIs(1));
            // The back key must not close the tutorial: the tap that follows needs the button
            // still there.
            game.pressBack();
            game.tapButton(kNext);
        }
    }

    // Plays a real match as far as the first roll and then stages its end, so that the winner is
    // certain and the result still passes through the normal flow.
    void playMatch(Side winner)
    {
        MatchBot bot(game, 1);
        bot.playToFirstRoll();
        StagedMatch stage(game);
        stage.clearBoard();
        // Two tiles short of the goal, so the staged roll of 2 lands on it exactly.
        stage.place(winner, kGoalTile - 2);
        stage.roll(winner, 2);
        bot.playToResult();
        // Cleared at the result, before the lobby is entered again, so that what the lobby asks on
        // return stands alone in the log.
        server.clearLog();
    }

    static CommData& data() { return CommData::sharedObject(); }
    MainScene& lobby() { return *game.screen<MainScene>(); }
    int postsOnServer()
    {
        return server.account(game.userId(), [](Account& account) { return static_cast<int>(account.posts().size()); });
    }
    // Compares the figures the game holds with the server's own, which catches a reward booked on
    // one side only.
    void expectServersFigures()
    {
        EXPECT_EQ(data().getUserGold(), server.balance(game.userId(), server::Point::Gold));
        EXPECT_EQ(data().getUserRuby(), server.balance(game.userId(), server::Point::Ruby));
        EXPECT_EQ(data().getUserDice(), server.balance(game.userId(), server::Point::Dice));
        EXPECT_EQ(data().getUserLevel(), server.account(game.userId(), std::mem_fn(&Account::level)));
    }

    // The game must be declared ahead of the reference below, which is initialised from it.
    GameDriver game;
    TestServer& server = game.server();
};

TEST_F(QuestTest, ANewPlayerIsLedThroughAFirstMatchToItsRewardsAndKeepsThem)
{
    // The staged match is too short to earn a whole level.
    server.account(game.userId(), [](Account& account) { account.setLevel(1, server::expMax(1) - 1); });
    game.toLobby();
    game.tapButton("notice_btn_x.png");
    turnPages(Tutorial::Main, 8);
    EXPECT_THAT(questRequests(), ElementsAre("66", "66:2", "68:4000"));
    EXPECT_FALSE(game.button(kNext));
    game.tapButton("main_btn_start01.png");
    turnPages(Tutorial::GameReady, 4);
    game.advance(0.5);
    EXPECT_FALSE(game.find<MainTutorialLayer>());

    game.startMatch();
    playMatch(Side::Player);
    game.tapButton("win_btn_exit.png");
    game.advance(1);
    EXPECT_TRUE(game.label(std::to_string(data().getHighScore())));
    game.tapButton("highscore_btn_exit.png");
    turnPages(Tutorial::OnlineBattle, 9);
    // The log restarted at the match's result. The 66 is therefore a new request made on the
    // return, and quest 4000, accepted before the match, goes on with 70 and 72.
    EXPECT_THAT(questRequests(), ElementsAre("66", "70:4000", "72:4000"));

    game.tapButton("main_btn_start02.png");
    game.waitFor("the search", [&] { return server.count(Command::FindMatch) == 1; });
    game.advance(1);
    // The online tutorial was paged through before the button was pressed, so the search must not
    // bring it up again.
    EXPECT_FALSE(game.find<MainTutorialLayer>());
    game.tapButton("grm_buttonBack.png");
    game.advance(0.6);

    // The tutorial held the celebrations back, and a lost match does not cancel them.
    game.toSingleMatch();
    playMatch(Side::Enemy);
    game.leaveResult();
    game.closeAnnouncements();
    const int level = data().getUserLevel();
    // The account started one point short of level 2, so the matches must have raised it. The
    // quest id below depends on this.
    ASSERT_GT(level, 1);
    // A level's quest is numbered 1999 plus the level: 2001 for level 2, 2011 for level 12.
    EXPECT_THAT(questRequests(), testing::Contains(fmt::format("72:{}", 1999 + level)));

    const int gold = data().getUserGold();
    game.tapButton("weekly_letterbox.png");
    game.advance(0.6);
    for (const Text title : {Text::MailTitleAttendance, Text::MailTitleTutorial, Text::MailTitleLevelUp})
        EXPECT_TRUE(game.label(text(title))) << text(title);
    game.tapButton("msg_btn_all.png");
    game.advance(1);
    // Taking everything at once must empty the box on the server too, not just in the list on the
    // screen.
    EXPECT_EQ(postsOnServer(), 0);
    EXPECT_GE(data().getUserGold(), gold + 300);
    expectServersFigures();

    // After the restart the level, the balances and the finished tutorials must all come back from
    // what was saved.
    game.restart();
    game.toLobby();
    game.closeAnnouncements();
    EXPECT_FALSE(game.find<MainTutorialLayer>());
    EXPECT_EQ(data().getUserLevel(), level);
    EXPECT_EQ(data().getUserDice(), 3);
    expectServersFigures();
}

TEST_F(QuestTest, ATutorialFinishedOnAnotherDeviceIsNotShownAgain)
{
    game.toHome();
    EXPECT_TRUE(settings().getBool(setting::kMultiTutorial));
    // The fallback is true, so this passes only if false has really been stored.
    EXPECT_FALSE(settings().getBool(setting::kTutorial, true));
}

TEST_F(QuestTest, OnlyABeatenBossPaysAndOnlyOnce)
{
    game.toBossMatch();
    // Worked out before the first match, so that the won match is judged by the same boss as the
    // lost one.
    const int quest = 3000 + data().bossPomoGetIndex();
    playMatch(Side::Enemy);
    game.leaveResult();
    game.closeAnnouncements();
    // After a defeat the lobby asks for the list and goes no further with any quest.
    EXPECT_THAT(questRequests(), ElementsAre("66"));

    game.toBossMatch();
    playMatch(Side::Player);
    game.leaveResult();
    // The number of celebrations is left open. The loop closes them until none has come for a
    // second, because the boss's box must be the next thing waited for.
    while (game.runUntil([&] { return game.button("rc_btn_close.png"); }, 1)) {
        game.tapButton("rc_btn_close.png");
        game.advance(0.5);
    }
    EXPECT_EQ(game.waitForBox(), text(Text::BossBeaten));
    game.closeAnnouncements();
    // A superset, since other quests, such as one for a level, may be asked for in the same log.
    EXPECT_THAT(questRequests(), testing::IsSupersetOf({fmt::format("70:{}", quest), fmt::format("72:{}", quest)}));
    const int posts = postsOnServer();
    EXPECT_EQ(lobby().panel(Panel::Home)->child<Label>(HomeTag::MailBadge)->text(), std::to_string(posts));

    game.restart();
    game.toLobby();
    game.closeAnnouncements();
    game.scrollTo(*game.find<TableView>(), 0);
    EXPECT_TRUE(game.sprite("weekly_list_btn_bossClear.png"));
    // Signing in again with the boss still beaten must not add a second post.
    EXPECT_EQ(postsOnServer(), posts);
}

TEST_F(QuestTest, TheLevelQuestAndTheBossQuestDoNotTakeEachOthersAnswers)
{
    server.account(game.userId(), [](Account& account) { account.setLevel(12); });
    game.toHome();
    // Makes the lobby celebrate a level on entering, with no match played.
    data().setLevelPopupCheck(true);
    // Holds the answer back long enough for the popup to be closed while its claim is still under
    // way.
    server.delay(Command::AcceptQuest, 2);
    director().replaceScene(MainScene::sceneWithResult());
    game.waitFor("the level-up", [&] { return game.button("rc_btn_close.png"); });
    game.advance(0.5);
    game.tapButton("rc_btn_close.png");
    game.advance(3);

    // Quest 2011 belongs to level 12. It is claimed twice, yet the second 68 goes out only after
    // the first 72, and the closing 66 waits for both runs.
    EXPECT_THAT(questRequests(),
                ElementsAre("64", "66", "68:2011", "70:2011", "72:2011", "68:2011", "70:2011", "72:2011", "66"));
    // The repeated claim must not pay again.
    EXPECT_EQ(postsOnServer(), 1);
}

TEST_F(QuestTest, ALevelGainedJustBeforeQuittingIsPaidOnceAtTheNextSignIn)
{
    server.account(game.userId(), [](Account& account) { account.setLevel(12); });
    game.toHome();
    data().setLevelPopupCheck(true);

    for (int signIn = 0; signIn < 2; ++signIn) {
        // Cleared before the restart, so that the counts below belong to this sign-in alone.
        server.clearLog();
        game.restart();
        game.toLobby();
        game.closeAnnouncements();
        // The pending level has to outlive the restart to be claimed at the first sign-in, and has
        // to be gone by the second. The post count stays at 1 both times.
        EXPECT_EQ(server.count(Command::QuestInit), signIn == 0 ? 1 : 0);
        EXPECT_EQ(postsOnServer(), 1);
    }
}

TEST_F(QuestTest, AnUnansweredTutorialQuestDoesNotHoldTheQueueUp)
{
    server.ignore(Command::QuestList);
    game.toLobby();
    game.tapButton("notice_btn_x.png");
    // The wait has to be longer than the game's own limit for a request that gets no answer.
    EXPECT_EQ(game.waitForBox(17), text(Text::ServerError));
    game.answerBox();
    // The attendance board's button shows that the queue moved on once the error was answered.
    EXPECT_TRUE(game.button("checkevent_btn01.png"));
}

TEST_F(QuestTest, TheTutorialsPointersComeMoveAndGoPageByPage)
{
    // One digit a page: the circles that can be seen (each with its arrow), and the circles laid, seen or not.
    const struct {
        Tutorial kind;
        // Each string is one digit longer than the pages turnPages counts, 9 against 8 and 10
        // against 9: the last digit is the state after the last tap. In the first pair the seventh
        // digits differ, 0 against 1, so a circle lies on that page but is invisible.
        std::string_view seen, laid;
    } cases[]{{Tutorial::Main, "000011011", "000011111"}, {Tutorial::OnlineBattle, "0000112212", "0000112212"}};
    // An empty list of notices, so that no notice has to be closed before the home screen is
    // reached.
    server.answerHttp("/appnotice/", {200, R"({"list":[]})"});
    game.toLobby();
    game.waitForHome();
    // A new player's own tutorial would stand in the way.
    game.advance(1);
    // Repeated with a step in between, because removing one tutorial may let another open.
    while (auto* opened = game.find<MainTutorialLayer>()) {
        opened->removeFromParent();
        game.step();
    }
    for (const auto& [kind, seenOnPage, laidOnPage] : cases) {
        const auto tutorial = MainTutorialLayer::create(kind);
        lobby().add(tutorial, LobbyZ::Announcement, LobbyTag::Tutorial);
        game.advance(0.3);
        // Counts marks by a part of their picture's name. Invisible ones have opacity 0 and count
        // only on request.
        const auto seen = [&](const char* prefix, bool hiddenToo = false) {
            int count = 0;
            for (const Sprite* mark : game.findAll<Sprite>(tutorial.get())) {
                const bool named = mark->pictureName().find(prefix) != std::string_view::npos;
                count += named && (hiddenToo || mark->opacity() > 0);
            }
            return count;
        };
        for (int page = 0; page < std::ssize(seenOnPage); ++page) {
            SCOPED_TRACE(fmt::format("kind {} page {}", static_cast<int>(kind), page));
            EXPECT_EQ(seen("tutorial_circle0"), seenOnPage[page] - '0');
            EXPECT_EQ(seen("tutorial_arrow"), seenOnPage[page] - '0');
            EXPECT_EQ(seen("tutorial_circle0", true), laidOnPage[page] - '0');
            // The last state has no next page, so it is checked without a tap.
            if (page + 1 < std::ssize(seenOnPage))
                game.tapButton(kNext);
        }
        tutorial->removeFromParent();
        game.step();
    }
}

// The page on the attack items rings the first item and the equip button; the second ring must hug its button, for
// a caption sits just above it and the buy button just below.
TEST_F(QuestTest, TheGameReadyTutorialRingsHugTheItemAndTheEquipButton)
{
    game.toHome();
    // Reaching home leaves this setting false, and true is what lets the popup's tutorial open.
    saveSetting(setting::kTutorial, true);
    game.tap(mainButton::kSingleStart);
    game.waitFor("the tutorial", [&] { return game.find<MainTutorialLayer>() != nullptr; });
    game.advance(1);
    // Two taps lead from the first page to the third, the one with the rings.
    game.tapButton(kNext);
    game.tapButton(kNext);
    game.step();

    const Layer& popup = *lobby().gameReady().popup;
    const auto* tutorial = game.find<MainTutorialLayer>();
    std::vector<Rect> rings;
    for (const Sprite* sprite : game.findAll<Sprite>(tutorial)) {
        if (sprite->pictureName().find("tutorial_circlePoint") != std::string_view::npos)
            rings.push_back(sprite->worldBox());
    }
    ASSERT_EQ(rings.size(), 2u);
    for (const ready::Tag control : {ready::Tag::FirstAttackItem, ready::Tag::Equip}) {
        SCOPED_TRACE(static_cast<int>(control));
        const Rect button = findButton(popup, control)->worldBox();
        const auto ring = std::ranges::find_if(rings, [&](const Rect& around) {
            // Two opposite corners are enough: a rectangle that holds both holds the whole button.
            return around.contains({button.left(), button.bottom()}) && around.contains({button.right(), button.top()});
        });
        ASSERT_NE(ring, rings.end());
        if (control == ready::Tag::Equip) {
            // At most 9 units of room above and below. The item's ring is held to no such limit
            // and just has to surround its item.
            EXPECT_LE(ring->top() - button.top(), 9);
            EXPECT_LE(button.bottom() - ring->bottom(), 9);
        }
    }
}

TEST_F(QuestTest, ATutorialThatArrivesAheadOfTheGameReadyPopupCanStillBePaged)
{
    server.answerHttp("/appnotice/", {200, R"({"list":[]})"});
    // Delays the main tutorial, so that the player can reach the popup while its quest is still
    // being accepted.
    server.delay(Command::AcceptQuest, 2);
    // Keeps the popup's own tutorial away, since turnPages waits for the main one.
    saveSetting(setting::kTutorial, false);
    game.toLobby();
    game.waitForHome();
    game.tap(mainButton::kSingleStart);
    // Paging starts only once the popup is fully open, when it could take the touches meant for
    // the tutorial.
    game.waitFor("the popup", [&] { return lobby().gameReady().phase == ReadyPhase::Open; });
    turnPages(Tutorial::Main, 8);
}

} // namespace
} // namespace pomo::test
