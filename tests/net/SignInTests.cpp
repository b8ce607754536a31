/*
 * Drives the sign-in from the title to the lobby against a test server and a scripted host. It is
 * judged from outside, by the labels and boxes on screen, the commands the server logged and the
 * player's data afterwards. The client authenticates, logs in and then loads its data in a chain
 * of requests that ends with the shop list; a failed step can stop at a box whose button tries
 * again. Refusals, delays and host settings have to be in place before the request they are meant
 * for.
 */
#include "data/CommData.h"
#include "data/Ui.h"
#include "net/Endpoints.h"
#include "net/lobby/Replies.h"
#include "net/startup/Login.h"
#include "net/startup/LogoScene.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestPeer.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace pomo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using wire::Command;
using Strings = std::vector<std::string>;

constexpr char kOk[] = "comon_btn_ok.png";

class SignInTest : public testing::Test {
protected:
    // A box that the caller has just answered gets two frames to go away, so that it is not read
    // again as the next one. More than one box at a time is a failure.
    std::string nextAlert()
    {
        game.step(2);
        game.waitFor("an alert", [&] { return game.find<CommAlertMsg>(); });
        EXPECT_EQ(game.findAll<CommAlertMsg>().size(), 1u);
        return game.find<CommAlertMsg>()->message();
    }

    void waitForLobby()
    {
        game.waitFor("the lobby", [] { return runningLobby<Node>(); });
    }

    /// The requests up to the chain's last, a run of equal ones counted once; an item list shows its type.
    Strings requests()
    {
        Strings names;
        const auto itemLists = server.requests(Command::ItemList);
        // Runs alongside the command log: the n-th item-list command belongs to the n-th recorded
        // body, whose Type turns 43 into a name such as "43:6".
        auto itemList = itemLists.begin();
        for (const int command : server.commands()) {
            std::string name = std::to_string(command);
            if (command == number(Command::ItemList))
                name += ':' + (*itemList++)["Type"].asString();
            // Only neighbours are merged. A list fetched in several pages shows once, while a step
            // repeated after others shows again, as in 0, 9, 0, 9.
            if (names.empty() || names.back() != name)
                names.push_back(name);
            if (command == number(Command::PointShopList))
                break;
        }
        return names;
    }

    // Has to stay above the server, which is a reference obtained from it during construction.
    GameDriver game;
    TestServer& server = game.server();
};

// The host may still be looking for its server when the player signs in, and the host's answer names pictures there.
TEST_F(SignInTest, TheSignInSaysSoAndWaitsWhileTheHostLooksForItsServer)
{
    struct LateSearch final : ServerSearch {
        std::optional<Endpoints> answer;
        std::optional<Endpoints> result() override { return answer; }
    } search;
    // Sets the working endpoints aside and puts port 1 in their place, so the lobby can be reached
    // only after the search has handed them back.
    const Endpoints found = Endpoints::shared();
    Endpoints::shared() = {.authPort = 1, .httpPort = 1};
    game.toSignIn();
    awaitEndpoints(search);

    // Ten frames without an answer must show the status line and leave the host's login uncalled.
    game.beginSignIn(SignIn::Facebook);
    game.step(10);
    EXPECT_EQ(game.host().timesCalled("facebookLogin"), 0);
    EXPECT_THAT(game.labels(), ElementsAre(text(Text::LoadingSignIn)));

    search.answer = found;
    waitForLobby();
    EXPECT_EQ(game.host().timesCalled("facebookLogin"), 1);
    EXPECT_EQ(Endpoints::shared().authPort, found.authPort);
}

