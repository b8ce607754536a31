/*
 * Tests accounts, sign-in, broken input, the mending of texts, the choice of ports and two-player
 * matching, largely by real requests to a running server. ServerTest brings amy; Matching adds bob
 * and a relay connection for each of the two. A peer collects what the server sends it, and take()
 * hands that over and empties the collection, so each take() covers what came since the one
 * before. The password that the server accepts for an id is the id's own bytes backwards, and many
 * cases rest on that rule.
 */
#include "server/Server.h"
#include "server/Utf8.h"
#include "tests/server/RawClient.h"
#include "tests/server/ServerTest.h"
#include "tests/support/Callers.h"
#include "tests/support/PrivateNetwork.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pomo::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

using Sessions = ServerTest;

TEST_F(Sessions, ANewAccountCanPlayAtOnceAndSurvivesARestart)
{
    // An amount that no new account has, so that finding it after the restart shows that the
    // account was read back and not made again.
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
    // An index without an account gives an empty list, not an error.
    EXPECT_EQ(again.ask(Command::UserInfo, object({{"TargetIdx", 9999}}))["TargetInfo"], Json::Value(Json::arrayValue));
}

TEST_F(Sessions, NobodyActsForAnotherAccount)
{
    TestPeer eve(server);
    // The right password would be "yma".
    EXPECT_EQ(eve.ask(Command::Authenticate, json(R"({"UId":"amy","Pwd":"amy"})"))["Rtn"], rtn::kWrongPassword);
    // This password does follow the rule, so the refusal shows that nobody can sign in as a sample
    // account.
    EXPECT_EQ(eve.ask(Command::Authenticate, json(R"({"UId":"sample-ann","Pwd":"nna-elpmas"})"))["Rtn"],
              rtn::kWrongPassword);
    EXPECT_EQ(eve.ask(Command::DropOut, json(R"({"UId":"amy","Pwd":""})"))["Rtn"], rtn::kWrongPassword);
    // "eve" reads the same backwards, so this is her real password and the token is a real one.
    // Login must still refuse it for amy's index.
    const Json::Value token = eve.ask(Command::Authenticate, json(R"({"UId":"eve","Pwd":"eve"})"))["Token"];
    EXPECT_EQ(eve.ask(Command::Login, object({{"Idx", amy.idx()}, {"Token", token}}))["Rtn"], rtn::kRefused);
    EXPECT_EQ(eve.ask(Command::PointList)["Rtn"], rtn::kNotSignedIn);

    eve.signIn("eve");
    // The shield is amy's. Eve names it first with its true owner and then with herself as the
    // owner; neither may work.
    const Json::Value shield = with(give(2002), "Amount", 1);
    EXPECT_EQ(eve.ask(Command::UseItem, shield)["Rtn"], rtn::kRefused);
    EXPECT_EQ(eve.ask(Command::UseItem, with(shield, "hIdx", eve.idx()))["Rtn"], rtn::kRefused);
    EXPECT_EQ(eve.ask(Command::UpdateProfile, object({{"Idx", amy.idx()}, {"SData", "Eve,0,"}}))["Rtn"], rtn::kRefused);
    EXPECT_EQ(rtnOf(Command::UseItem, with(shield, "hIdx", eve.idx())), rtn::kRefused) << "naming another owner";
    // The shield is still there, so none of the refused requests used it up.
    EXPECT_EQ(owned(2).size(), 1U);
}

TEST_F(Sessions, AnOutdatedGameIsSentToUpdateBeforeAnythingElse)
{
    // Versions from 8 on are admitted: 7 is refused, 8 and 9 pass.
    server.admitFrom(8, "http://example.invalid/update");
    TestPeer device(server);
    const auto authenticate = [&](const std::string& userId, int version) {
        // The password is right in each case, so the version is the only reason for a refusal.
        const std::string password(userId.rbegin(), userId.rend());
        return device.ask(Command::Authenticate, object({{"UId", userId}, {"Pwd", password}, {"Ver", version}}));
    };
    const Json::Value refused = authenticate("zoe", 7);
    EXPECT_EQ(refused["Rtn"], rtn::kAuthServerError);
    EXPECT_EQ(refused["URL"], "http://example.invalid/update");
    EXPECT_FALSE(refused.isMember("Token"));
    EXPECT_FALSE(server.hasAccount("zoe")) << "no account is made for a game that cannot play";

    EXPECT_EQ(authenticate("amy", 8)["Rtn"], 0);
    EXPECT_EQ(authenticate("amy", 9)["Rtn"], 0);
}

TEST_F(Sessions, ASecondDeviceSignsTheFirstOutWithoutClosingIt)
{
    TestPeer second(server);
    second.signIn("amy");
    // The first device gets exactly one message about it, and its connection stays open, as the
    // next request shows.
    EXPECT_THAT(amy.take(), ElementsAre(HasSubstr(R"("Cmd":4,)")));
    EXPECT_EQ(rtnOf(Command::PointList), rtn::kNotSignedIn);
    // The old connection ends after the new sign-in, and its end must not sign out the account
    // that the second device now uses.
    amy.close();
    EXPECT_EQ(second.ask(Command::PointList)["Rtn"], 0);
}

