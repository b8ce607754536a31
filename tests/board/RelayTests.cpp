/*
 * Plays the other device of a two-player match by handing framed JSON commands to the relay and
 * recording what the board sends in reply. The relay and the match data are shared singletons, so
 * each case builds its own game and lets it go before the next. Positions in item messages count
 * from 0 while the board's tiles count from 1, so position 4 means tile 5.
 */
#include "QuietMatch.h"

#include "board/TileRules.h"
#include "data/CommData.h"
#include "net/CommMulti.h"
#include "net/Json.h"
#include "net/wire/Frame.h"

#include <fmt/core.h>

namespace pomo::test {
namespace {

/// The test speaks for the other device.
class TwoPlayerBoard final : public QuietMatch {
public:
    // Index 20 is the device under test and 10 the other one, so the opening message names one of
    // them as master. The tap is set before that message, so replies to it are recorded too.
    explicit TwoPlayerBoard(bool master)
    {
        CommData::sharedObject().setMultiplayModeEnabled(true);
        CommMulti& relay = CommMulti::sharedObject();
        relay.setServerInfo("127.0.0.1", 1, 20, 10);
        relay.link().setTap([this](std::string_view body) { m_sent.push_back(parseJsonObject(body)); });
        receive(121, fmt::format(R"(,"Master":{})", master ? 20 : 10));
    }

    // The tap holds a pointer to this object and the relay outlives it, so it must be replaced
    // before the object goes.
    ~TwoPlayerBoard() override { CommMulti::sharedObject().link().setTap({}); }

    // The fields are raw JSON pasted in before the closing brace, so a text that is not empty must
    // begin with a comma. One frame is run afterwards, so callers can check the effect directly.
    void receive(int command, const std::string& fields = "")
    {
        const std::string body = fmt::format(R"({{"Cmd":{},"Idx":10{}}})", command, fields);
        CommMulti::sharedObject().reciveJsonData(wire::makeFrame(body, 1));
        step();
    }

    // Sends ten entries to a page. The 61 tiles make seven pages, the last with a single entry,
    // and a count of 60 makes six full ones.
    void receiveMap(const TileMap& tiles, int count = kTileCount)
    {
        for (int first = 0; first < count; first += 10) {
            std::string records;
            for (int entry = first; entry < std::min(first + 10, count); ++entry) {
                const TileDic& record = tiles[tileOf(entry)];
                records += fmt::format(R"({}{{"no":"{}","type":"{}","data":{}{}}})", entry == first ? "" : ",", entry,
                                       nameOf(record.type), record.data,
                                       record.mini ? fmt::format(R"(,"mini":{})", record.mini) : "");
            }
            receive(123, fmt::format(R"(,"Page":{},"MapCount":{},"MapData":[{}])", first / 10, count, records));
        }
    }

    // Filters a copy, so the full record stays and the counts run from the start of the game.
    std::vector<Ref<Dictionary>> sent(int command) const
    {
        auto messages = m_sent;
        std::erase_if(messages, [=](const auto& message) { return message->getInt("Cmd") != command; });
        return messages;
    }