TEST_F(SignInTest, AFacebookPlayerReachesTheLobbyWithTheServersBalances)
{
    host::Identity identity = game.host().identity();
    identity.facebook.id = "abc123";
    game.host().setIdentity(identity);
    server.account("abc123", [](server::Account& account) {
        account.setBalance(server::gold(4321));
        account.setBalance(server::rubies(77));
        account.setBalance(server::dice(3));
    });

    game.beginSignIn(SignIn::Facebook);
    Strings statuses;
    // The condition is evaluated over and over during the wait, so it doubles as a recorder: it
    // notes the first label on the title screen whenever that changes.
    game.waitFor("the lobby", [&] {
        if (const Strings shown = game.labels(); game.screen<Login>() && !shown.empty()) {
            if (statuses.empty() || statuses.back() != shown.front())
                statuses.push_back(shown.front());
        }
        return runningLobby<Node>();
    });

    EXPECT_THAT(statuses, ElementsAre(text(Text::LoadingProfile), text(Text::LoadingFriends), text(Text::LoadingSignIn),
                                      text(Text::LoadingGameData)));
    // The password is the account's id backwards, "abc123" giving "321cba".
    EXPECT_EQ(server.requests(Command::Authenticate).at(0)["Pwd"].asString(), "321cba");
    // The owned items come in four requests, and type 3 is asked for only after 31 and 59. A
    // Google player's chain has 29 where this one has 13.
    EXPECT_THAT(requests(), ElementsAre("0", "9", "11", "13", "43:6", "43:5", "43:4", "31", "59", "43:3", "23"));
    EXPECT_EQ(game.host().timesCalled("loadAchievementList"), 1);

    const CommData& data = CommData::sharedObject();
    EXPECT_EQ(data.getUserGold(), 4321);
    EXPECT_EQ(data.getUserRuby(), 77);
    EXPECT_EQ(data.getUserDice(), 3);
    EXPECT_GT(data.getUserDiceLeftTime(), 0);
    EXPECT_EQ(data.getPlayerDic()->getText("user_id"), "abc123");
    // Pictures are stored under "temp" plus the account's id, both the player's own and a
    // friend's.
    for (const char* picture : {"tempabc123.png", "tempsample-ann.png"})
        EXPECT_TRUE(CommUtil::getSpriteFromWriteablePath(picture)) << picture;
}

TEST_F(SignInTest, AnIdOfManyBytesToACharacterSignsIn)
{
    host::Identity identity = game.host().identity();
    // Four characters but eight bytes in UTF-8, since each Hangul syllable takes three. Turning
    // the id round for the password therefore differs between bytes and characters.
    identity.facebook.id = "포모-7";
    game.host().setIdentity(identity);
    game.toLobby(SignIn::Facebook);
    EXPECT_EQ(CommData::sharedObject().getUserIdx(), server.idxOf("포모-7"));
}

TEST_F(SignInTest, AGooglePlayerLoadsTheRankingAndIsRememberedAfterARestart)
{
    game.toLobby(SignIn::Google);
    EXPECT_THAT(requests(), ElementsAre("0", "9", "11", "29", "43:6", "43:5", "43:4", "31", "59", "43:3", "23"));

    game.restart();
    game.toSignIn();
    // No menu this time: the remembered kind of sign-in starts without a tap.
    EXPECT_TRUE(game.buttons("").empty());
    waitForLobby();
    // The getter speaks of FB but returns the Google id as well.
    EXPECT_EQ(CommData::sharedObject().GetFBUserId(), game.userId(SignIn::Google));
}

TEST_F(SignInTest, TheLogNamesNeitherTheAccountNorItsPassword)
{
    testing::internal::CaptureStderr();
    setLogLevel(LogLevel::Debug);
    // An exception is caught here so that the level is still put back and the capture still ended.
    EXPECT_NO_THROW(game.toLobby());
    setLogLevel(LogLevel::Warning);

    const std::string log = testing::internal::GetCapturedStderr();
    // Shows that the capture did receive the network log; without it the two checks below would
    // also pass on an empty text.
    EXPECT_THAT(log, HasSubstr("sending"));
    EXPECT_THAT(log, Not(HasSubstr(game.userId())));
    EXPECT_THAT(log, Not(HasSubstr(Login::createServerPassword(game.userId()))));
}

TEST_F(SignInTest, ALogoutClosesTheConnectionAndLetsAnotherAccountIn)
{
    game.toLobby(SignIn::Facebook);
    WrapperClass::Instance().FacebookLogout();
    game.step();
    server.clearLog();
    // Command 4 ends the game when it reaches a signed-in client, as the last test shows. Here it
    // must find no connection, and the empty log shows that nobody signed in again unasked.
    server.push(R"({"Cmd":4})");
    game.toSignIn();
    EXPECT_FALSE(director().isQuitting());
    EXPECT_TRUE(server.commands().empty());

    game.toLobby(SignIn::Google);
    EXPECT_EQ(CommData::sharedObject().getUserIdx(), server.idxOf(game.userId(SignIn::Google)));
}

TEST_F(SignInTest, ACancelledSignInBringsTheMenuBackAndKeepsTheKind)
{
    game.toSignIn();
    game.host().signInsToFail = 1;
    // Held back so that the time between the tap and the failure can be looked at: the menu is
    // hidden while the host is busy.
    game.host().holdResults();
    game.tapButton("intro_fbbutton.png");
    EXPECT_TRUE(game.buttons("").empty());

    game.host().releaseResults();
    game.step(3);
    EXPECT_EQ(game.buttons("").size(), 3u);
    // The kind is stored although the sign-in failed; it does not keep the player from choosing
    // Google next.
    EXPECT_EQ(settings().getInt("login_type"), 2);
    game.toLobby(SignIn::Google);
}

