#pragma once

#include "Prelude.h"
#include "match/Wait.h"
#include "net/relay/ItemMode.h"

#include <deque>
#include <optional>

namespace pomo {

enum class PeerMessageKind { Dice, ItemRequest, ItemResult, HitStart, HitTap, HitEnd, FeverTotal };

struct PeerMessage {
    PeerMessageKind kind;
    Ref<Dictionary> body;

    int operator[](std::string_view key) const { return body->getInt(key); }
    bool isDiceChange() const;
    bool usesShield() const { return (*this)["usebool"] == 1; }
};

/// The keys of the five entries that the friend and fireworks items report.
inline constexpr std::array kEntryKeys{"pos1", "pos2", "pos3", "pos4", "pos5"};

/// Holds the other device's moves until this one, which replays them a second or so behind, has come that far.
class PeerInbox final {
public:
    /// False when a value is out of range. Taps and ends that belong to no duel are dropped.
    [[nodiscard]] bool put(PeerMessage message);
    /// The oldest message that the wait is for; `mode` matters for item requests and results only.
    std::optional<PeerMessage> take(Wait wait, ItemMode mode = ItemMode::None);
    void clear();

private:
    std::deque<PeerMessage> m_held;
    bool m_inDuel = false;
};

} // namespace pomo
