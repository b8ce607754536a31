#pragma once

#include "Prelude.h"
#include "data/Items.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pomo {

class LobbyRequest;

enum class ReadyMode { Single = 1, TwoPlayer = 2, Boss = 3 };
enum class ReadyPhase { Closed, Loading, Open, Starting };

enum class Matching {
    Searching,
    /// The server refused the search, or the relay could not be reached.
    Stalled,
    /// Paired, and waiting for the relay and then for the opponent's profile.
    Connecting,
    OpponentShown,
    /// Both wait for the server to confirm the cancel.
    Rematching,
    Cancelling,
};

struct TwoPlayerSetUp {
    Matching state = Matching::Searching;
    bool withFriends = false;
    bool ownReady = false;
    bool opponentReady = false;
};

/// The game-ready popup's state. Every opening starts from a fresh one.
struct GameReady {
    ReadyMode mode = ReadyMode::Single;
    ReadyPhase phase = ReadyPhase::Closed;
    /// Null until it is built; it stays while it slides away.
    Weak<Layer> popup{};
    /// The friend entry chosen for a single match.
    Ref<Dictionary> opponent{};
    /// Places on the two shelves.
    std::optional<int> attackChoice{};
    std::optional<int> chanceChoice{};
    /// By item number: what the player owns, less what lies in the slots.
    std::map<int, int> counts{};
    std::vector<std::string> slotItems{};
    int openSlots = 1;
    Weak<LobbyRequest> purchase{};
    TwoPlayerSetUp twoPlayer{};

    /// The slot items, with "lock" for a slot that holds none.
    std::array<std::string, kItemSlotCount> slotNames() const;
};

int openSlotsOf(std::string_view blanket);

} // namespace pomo