TEST_F(Sessions, AnAddressMakesOnlySoManyAccounts)
{
    // Two accounts may be made at once, and after that one more for each 60 seconds.
    server.limit({.newAccounts = {2, 60}});
    // A raw client is used because the address that it comes from matters here.
    const auto authenticate = [](RawClient& device, const std::string& userId) {
        const std::string password(userId.rbegin(), userId.rend());
        device.send(wire::makeFrame(toText(object({{"Cmd", 0}, {"UId", userId}, {"Pwd", password}})), 1));
        return intAt(parseObject(device.nextFrame(5s).value_or("{}")).value(), "Rtn", 404);
    };
    const int port = server.endpoints().authPort;
    // Each attempt has a connection of its own, which closes at the end of its statement, so the
    // limit must go by address and not by connection.
    const auto fresh = [&](const char* from = "127.0.0.1") { return std::make_unique<RawClient>(port, from); };
    EXPECT_EQ(authenticate(*fresh(), "new1"), 0);
    EXPECT_EQ(authenticate(*fresh(), "new2"), 0);
    EXPECT_EQ(authenticate(*fresh(), "new3"), rtn::kRefused);
    EXPECT_FALSE(server.hasAccount("new3"));
    EXPECT_EQ(authenticate(*fresh(), "amy"), 0) << "an account that is there already";
    // The id that was refused a moment ago passes from another address, which has its own
    // allowance.
    EXPECT_EQ(authenticate(*fresh("127.0.0.2"), "new3"), 0);

    pass(60);
    // One minute gives back one account, not two: new4 passes and new5 must wait.
    EXPECT_EQ(authenticate(*fresh(), "new4"), 0);
    EXPECT_EQ(authenticate(*fresh(), "new5"), rtn::kRefused);

    // A long quiet spell brings the whole burst back, and no more.
    pass(kDay);
    // A day at one account a minute would add up to 1440, but the allowance stops at the burst of
    // 2, so the third attempt is refused.
    EXPECT_EQ(authenticate(*fresh(), "new5"), 0);
    EXPECT_EQ(authenticate(*fresh(), "new6"), 0);
    EXPECT_EQ(authenticate(*fresh(), "new7"), rtn::kRefused);
}

TEST_F(Sessions, DropOutNeedsNoSignInAndItsIndexIsNotReused)
{
    TestPeer device(server);
    // The request comes over a connection that has not signed in; the id and its password are
    // enough.
    EXPECT_EQ(device.ask(Command::DropOut, json(R"({"UId":"amy","Pwd":"yma"})"))["Rtn"], 0);
    EXPECT_FALSE(server.hasAccount("amy"));
    // Amy's own connection is still open but no longer signed in, as its account is gone.
    EXPECT_EQ(rtnOf(Command::PointList), rtn::kNotSignedIn);
    // The id has a new account by now. Its index must be higher, so that what still names the old
    // index cannot point to the newcomer.
    EXPECT_GT(server.idxOf("amy"), amy.idx());
}

/// As the game writes them: the bytes of both texts as they stand.
Json::Value askWithId(TestPeer& device, Command command, std::string_view userId, std::string_view password)
{
    // The text is put together by hand, so that bytes that are not UTF-8 reach the server as they
    // are.
    device.send(fmt::format(R"({{"Cmd":{},"UId":"{}","Pwd":"{}","Ver":7}})", number(command), userId, password));
    const auto replies = device.take();
    // Anything but exactly one reply gives a null value, on which the checks of the callers fail.
    return replies.size() == 1 ? parseObject(replies[0]).value() : Json::Value();
}

// The password is the id's bytes backwards, which are no UTF-8 once a character takes more than one byte.
TEST_F(Sessions, AnIdThatIsNotAsciiSignsInToItsOwnAccountOnly)
{
    // The bytes are turned round, not the characters: "포" is ED 8F AC and becomes AC 8F ED, which
    // starts with a byte that cannot start a character.
    const auto backwards = [](std::string_view text) { return std::string(text.rbegin(), text.rend()); };
    // The last two read alike once what is not UTF-8 in them is replaced.
    const std::string ids[]{"포모", "p\xFF", "p\xFE"};
    std::vector<int> indexes;
    for (const std::string& id : ids) {
        TestPeer device(server);
        const Json::Value granted = askWithId(device, Command::Authenticate, id, backwards(id));
        // An assertion, as the login below is of no use without a token.
        ASSERT_TRUE(granted["Token"].isString()) << toText(granted);
        const Json::Value login =
            device.ask(Command::Login, object({{"Idx", granted["Idx"]}, {"Token", granted["Token"]}}));
        EXPECT_EQ(login["Rtn"], 0);
        // The reply shows the mended id, so both "p\xFF" and "p\xFE" read as "p" and one
        // replacement character.
        EXPECT_EQ(login["UId"], mendedUtf8(id));
        indexes.push_back(granted["Idx"].asInt());
        pass(10);
    }
    // The accounts are told apart by the raw bytes; if the mended text were the key, these two ids
    // would share one account.
    EXPECT_NE(indexes[1], indexes[2]);

    TestPeer eve(server);
    for (const std::string& id : ids) {
        // This is what the right password turns into when it is mended. If the server compared
        // mended texts, it would let this one in.
        const std::string lookalike = mendedUtf8(backwards(id));
        EXPECT_EQ(askWithId(eve, Command::Authenticate, id, lookalike)["Rtn"], rtn::kWrongPassword);
        EXPECT_EQ(askWithId(eve, Command::DropOut, id, lookalike)["Rtn"], rtn::kWrongPassword);
    }
    // The passwords of the last two ids also become alike when mended, so one must not open the
    // other's account.
    EXPECT_EQ(askWithId(eve, Command::Authenticate, ids[1], backwards(ids[2]))["Rtn"], rtn::kWrongPassword);

    // Dropping the third account must leave its lookalike, which is found below with its old
    // index.
    EXPECT_EQ(askWithId(eve, Command::DropOut, ids[2], backwards(ids[2]))["Rtn"], 0);
    EXPECT_FALSE(server.hasAccount(ids[2]));
    EXPECT_EQ(askWithId(eve, Command::Authenticate, ids[1], backwards(ids[1]))["Idx"], indexes[1]);
}

