/*
 * Tests the connection from the bottom up: the framing of bytes, then one socket against a bare
 * listener, then the whole lobby client against a test server. A worker thread does the socket's
 * work, and its events reach the main thread when the game runs a frame, so a test first waits or
 * advances time and then looks at what was posted. Taking the posted names also clears them, which
 * makes each expectation cover just the time since the previous one.
 */
#include "net/socket/TcpConnection.h"
#include "net/socket/TcpModule.h"
#include "tests/net/ClientTest.h"
#include "tests/support/TestPeer.h"

#include <chrono>
#include <filesystem>
#include <limits>

#include <netinet/in.h>
#include <unistd.h>

namespace pomo::test {
namespace {

using namespace std::string_literals;
using State = TcpConnection::State;
using testing::Contains;
using testing::Not;

// One reader serves all chunks, so a frame begun in one chunk can end in a later one. It is
// drained after each append because a single chunk may complete several frames.
Texts bodiesIn(const Texts& chunks)
{
    wire::FrameReader reader;
    Texts bodies;
    for (const std::string& chunk : chunks) {
        reader.append(chunk);
        while (const auto body = reader.next())
            bodies.push_back(*body);
    }
    return bodies;
}

TEST(Frame, SizeCountsItsOwnDigitsAndTheNul)
{
    // The header takes 35 bytes, its newline 1, the body 11, and the closing newline and NUL 2,
    // which makes 49.
    EXPECT_EQ(wire::makeFrame(R"({"Cmd":74 })", 3), "{\"$Size\":49,\"$Ver\":\"0xEE\",\"$Seq\":3}\n{\"Cmd\":74 }\n\0"s);
    // The lengths cross the points where the size gains a digit. With two digits a 62-byte body
    // would make 100 bytes, but 100 needs a third digit, so the right answer is 101.
    for (std::size_t length = 1; length < 1100; ++length) {
        const std::string frame = wire::makeFrame(std::string(length, 'x'), 1);
        ASSERT_TRUE(frame.starts_with("{\"$Size\":" + std::to_string(frame.size()) + ',')) << frame;
    }
}

// The game sends a request up to the frame size that the servers read, and holds back anything longer.
TEST(Frame, ARequestIsSentUpToTheLargestFrameAndNoLonger)
{
    // The largest sequence number has the most digits, so a body that fits with it fits with every
    // smaller one.
    constexpr int kLastSequence = std::numeric_limits<int>::max();
    std::string body(wire::kLargestRequestFrame - 100, 'x');
    while (wire::makeFrame(body, kLastSequence).size() < wire::kLargestRequestFrame)
        body += 'x';
    // One more body byte can lengthen the frame by two when the size gains a digit, so this
    // confirms that the loop stopped exactly on the limit.
    ASSERT_EQ(wire::makeFrame(body, kLastSequence).size(), wire::kLargestRequestFrame);

    EXPECT_TRUE(wire::fitsLargestRequest(body));
    wire::FrameReader server(wire::kLargestRequestFrame);
    server.append(wire::makeFrame(body, kLastSequence));
    EXPECT_EQ(server.next(), body);
    EXPECT_FALSE(wire::fitsLargestRequest(body + 'x'));
}

TEST(Frame, ADamagedFrameCostsNoOther)
{
    const std::string good = wire::makeFrame("good", 1);
    // Leading newlines give no body, so the first "" comes from "header only", whose frame the NUL
    // ends. A body may end at a NUL, as "sho" does, or at a newline alone, as both "nul" do, and
    // the reader then picks up the next header.
    EXPECT_THAT(bodiesIn({"\n\n", "header only\n\0"s + good, "cut\nsho\0"s, good, "no\nnul\nno\nnul\n"}),
                ElementsAre("", "good", "sho", "good", "nul", "nul"));
}

TEST(Frame, HoweverTheStreamIsCutTheBodiesAreTheSame)
{
    // The s suffix matters: without it a literal would end at its first NUL. The stream puts blank
    // lines before a header and before a body, and adds stray NULs, an empty body and a header
    // that never ends.
    const std::string stream = "\n"s + wire::makeFrame(R"({"Cmd":1})", 1) + "head\n\n\nbody\n\0"s + "\0\0"s +
                               wire::makeFrame("", 2) + "x\0"s + wire::makeFrame("last", 3);
    const Texts whole = bodiesIn({stream});
    ASSERT_THAT(whole, ElementsAre(R"({"Cmd":1})", "body", "", "", "last"));
    // A step of 1 puts a cut between every two bytes, and the larger steps let cuts fall inside
    // headers, bodies and separators at shifting places.
    for (std::size_t step = 1; step < 8; ++step) {
        Texts chunks;
        for (std::size_t at = 0; at < stream.size(); at += step)
            chunks.push_back(stream.substr(at, step));
        EXPECT_EQ(bodiesIn(chunks), whole) << step;
    }
}

TEST(Frame, ALongFrameTrickledInIsReadInOnePass)
{
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t kChunk = 500;
    constexpr std::size_t kLength = 900 * 1024;
    wire::FrameReader reader;
    const auto began = Clock::now();
    reader.append("{\"$Size\":1}\n");
    const std::string chunk(kChunk, 'x');
    for (std::size_t sent = 0; sent < kLength; sent += kChunk) {
        reader.append(chunk);
        // Asking after every chunk is the point of the test. With 1844 chunks of 500 bytes, a
        // reader that starts over each time would look at some 850 million bytes instead of
        // 922000.
        ASSERT_FALSE(reader.next());
    }
    reader.append("\n");
    const auto body = reader.next();
    // Looking at the whole frame anew after each piece takes seconds.
    EXPECT_LT(Clock::now() - began, std::chrono::milliseconds(250));
    ASSERT_TRUE(body);
    // The loop sends whole chunks, so the length is rounded up: 921600 bytes become 1844 chunks,
    // or 922000 bytes.
    EXPECT_EQ(body->size(), (kLength + kChunk - 1) / kChunk * kChunk);
}

TEST(Frame, AFrameIsRefusedAsSoonAsItOutgrowsTheLimit)
{
    // The header and its newline count towards the limit: after "{}\n" just 97 bytes remain.
    // Exactly 100 bytes are accepted and the next one overflows, after which the reader delivers
    // nothing more, not even a good frame.
    for (const std::string_view header : {"", "{}\n"}) {
        wire::FrameReader reader(100);
        reader.append(header);
        reader.append(std::string(100 - header.size(), 'x'));
        EXPECT_FALSE(reader.next());
        EXPECT_FALSE(reader.overflowed());
        reader.append("x");
        EXPECT_FALSE(reader.next());
        EXPECT_TRUE(reader.overflowed());
        reader.append("\ngood\n");
        EXPECT_FALSE(reader.next());
    }
    // The fifty newlines do not count, or a limit of 5 would be exceeded long before the header.
    // Header, newline and body together then take exactly 5 bytes.
    wire::FrameReader gaps(5);
    gaps.append(std::string(50, '\n') + "{}\nab\n");
    EXPECT_EQ(gaps.next(), "ab");
}

/// A plain listening socket, to see the bytes themselves.
class RawServer final {
public:
    RawServer()
    {
        // The port stays 0, which lets the system choose a free one; getsockname reads it back
        // below. Once the socket listens, a client can connect before accept is called, so a test
        // may do both in turn on one thread.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(m_listener, 4);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~RawServer()
    {
        hangUp();
        close(m_listener);
    }

    void acceptNext()
    {
        hangUp();
        m_client = accept(m_listener, nullptr, nullptr);
    }

    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
    // would end the test program.
    void write(std::string_view bytes) const { send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // The exchange leaves -1 behind, so a repeated call cannot close a descriptor number that has
    // since been given to something else.
    void hangUp() { close(std::exchange(m_client, -1)); }

    std::string readFrame() const
    {
        std::string frame;
        // Reads single bytes so as not to swallow the start of the next frame. The NUL is appended
        // before the loop sees it and stops, so the result compares equal to a whole frame. If the
        // connection ends first, whatever came so far is returned, possibly nothing.
        for (char byte = 1; byte != 0 && recv(m_client, &byte, 1, 0) == 1;)
            frame += byte;
        return frame;
    }

    int port = 0;

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_client = -1;
};

class Socket : public ClientTest {
protected:
    /// Lets the worker get that far, then runs a frame.
    void reach(State state, std::size_t received = 0)
    {
        // The state must match exactly, while the byte count is a minimum. The frame run
        // afterwards hands the worker's events to the observers; without it nothing would have
        // been posted yet.
        ASSERT_TRUE(socket.connection()->waitUntil(
            [&](const auto& progress) { return progress.state == state && progress.received >= received; },
            std::chrono::seconds(30)));
        game.step();
    }

    RawServer peer;
    TcpModule& socket = TARVTcpModule::getInstance();
};

TEST_F(Socket, DeliversEverythingInOrderBeforeTheDisconnect)
{
    std::string sent;
    // The pattern repeats every 251 bytes, which does not divide 4096, so a lost or swapped chunk
    // of that size would shift the bytes and show up in the comparison.
    for (int index = 0; index < 10000; ++index)
        sent += static_cast<char>(index % 251);
    const Owner observer;
    std::string received;
    notifications().observe(observer, socket.names().receivedData,
                            [&, main = std::this_thread::get_id()](const Value& chunk) {
                                EXPECT_EQ(std::this_thread::get_id(), main);
                                EXPECT_LE(chunk.asText().size(), 4096U);
                                received += chunk.asText();
                            });

    socket.createSocket_Domain("localhost", peer.port);
    peer.acceptNext();
    peer.write(sent);
    peer.hangUp();
    reach(State::Disconnected);

    EXPECT_EQ(received, sent);
    Texts posted = game.posted();
    // How the stream splits into reads varies from run to run, though 10000 bytes in pieces of at
    // most 4096 need three or more. Folding equal neighbours leaves just the order of the three
    // kinds.
    posted.erase(std::unique(posted.begin(), posted.end()), posted.end());
    EXPECT_THAT(posted, ElementsAre("TARVTcpModuleNotificationDidConnect", "TARVTcpModuleNotificationReceivedData",
                                    "TARVTcpModuleNotificationDidDisConnect"));
    socket.send("a dead socket raises no signal");
}

TEST_F(Socket, EveryFailedAttemptIsReportedOnce)
{
    // The temporary server is destroyed at the end of this statement, so its port was valid a
    // moment ago but no longer has a listener.
    const int closedPort = RawServer().port;
    for (const auto& [ip, port] :
         {std::pair("127.0.0.1", closedPort), std::pair("nonsense", 80), std::pair("127.0.0.1", 70000)}) {
        game.clearPosted();
        socket.createSocket_IP(ip, port);
        reach(State::Failed);
        // The extra frames give a second report of the same failure the chance to appear.
        game.step(3);
        EXPECT_THAT(game.posted(), ElementsAre("TARVTcpModuleNotificationDidFailConnection")) << ip;
    }
}

TEST_F(Socket, AnOldConnectionLeavesNeitherEventsNorDescriptors)
{
    // Listing the directory opens a descriptor of its own, but it does so in both counts and
    // cancels out.
    const auto descriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    socket.createSocket_IP("127.0.0.1", peer.port);
    peer.acceptNext();
    const auto before = descriptors();
    // No frame runs inside the loop, so events of a replaced connection may still be waiting when
    // the next one starts. Just the last connection's event may come out, and neither "stale" nor
    // an earlier connect.
    for (int attempt = 0; attempt < 20; ++attempt) {
        peer.write("stale");
        socket.createSocket_IP("127.0.0.1", peer.port);
        peer.acceptNext();
    }
    reach(State::Connected);
    EXPECT_THAT(game.posted(), ElementsAre("TARVTcpModuleNotificationDidConnect"));
    EXPECT_EQ(descriptors(), before);
}

TEST_F(Socket, EachConnectionStartsAfreshAndEchoesTheHeartbeat)
{
    Endpoints::shared() = {"127.0.0.1", static_cast<std::uint16_t>(peer.port)};
    net().setAccount("a\"b", "b\"a", "Nick");
    for (int connection = 0; connection < 2; ++connection) {
        net().initServerConnect();
        peer.acceptNext();
        // The two blanks show that the echo repeats the received text as it stands, since writing
        // the parsed value out again would be unlikely to keep them.
        const std::string heartbeat = R"({"Cmd":8,  "Tick":1})";
        // The unfinished frame stays in the reader when the first connection is replaced. If it
        // were kept, the second connection's first header would be read as part of its body.
        const std::string bytes = wire::makeFrame(heartbeat, 77) + "half a\nfra";
        peer.write(bytes);
        reach(State::Connected, bytes.size());

        EXPECT_EQ(
            peer.readFrame(),
            wire::makeFrame(R"({"Cmd":0,"Pwd":"b\"a","UId":"a\"b","OS":2,"Ver":7,"pmId":"PMID","phoneNum":"000"})", 1));
        // The client numbers its own frames from 1 on each connection; the peer's 77 is not taken
        // over.
        EXPECT_EQ(peer.readFrame(), wire::makeFrame(heartbeat, 2));
    }

    // Fed straight into the client, one byte beyond the limit. The empty frame read next means
    // that the peer saw the connection end.
    net().reciveJsonData(std::string(wire::kMaxFrameSize + 1, 'x'));
    EXPECT_EQ(peer.readFrame(), "") << "an endless frame ends the connection";
}

/// The lobby client against the real server, with the sign-in screen's one duty done for it.
class Session : public ClientTest {
protected:
    Session()
    {
        Endpoints::shared() = server.endpoints();
        store().FBFetchUserInfo("amy", "Amy, Jr.", "http://a/b.png");
        notifications().observe(m_screen, note::kChangeToGameServer, [] { net().connectGameServer(); });
    }

    void connect()
    {
        net().setAccount("amy", "yma", "Amy");
        net().initServerConnect();
        game.advance(0.5);
    }

    // Signs in, then drops the notifications and the server's log of it, so later expectations
    // list just what the test itself causes.
    void connectQuietly()
    {
        connect();
        takePosted();
        server.clearLog();
    }

    const Texts kSignedIn{"changeToGameServer", "completedGameServerConnect", "StartInGameFailed",
                          "createGameReadyDissconnect", "MessageBlockCompleted"};
    TestServer server{game};

private:
    Owner m_screen;
};

TEST_F(Session, SignsInThroughTheAuthenticationEndpoint)
{
    setLogLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    connect();
    const std::string log = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    setLogLevel(LogLevel::Warning);

    EXPECT_THAT(server.commands(), ElementsAre(0, 9, 11));
    // The comma separates the fields of SData, so the one in "Amy, Jr." is replaced by a blank,
    // which leaves two in a row.
    EXPECT_EQ(server.bodies()[2], R"({"Cmd":11, "Idx":5, "Data":"","SData":"Amy  Jr.,0,http://a/b.png"})");
    EXPECT_EQ(takePosted(), kSignedIn);
    EXPECT_EQ(store().serverGetUserInfoIntegerForKey(key::kGold), 20000);

    // Shows that requests do get logged; otherwise the missing password and token below would
    // prove nothing.
    EXPECT_THAT(log, testing::HasSubstr(R"("Cmd":9)"));
    for (const std::string& secret : {"yma"s, server.requests(Command::Login)[0]["Token"].asString()})
        EXPECT_THAT(log, Not(testing::HasSubstr(secret)));
}

TEST_F(Session, EachRefusedSignInPostsItsNameAndWaits)
{
    const std::pair<const char*, const char*> cases[]{
        {R"({"Cmd":1,"Rtn":-1,"URL":"http://store"})", "verCheckByServer"},
        {R"({"Cmd":1,"Rtn":-3})", "errorChangeToGameServer"},
        {R"({"Cmd":1,"Rtn":-100})", "errorUnregiToGameServer"},
        {R"({"Cmd":1,"Rtn":-101,"BlockDt":"May"})", "userBlockByServer"},
        {R"({"Cmd":1,"Rtn":0,"Token":"t"})", "errorChangeToGameServer"},
        {R"({"Cmd":1,"Server":{"Ip":"127.0.0.1","Port":1}})", "errorGameServerConnect"},
    };
    for (const auto& [reply, name] : cases) {
        server.answerWith(Command::Authenticate, reply);
        connect();
        server.dropConnections();
        game.advance(5);
        // Only the last name counts, as the final case first posts the change to the game server
        // and fails when connecting to it.
        EXPECT_EQ(takePosted().back(), name) << reply;
    }
    // The parentheses make a vector of that many zeros, where braces would list two elements. One
    // 0 per case means that no refusal led to a retry, despite the five seconds.
    EXPECT_EQ(server.commands(), std::vector(std::size(cases), 0));

    server.stop();
    connect();
    EXPECT_THAT(takePosted(), ElementsAre("errorChangeToGameServer"));
}

// A cut at authentication leaves the posted names as in an undisturbed sign-in. A cut at login is
// reported instead, and signing in goes on when connectGameServer is called again.
TEST_F(Session, ALossDuringTheFirstSignInStillReachesTheScreen)
{
    server.cutOffAt(Command::Authenticate);
    connect();
    EXPECT_EQ(takePosted(), kSignedIn);

    net().closeServerConnect();
    server.cutOffAt(Command::Login);
    connect();
    EXPECT_THAT(takePosted(), ElementsAre("changeToGameServer", "errorGameServerConnect"));
    net().connectGameServer();
    game.advance(0.5);
    EXPECT_THAT(takePosted(), Contains("completedGameServerConnect"));
}

TEST_F(Session, ALostConnectionIsRenewedSilentlyUntilTheSignOut)
{
    connectQuietly();
    server.dropConnections();
    game.advance(0.5);
    EXPECT_THAT(server.commands(), ElementsAre(0, 9, 11));
    // A renewal goes through the same three commands as a sign-in, but posts "relogin" and leaves
    // out "changeToGameServer".
    EXPECT_THAT(takePosted(), ElementsAre("completedGameServerConnect", "StartInGameFailed",
                                          "createGameReadyDissconnect", "relogin", "MessageBlockCompleted"));

    server.stop();
    game.advance(10);
    EXPECT_EQ(game.timesPosted(TARVTcpModule::getInstance().names().didFailConnection), 3)
        << "one try in three seconds";
    server.start();
    server.refuse(Command::Login);
    // Seven seconds leave room for the refused login and for a later try that succeeds, with
    // neither posting an error.
    game.advance(7);
    EXPECT_EQ(game.timesPosted(note::kRelogin), 1);
    EXPECT_THAT(takePosted(), Not(Contains(testing::StartsWith("error"))));

    // Nothing is taken between here and the last check, so any renewal during the five seconds
    // after the sign-out would show up as extra names.
    net().closeServerConnect();
    game.advance(5);
    connect();
    EXPECT_EQ(takePosted(), kSignedIn);
}

TEST_F(Session, SignedInElsewhereIsFinal)
{
    const auto lobby = stageLobby();
    connectQuietly();
    TestPeer(server).signIn("amy");
    game.step();
    EXPECT_EQ(lobby->signedInElsewhere, 1);

    server.clearLog();
    server.dropConnections();
    game.advance(10);
    EXPECT_THAT(server.commands(), IsEmpty());

    // With the lobby replaced by a plain layer, the same message finds nobody to show it and the
    // game quits instead.
    game.stage(make<Layer>());
    net().reciveJsonData(wire::makeFrame(R"({"Cmd":4})", 1));
    EXPECT_TRUE(director().isQuitting()) << "there is no screen to say so";
}

TEST_F(Session, AFailedDropOutDoesNotRemoveTheNextAccount)
{
    for (const bool cut : {false, true}) {
        connectQuietly();
        cut ? server.cutOffAt(Command::DropOut) : server.refuse(Command::DropOut);
        net().executeDropOut();
        game.advance(5);
        EXPECT_THAT(takePosted(), ElementsAre("dropOutGameServerFailed"));
    }
    // Signs in again after a refused and a cut-off attempt: neither may be carried over and remove
    // the account now.
    connectQuietly();
    EXPECT_TRUE(server.hasAccount("amy"));

    net().executeDropOut();
    game.advance(5);
    EXPECT_THAT(server.commands(), ElementsAre(6));
    EXPECT_THAT(takePosted(), ElementsAre("dropOutGameServerSuccess"));
    EXPECT_FALSE(server.hasAccount("amy"));
}

TEST_F(Session, NewPlatformFriendsAreInsertedOnceEach)
{
    server.idxOf("bob");
    for (const char* id : {"sample-ann", "bob", "x", "stranger"})
        store().FBAddFriend(id, id, "", 0, false, 1);
    connectQuietly();
    net().requestFriendList();
    game.advance(0.5);
    // Four friends are stored, but just two commands 15 go out between the 13s. Comparing the
    // whole list would reveal a repeated one.
    EXPECT_THAT(server.commands(), ElementsAre(13, 13, 15, 15, 13, 13));
    EXPECT_THAT(takePosted(), ElementsAre("completedFriendList"));
    EXPECT_TRUE(store().serverIsExistBuddyWithUID("bob"));
}

TEST_F(Session, TakingAllMailLeavesTheStoreEqualToTheServer)
{
    using server::PostType;
    server.account("amy", [](server::Account& account) {
        account.give(4001, 100);
        account.mail({PostType::Gift, {{}, 4001, 50}});
        account.mail({PostType::Gift, {{}, 3002, 50}});
        account.mail({PostType::Quest, {{}, 9603}});
        account.mail({PostType::FriendGift, {server::dice(1)}});
        account.mail({PostType::Defense, {}, R"({"RankPoint":30})"});
    });
    connect();
    // The item list is fetched first so that the store knows the 100 already held; the gift of 50
    // then makes 150, and the check below allows for the second or so that passes.
    net().requestItemList(ItemGroup::Blanket);
    net().requestPostInfo(PostFilter::Mail);
    game.advance(0.5);

    const Owner panel;
    std::vector<int> unanswered;
    // Records the count at each notification, which shows that it falls by one per answer and ends
    // at 0.
    notifications().observe(panel, note::kCompletedDeletePost, [&] { unanswered.push_back(store().getMergeCount()); });
    server.clearLog();
    net().requestDeleteAllPost();
    game.advance(0.5);
    EXPECT_THAT(server.commands(), ElementsAre(62, 94, 88));
    EXPECT_THAT(unanswered, ElementsAre(1, 0));
    EXPECT_NEAR(store().getServerLeftTimeAtItemId(ItemGroup::Blanket, 4001), 149, 1);
    EXPECT_TRUE(store().checkExistServerItemDicAtItemID(ItemGroup::Defense, 3002));
    EXPECT_TRUE(store().IsHave(2));
    EXPECT_THAT((std::array{store().getUserRuby(), store().getUserGold(), store().getUserDice()}),
                ElementsAre(54, 23000, 6));

    // Taking all mail leaves the defense result alone, as it belongs to another filter; its rank
    // points come from the JSON text mailed with it.
    net().requestPostInfo(PostFilter::DefenseResults);
    game.advance(0.5);
    ASSERT_EQ(store().getPostCount(), 1);
    EXPECT_EQ(store().getPostDicAtIndex(0)->getInt(key::kRankPoint), 30);
}

TEST_F(Session, ADelayedBoxOpensByItself)
{
    connectQuietly();
    server.scriptDraws({99});
    server.delay(Command::UnpackItem, 2);
    net().requestItemBuy(ItemGroup::PetBox, ItemGroup::PetBox, 1);
    // Stops just short of the delay of 2: the price of 1000 is already paid while the box is still
    // closed. The next 0.2 brings the total to 2.1 and opens it without another request.
    game.advance(1.9);
    EXPECT_THAT(takePosted(), ElementsAre("completedItemBuyPetBox"));
    EXPECT_EQ(store().getUserGold(), 19000);
    game.advance(0.2);
    EXPECT_THAT(takePosted(), ElementsAre("petDrawn"));
    EXPECT_EQ(store().getServerPetIndex(), 4);
}

TEST_F(Session, MatchingLeadsToTheRelayWhoseLossCountsAsLeaving)
{
    const auto lobby = stageLobby();
    connectQuietly();
    TestPeer bob(server);
    TestPeer bobLink(server, server::Service::Relay);
    bob.signIn("bob");
    // bob asks first, so he is already waiting and the player's own request completes the match
    // within one frame.
    bob.ask(Command::FindMatch);
    net().requestMultiplay();
    game.step();

    CommMulti& relay = CommMulti::sharedObject();
    relay.initServerConnect();
    // Doubled braces print as single ones in a format string. bob, index 6, names the player,
    // index 5, as his target and shows the token from his lobby sign-in.
    bobLink.send(fmt::format(R"({{"Cmd":9,"Idx":6,"TargetIdx":5,"Token":"{}"}})", bob.token()));
    game.step(2);
    relay.sendGiveUp();
    bobLink.send(R"({"Cmd":137,"Idx":6})");
    game.step();
    EXPECT_THAT(takePosted(),
                ElementsAre("multiplayMatchingSuccess", "multiplayDoneConnect", "multiGiveUpCheckResponse"));
    EXPECT_EQ(bobLink.take().back(), R"({"Cmd":136,"Idx":5})");

    bobLink.close();
    // bob's leaving and the loss of the relay connection come together, yet the lobby must hear of
    // just one departure.
    server.dropConnections(server::Service::Relay);
    game.step(2);
    EXPECT_EQ(lobby->opponentsLeft, 1);

    relay.setServerInfo("127.0.0.1", 1, 4, 5);
    relay.initServerConnect();
    game.step();
    EXPECT_THAT(takePosted(), ElementsAre("multiplayFailConnect"));
}

} // namespace
} // namespace pomo::test