TEST_F(SignInTest, MissingPicturesDoNotHoldTheSignInUp)
{
    host::Identity identity = game.host().identity();
    // An empty address for the player and an unusable one for the friends; neither may keep the
    // lobby from opening.
    identity.facebook.pictureUrl = "";
    for (host::Account& account : identity.facebookFriends)
        account.pictureUrl = "-";
    game.host().setIdentity(identity);
    game.toLobby();
}

TEST_F(SignInTest, EveryFailedStepOffersARetryThatTheBackKeyTakesToo)
{
    // With the server down, the first box comes from the failed connection. The refusals queued
    // below are for the retries.
    server.stop();
    game.beginSignIn();
    EXPECT_EQ(nextAlert(), text(Text::AuthSignInFailed));

    server.start();
    server.refuse(Command::Authenticate, wire::rtn::kWrongPassword);
    // The percent sign checks that the server's text is inserted as it is and not read as a
    // format.
    server.answerWith(Command::Authenticate, R"({"Cmd":1,"Rtn":-101,"BlockDt":"100% of May"})");
    for (const Command command : {Command::Login, Command::BuddyList, Command::BuddyRankingList, Command::PostList})
        server.refuse(command);
    // Each owned list is refused once, for whatever reason, and then found empty.
    for (int list = 0; list < 4; ++list) {
        // Answers are used up in the order they were queued, so these two serve a list's first try
        // and its retry. Nothing found counts as success, and the chain moves on.
        server.refuse(Command::ItemList, list % 2 == 0 ? wire::rtn::kRefused : wire::rtn::kDatabaseProblem);
        server.refuse(Command::ItemList, wire::rtn::kNothingFound);
    }

    bool byKey = false;
    // Nine boxes after the first. The general server error at the end belongs to the fourth item
    // list, which is loaded after the ranking.
    for (const std::string& expected :
         {text(Text::AuthSignInFailed), text(Text::AccountBlockedUntil, "100% of May"), text(Text::GameSignInFailed),
          text(Text::LoadFriendsFailed), text(Text::LoadPetsFailed), text(Text::LoadPomosFailed),
          text(Text::LoadBlanketsFailed), text(Text::LoadRankingFailed), text(Text::ServerError)}) {
        // Alternates between the two ways to retry, beginning with the back key.
        if ((byKey = !byKey))
            game.pressBack();
        else
            game.tapButton(kOk);
        ASSERT_EQ(nextAlert(), expected);
    }
    game.pressBack();
    waitForLobby();
    EXPECT_EQ(server.count(Command::PostList), 1) << "a mail failure is passed over";
}

// Only a path inside the home folder is shown from "~", as the player would type it.
TEST_F(SignInTest, TheBoxOnRefusedAccountsNamesTheFileAsThePlayerWouldTypeIt)
{
    struct RefusingSearch final : ServerSearch {
        // Inside the home folder, outside it, and in a folder whose name merely begins with the
        // same letters: "/home/meow" must not become "~ow".
        std::vector<std::string> paths{"/home/me/pomo/a.db", "/var/lib/pomo/a.db", "/home/meow/a.db"};
        Endpoints endpoints;
        std::optional<Endpoints> result() override { return endpoints; }
        std::optional<ServerTrouble> trouble() override { return ServerTrouble{DataTrouble::Damaged, paths.front()}; }
        // Each retry drops the front path, so the next box names the next one.
        void searchAgain() override { paths.erase(paths.begin()); }
    } search;
    struct Home {
        const char* kept = std::getenv("HOME");
        // Copied before the constructor body calls setenv, which may invalidate the pointer from
        // getenv. From then on the pointer only tells whether the variable was set. The destructor
        // restores it even when an ASSERT leaves the test early.
        const std::string keptPath = kept ? kept : "";
        Home() { setenv("HOME", "/home/me", 1); }
        ~Home() { kept ? setenv("HOME", keptPath.c_str(), 1) : unsetenv("HOME"); }
    } home;
    game.toSignIn();
    search.endpoints = Endpoints::shared();
    server.stop();
    awaitEndpoints(search);

    game.beginSignIn();
    for (const char* shown : {"~/pomo/a.db", "/var/lib/pomo/a.db", "/home/meow/a.db"}) {
        ASSERT_EQ(nextAlert(), text(Text::DataDamaged, shown));
        // The last path stays in the list, because trouble() reads the front and must not find it
        // empty.
        if (search.paths.size() > 1)
            game.tapButton(kOk);
    }
}