TEST(Accounts, NeverGetTheIndexOfABossOrAStockCharacter)
{
    const TempDir folder;
    const std::string path = folder.path() + "/accounts.sqlite";
    Environment world;
    Accounts accounts(path, world);
    // SQLite would go on with 5000 after 4999, but the next account must get 5007, so 5000 to 5006
    // are passed over. In the same way 9999 is passed over after 9998.
    for (const auto& [last, next] : {std::pair(4999, 5007), std::pair(9998, 10000)}) {
        // SQLite keeps the last index it gave out in this table. It is changed over a second
        // connection while the accounts are open.
        Database(path).run("UPDATE sqlite_sequence SET seq = ? WHERE name = 'account'", {last});
        EXPECT_EQ(accounts.findOrCreate(std::to_string(last)).idx(), next);
    }
}

// One fault in one page is damage too; the file is left as it was, for the player to put a copy back.
TEST(Accounts, AreNotOpenedFromAFileWithOneDamagedPage)
{
    const TempDir folder;
    const std::string path = folder.path() + "/accounts.sqlite";
    Environment world;
    // The object lasts for this statement only, so the database is closed before its file is read.
    Accounts(path, world).findOrCreate("amy");
    const auto contents = [&] {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    std::string bytes = contents();
    // The first free block of a page in the middle is said to lie past the page's end.
    constexpr std::size_t kPage = 4096;
    // Dividing first gives the start of a whole page: a file of 21 pages gives 10 * 4096 = 40960.
    const std::size_t page = bytes.size() / kPage / 2 * kPage;
    // In SQLite these two bytes of a table or index page's header tell where its first free block
    // is. Two bytes replace two, so the size of the file and its other pages stay the same.
    bytes.replace(page + 1, 2, "\x0f\xf0");
    std::ofstream(path, std::ios::binary) << bytes;

    try {
        Accounts damaged(path, world);
        ADD_FAILURE() << "opened";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.fault(), DataFault::Damaged) << error.what();
    }
    // The comparison is made outside the macro's arguments, so a failure does not print the whole
    // file.
    EXPECT_TRUE(contents() == bytes) << "the damaged file was changed";
}

// The real world's draws, which decide upgrades, mixes and boxes, reach every number of their range.
TEST(Environment, DrawsEveryNumberOfItsRange)
{
    Environment world;
    std::set<int> drawn;
    // With even draws, the chance that 300 of them miss one of three numbers is far below one in a
    // billion. The check also fails for a number outside the range.
    for (int draw = 0; draw < 300; ++draw)
        drawn.insert(world.draw(3));
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
}

TEST(Accounts, BefriendASampleThatIsNewToTheirDatabase)
{
    const TempDir folder;
    const std::string path = folder.path() + "/accounts.sqlite";
    Environment world;
    int amy = 0;
    {
        // This block leaves a database that knows amy but not one of the samples, as if the sample
        // had been added to the game later. It is closed at the end of the block.
        Accounts older(path, world);
        amy = older.findOrCreate("amy").idx();
        older.remove(*older.find("sample-dot"));
    }
    // Opening the database again must bring the sample back and make the friendship on both sides.
    Accounts accounts(path, world);
    const int dot = accounts.find("sample-dot")->idx();
    EXPECT_THAT(accounts.get(amy).buddies(), testing::Contains(dot));
    EXPECT_THAT(accounts.get(dot).buddies(), ElementsAre(amy));
}

TEST_F(Sessions, ABadFrameCostsOnlyItsConnection)
{
    // In turn: no JSON, a command that is a text, 5000 nested arrays, an object that is not
    // closed, text after the object, and more bytes than a frame may have.
    for (const std::string& bytes :
         {wire::makeFrame("nonsense", 1), wire::makeFrame(R"({"Cmd":"0"})", 1),
          wire::makeFrame(std::string(5000, '['), 1), wire::makeFrame(R"({"Cmd":21,"Page":0)", 1),
          wire::makeFrame(R"({"Cmd":21} and more)", 1), std::string(wire::kMaxFrameSize + 1, 'x')}) {
        for (const Service service : {Service::Lobby, Service::Relay}) {
            TestPeer vandal(server, service);
            vandal.sendBytes(bytes);
            EXPECT_FALSE(vandal.isOpen()) << bytes.substr(0, 60);
        }
    }
    // Twelve connections have been cut off by now, and amy's still works.
    EXPECT_EQ(rtnOf(Command::PointList), 0);
}

