/*
 * Carries the moves of a running match between the two players through the relay. Going out, a
 * send method packs its arguments into a JSON message under a relay command; coming in,
 * dispatchPlay picks the handler for the command, which copies the known members into a payload
 * and posts it as a note for the game. The member names are the contract between both directions,
 * so a name changed in a send method has to change in its handler too. Item outcomes take their
 * names from one table, outcomeKeys, in both directions.
 */
#include "net/CommMulti.h"

#include "net/Json.h"

namespace pomo {
namespace {

using Keys = std::vector<const char*>;

/// The members that follow "itemMode" in an outcome; none for a mode that has no such message.
Keys outcomeKeys(ItemMode mode)
{
    // The order counts as well as the names, since sendOutcome pairs its values with these keys by
    // position. An empty list makes responseItemAction ignore the message.
    switch (mode) {
    case ItemMode::Bomb: return {"itemData"};
    case ItemMode::Fireworks:
    case ItemMode::Friend: return {"pos1", "pos2", "pos3", "pos4", "pos5"};
    case ItemMode::Hypnosis: return {"result"};
    case ItemMode::Copy:
    case ItemMode::Hell: return {"pos"};
    case ItemMode::Gold: return {"type", "hellnum"};
    case ItemMode::ItemShield:
    case ItemMode::HellShield: return {"usebool"};
    default: return {};
    }
}

// Copies just the named members, so anything else in the message stays out of the payload. A key
// is set even if the message lacks it; a handler that must tell the difference has to ask findInt.
Ref<Dictionary> integersOf(const Dictionary& message, const Keys& keys)
{
    auto payload = make<Dictionary>();
    for (const char* key : keys)
        payload->set(key, message.getInt(key));
    return payload;
}

Ref<Dictionary> placedItem(const Dictionary& entry)
{
    return Dictionary::of({{"type", entry.getText("type")}, {"position", entry.getInt("position")}});
}

void post(std::string_view name, const Value& payload = {})
{
    notifications().post(name, payload);
}

void responsePlaceItem(const Dictionary& message)
{
    post(note::kMultiplayPlaceTileRecv, placedItem(message));
}

void responsePlaceLeftItem(const Dictionary& message)
{
    // Without the array nothing is posted, so listeners do not take a malformed message for a turn
    // with no items left.
    if (!message.getArray("ItemData"))
        return;
    auto items = make<Array>();
    for (const auto& entry : recordsAt(message, "ItemData"))
        items->add(placedItem(*entry));
    post(note::kMultiplayPlaceTileRecvAll, items);
}

void responsePlaceItemTurnEnd()
{
    post(note::kMultiPlaceItemManager);
}

void responseDiceResult(const Dictionary& message)
{
    // Both modes arrive under one command and leave under one note, so "diceMode" is part of both
    // payloads and tells a listener whether the other members exist. An unknown mode posts
    // nothing.
    switch (static_cast<DiceMode>(message.getInt("diceMode"))) {
    case DiceMode::Result:
        return post(note::kMultiRollEnemy,
                    integersOf(message, {"diceMode", "diceResultA", "diceResultB", "score", "startPosition"}));
    case DiceMode::Change: return post(note::kMultiRollEnemy, integersOf(message, {"diceMode"}));
    }
}

void responseItemAction(const Dictionary& message)
{
    Keys keys = outcomeKeys(static_cast<ItemMode>(message.getInt("itemMode")));
    if (keys.empty())
        return;
    // The mode goes into the payload too, because one note serves all outcomes and the listener
    // has to tell them apart.
    keys.insert(keys.begin(), "itemMode");
    const auto payload = integersOf(message, keys);
    // integersOf has set "hellnum" for a gold tile in any case. Taking it out again when the
    // message had none lets the listener tell sendGoldTileAction from
    // sendGoldTileActionWithHellAdd.
    if (!findInt(message, "hellnum"))
        payload->remove("hellnum");
    post(note::kMultiItemActionManager, payload);
}

void responseItemStart(const Dictionary& message)
{
    // A message without a mode is dropped, as a default number could pass for a real item.
    if (findInt(message, "itemMode"))
        post(note::kMultiItemActionResponse, integersOf(message, {"itemMode"}));
}

void responseHitType(const Dictionary& message)
{
    post(note::kMultiActionHitType, integersOf(message, {"type", "time"}));
}

void responseHitAction(const Dictionary& message)
{
    post(note::kMultiActionHitTouch, integersOf(message, {"data"}));
}

void responseHitEnd(const Dictionary& message)
{
    post(note::kMultiActionHitEnd, integersOf(message, {"enemyPos", "lastScore"}));
}

void responseFeverScore(const Dictionary& message)
{
    post(note::kMultiFeverResponse, integersOf(message, {"score"}));
}

void responseGiveUp()
{
    post(note::kMultiGiveUpResponse);
}

void responseGiveUpCheck()
{
    post(note::kMultiGiveUpCheckResponse);
}

} // namespace

// Each command leads to one handler, and a command that is not listed is logged and otherwise
// ignored. A new play message needs a case here besides its send method.
void CommMulti::dispatchPlay(RelayCommand command, Message message)
{
    using enum wire::RelayCommand;
    switch (command) {
    case PlaceItem: return responsePlaceItem(message);
    case PlaceLeftItems: return responsePlaceLeftItem(message);
    case PlaceTurnEnd: return responsePlaceItemTurnEnd();
    case DiceResult: return responseDiceResult(message);
    case ItemAction: return responseItemAction(message);
    case ItemStart: return responseItemStart(message);
    case HitType: return responseHitType(message);
    case HitAction: return responseHitAction(message);
    case HitEnd: return responseHitEnd(message);
    case FeverScore: return responseFeverScore(message);
    case GiveUp: return responseGiveUp();
    case GiveUpCheck: return responseGiveUpCheck();
    default: logDebug("[CommMulti no define response]!!");
    }
}

void CommMulti::sendPlaceItem(int position, std::string_view type)
{
    send(RelayCommand::PlaceItem, {{"position", position}, {"type", type}});
}

// Translates names on the way: the game's items hold "pos" and "data", while the message uses
// "position" and "type", which is what placedItem reads at the other end. An element must be a
// dictionary, as it is used without a check.
void CommMulti::sendPlaceLeftItem(const Array& items)
{
    const auto write = [](const Value& element) {
        const auto item = element.asDictionary();
        return fmt::format(R"({{"position":{},"type":{}}})", item->getInt("pos"), jsonString(item->getText("data")));
    };
    // The array is passed as ready-made JSON text to follow the other members, hence the comma at
    // its start.
    send(RelayCommand::PlaceLeftItems, {}, R"(,"ItemData":)" + jsonArray(items, write));
}

void CommMulti::sendPlaceItemTurnEnd()
{
    send(RelayCommand::PlaceTurnEnd);
}

void CommMulti::sendDiceResult(int diceResultA, int diceResultB, int score, int startPosition)
{
    send(RelayCommand::DiceResult, {{"diceMode", static_cast<int>(DiceMode::Result)},
                                    {"diceResultA", diceResultA},
                                    {"diceResultB", diceResultB},
                                    {"score", score},
                                    {"startPosition", startPosition}});
}

void CommMulti::sendDiceChange()
{
    // Shares its command with sendDiceResult; only the mode tells the two apart, and no dice
    // values are sent.
    send(RelayCommand::DiceResult, {{"diceMode", static_cast<int>(DiceMode::Change)}});
}

// Announces only which item is being used. What came of it follows separately through sendOutcome,
// under another command.
void CommMulti::sendItemStartAction(ItemMode itemMode)
{
    send(RelayCommand::ItemStart, {{"itemMode", static_cast<int>(itemMode)}});
}

// Writes the values under the keys of the mode, in order. There must not be more values than keys,
// because the key iterator is not compared with the end; fewer are fine, and the keys left over
// are not sent.
void CommMulti::sendOutcome(ItemMode itemMode, std::initializer_list<int> values)
{
    const Keys keys = outcomeKeys(itemMode);
    std::string members;
    // For a gold tile, {3} gives ,"type":3 and {3, 2} gives ,"type":3,"hellnum":2.
    for (auto key = keys.begin(); const int value : values)
        members += fmt::format(R"(,"{}":{})", *key++, value);
    send(RelayCommand::ItemAction, {{"itemMode", static_cast<int>(itemMode)}}, members);
}

void CommMulti::sendItemBombAction(int itemData)
{
    sendOutcome(ItemMode::Bomb, {itemData});
}

void CommMulti::sendItemFireworksAction(int pos1, int pos2, int pos3, int pos4, int pos5)
{
    sendOutcome(ItemMode::Fireworks, {pos1, pos2, pos3, pos4, pos5});
}

void CommMulti::sendItemFriendAction(int pos1, int pos2, int pos3, int pos4, int pos5)
{
    sendOutcome(ItemMode::Friend, {pos1, pos2, pos3, pos4, pos5});
}

void CommMulti::sendItemHypnosisAction(int result)
{
    sendOutcome(ItemMode::Hypnosis, {result});
}

void CommMulti::sendItemCopyAction(int pos)
{
    sendOutcome(ItemMode::Copy, {pos});
}

void CommMulti::sendHellAction(int pos)
{
    sendOutcome(ItemMode::Hell, {pos});
}

void CommMulti::sendGoldTileAction(int type)
{
    // The second key, "hellnum", is left out on purpose: its absence is what the receiver looks
    // for.
    sendOutcome(ItemMode::Gold, {type});
}

void CommMulti::sendGoldTileActionWithHellAdd(int type, int hellnum)
{
    sendOutcome(ItemMode::Gold, {type, hellnum});
}

void CommMulti::sendShiledUser(int usebool)
{
    // Differs from sendShiledHellUser in the mode alone; both send the value as "usebool".
    sendOutcome(ItemMode::ItemShield, {usebool});
}

void CommMulti::sendShiledHellUser(int usebool)
{
    sendOutcome(ItemMode::HellShield, {usebool});
}

void CommMulti::sendHitType(int type, int time)
{
    send(RelayCommand::HitType, {{"type", type}, {"time", time}});
}

void CommMulti::sendHitAction(int data)
{
    send(RelayCommand::HitAction, {{"data", data}});
}

// The position comes first and the score second, and responseHitEnd reads them back under the same
// two names.
void CommMulti::sendHitEndWithEnemyPosition(int enemyPos, int lastScore)
{
    send(RelayCommand::HitEnd, {{"enemyPos", enemyPos}, {"lastScore", lastScore}});
}

void CommMulti::sendFeverScore(int score)
{
    send(RelayCommand::FeverScore, {{"score", score}});
}

void CommMulti::sendGiveUp()
{
    send(RelayCommand::GiveUp);
}

void CommMulti::sendGiveUpCheck()
{
    send(RelayCommand::GiveUpCheck);
}

} // namespace pomo