TEST_F(SignInTest, ALoginRefusedForATokenSpoiltMeanwhileIsRetriedWithANewOne)
{
    // Another device on the same account authenticates while this one's login is on its way.
    server.delay(Command::Login, 1);
    game.beginSignIn();
    game.waitFor("the login", [&] { return server.count(Command::Login) == 1; });
    const std::string& userId = game.userId();
    // Authenticating the same account again makes the token of the delayed login out of date
    // before the server looks at it.
    TestPeer(server).ask(Command::Authenticate,
                         server::object({{"UId", userId}, {"Pwd", std::string(userId.rbegin(), userId.rend())}}));
    EXPECT_EQ(nextAlert(), text(Text::GameSignInFailed));

    game.tapButton(kOk);
    waitForLobby();
    const Strings asked = requests();
    ASSERT_GE(asked.size(), 4u);
    // The retry has to go back to authentication; repeating command 9 alone would send the old
    // token again.
    EXPECT_THAT(Strings(asked.begin(), asked.begin() + 4), ElementsAre("0", "9", "0", "9"));
    EXPECT_EQ(asked.back(), "23") << "the sign-in went on to its end";
}

TEST_F(SignInTest, AFriendListThatNeverEndsIsAFailedStep)
{
    // Every page is the same and never empty, so the client sees no end to the list. It must stop
    // by itself after kMostPages requests and report a failure.
    server.answerWith(Command::BuddyList, R"({"Cmd":14,"Rtn":0,"Buddy":[{"Idx":8,"UId":"pal","Lev":1}]})",
                      TestServer::kAlways);
    game.beginSignIn();
    ASSERT_EQ(nextAlert(), text(Text::LoadFriendsFailed));
    EXPECT_EQ(server.count(Command::BuddyList), replies::kMostPages);

    server.behave();
    game.tapButton(kOk);
    waitForLobby();
}

TEST_F(SignInTest, AStepCutOffByALostConnectionIsSentAgain)
{
    server.cutOffAt(Command::BuddyRankingList);
    game.toLobby();
    // After the cut the client signs in anew with 0, 9 and 11 and resumes at 31. What was loaded
    // before, from 13 to the item lists, is not fetched again.
    EXPECT_THAT(requests(), ElementsAre("0", "9", "11", "13", "43:6", "43:5", "43:4", "31", "0", "9", "11", "31", "59",
                                        "43:3", "23"));
}

TEST_F(SignInTest, AnOutdatedGameOpensTheStorePageAndGoesNoFurther)
{
    server.admitFrom(8, "http://named.by/the/server");
    game.beginSignIn();
    EXPECT_EQ(nextAlert(), text(Text::UpdateRequired));
    game.tapButton(kOk);
    game.advance(10);
    // The page opened is the one set in the build, not the address the server sent.
    EXPECT_EQ(game.host().timesCalled("openURL " + std::string(build::kStorePageUrl)), 1);
    EXPECT_THAT(server.commands(), ElementsAre(0));
    // This build names no store page, so the desktop shows its stand-in.
    game.tapButton("host_close.png");

    game.pressBack();
    EXPECT_EQ(nextAlert(), text(Text::QuitGame));
}

TEST_F(SignInTest, AnUnregisteredAccountEndsAtTheMenu)
{
    server.refuse(Command::Authenticate, wire::rtn::kNotRegistered, TestServer::kAlways);
    game.beginSignIn();
    EXPECT_EQ(nextAlert(), text(Text::AccountNotRegistered));
    // The one label left is the text of the box.
    EXPECT_EQ(game.labels().size(), 1u) << "the status line is gone";
    game.tapButton(kOk);
    // The way leads back to the logo, and the title then shows its three buttons instead of trying
    // the refused account again.
    game.waitForScreen<LogoScene>("the logo");
    game.toSignIn();
    EXPECT_EQ(game.buttons("").size(), 3u);
}

TEST_F(SignInTest, ASignInElsewhereStopsTheLoadingAndEndsTheGame)
{
    // Holds the loading at the ranking so that command 4 arrives in the middle of the chain.
    server.delay(Command::BuddyRankingList, 1);
    game.beginSignIn();
    game.waitFor("the ranking request", [&] { return server.count(Command::BuddyRankingList); });
    server.push(R"({"Cmd":4})");
    // Leaves time for a failed step to add a box of its own; nextAlert() accepts only one.
    game.advance(3);
    EXPECT_EQ(nextAlert(), text(Text::SignedInElsewhere));
    game.pressBack();
    game.step(2);
    EXPECT_TRUE(director().isQuitting());
}

} // namespace
} // namespace pomo::test
