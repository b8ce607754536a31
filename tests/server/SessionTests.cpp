#include "tests/server/ServerTest.h"

#include <fmt/core.h>

namespace pomo::test {
namespace {

using testing::HasSubstr;

using Sessions = ServerTest;

TEST_F(Sessions, ANewAccountCanPlayAtOnceAndSurvivesARestart)
{
    setBalance(gold(1234));
    server.stop();
    server.start();

    TestPeer again(server);
    const Json::Value login = again.signIn("amy");
    EXPECT_EQ(login["Idx"], amy.idx());
    EXPECT_EQ(login["Lev"], 1);
    EXPECT_GT(login["ExpMax"].asInt(), 0);
    EXPECT_THAT(column(login["Point"], "Balance"), ElementsAre(50, 1234, 5));

    const Json::Value outfit =
        again.ask(Command::UserInfo, object({{"TargetIdx", amy.idx()}}))["TargetInfo"][0]["Item"];
    EXPECT_THAT(column(outfit, "ItemId"), ElementsAre(5004, 4010));
    EXPECT_EQ(again.ask(Command::BuddyList)["Buddy"].size(), 4U);
    EXPECT_EQ(again.ask(Command::UserInfo, object({{"TargetIdx", 9999}}))["TargetInfo"], Json::Value(Json::arrayValue));
}

TEST_F(Sessions, NobodyActsForAnotherAccount)
{
    TestPeer eve(server);
    EXPECT_EQ(eve.ask(Command::Authenticate, json(R"({"UId":"amy","Pwd":"amy"})"))["Rtn"], rtn::kWrongPassword);
    EXPECT_EQ(eve.ask(Command::Authenticate, json(R"({"UId":"sample-ann","Pwd":"nna-elpmas"})"))["Rtn"],
              rtn::kWrongPassword);
    EXPECT_EQ(eve.ask(Command::DropOut, json(R"({"UId":"amy","Pwd":""})"))["Rtn"], rtn::kWrongPassword);
    const Json::Value token = eve.ask(Command::Authenticate, json(R"({"UId":"eve","Pwd":"eve"})"))["Token"];
    EXPECT_EQ(eve.ask(Command::Login, object({{"Idx", amy.idx()}, {"Token", token}}))["Rtn"], rtn::kRefused);
    EXPECT_EQ(eve.ask(Command::PointList)["Rtn"], rtn::kNotSignedIn);

    eve.signIn("eve");
    const Json::Value shield = with(give(2002), "Amount", 1);
    EXPECT_EQ(eve.ask(Command::UseItem, shield)["Rtn"], rtn::kRefused);
    EXPECT_EQ(eve.ask(Command::UseItem, with(shield, "hIdx", eve.idx()))["Rtn"], rtn::kRefused);
    EXPECT_EQ(eve.ask(Command::UpdateProfile, object({{"Idx", amy.idx()}, {"SData", "Eve,0,"}}))["Rtn"], rtn::kRefused);
    EXPECT_EQ(owned(2).size(), 1U);
}

TEST_F(Sessions, ASecondDeviceSignsTheFirstOutWithoutClosingIt)
{
    TestPeer second(server);
    second.signIn("amy");
    EXPECT_THAT(amy.take(), ElementsAre(HasSubstr(R"("Cmd":4,)")));
    EXPECT_EQ(rtnOf(Command::PointList), rtn::kNotSignedIn);
    amy.close();
    EXPECT_EQ(second.ask(Command::PointList)["Rtn"], 0);
}

TEST_F(Sessions, DropOutNeedsNoSignInAndItsIndexIsNotReused)
{
    TestPeer device(server);
    EXPECT_EQ(device.ask(Command::DropOut, json(R"({"UId":"amy","Pwd":"yma"})"))["Rtn"], 0);
    EXPECT_FALSE(server.hasAccount("amy"));
    EXPECT_EQ(rtnOf(Command::PointList), rtn::kNotSignedIn);
    EXPECT_GT(server.idxOf("amy"), amy.idx());
}

TEST(Accounts, NeverGetTheIndexOfABossOrAStockCharacter)
{
    const TempDir folder;
    const std::string path = folder.path() + "/accounts.sqlite";
    Environment world;
    Accounts accounts(path, world);
    for (const auto& [last, next] : {std::pair(4999, 5007), std::pair(9998, 10000)}) {
        Database(path).run("UPDATE sqlite_sequence SET seq = ? WHERE name = 'account'", {last});
        EXPECT_EQ(accounts.findOrCreate(std::to_string(last)).idx(), next);
    }
}

TEST(Accounts, BefriendASampleThatIsNewToTheirDatabase)
{
    const TempDir folder;
    const std::string path = folder.path() + "/accounts.sqlite";
    Environment world;
    int amy = 0;
    {
        Accounts older(path, world);
        amy = older.findOrCreate("amy").idx();
        older.remove(*older.find("sample-dot"));
    }
    Accounts accounts(path, world);
    const int dot = accounts.find("sample-dot")->idx();
    EXPECT_THAT(accounts.get(amy).buddies(), testing::Contains(dot));
    EXPECT_THAT(accounts.get(dot).buddies(), ElementsAre(amy));
}

TEST_F(Sessions, ABadFrameCostsOnlyItsConnection)
{
    for (const std::string& bytes :
         {wire::makeFrame("nonsense", 1), wire::makeFrame(R"({"Cmd":"0"})", 1),
          wire::makeFrame(std::string(5000, '['), 1), std::string(wire::kMaxFrameSize + 1, 'x')}) {
        for (const Service service : {Service::Lobby, Service::Relay}) {
            TestPeer vandal(server, service);
            vandal.sendBytes(bytes);
            EXPECT_FALSE(vandal.isOpen()) << bytes.substr(0, 60);
        }
    }
    EXPECT_EQ(rtnOf(Command::PointList), 0);
}

TEST_F(Sessions, NoMistypedRequestIsTakenForAServerFault)
{
    const Json::Value pet = give(10001);
    for (const char* value :
         {"null", "-1", "2147483647", "-2147483648", "1e99", R"("x")", "[[1],{}]", R"({"lIdx":[]})"}) {
        std::string members;
        for (const char* key :
             {"Page", "Type",       "Idx",       "UId",         "SData",     "Buddy",  "GroupIdx", "PosIdx", "Charge",
              "Item", "RankingIdx", "RankPoint", "Ranking",     "TargetIdx", "Amount", "Data",     "Pos",    "Post",
              "Win",  "QuestId",    "Progress",  "MissionType", "Exp",       "Point",  "Recover"})
            members += fmt::format(R"(,"{}":{})", key, value);
        for (int command = 11; command < 106; ++command)
            amy.send(
                fmt::format(R"({{"Cmd":{},"lIdx":{},"hIdx":{}{}}})", command, pet["lIdx"].asInt(), amy.idx(), members));
    }
    for (const std::string& reply : amy.take())
        EXPECT_NE(json(reply)["Rtn"], rtn::kDatabaseProblem) << reply;
    EXPECT_TRUE(amy.isOpen());
}

TEST_F(Sessions, OnlyOneOfOursCountsAsListeningAndItsPortIsNotShared)
{
    const int port = server.endpoints().authPort;
    EXPECT_TRUE(isListening("127.0.0.1", port));
    EXPECT_THROW(Server({.port = port}), std::runtime_error);
    server.stop();
    EXPECT_FALSE(isListening("127.0.0.1", port));
}

class Matching : public ServerTest {
protected:
    Matching() { bob.signIn("bob"); }

