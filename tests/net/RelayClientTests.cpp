/*
 * Plays the messages of a two-player match between two CommMulti objects in one process, with the
 * test as their relay. What either one sends is tapped as JSON text into a queue, and deliver()
 * feeds that queue to the other as frames until it runs dry, answers included. The tests compare
 * the text that crossed, the notification names handed over by takePosted(), and the state left in
 * the receiver. Hand-written messages go straight in through tellNine(). Posted names pile up
 * until they are taken, so a check has to take its own before the next one begins.
 */
#include "tests/net/ClientTest.h"

#include <deque>

namespace pomo::test {
namespace {

using testing::HasSubstr;

// Flattens a value to one line so that whole payloads compare as strings. Dictionary members are
// joined by spaces in the dictionary's own iteration order, and each array element gets its own
// parentheses: a list holding one tile gives "(type=slip position=4)". An empty dictionary, an
// empty array and an empty text all give "", so a comparison with "" does not tell them apart.
std::string describe(const Value& value)
{
    std::string text;
    if (const auto record = value.asDictionary()) {
        for (const auto& [name, member] : *record)
            text += (text.empty() ? "" : " ") + name + '=' + describe(member);
    } else if (const auto array = value.asArray()) {
        for (const Value& element : *array)
            text += '(' + describe(element) + ')';
    } else {
        text = value.isInt() ? std::to_string(value.asInt()) : value.asText();
    }
    return text;
}

/// Two clients, of the players 5 and 9, with the test as their relay.
class RelayClient : public ClientTest {
protected:
    RelayClient()
    {
        signIn();
        store().initFriendData();
        // The third argument is the client's own index and the fourth its opponent's: what five
        // sends carries "Idx":5, and nine listens to that index.
        five.setServerInfo("", 0, 5, 9);
        nine.setServerInfo("", 0, 9, 5);
        // The body is copied into the queue beside the client that is to receive it. Sending
        // therefore does not call into the receiver; that happens later, in deliver().
        five.link().setTap([this](std::string_view body) { m_underWay.emplace_back(&nine, body); });
        nine.link().setTap([this](std::string_view body) { m_underWay.emplace_back(&five, body); });
    }

    /// Until both have nothing more to say; returns what crossed.
    Texts deliver()
    {
        Texts crossed;
        // A receiver may answer while it handles a message, and the answer joins the back of this
        // same queue, so emptiness is tested afresh on each turn. The entry is popped only after
        // its receiver has been called.
        for (; !m_underWay.empty(); m_underWay.pop_front()) {
            crossed.push_back(m_underWay.front().second);
            m_underWay.front().first->reciveJsonData(wire::makeFrame(crossed.back(), 1));
        }
        return crossed;
    }

    // Goes past the queue, so the body itself does not show up in what deliver() returns; an
    // answer from nine still does.
    void tellNine(std::string_view body) { nine.reciveJsonData(wire::makeFrame(body, 1)); }

    // Entries 0 to 60, normal when even and gold when odd, each with its own index as data. At ten
    // tiles a page they fill six pages and leave entry 60 alone on a seventh.
    static Ref<Array> board()
    {
        auto tiles = make<Array>();
        for (int entry = 0; entry < 61; ++entry) {
            tiles->add(entry % 2 == 0 ? Dictionary::of({{"type", "normal"}, {"data", entry}, {"mini", 1}})
                                      : Dictionary::of({{"type", "gold"}, {"data", entry}}));
        }
        return tiles;
    }