TEST_F(Sessions, AnUnfinishedFrameIsCutOffLongBeforeTheFramesThatTheServerSends)
{
    for (const Service service : {Service::Lobby, Service::Relay}) {
        TestPeer slow(server, service);
        slow.sendBytes("{\"$Size\":1}\n{\"Cmd\":21,\"Pad\":\"");
        // The text grows by 1 KiB at a time and its object stays open, so the server must give up
        // on it within 64 KiB.
        for (int kilobyte = 0; kilobyte < 64 && slow.isOpen(); ++kilobyte)
            slow.sendBytes(std::string(1024, 'x'));
        EXPECT_FALSE(slow.isOpen());
    }
    // A complete message of about the same size is accepted, so the limit does not hit long
    // requests that do end.
    TestPeer large(server);
    large.send(fmt::format(R"({{"Cmd":21,"Pad":"{}"}})", std::string(60 * 1024, 'x')));
    EXPECT_TRUE(large.isOpen());
}

TEST(Utf8, EachIllFormedSequenceBecomesOneReplacement)
{
    // A character that is cut short counts once, as with F0 9F 90. A byte that cannot follow the
    // one before it counts by itself: ED A0 80 would be a surrogate, A0 is not allowed after ED,
    // and so there are three replacements.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"Amy", "Amy"},
        {"\xED\x8C\x94 \xF0\x9F\x90\xA7", "\xED\x8C\x94 \xF0\x9F\x90\xA7"},
        {"A\xFFy", "A\uFFFDy"},
        {"\xC3", "\uFFFD"},
        {"\x80\xBF", "\uFFFD\uFFFD"},
        {"a\xE2\x82"
         "b",
         "a\uFFFD"
         "b"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x9F\x90", "\uFFFD"},
    };
    for (const auto& [text, mended] : cases) {
        EXPECT_EQ(mendedUtf8(text), mended) << text;
        // A text is well formed exactly when mending leaves it as it is.
        EXPECT_EQ(isUtf8(text), text == mended) << text;
    }
}

TEST(Utf8, EveryCharacterPassesUnchanged)
{
    // Korean above all, whose syllables end where the surrogates begin.
    std::string everything;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        // Surrogates have no form in UTF-8. The last Korean syllable, U+D7A3, is ED 9E A3, and the
        // first surrogate would be ED A0 80, so a check that is slightly too strict would hit
        // Korean.
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
        if (code < 0x80) {
            everything += byte(code);
        } else if (code < 0x800) {
            // The first byte takes the upper bits and each later byte six more: U+00E9 gives C3
            // A9.
            everything += {byte(0xC0 | code >> 6), byte(0x80 | (code & 0x3F))};
        } else if (code < 0x10000) {
            // U+D314 gives ED 8C 94.
            everything += {byte(0xE0 | code >> 12), byte(0x80 | (code >> 6 & 0x3F)), byte(0x80 | (code & 0x3F))};
        } else {
            everything += {byte(0xF0 | code >> 18), byte(0x80 | (code >> 12 & 0x3F)), byte(0x80 | (code >> 6 & 0x3F)),
                           byte(0x80 | (code & 0x3F))};
        }
    }
    EXPECT_TRUE(isUtf8(everything));
    // Compared inside EXPECT_TRUE, since a failure would otherwise print more than 4 MB.
    EXPECT_TRUE(mendedUtf8(everything) == everything);
}

TEST_F(Sessions, NoOtherAccountIsSentATextThatIsNotUtf8)
{
    TestPeer bob(server);
    bob.signIn("bob");
    // Bob makes amy his buddy, so that her line is in the lists he asks for.
    bob.ask(Command::InsertBuddy, object({{"UId", "amy"}}));
    // Raw bytes, and an escape that stands for half a character.
    amy.send(fmt::format("{{\"Cmd\":11,\"Idx\":{},\"SData\":\"A\xFFy\\udc80,0,\"}}", amy.idx()));
    // The broken text is mended and accepted, not refused.
    ASSERT_THAT(amy.take(), ElementsAre(R"({"Cmd":12,"Rtn":0})"));

    for (const Command command : {Command::BuddyList, Command::RankingList, Command::BuddyRankingList}) {
        bob.send(fmt::format(R"({{"Cmd":{},"Page":0,"RankingIdx":-1,"Type":1}})", number(command)));
        const auto replies = bob.take();
        ASSERT_EQ(replies.size(), 1U);
        EXPECT_TRUE(isUtf8(replies[0])) << replies[0];
        // The byte FF gives one replacement. The escape gives three, one for each of the bytes ED
        // B2 80 that would encode it.
        EXPECT_THAT(replies[0], HasSubstr("A\uFFFDy\uFFFD\uFFFD\uFFFD,0,")) << number(command);
    }

    // A line kept from before texts were mended on their way in.
    server.account("amy", [](Account& account) { account.setProfileLine("Old\xFF,0,"); });
    // The line above was set directly in the account with its raw byte, so here the mending has to
    // happen on the way out.
    bob.send(R"({"Cmd":13,"Page":0})");
    EXPECT_THAT(bob.take(), ElementsAre(HasSubstr("Old\uFFFD,0,")));
}

