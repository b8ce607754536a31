/*
 * Prepares a match between two devices: they exchange player details, wait until both game scenes
 * are loaded, settle who is master and then pass the map across in pages. The loading and order
 * steps share m_handshake, which clearOrderDefineBasicInfo resets. The map steps share m_map,
 * where sentPage belongs to the sender and awaitedPage to the receiver; each page is sent only
 * after the one before it has been acknowledged by a request for more. Progress is reported to the
 * game through notes.
 */
#include "net/CommMulti.h"

#include "data/CommData.h"
#include "net/Json.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr int kTilesPerPage = 10;
// Far more than a board has; whether the map is a board is for the board to say.
constexpr int kMaxTiles = 1000;
// Scores are multiples of the level.
constexpr int kMaxLevel = 999;

// These names become file names.
std::string knownItem(const std::string& name)
{
    // A name that is neither a slot item nor a blanket is replaced by the lock, so that no
    // arbitrary text from the other device gets as far as a file name.
    return isSlotItem(name) || isBlanket(name) ? name : item::kLock;
}

std::string tileJson(const Dictionary& tile, int entry)
{
    const auto fish = findInt(tile, "mini");
    // Entry 3 is written with "no":"3". Entry 12 gets its number only if it has a "mini" member.
    // The number is text, and tileRecord does not read it: a received tile's place follows from
    // the order of arrival.
    const bool numbered = fish || entry < kTilesPerPage;
    return fmt::format(R"({{{}"type":{},"data":{}{}}})", numbered ? fmt::format(R"("no":"{}",)", entry) : "",
                       jsonString(tile.getText("type")), tile.getInt("data"),
                       fish ? fmt::format(R"(,"mini":{})", *fish) : "");
}

Ref<Dictionary> tileRecord(const Dictionary& entry)
{
    auto tile = Dictionary::of({{"type", entry.getText("type")}, {"data", entry.getInt("data")}});
    if (const auto fish = findInt(entry, "mini"))
        tile->set("mini", *fish);
    return tile;
}

} // namespace

void CommMulti::sendBasicInfo(std::string_view blanket, std::string_view item1, std::string_view item2,
                              std::string_view item3)
{
    sendPlayerInfo(RelayCommand::BasicInfo, blanket, item1, item2, item3);
}

void CommMulti::sendReadyInfo(std::string_view blanket, std::string_view item1, std::string_view item2,
                              std::string_view item3)
{
    sendPlayerInfo(RelayCommand::ReadyInfo, blanket, item1, item2, item3);
}

// The level is sent as text but the pomo level as a number, and responsePlayerInfo insists on
// exactly these types.
void CommMulti::sendPlayerInfo(RelayCommand command, std::string_view blanket, std::string_view item1,
                               std::string_view item2, std::string_view item3)
{
    const CommData& store = CommData::sharedObject();
    const auto player = store.getPlayerDic();
    send(command, {{"Name", player->getText(key::kName)},
                   {"Level", std::to_string(player->getInt(key::kLevel))},
                   {"PomoType", player->getText(key::kPomoType)},
                   {"PomoLevel", store.getUserPomoLevel()},
                   {"BlanketType", blanket},
                   {"Item1", item1},
                   {"Item2", item2},
                   {"Item3", item3}});
}

void CommMulti::responsePlayerInfo(Message message, std::string_view name)
{
    const auto pomoLevel = findInt(message, "PomoLevel");
    const auto texts = {"Name", "Level", "PomoType", "BlanketType", "Item1", "Item2", "Item3"};
    // One missing or mistyped member discards the whole message: no opponent is stored and no note
    // is posted.
    if (!pomoLevel || !std::ranges::all_of(texts, [&](const char* key) { return message.get(key).isText(); }))
        return;

    const std::string hat = message.getText("PomoType");
    const std::string blanket = message.getText("BlanketType");
    // Values from the other device are forced into range before they are stored: a level of "1500"
    // becomes 999 and "0" becomes 1, and an unknown hat or blanket gives way to a default. The
    // opponent's index comes from the pairing, not from the message.
    CommData::sharedObject().multiSetEnemy(
        m_pairing.targetIdx, message.getText("Name"), std::clamp(leadingInt(message.getText("Level")), 1, kMaxLevel),
        isHat(hat) ? hat : hat::kNone, std::clamp(*pomoLevel, 1, kMaxPomoLevel),
        isBlanket(blanket) ? blanket : item::kOrange, knownItem(message.getText("Item1")),
        knownItem(message.getText("Item2")), knownItem(message.getText("Item3")));
    // Posted last, so that listeners find the opponent in the store.
    notifications().post(name);
}

void CommMulti::clearOrderDefineBasicInfo()
{
    m_handshake = {};
}

void CommMulti::sendGameSceneLoadEnd()
{
    // Once the opponent has gone, nothing is sent and the wait is reported as failed.
    if (m_opponentLeft)
        return runOnMainThread(*this, [] { notifications().post(note::kFailedChoiceOrderReady); });

    // Either side may finish loading first. Whichever of the two events comes second posts the
    // note, and the exchanges keep a repeated call or message from posting it again.
    const bool first = !std::exchange(m_handshake.ownSceneLoaded, true);
    send(RelayCommand::SceneLoaded);
    if (first && m_handshake.otherSceneLoaded)
        notifications().post(note::kDoneChoiceOrderReady);
}