    static bool opponentDropped() { return CommData::sharedObject().isMultiplayOutMode(); }

private:
    std::vector<Ref<Dictionary>> m_sent;
};

TEST(BoardRelay, TheMasterSendsItsMapOnceBothAreReady)
{
    // Readiness may come from either side first, and the first of the two events alone must not
    // send the map.
    for (const bool peerFirst : {true, false}) {
        TwoPlayerBoard game(true);
        const auto announcePeer = [&] { game.receive(124); };
        const auto endPick = [&] { game.match.orderChoiceEnd(true); };
        peerFirst ? announcePeer() : endPick();
        EXPECT_TRUE(game.sent(123).empty());
        peerFirst ? endPick() : announcePeer();
        // The answers for pages 0 to 5 carry the master on to the seventh and last page.
        for (int page = 0; page < 6; ++page)
            game.receive(125, fmt::format(R"(,"Page":{})", page));

        // Counts on across the pages, so a page sent twice, left out or out of order breaks the
        // comparison or the final count.
        int tile = 0;
        for (const auto& page : game.sent(123)) {
            for (const Value& record : *page->getArray("MapData"))
                EXPECT_EQ(record.asDictionary()->getText("type"), nameOf(game.board.getTileType(++tile)));
        }
        EXPECT_EQ(tile, kTileCount);
        game.advance(1);
        EXPECT_TRUE(game.shows(game.board.getHellTileNumber(), "TileHell.png"));
    }
}

TEST(BoardRelay, OnlyTheSecondDeviceAdoptsAMapAndOnlyASoundOne)
{
    struct Case {
        const char* name;
        std::function<void(TileMap&)> spoil = [](TileMap&) {};
        int count = kTileCount;
        bool master = false;
        bool adopted = false;
    };
    // The sound map must be taken over, which shows that the generated map is acceptable as it
    // stands. Each other case changes one thing, so a refusal can be put down to that change.
    const Case cases[]{
        {.name = "sound", .adopted = true},
        {.name = "sent to the master", .master = true},
        {.name = "short", .count = 60},
        {"hell in the first row", [](TileMap& map) { map.exchange(map.lastOf(TileKind::Hell), 2); }},
        {"a third gold tile", [](TileMap& map) { map.setKind(map.lastOf(TileKind::Normal), TileKind::Gold); }},
        {"an open star", [](TileMap& map) { map.setKind(map.lastOf(TileKind::Normal), TileKind::FeverOpen); }},
        {"too many fish", [](TileMap& map) { map.setFish(map.lastOf(TileKind::Normal), 99999); }},
    };
    for (const Case& c : cases) {
        TwoPlayerBoard game(c.master);
        // Kept from before the exchange, because a refused map must leave the device's own one in
        // place.
        const TileMap own = game.board.tiles();
        TileMap offered = initData();
        c.spoil(offered);
        game.match.orderChoiceEnd(c.master);
        game.receiveMap(offered, c.count);
        game.advance(1);
        EXPECT_EQ(game.board.tiles(), c.adopted ? offered : own) << c.name;
        if (c.master)
            continue;
        // On the second device a refused map counts as the opponent leaving. The master is not
        // held to this and has already moved on to the next case.
        EXPECT_EQ(game.opponentDropped(), !c.adopted) << c.name;
        EXPECT_TRUE(game.shows(game.board.getHellTileNumber(), "TileHell.png")) << c.name;
    }
}

TEST(BoardRelay, OwnItemsAreReportedSinglyAndThenInOneBatch)
{
    TwoPlayerBoard game(true);
    game.beginOnPlainBoard();
    // The item is named "feveradd" on this side but reported as "fever", and tile 5 as position 4.
    game.board.changeTileWithPosition(BackgroundLayer::pointOf(5), "feveradd");
    ASSERT_EQ(game.sent(126).size(), 1U);
    EXPECT_EQ(game.sent(126).front()->getInt("position"), 4);
    EXPECT_EQ(game.sent(126).front()->getText("type"), "fever");

    // The two announced items, at draws 10 and 20, go out together in one message. The slip placed
    // after them adds neither an entry to that batch nor a report of its own.
    game.board.multiPlayerItemRandomPlaceSet(2);
    game.scriptDraws({10, 20, 30});
    for (const char* item : {"bomb", "feveradd", "slip"})
        game.board.addPlayerItemRandomPlace(item);
    EXPECT_EQ(game.sent(126).size(), 1U);
    ASSERT_EQ(game.sent(127).size(), 1U);
    const auto batch = game.sent(127).front()->getArray("ItemData");
    ASSERT_EQ(batch->count(), 2);
    EXPECT_EQ(batch->dictionaryAt(1)->getInt("position"), 20);
    EXPECT_EQ(batch->dictionaryAt(1)->getText("type"), "fever");
}

TEST(BoardRelay, TheOpponentsCopyIsDrawnOnceAndNotReportedBack)
{
    TwoPlayerBoard game(true);
    game.beginOnPlainBoard();
    game.receive(126, R"(,"position":2,"type":"bomb")");
    // The opponent's own report of the copy comes either soon after the copy starts or well after
    // it. Both orders must leave one bomb picture on the tile, owned by the enemy.
    for (const auto& [target, reportAt] : {std::pair{4, 0.1}, {5, 1.5}}) {
        game.board.itemCopyToSameTypeOnTarget(3, entryOf(target));
        game.advance(reportAt);
        game.receive(126, fmt::format(R"(,"position":{},"type":"bomb")", entryOf(target)));
        game.advance(1.5);
        EXPECT_EQ(game.board.getTileOwner(target), Side::Enemy);
        EXPECT_EQ(game.count("item_bomb.png", game.tile(target)), 1);
    }
    // Neither the items received nor the copies made from them may be reported, since they are the
    // opponent's own.
    EXPECT_TRUE(game.sent(126).empty());

    // The batch reaches both ends of the board, position 60 being tile 61 and position 0 tile 1.
    // The single bomb sent after it is expected to leave tile 10 normal.
    game.receive(127, R"(,"ItemData":[{"position":60,"type":"fever"},{"position":0,"type":"sweep"}])");
    game.receive(126, R"(,"position":9,"type":"bomb")");
    EXPECT_EQ(game.board.getTileType(61), TileKind::Fever);
    EXPECT_EQ(game.board.getTileItem(1), Item::Sweep);
    EXPECT_EQ(game.board.getTileType(10), TileKind::Normal);
}

TEST(BoardRelay, ANonsenseItemCountsAsTheOpponentLeaving)
{
    // The last valid position is 60, so 61 is one too far. In the batch the first entry is good
    // and the second is not, as hell is a tile and not an item.
    const std::pair<int, const char*> messages[]{
        {126, R"(,"position":61,"type":"bomb")"},
        {126, R"(,"position":-1,"type":"bomb")"},
        {126, R"(,"position":3,"type":"../../x")"},
        {127, R"(,"ItemData":[{"position":3,"type":"bomb"},{"position":4,"type":"hell"}])"},
    };
    for (const auto& [command, fields] : messages) {
        TwoPlayerBoard game(true);
        const TileMap before = game.board.tiles();
        game.receive(command, fields);
        EXPECT_TRUE(game.opponentDropped()) << fields;
        // For the batch this means that the good entry must not be placed either, so the entries
        // have to be checked together before the board is touched.
        EXPECT_EQ(game.board.tiles(), before) << fields;
    }
}

} // namespace
} // namespace pomo::test