// Every buddy is handed the line, so it is kept only up to 2 KiB; a longer one leaves the line as it was.
TEST_F(Sessions, AProfileLineIsKeptUpToItsLongest)
{
    TestPeer bob(server);
    bob.signIn("bob");
    bob.ask(Command::InsertBuddy, object({{"UId", "amy"}}));
    const auto update = [&](const std::string& line) {
        return rtnOf(Command::UpdateProfile, object({{"Idx", amy.idx()}, {"SData", line}}));
    };
    // Reads the line as bob sees it, since what reaches others is what counts.
    const auto shown = [&] {
        const Json::Value buddies = bob.ask(Command::BuddyList)["Buddy"];
        for (const Json::Value& buddy : buddies) {
            if (buddy["Idx"] == amy.idx())
                return buddy["SData"].asString();
        }
        return std::string("not a buddy");
    };
    const std::string start = "Amy,0,http://127.0.0.1/";
    // The start counts towards the length, so this is exactly 2048 bytes, and one more is refused
    // below.
    const std::string longest = start + std::string(2048 - start.size(), 'a');
    EXPECT_EQ(update(longest), 0);
    EXPECT_EQ(update(longest + 'a'), rtn::kRefused);
    EXPECT_EQ(shown(), longest);
}

TEST_F(Sessions, NoMistypedRequestIsTakenForAServerFault)
{
    // The keys belong to a real item, so requests about an item get past the search for it and
    // meet the wrong values.
    const Json::Value pet = give(10001);
    // Each value goes into all the members at once: nothing, a negative number, both ends of int,
    // a number too large for int, and wrong types.
    for (const char* value :
         {"null", "-1", "2147483647", "-2147483648", "1e99", R"("x")", "[[1],{}]", R"({"lIdx":[]})"}) {
        // Each member starts with a comma because the list is put behind hIdx.
        std::string members;
        for (const char* key :
             {"Page", "Type",       "Idx",       "UId",         "SData",     "Buddy",  "GroupIdx", "PosIdx", "Charge",
              "Item", "RankingIdx", "RankPoint", "Ranking",     "TargetIdx", "Amount", "Data",     "Pos",    "Post",
              "Win",  "QuestId",    "Progress",  "MissionType", "Exp",       "Point",  "Recover"})
            members += fmt::format(R"(,"{}":{})", key, value);
        // Commands 11 to 105 with each of the eight values make 760 requests over one connection,
        // which must stay open to the end.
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
    // A second server must fail on the port in use. If both could listen there, the system might
    // hand a player to either of them.
    EXPECT_THROW(Server({.port = port}), std::runtime_error);
    server.stop();
    EXPECT_FALSE(isListening("127.0.0.1", port));
}

// Another program that speaks in frames on the port is not taken for one of ours.
TEST(Greetings, AreAnsweredOnlyByOurOwnServers)
{
    // Plays the other program: it takes one connection and answers whatever it reads with a proper
    // frame that is no greeting.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The socket listens before the greeting is sent, so the connection is accepted even if the
    // thread starts late.
    ASSERT_EQ(listen(listener, 1), 0);
    // The system chose the port, and this reads it back into the address.
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    std::thread other([listener] {
        const int peer = accept(listener, nullptr, nullptr);
        std::array<char, 512> asked{};
        if (read(peer, asked.data(), asked.size()) > 0) {
            const std::string answer = wire::makeFrame(R"({"Cmd":4,"Rtn":0})", 1);
            EXPECT_EQ(write(peer, answer.data(), answer.size()), std::ssize(answer));
        }
        close(peer);
    });
    EXPECT_EQ(greet("127.0.0.1", ntohs(address.sin_port)), std::nullopt);
    // The thread still uses the listener, so it must end before the socket is closed.
    other.join();
    close(listener);
}

// HTTP serves on the neighbour of the authentication port. Where the system gives out the ports of outgoing
// connections, each neighbour of a port that it would pick may still be held by one.
TEST(FreePorts, AreFoundWhereNoOutgoingConnectionHoldsTheirNeighbour)
{
    // The test changes a setting of the whole network, which is why it must not run in the
    // machine's own.
    if (!enterPrivateNetwork())
        GTEST_SKIP() << "a network of its own needs root";
    static constexpr int kOutgoing = 40'000;
    static constexpr char kRange[] = "/proc/sys/net/ipv4/ip_local_port_range";
    // The stream is closed at the end of the statement, so the new range holds from the next line
    // on.
    const auto giveOutgoing = [](int last) { std::ofstream(kRange) << kOutgoing << ' ' << last; };
    // The later tests of this process stay in its network, so they get the usual range back.
    struct Usual {
        // A destructor does this, so that the range also comes back when an assertion leaves the
        // test early.
        ~Usual() { std::ofstream(kRange) << range; }
        std::string range;
    } usual;
    std::getline(std::ifstream(kRange), usual.range);
    // Four ports, of which outgoing connections hold the second and the fourth.
    giveOutgoing(kOutgoing + 3);
    std::vector<int> held;
    // With 40001 and 40003 held, the free ports 40000 and 40002 have a held port on either side,
    // so none of the four will do.
    for (const int port : {kOutgoing + 1, kOutgoing + 3}) {
        held.push_back(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(bind(held.back(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    // Port 0 lets the server choose, and it must look beyond the range that the system would pick
    // from.
    const Server server({.port = 0});
    EXPECT_FALSE(server.port() >= kOutgoing && server.port() <= kOutgoing + 3);
    // Asking needs an outgoing port.
    giveOutgoing(kOutgoing + 100);
    EXPECT_TRUE(isListening("127.0.0.1", server.port()));
    std::ranges::for_each(held, close);
}

// However many of the ports are held, the server draws again until it finds one free with its neighbour.
TEST(FreePorts, AreDrawnAgainUntilOneIsFoundWithItsNeighbour)
{
    if (!enterPrivateNetwork())
        GTEST_SKIP() << "a network of its own needs root";
    // Every fourth port of the upper ones, where free ports are drawn, so that half of the draws find the port or its
    // neighbour held.
    constexpr int kFirstHeld = 16'384;
    // (65536 - 16384) / 4 = 12288 sockets are held at once, with 100 more files for all else that
    // the process has open.
    ASSERT_GE(openAsManyFilesAsAllowed(), (65'536 - kFirstHeld) / 4 + 100) << "this machine allows too few open files";
    std::vector<int> held;
    for (int port = kFirstHeld; port < 65'536; port += 4) {
        held.push_back(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(bind(held.back(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << port;
    }
    // If the server drew only once, each start would fail about half the time, and 20 good starts
    // in a row would be a matter of one in a million.
    for (int start = 0; start < 20; ++start)
        EXPECT_NO_THROW(Server({.port = 0})) << start;
    std::ranges::for_each(held, close);
}

// Two signed-in players, each with an open relay connection that has not joined yet. The tests
// decide when a side joins, as the order matters to the relay.
class Matching : public ServerTest {
protected:
    Matching() { bob.signIn("bob"); }

    // Amy searches first and waits; bob's search finds her and is answered at once. The message
    // that tells amy is taken here, so that later checks start with nothing left over.
    void pair()
    {
        amy.ask(Command::FindMatch);
        ASSERT_EQ(bob.ask(Command::FindMatch)["TargetIdx"], amy.idx());
        ASSERT_EQ(amy.take().size(), 1U);
    }

    // The token is a parameter of its own, so that a test can claim a seat with the wrong one.
    static std::string joining(const TestPeer& own, const TestPeer& other, const std::string& token)
    {
        return fmt::format(R"({{"Cmd":9,"Idx":{},"TargetIdx":{},"Token":"{}"}})", own.idx(), other.idx(), token);
    }

    static void join(TestPeer& link, const TestPeer& own, const TestPeer& other)
    {
        link.send(joining(own, other, own.token()));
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

    // A null reply means that the search is waiting and nobody has been found.
    EXPECT_TRUE(amy.ask(Command::FindMatch).isNull());
    // Her new search replaces the open one and admits only cat. Her own index and one without an
    // account do no harm.
    EXPECT_TRUE(amy.ask(Command::FindMatch, among({amy.idx(), 9999, cat.idx()})).isNull());
    // Bob would take anyone, but amy's search does not admit him, and both sides must agree.
    EXPECT_TRUE(bob.ask(Command::FindMatch).isNull());
    // Bob leaves the queue, or cat's open search could find him instead of amy.
    EXPECT_EQ(bob.ask(Command::CancelMatch)["Rtn"], 0);

    const Json::Value found = cat.ask(Command::FindMatch);
    EXPECT_EQ(found["TargetIdx"], amy.idx());
    EXPECT_EQ(found["Server"], object({{"Ip", "127.0.0.1"}, {"Port", server.relayPort()}}));
    EXPECT_EQ(json(amy.take().at(0))["TargetIdx"], cat.idx());

    // A repeat that crossed the answer must not put a paired player back in the queue.
    amy.ask(Command::FindMatch);
    // Bob would be matched here if amy's repeated search had put her back.
    EXPECT_TRUE(bob.ask(Command::FindMatch).isNull());
}

TEST_F(Matching, NobodyIsMatchedWithAPlayerWhoHasStoppedSearching)
{
    TestPeer cat(server);
    cat.signIn("cat");
    EXPECT_TRUE(bob.ask(Command::FindMatch).isNull());
    bob.ask(Command::CancelMatch);
    EXPECT_TRUE(cat.ask(Command::FindMatch).isNull()) << "bob has cancelled";
    // Cat must stop searching too, or amy's search in pair() would find her before bob.
    cat.ask(Command::CancelMatch);

    pair();
    EXPECT_TRUE(cat.ask(Command::FindMatch).isNull()) << "amy has been matched";
    EXPECT_THAT(bob.take(), IsEmpty());
}

// A phone's texts reach the other phone mended, wherever they stand in the message.
TEST_F(Matching, TheRelayPassesOnlyWellFormedTexts)
{
    pair();
    join(amyLink, amy, bob);
    join(bobLink, bob, amy);
    // The bad byte is in a nested value here, and in the name of a member in the next message.
    amyLink.send("{\"Cmd\":127,\"Idx\":1,\"ItemData\":[{\"position\":3,\"type\":\"b\xFFmb\"}]}");
    amyLink.send("{\"Cmd\":126,\"Idx\":1,\"position\":3,\"t\xFFpe\":\"bomb\"}");
    const auto forwarded = bobLink.take();
    // The first message tells that the pair has joined, and the other two are amy's.
    ASSERT_EQ(forwarded.size(), 3U);
    for (const std::string& message : forwarded)
        EXPECT_TRUE(isUtf8(message)) << message;
    // The contents are compared and not the text, so the layout of a mended message does not
    // matter.
    EXPECT_EQ(json(forwarded[1]), json(R"({"Cmd":127,"Idx":1,"ItemData":[{"position":3,"type":"b\uFFFDmb"}]})"));
    EXPECT_EQ(json(forwarded[2]), json(R"({"Cmd":126,"Idx":1,"position":3,"t\uFFFDpe":"bomb"})"));
}

TEST_F(Matching, TheRelayAdmitsThePairOnceAndForwardsOnlyTheirMessages)
{
    TestPeer intruder(server, Service::Relay);
    // There is no match yet, so this is turned away even with amy's own token.
    join(intruder, amy, bob);
    pair();
    join(amyLink, amy, bob);
    // The first side hears nothing until the other has joined as well.
    EXPECT_THAT(amyLink.take(), IsEmpty());
    // By now the match exists, but amy's seat is taken, so the second try fails too.
    join(intruder, amy, bob);
    join(bobLink, bob, amy);
    EXPECT_THAT(intruder.take(), ElementsAre(kTurnedAway, kTurnedAway));

    // The odd spaces and order of members must arrive unchanged: a well-formed message is passed
    // on byte for byte.
    const std::string odd = R"({"Cmd":129, "Idx":4,  "z":1,"a":2})";
    intruder.send(odd);
    // The message for a side that left is the relay's own. Sent by a player it is not passed on,
    // so bob gets it once, at the end, when amy's link really closes.
    amyLink.send(kLeft);
    amyLink.send(odd);
    // Once both have joined, losing the lobby connection does not end the match, and the next
    // message still gets through.
    amy.close();
    amyLink.send(R"({"Cmd":138})");
    EXPECT_THAT(amyLink.take(), ElementsAre(kJoined));
    amyLink.close();
    EXPECT_THAT(bobLink.take(), ElementsAre(kJoined, odd, R"({"Cmd":138})", kLeft));
}

TEST_F(Matching, ASeatIsKeptForTheAddressFromWhichItsPlayerWasMatched)
{
    pair();
    // Elsewhere, somebody who knows the two indexes from a ranking, and even the token.
    RawClient stranger(server.relayPort(), "127.0.0.2");
    // The indexes and the token are right, so only the address can be the reason to refuse.
    stranger.send(wire::makeFrame(joining(amy, bob, amy.token()), 1));
    EXPECT_EQ(stranger.nextFrame(std::chrono::seconds(5)), kTurnedAway);
    // The attempt from elsewhere must not have used up the seat.
    join(amyLink, amy, bob);
    join(bobLink, bob, amy);
    EXPECT_THAT(amyLink.take(), ElementsAre(kJoined));
    EXPECT_THAT(bobLink.take(), ElementsAre(kJoined));

    amyLink.send(fmt::format("{{\"Cmd\":118,\"Idx\":{},\"Name\":\"Am\xFF\"}}", amy.idx()));
    EXPECT_THAT(bobLink.take(),
                ElementsAre(fmt::format("{{\"Cmd\":118,\"Idx\":{},\"Name\":\"Am\uFFFD\"}}", amy.idx())));
}

TEST_F(Matching, ASeatIsTakenOnlyWithItsPlayersLobbySignIn)
{
    pair();
    // On this machine, where every program shares the players' address, a program that never signed in names the
    // pair by their indexes; or borrows the other side's token, or one of its own sign-in.
    TestPeer cat(server);
    cat.signIn("cat");
    TestPeer stranger(server, Service::Relay);
    // No token, an invented one, that of the other side, and that of a player outside the match.
    for (const std::string& token : {std::string(), std::string("0123456789abcdef"), bob.token(), cat.token()})
        stranger.send(joining(amy, bob, token));
    // The same claim without the member at all.
    stranger.send(fmt::format(R"({{"Cmd":9,"Idx":{},"TargetIdx":{}}})", amy.idx(), bob.idx()));
    // Amy's token is good for her own seat only, not for bob's.
    stranger.send(joining(bob, amy, amy.token()));
    EXPECT_EQ(stranger.take(), std::vector<std::string>(6, kTurnedAway));

    join(amyLink, amy, bob);
    join(bobLink, bob, amy);
    EXPECT_THAT(amyLink.take(), ElementsAre(kJoined));
    EXPECT_THAT(bobLink.take(), ElementsAre(kJoined));
    // A connection without a seat is not heard, even when it names a player's index.
    stranger.send(fmt::format(R"({{"Cmd":129,"Idx":{}}})", amy.idx()));
    EXPECT_THAT(bobLink.take(), IsEmpty());
    const std::string roll = fmt::format(R"({{"Cmd":129,"Idx":{}}})", bob.idx());
    bobLink.send(roll);
    EXPECT_THAT(amyLink.take(), ElementsAre(roll));
    EXPECT_THAT(stranger.take(), IsEmpty());
}

// The password is no secret, so any program may authenticate as a player; that signs nobody in, and the seat still
// goes with the token that the player's own sign-in holds.
TEST_F(Matching, AnotherAuthenticationAsThePlayerLeavesItsSeatToItsOwnSignIn)
{
    TestPeer other(server);
    const Json::Value granted = other.ask(Command::Authenticate, json(R"({"UId":"amy","Pwd":"yma"})"));
    ASSERT_EQ(granted["Idx"], amy.idx());
    pair();
    TestPeer otherLink(server, Service::Relay);
    // Sent before amy joins, while her seat is still free, so the refusal is due to the token.
    otherLink.send(joining(amy, bob, granted["Token"].asString()));
    join(amyLink, amy, bob);
    join(bobLink, bob, amy);
    EXPECT_THAT(otherLink.take(), ElementsAre(kTurnedAway));
    EXPECT_THAT(amyLink.take(), ElementsAre(kJoined));
    EXPECT_THAT(bobLink.take(), ElementsAre(kJoined));
    // Amy is told nothing and stays signed in, as the next line shows: only a login replaces the
    // sign-in, not an authentication.
    EXPECT_THAT(amy.take(), IsEmpty());
    EXPECT_EQ(rtnOf(Command::PointList), 0);
}

TEST_F(Matching, TheRealPlayersAreAdmittedAgainInEveryLaterMatch)
{
    pair();
    join(amyLink, amy, bob);
    join(bobLink, bob, amy);
    EXPECT_THAT(bobLink.take(), ElementsAre(kJoined));

    // A lobby connection renewed during the match leaves the seats as they are.
    amy.close();
    TestPeer amyAgain(server);
    amyAgain.signIn("amy");
    // The link was admitted under the earlier sign-in and keeps its seat after the new one.
    amyLink.send(R"({"Cmd":138})");
    EXPECT_THAT(bobLink.take(), ElementsAre(R"({"Cmd":138})"));

    // The opponent leaves; both cancel, and meet again in a search among friends, on new relay connections.
    amyLink.close();
    EXPECT_THAT(bobLink.take(), ElementsAre(kLeft));
    bobLink.close();
    // Both cancel, so that the finished match no longer keeps them from searching.
    amyAgain.ask(Command::CancelMatch);
    bob.ask(Command::CancelMatch);
    const auto among = [](const TestPeer& other) {
        return object({{"TargetIdx", arrayOf(std::vector{other.idx()}, std::identity())}});
    };
    // Each search names just the other player, so both accept each other.
    EXPECT_TRUE(amyAgain.ask(Command::FindMatch, among(bob)).isNull());
    EXPECT_EQ(bob.ask(Command::FindMatch, among(amyAgain))["TargetIdx"], amyAgain.idx());
    TestPeer amyNewLink(server, Service::Relay);
    TestPeer bobNewLink(server, Service::Relay);
    // This join carries the token of the renewed sign-in.
    join(amyNewLink, amyAgain, bob);
    join(bobNewLink, bob, amyAgain);
    EXPECT_THAT(amyNewLink.take(), ElementsAre(kJoined));
    EXPECT_THAT(bobNewLink.take(), ElementsAre(kJoined));
}

TEST_F(Matching, ASideThatCancelsBeforeJoiningIsReportedAsGone)
{
    pair();
    join(amyLink, amy, bob);
    // Bob has not joined, so his cancelling in the lobby must reach amy on the relay. She hears
    // that he left and not that the match began.
    bob.ask(Command::CancelMatch);
    EXPECT_THAT(amyLink.take(), ElementsAre(kLeft));
    // After both have cancelled, the same two can be paired again at once.
    amy.ask(Command::CancelMatch);
    pair();
}

TEST_F(Matching, ASideLostBeforeEitherJoinedIsReportedOnJoining)
{
    pair();
    // Nobody is on the relay yet to be told, so the loss has to be remembered until amy joins.
    bob.close();
    join(amyLink, amy, bob);
    EXPECT_THAT(amyLink.take(), ElementsAre(kLeft));
}

TEST_F(Matching, ATwoPlayerMatchFinishedAloneIsNoAttack)
{
    pair();
    // Both sides play in turn, bob first, and after each game the other one's mail must be empty:
    // naming a target in such a match leaves no post about an attack.
    for (auto [side, other] : {std::pair(&bob, &amy), std::pair(&amy, &bob)}) {
        side->ask(Command::StartGame, object({{"TargetIdx", other->idx()}}));
        side->ask(Command::EndGame, json(R"({"Win":0,"GameType":1,"RankPoint":40})"));
        EXPECT_THAT(column(other->ask(Command::PostList)["Post"], "Type"), IsEmpty());
    }
}

} // namespace
} // namespace pomo::test