    void pair()
    {
        amy.ask(Command::FindMatch);
        ASSERT_EQ(bob.ask(Command::FindMatch)["TargetIdx"], amy.idx());
        ASSERT_EQ(amy.take().size(), 1U);
    }

    static void join(TestPeer& link, const TestPeer& own, const TestPeer& other)
    {
        link.send(fmt::format(R"({{"Cmd":9,"Idx":{},"TargetIdx":{}}})", own.idx(), other.idx()));
    }

    static constexpr char kJoined[] = R"({"Cmd":10,"Rtn":0})";
    static constexpr char kTurnedAway[] = R"({"Cmd":10,"Rtn":-2})";
    static constexpr char kLeft[] = R"({"Cmd":4,"Rtn":0})";

    TestPeer bob{server};
    TestPeer amyLink{server, Service::Relay};
    TestPeer bobLink{server, Service::Relay};
};

TEST_F(Matching, PairsOnlySearchesThatAcceptEachOther)
{
    const auto among = [](std::vector<int> friends) {
        return object({{"TargetIdx", arrayOf(friends, std::identity())}});
    };
    TestPeer cat(server);
    cat.signIn("cat");

    EXPECT_TRUE(amy.ask(Command::FindMatch).isNull());
    EXPECT_TRUE(amy.ask(Command::FindMatch, among({amy.idx(), 9999, cat.idx()})).isNull());
    EXPECT_TRUE(bob.ask(Command::FindMatch).isNull());
    EXPECT_EQ(bob.ask(Command::CancelMatch)["Rtn"], 0);

    const Json::Value found = cat.ask(Command::FindMatch);
    EXPECT_EQ(found["TargetIdx"], amy.idx());
    EXPECT_EQ(found["Server"], object({{"Ip", "127.0.0.1"}, {"Port", server.relayPort()}}));
    EXPECT_EQ(json(amy.take().at(0))["TargetIdx"], cat.idx());

    // A repeat that crossed the answer must not put a paired player back in the queue.
    amy.ask(Command::FindMatch);
    EXPECT_TRUE(bob.ask(Command::FindMatch).isNull());
}

TEST_F(Matching, TheRelayAdmitsThePairOnceAndForwardsOnlyTheirMessages)
{
    TestPeer intruder(server, Service::Relay);
    join(intruder, amy, bob);
    pair();
    join(amyLink, amy, bob);
    EXPECT_THAT(amyLink.take(), IsEmpty());
    join(intruder, amy, bob);
    join(bobLink, bob, amy);
    EXPECT_THAT(intruder.take(), ElementsAre(kTurnedAway, kTurnedAway));

    const std::string odd = R"({"Cmd":129, "Idx":4,  "z":1,"a":2})";
    intruder.send(odd);
    amyLink.send(kLeft);
    amyLink.send(odd);
    amy.close();
    amyLink.send(R"({"Cmd":138})");
    EXPECT_THAT(amyLink.take(), ElementsAre(kJoined));
    amyLink.close();
    EXPECT_THAT(bobLink.take(), ElementsAre(kJoined, odd, R"({"Cmd":138})", kLeft));
}

TEST_F(Matching, ASideThatCancelsBeforeJoiningIsReportedAsGone)
{
    pair();
    join(amyLink, amy, bob);
    bob.ask(Command::CancelMatch);
    EXPECT_THAT(amyLink.take(), ElementsAre(kLeft));
    amy.ask(Command::CancelMatch);
    pair();
}

TEST_F(Matching, ASideLostBeforeEitherJoinedIsReportedOnJoining)
{
    pair();
    bob.close();
    join(amyLink, amy, bob);
    EXPECT_THAT(amyLink.take(), ElementsAre(kLeft));
}

TEST_F(Matching, ATwoPlayerMatchFinishedAloneIsNoAttack)
{
    pair();
    bob.ask(Command::StartGame, object({{"TargetIdx", amy.idx()}}));
    bob.ask(Command::EndGame, json(R"({"Win":1,"GameType":1})"));
    EXPECT_THAT(column(posts(), "Type"), IsEmpty());
}

} // namespace
} // namespace pomo::test