void CommMulti::responseGameSceneLoadEnd()
{
    if (!std::exchange(m_handshake.otherSceneLoaded, true) && m_handshake.ownSceneLoaded)
        notifications().post(note::kDoneChoiceOrderReady);
}

// The device with the lower index tosses the coin for both.
void CommMulti::sendOrderDefine()
{
    if (m_pairing.ownIdx < m_pairing.targetIdx) {
        m_handshake.master = randomBelow(2) == 1;
        // The message names the master by index. If devices 3 and 7 play and the toss gives 1,
        // "Master" is 3: device 3 announces itself as master and device 7, comparing with its own
        // index, as second.
        send(RelayCommand::OrderDefine, {{"Master", m_handshake.master ? m_pairing.ownIdx : m_pairing.targetIdx}});
        announceOrder();
    } else if (m_handshake.orderReceived) {
        announceOrder();
    }
}

void CommMulti::responseOrderDefine(Message message)
{
    const auto master = findInt(message, "Master");
    // A missing "Master" is an empty optional, which differs from both indexes and so fails here
    // too.
    if (master != m_pairing.ownIdx && master != m_pairing.targetIdx)
        return notifications().post(note::kMultiplayChocieDefineFailed);
    m_handshake.orderReceived = true;
    m_handshake.master = master == m_pairing.ownIdx;
    announceOrder();
}

void CommMulti::announceOrder()
{
    notifications().post(m_handshake.master ? note::kMultiplayChocieDefineMaster : note::kMultiplayChocieDefineSecond);
}

void CommMulti::sendMapDataWaiting()
{
    m_map = {make<Array>()};
    // Only the second player expects a map. With no awaited page, the master ignores map data.
    if (!m_handshake.master)
        m_map.awaitedPage = 0;
    send(RelayCommand::MapWaiting);
}

void CommMulti::responseMapDataWait()
{
    notifications().post(note::kMultiplayMapWait);
}

void CommMulti::sendMapData(Ref<Array> tiles, int page)
{
    // Replaces the whole transfer state, so nothing remains of an earlier map.
    m_map = {std::move(tiles)};
    sendMapDataNextPage(page);
}

void CommMulti::sendMapDataNextPage(int page)
{
    const int count = m_map.tiles->count();
    // A map of 25 tiles goes out as entries 0 to 9, 10 to 19 and 20 to 24.
    const int end = std::min((page + 1) * kTilesPerPage, count);
    std::vector<std::string> entries;
    for (int entry = page * kTilesPerPage; entry < end; ++entry)
        entries.push_back(tileJson(*m_map.tiles->dictionaryAt(entry), entry));

    // Remembers the page while more are to follow, and is empty after the last. It is set before
    // sending, so that it is ready for the answer.
    m_map.sentPage = end < count ? std::optional(page) : std::nullopt;
    send(RelayCommand::MapData, {{"Page", page}, {"MapCount", count}},
         R"(,"MapData":)" + jsonArray(entries, std::identity()));
}

void CommMulti::responseMapRequestNextPages(Message message)
{
    // The request names the page that was received, not the one wanted. A repeated or late request
    // no longer matches sentPage and is ignored.
    if (!m_map.sentPage || message.getInt("Page") != *m_map.sentPage)
        return;
    sendMapDataNextPage(*m_map.sentPage + 1);
    if (!m_map.sentPage)
        notifications().post(note::kMultiplayMapInfoSendCompleted);
}

void CommMulti::responseMapData(Message message)
{
    const int page = message.getInt("Page");
    if (m_map.awaitedPage != page || !message.getArray("MapData"))
        return;

    // Cleared at once, so that a second copy of this page is dropped rather than added twice.
    m_map.awaitedPage.reset();
    const int count = message.getInt("MapCount");
    // The page has to hold exactly what the count implies: of 25 tiles, page 1 must bring 10 and
    // page 2 must bring 5. Anything else is handled like a logout.
    const Records entries = recordsAt(message, "MapData");
    // Asking on after a page that does not fit could go on for ever, and the match cannot start without the map.
    if (count < 1 || count > kMaxTiles || std::ssize(entries) != std::min(count - page * kTilesPerPage, kTilesPerPage))
        return responseLogout();

    for (const auto& entry : entries)
        m_map.tiles->add(tileRecord(*entry));
    if (m_map.tiles->count() == count)
        return notifications().post(note::kMultiplayMapInfoRecv);
    sendMapRequestNextPage(page);
}

void CommMulti::sendMapRequestNextPage(int page)
{
    // After page 0 the device waits for page 1 but sends "Page":0, which the sender compares with
    // the page it sent last.
    m_map.awaitedPage = page + 1;
    send(RelayCommand::MapNextPage, {{"Page", page}});
}

} // namespace pomo