    CommMulti five;
    CommMulti nine;

private:
    std::deque<std::pair<CommMulti*, std::string>> m_underWay;
};

TEST_F(RelayClient, PlayMessagesCrossWithTheirPayloads)
{
    // To be called right after one send by five. It demands exactly one message across, exactly
    // one notification and the given payload. The members are the JSON text that follows "Idx":5,
    // so they start with a comma or are empty.
    const auto expect = [this](int command, std::string_view members, const char* name, std::string_view payload) {
        const Owner observer;
        // Starts without a value, so a notification that never comes differs from one that comes
        // with an empty payload.
        std::optional<std::string> got;
        notifications().observe(observer, name, [&](const Value& value) { got = describe(value); });
        EXPECT_THAT(deliver(), ElementsAre(fmt::format(R"({{"Cmd":{},"Idx":5{}}})", command, members)));
        EXPECT_THAT(takePosted(), ElementsAre(name));
        EXPECT_EQ(got, payload);
    };
    const auto expectOutcome = [&](std::string_view members, std::string_view payload) {
        expect(130, members, "multiItemActionManager", payload);
    };

    // clang-format off
    five.sendPlaceItem(3, "bomb");
    // The message has position first and the payload has type first: a payload string follows the
    // order of the received dictionary, not that of the text.
    expect(126, R"(,"position":3,"type":"bomb")", "multiplayPlaceTileRecv", "type=bomb position=3");
    // The sender renames the members of each tile: data becomes type, and pos becomes position.
    five.sendPlaceLeftItem(*Array::of({Dictionary::of({{"data", "slip"}, {"pos", 4}})}));
    expect(127, R"(,"ItemData":[{"position":4,"type":"slip"}])", "multiplayPlaceTileRecvAll", "(type=slip position=4)");
    five.sendPlaceLeftItem(*make<Array>()); expect(127, R"(,"ItemData":[])", "multiplayPlaceTileRecvAll", "");
    five.sendPlaceItemTurnEnd();            expect(128, "", "multiPlaceItemManager", "");
    five.sendDiceResult(1, 2, 3, 4);
    expect(129, R"(,"diceMode":1,"diceResultA":1,"diceResultB":2,"score":3,"startPosition":4)", "multiRollEnemy",
           "diceMode=1 diceResultA=1 diceResultB=2 score=3 startPosition=4");
    five.sendDiceChange();           expect(129, R"(,"diceMode":2)", "multiRollEnemy", "diceMode=2");
    five.sendItemBombAction(7);      expectOutcome(R"(,"itemMode":1,"itemData":7)", "itemMode=1 itemData=7");
    five.sendItemFireworksAction(1, 2, 3, 4, -1);
    expectOutcome(R"(,"itemMode":2,"pos1":1,"pos2":2,"pos3":3,"pos4":4,"pos5":-1)", "itemMode=2 pos1=1 pos2=2 pos3=3 pos4=4 pos5=-1");
    five.sendItemFriendAction(1, 2, 3, 4, 5);
    expectOutcome(R"(,"itemMode":3,"pos1":1,"pos2":2,"pos3":3,"pos4":4,"pos5":5)", "itemMode=3 pos1=1 pos2=2 pos3=3 pos4=4 pos5=5");
    five.sendItemHypnosisAction(7);  expectOutcome(R"(,"itemMode":4,"result":7)", "itemMode=4 result=7");
    five.sendItemCopyAction(7);      expectOutcome(R"(,"itemMode":5,"pos":7)", "itemMode=5 pos=7");
    five.sendHellAction(7);          expectOutcome(R"(,"itemMode":6,"pos":7)", "itemMode=6 pos=7");
    five.sendGoldTileAction(7);      expectOutcome(R"(,"itemMode":7,"type":7)", "itemMode=7 type=7");
    five.sendGoldTileActionWithHellAdd(7, 8);
    expectOutcome(R"(,"itemMode":7,"type":7,"hellnum":8)", "itemMode=7 type=7 hellnum=8");
    five.sendShiledUser(1);          expectOutcome(R"(,"itemMode":9,"usebool":1)", "itemMode=9 usebool=1");
    five.sendShiledHellUser(0);      expectOutcome(R"(,"itemMode":10,"usebool":0)", "itemMode=10 usebool=0");
    // Mode 8 travels as command 131, unlike the other modes here, which use 130. The next test
    // sends mode 8 under 130 and nothing is posted.
    five.sendItemStartAction(ItemMode::Hit); expect(131, R"(,"itemMode":8)", "multiItemActionResponse", "itemMode=8");
    five.sendHitType(1, 6);          expect(132, R"(,"type":1,"time":6)", "multiActionHitType", "type=1 time=6");
    five.sendHitAction(3);           expect(133, R"(,"data":3)", "multiActionHitTouch", "data=3");
    five.sendHitEndWithEnemyPosition(2, 90);
    expect(134, R"(,"enemyPos":2,"lastScore":90)", "multiActionHitEnd", "enemyPos=2 lastScore=90");
    five.sendFeverScore(90);         expect(135, R"(,"score":90)", "multiFeverResponse", "score=90");
    five.sendGiveUp();               expect(136, "", "multiGiveUpResponse", "");
    five.sendGiveUpCheck();          expect(137, "", "multiGiveUpCheckResponse", "");
    five.sendBasicInfo("slip", "glue", "lock", "lock");
    expect(118, R"(,"Name":"Me","Level":"6","PomoType":"none","PomoLevel":1,"BlanketType":"slip","Item1":"glue",)"
                R"("Item2":"lock","Item3":"lock")", "multiplayResponseEnemyBasicInfo", "");
    // clang-format on
}

TEST_F(RelayClient, StrangersAndUnknownModesAreNotHeard)
{
    // Each body falls short in its own way: a dice mode or item mode that is not known there, a
    // missing itemMode, an object in place of the ItemData array, basic info with nothing but a
    // name, nine's own index as the sender, the index as text, and command 122. They are dropped
    // without a notification.
    for (const char* body :
         {R"({"Cmd":129,"Idx":5,"diceMode":3})", R"({"Cmd":130,"Idx":5,"itemMode":8})", R"({"Cmd":131,"Idx":5})",
          R"({"Cmd":127,"Idx":5,"ItemData":{}})", R"({"Cmd":118,"Idx":5,"Name":"X"})", R"({"Cmd":136,"Idx":9})",
          R"({"Cmd":136,"Idx":"5"})", R"({"Cmd":122,"Idx":5})"})
        tellNine(body);
    EXPECT_THAT(takePosted(), IsEmpty());

    // These do post a failure. Command 10 needs no index, and 138 counts although 6 is not the
    // opponent. For 121 both the sender and the named master matter: 6 is neither player, so
    // either use of it makes the choice fail.
    for (const char* body : {R"({"Cmd":10})", R"({"Cmd":138,"Idx":6})", R"({"Cmd":121,"Idx":6,"Master":9})",
                             R"({"Cmd":121,"Idx":5,"Master":6})"})
        tellNine(body);
    EXPECT_THAT(takePosted(), ElementsAre("multiplayFailConnect", "failedChoiceOrderReady",
                                          "multiplayChocieDefineFailed", "multiplayChocieDefineFailed"));
}

TEST_F(RelayClient, TheOpponentsNamesAndLevelsAreMadeSafe)
{
    // Values out of range or unknown are replaced, not rejected with the whole message: level
    // 2000000000 becomes 999, PomoLevel -4 becomes 1, "../x" becomes "none", and the two bad items
    // become "lock". "glue" serves as an item elsewhere but is no blanket, so "orange" takes its
    // place, while "sweep" is kept.
    tellNine(R"({"Cmd":119,"Idx":5,"Name":"Eve","Level":"2000000000","PomoType":"../x","PomoLevel":-4,)"
             R"("BlanketType":"glue","Item1":"sweep","Item2":"/etc/passwd","Item3":""})");
    EXPECT_THAT(takePosted(), ElementsAre("multiplayResponseEnemyReadyInfo"));
    const std::string enemy = describe(store().getMultiplayEnemeyDic());
    // A trailing space pins the end of a value, so "level=999 " does not match a level of 9990.
    // The space appended to the whole text lets this work for the last field too.
    for (const char* field : {"level=999 ", "pomoType=none", "pomoLevel=1 ", "blanketType=orange", "itemSlot1=sweep",
                              "itemSlot2=lock", "itemSlot3=lock", "server_idx=5"})
        EXPECT_THAT(enemy + ' ', HasSubstr(field));
}

TEST_F(RelayClient, BothAgreeOnLoadingAndOnOneMaster)
{
    for (const int draw : {1, 2}) {
        // Both clients keep the outcome of the first round, so it is cleared before the second
        // draw.
        five.clearOrderDefineBasicInfo();
        nine.clearOrderDefineBasicInfo();
        five.sendGameSceneLoadEnd();
        deliver();
        EXPECT_THAT(takePosted(), IsEmpty());
        // Five's message alone posted nothing. With nine's, each client knows that both have
        // loaded, and the repeated message adds no third notification.
        nine.sendGameSceneLoadEnd();
        nine.sendGameSceneLoadEnd();
        deliver();
        EXPECT_THAT(takePosted(), ElementsAre("doneChoiceOrderReady", "doneChoiceOrderReady"));

        game.scriptDraws({draw});
        nine.sendOrderDefine();
        five.sendOrderDefine();
        // Nine asked first, yet the only message that crosses is five's: five draws for both, 1
        // making itself the master and 2 making it nine.
        EXPECT_THAT(deliver(), ElementsAre(fmt::format(R"({{"Cmd":121,"Idx":5,"Master":{}}})", draw == 1 ? 5 : 9)));
        EXPECT_EQ(five.isMasterPlayer(), draw == 1);
        EXPECT_EQ(nine.isMasterPlayer(), draw == 2);
        // Five's result is posted first and nine's second. Asking nine again must repeat its own
        // result, not start another draw.
        const std::string ninesOrder = takePosted().at(1);
        nine.sendOrderDefine();
        EXPECT_THAT(takePosted(), ElementsAre(ninesOrder)) << "asked after the answer came";
    }
}

TEST_F(RelayClient, TheBoardCrossesInSevenPages)
{
    // Nine has to be waiting before five sends, because pages are taken only while they are
    // awaited.
    nine.sendMapDataWaiting();
    deliver();
    five.sendMapData(board(), 0);
    const Texts crossed = deliver();

    // Seven pages with six acknowledgements between them make 13. Pages sit at the even places and
    // acknowledgements at the odd ones, so crossed[11] confirms page 5 and crossed[12] is page 6,
    // which gets no answer.
    ASSERT_EQ(crossed.size(), 13U);
    EXPECT_THAT(crossed[0], testing::StartsWith(R"({"Cmd":123,"Idx":5,"Page":0,"MapCount":61,"MapData":[)"));
    EXPECT_THAT(crossed[0], HasSubstr(R"({"no":"1","type":"gold","data":1})"));
    EXPECT_THAT(crossed[2], HasSubstr(R"({"type":"gold","data":11})"));
    EXPECT_EQ(crossed[11], R"({"Cmd":125,"Idx":9,"Page":5})");
    EXPECT_THAT(crossed[12], testing::EndsWith(R"([{"no":"60","type":"normal","data":60,"mini":1}]})"));
    EXPECT_THAT(takePosted(), ElementsAre("multiplayMapWait", "multiplayMapInfoSendCompleted", "multiplayMapInfoRecv"));
    // The "no" seen on some tiles in transit is gone again: the received board equals the one
    // sent, member for member.
    EXPECT_EQ(describe(nine.getMapData()), describe(board()));

    // Once the exchange is over, a repeated last page adds no tiles, and acknowledgements for
    // pages 5, 6 and -1 bring no further page out of five.
    tellNine(crossed[12]);
    for (const int page : {5, 6, -1})
        five.reciveJsonData(wire::makeFrame(fmt::format(R"({{"Cmd":125,"Idx":9,"Page":{}}})", page), 1));
    EXPECT_THAT(deliver(), IsEmpty());
    EXPECT_EQ(nine.getMapData()->count(), 61);
}

TEST_F(RelayClient, OnlyTheAwaitedPageIsTakenAndAnEmptyOneEndsTheExchange)
{
    const auto lobby = stageLobby();
    const char* emptyPage = R"({"Cmd":123,"Idx":5,"Page":0,"MapCount":61,"MapData":[]})";
    // The same text is sent twice in this test. Here nine is not waiting yet, so it has no effect;
    // at the end, when page 0 is awaited, it counts as the opponent leaving.
    tellNine(emptyPage);
    nine.sendMapDataWaiting();
    deliver();
    // Page 1 is not the awaited page, and the 7 in the next message is not an array. Both are
    // ignored, and nine goes on waiting for page 0.
    tellNine(R"({"Cmd":123,"Idx":5,"Page":1,"MapCount":1,"MapData":[{}]})");
    tellNine(R"({"Cmd":123,"Idx":5,"Page":0,"MapCount":1,"MapData":7})");
    EXPECT_EQ(lobby->opponentsLeft, 0);
    tellNine(emptyPage);
    EXPECT_EQ(lobby->opponentsLeft, 1);
    EXPECT_THAT(deliver(), IsEmpty());
}

TEST_F(RelayClient, AnOpponentWhoLeavesBetweenScenesIsNotMissed)
{
    // The running layer is no lobby that could be told, so the news has to be kept until nine
    // reports its loading and then turn that into a failure.
    game.stage(make<Layer>());
    tellNine(R"({"Cmd":4})");
    nine.sendGameSceneLoadEnd();
    game.step();
    EXPECT_THAT(takePosted(), ElementsAre("failedChoiceOrderReady"));

    const auto lobby = make<CountingLobby>();
    director().replaceScene(make<Scene>(lobby, ScreenTag::Lobby));
    // Arrives after the new scene was asked for but before a frame has run, and must still reach
    // the lobby exactly once.
    five.reciveJsonData(wire::makeFrame(R"({"Cmd":4})", 1));
    game.step(3);
    EXPECT_EQ(lobby->opponentsLeft, 1);
}

TEST_F(RelayClient, SurvivesMutatedMessages)
{
    five.sendReadyInfo("slip", "glue", "lock", "lock");
    five.sendOrderDefine();
    five.sendPlaceLeftItem(*Array::of({Dictionary::of({{"data", "slip"}, {"pos", 4}})}));
    five.sendDiceResult(1, 2, 3, 4);
    five.sendGoldTileActionWithHellAdd(7, 8);
    nine.clearOrderDefineBasicInfo();
    // The real messages collected here, and those of a full board exchange below, are the material
    // that gets mutated.
    Texts messages = deliver();
    nine.clearOrderDefineBasicInfo();
    nine.sendMapDataWaiting();
    five.sendMapData(board(), 0);
    std::ranges::copy(deliver(), std::back_inserter(messages));

    // The fixed seed makes the generator give the same numbers on every run, so a failure can be
    // repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        nine.clearOrderDefineBasicInfo();
        // Puts nine back to awaiting page 0; otherwise the board pages would be ignored from the
        // second round on.
        nine.sendMapDataWaiting();
        for (const std::string& body : messages) {
            // About one frame in three is mutated. Both clients get each frame, so five also hears
            // messages that carry its own index.
            const std::string frame = wire::makeFrame(random() % 3 == 0 ? mutate(body, random) : body, 1);
            five.reciveJsonData(frame);
            nine.reciveJsonData(frame);
        }
        // 70 is seven full pages of ten tiles, the most that one exchange may pile up.
        ASSERT_LE(nine.getMapData()->count(), 70);
        deliver();
        five.sendMapData(board(), 0);
    }
}

} // namespace
} // namespace pomo::test
