/*
 * Checks the other device's messages as they arrive and holds them until the match asks for them.
 * put drops stray duel messages, refuses values out of range and queues the rest; take hands out
 * the oldest one that fits the current wait. Arrival and replay are apart in time, so the duel
 * flag follows what has arrived, not what has been replayed.
 */
#include "match/PeerInbox.h"

#include "board/Track.h"
#include "ingame_ui/HudLayer.h"
#include "match/Rules.h"
#include "net/CommMulti.h"

#include <algorithm>

namespace pomo {
namespace {

// Both ends belong to the range.
struct Range {
    int low;
    int high;
};

constexpr Range kPosition{kStartTile, kGoalTile};
constexpr Range kEntryOrNone{kNoEntry, kTileCount - 1};
constexpr Range kScore{0, HudLayer::kMaxScore};

ItemMode modeOf(const PeerMessage& message)
{
    return static_cast<ItemMode>(message["itemMode"]);
}

// A missing key reads as one below the range and so fails: for {1, 12} it counts as 0.
bool within(const PeerMessage& message, std::string_view key, Range range)
{
    const int value = message.body->getInt(key, range.low - 1);
    return value >= range.low && value <= range.high;
}

bool isSoundResult(const PeerMessage& message)
{
    switch (modeOf(message)) {
    case ItemMode::Bomb: return within(message, "itemData", kPosition);
    case ItemMode::Fireworks:
    case ItemMode::Friend:
        return std::ranges::all_of(kEntryKeys, [&](const char* key) { return within(message, key, kEntryOrNone); });
    case ItemMode::Hypnosis: return within(message, "result", {1, 12});
    case ItemMode::Copy: return within(message, "pos", kEntryOrNone);
    case ItemMode::Hell: return within(message, "pos", kPosition);
    case ItemMode::Gold:
        // hellnum may be absent, as only one card uses it, but a value that is there must be a
        // position on the track.
        return within(message, "type", {0, kGoldCardCount - 1}) &&
               (!message.body->has("hellnum") || within(message, "hellnum", kPosition));
    default: return true;
    }
}

bool isSound(const PeerMessage& message)
{
    switch (message.kind) {
    case PeerMessageKind::Dice:
        // A dice change carries no throw, so the other keys are not asked for.
        return message.isDiceChange() ||
               (within(message, "diceResultA", {0, 6}) && within(message, "diceResultB", {1, 6}) &&
                within(message, "score", kScore) && within(message, "startPosition", kPosition));
    case PeerMessageKind::ItemResult: return isSoundResult(message);
    case PeerMessageKind::HitStart: return within(message, "time", {kMinDuelSeconds, kMaxDuelSeconds});
    case PeerMessageKind::HitEnd: return within(message, "enemyPos", kPosition) && within(message, "lastScore", kScore);
    case PeerMessageKind::FeverTotal: return within(message, "score", kScore);
    default: return true;
    }
}

// Taps and the end of a duel answer the same wait, which keeps them in the order they arrived.
bool answers(const PeerMessage& message, Wait wait, ItemMode mode)
{
    switch (message.kind) {
    case PeerMessageKind::Dice: return wait == Wait::Dice;
    case PeerMessageKind::ItemRequest: return wait == Wait::ItemRequest && modeOf(message) == mode;
    case PeerMessageKind::ItemResult: return wait == Wait::ItemResult && modeOf(message) == mode;
    case PeerMessageKind::HitStart: return wait == Wait::HitStart;
    case PeerMessageKind::HitTap:
    case PeerMessageKind::HitEnd: return wait == Wait::HitTaps;
    case PeerMessageKind::FeverTotal: return wait == Wait::FeverTotal;
    }
    return false;
}

} // namespace

bool PeerMessage::isDiceChange() const
{
    return static_cast<DiceMode>((*this)["diceMode"]) == DiceMode::Change;
}

// True does not mean that the message is held: a tap outside a duel is dropped and still returns
// true.
bool PeerInbox::put(PeerMessage message)
{
    const PeerMessageKind kind = message.kind;
    if ((kind == PeerMessageKind::HitTap || kind == PeerMessageKind::HitEnd) && !m_inDuel)
        return true;
    if (!isSound(message))
        return false;

    // Set only after the range check, so a refused start opens no duel. The end itself is still
    // queued, but taps that arrive after it are dropped.
    if (kind == PeerMessageKind::HitStart || kind == PeerMessageKind::HitEnd)
        m_inDuel = kind == PeerMessageKind::HitStart;
    m_held.push_back(std::move(message));
    return true;
}

std::optional<PeerMessage> PeerInbox::take(Wait wait, ItemMode mode)
{
    // Searches from the front and leaves the others in place: with a throw and then a duel start
    // held, waiting for the start takes the second and keeps the throw.
    const auto found = std::ranges::find_if(m_held, [=](const PeerMessage& held) { return answers(held, wait, mode); });
    if (found == m_held.end())
        return std::nullopt;
    PeerMessage message = std::move(*found);
    m_held.erase(found);
    return message;
}

void PeerInbox::clear()
{
    m_held.clear();
    m_inDuel = false;
}

} // namespace pomo
