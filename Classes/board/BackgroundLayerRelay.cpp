/*
 * Keeps the boards of two devices alike. Before play each side announces that it is ready; the
 * master then sends its map, the other side checks and adopts it, and finishMapExchange closes the
 * exchange on both. Afterwards the opponent's placements arrive singly or as one batch and are put
 * on this board. Whatever fails its check goes to distrustPeer, which has the match log the
 * opponent out.
 */
#include "board/BackgroundLayer.h"

#include "board/TileRules.h"
#include "data/CommData.h"
#include "match/GameMain.h"
#include "net/CommMulti.h"
#include "net/Notifications.h"

#include <algorithm>

namespace pomo {
namespace {

Ref<Array> toRecords(const TileMap& tiles)
{
    auto records = make<Array>();
    // The records carry no position: their order is the position, so every tile gets one, plain or
    // not.
    for (int tile = 1; tile <= kTileCount; ++tile) {
        const auto record = Dictionary::of({{"type", nameOf(tiles[tile].type)}, {"data", tiles[tile].data}});
        if (tiles.is(tile, TileKind::Normal))
            record->set("mini", tiles[tile].mini);
        records->add(record);
    }
    return records;
}

std::optional<TileMap> checkedLayout(const Ref<Array>& records)
{
    // The count is checked first, since a record's index decides its tile.
    if (!records || records->count() != kTileCount)
        return std::nullopt;
    TileMap tiles;
    for (int entry = 0; entry < kTileCount; ++entry) {
        // An entry that is not a dictionary leaves its tile at the default; isValidLayout then
        // judges the map as a whole.
        if (const auto record = records->dictionaryAt(entry))
            tiles.set(tileOf(entry), {.type = tileKindNamed(record->getText("type")),
                                      .data = record->getInt("data"),
                                      .mini = record->getInt("mini")});
    }
    return isValidLayout(tiles) ? std::optional(tiles) : std::nullopt;
}

bool isFever(const std::string& type)
{
    return type == nameOf(TileKind::Fever);
}

// putPeerItem uses the report without further checks, so each one must pass here first. The entry
// has to lie in 0 to kTileCount - 1, and the type has to be the fever tile's name or that of a
// known item.
bool isValidItem(const Value& report)
{
    const auto item = report.asDictionary();
    if (!item)
        return false;
    const int entry = item->getInt("position", kNoEntry);
    const std::string type = item->getText("type");
    return entry >= 0 && entry < kTileCount && (isFever(type) || itemNamed(type) != Item::None);
}

void distrustPeer()
{
    if (GameMain* match = GameMain::current())
        match->multiLogoutOtherPlayer();
}

} // namespace

void BackgroundLayer::observePeer()
{
    // Messages may still come in after the match has gone on without the opponent.
    const auto hear = [this](const char* name, Callback<const Value&> handler) {
        // The mode is asked at each message, not once at registration, because it can change
        // during the match.
        observe(name, [handler](const Value& payload) {
            if (CommData::sharedObject().isMultiplayMode())
                handler(payload);
        });
    };
    hear(note::kMultiplayMapInfoSendCompleted, [this] { multiplayMapInfoSendCompleted(); });
    hear(note::kMultiplayMapWait, [this] { multiplayMapWait(); });
    hear(note::kMultiplayMapInfoRecv, [this] { multiplayMapInfoRecv(); });
    hear(note::kMultiplayPlaceTileRecv, [this](const Value& item) { multiplayPlaceTileRecv(item); });
    hear(note::kMultiplayPlaceTileRecvAll, [this](const Value& items) { multiplayPlaceTileRecvAll(items); });
}

void BackgroundLayer::multiSendInformation()
{
    logDebug("BackgroundLayer::multiSendInformation");
    if (GameMain* match = GameMain::current())
        match->beginWait(Wait::Map, [this] { finishMapExchange(); });
    // Must be set before multiplayMapInfoSend, which sends nothing without it. If the peer
    // announced itself earlier, the map goes out from here.
    m_exchange.mapReady = true;
    CommMulti::sharedObject().sendMapDataWaiting();
    multiplayMapInfoSend();
}

void BackgroundLayer::multiplayMapWait()
{
    // Only the first announcement counts; a repeated one would send the map again.
    forget(note::kMultiplayMapWait);
    logDebug("BackgroundLayer::multiplayMapWait");
    m_exchange.peerMapWaiting = true;
    multiplayMapInfoSend();
}

// Each of the two announcements calls this, so the map goes out once, with the later one.
void BackgroundLayer::multiplayMapInfoSend()
{
    CommMulti& relay = CommMulti::sharedObject();
    if (m_exchange.mapReady && m_exchange.peerMapWaiting && relay.isMasterPlayer()) {
        logDebug("BackgroundLayer::multiplayMapInfoSend");
        relay.sendMapData(toRecords(m_tileInfoArray), 0);
    }
}

void BackgroundLayer::multiplayMapInfoSendCompleted()
{
    // The master is done once its map has gone out; the other side is done in
    // multiplayMapInfoRecv.
    if (m_exchange.mapReady && CommMulti::sharedObject().isMasterPlayer())
        finishMapExchange();
}

void BackgroundLayer::multiplayMapInfoRecv()
{
    const CommMulti& relay = CommMulti::sharedObject();
    const std::optional<TileMap> layout = checkedLayout(relay.getMapData());
    // A map is taken only by the side that is not the master, and only after it has announced
    // itself. The own map stays untouched until all of this holds.
    if (!layout || !m_exchange.mapReady || relay.isMasterPlayer()) {
        distrustPeer();
        return;
    }
    m_tileInfoArray = *layout;
    finishMapExchange();
}

void BackgroundLayer::finishMapExchange()
{
    // A map that came in later would overwrite a board already in play.
    forget(note::kMultiplayMapInfoRecv);
    forget(note::kMultiplayMapInfoSendCompleted);
    if (GameMain* match = GameMain::current()) {
        match->endWait();
        match->multiMapDataExchangeEnd();
    }
}

void BackgroundLayer::multiplayPlaceTileRecv(const Value& item)
{
    if (isValidItem(item))
        putPeerItem(*item.asDictionary());
    else
        distrustPeer();
}

void BackgroundLayer::multiplayPlaceTileRecvAll(const Value& items)
{
    // The batch is the last placement message listened to, even when it is turned down.
    forget(note::kMultiplayPlaceTileRecv);
    forget(note::kMultiplayPlaceTileRecvAll);
    const auto batch = items.asArray();
    // All or nothing: if the second of three items is bad, the first is not placed either.
    if (!batch || !std::all_of(batch->begin(), batch->end(), isValidItem)) {
        distrustPeer();
        return;
    }
    for (const Value& item : *batch)
        putPeerItem(*item.asDictionary());
}

// What the sender placed as its own belongs to the enemy here. Going straight to putItem keeps it
// from being reported back.
void BackgroundLayer::putPeerItem(const Dictionary& item)
{
    const std::string type = item.getText("type");
    const int entry = item.getInt("position");
    logDebug("[BackgroundLayer multiplayPlaceTileRecv] : {} , {}", type, entry);
    if (isFever(type))
        putFeverTile(tileOf(entry));
    else
        putItem(tileOf(entry), type, Side::Enemy);
}

} // namespace pomo
