#pragma once

#include "data/Side.h"
#include "ingame_ui/RollCodes.h"

#include <optional>

namespace pomo {

/// A side has at most one status; a newer one replaces it.
enum class Status { None, PopBread, Speed, Return, Casket, DeadZone, Freeze, Blind, Hammer };

enum class Parity { Even, Odd };

struct SideState {
    int baseMoney = 0; ///< The stake. Most scores are a share of it.
    int extraTurns = 0;
    Status status = Status::None;
    int freezeTurns = 0;
    int deadzoneTurns = 0;
    int glueLeftMove = 0; ///< The steps that glue has cost in this turn; a shield gives them back.

    bool operator==(const SideState&) const = default;
};

/// The rule state of a match, apart from the board and the pieces. Both devices of a two-player match hold the same
/// one, with the sides exchanged, whenever a roll opens.
struct MatchState {
    PerSide<SideState> sides;
    Side turn = Side::Enemy;
    std::optional<Side> recheck; ///< The side whose tile is evaluated after something other than its roll moved it.
    Parity casketParity = Parity::Even;

    int rollCount = 0; ///< Turn rolls opened so far; a hypnosis roll is none.
    RollType rollType = RollType::Normal;

    std::optional<Side> winner; ///< Set once, when the match ends.
    bool timeOver = false;
    int finalScore = 0;

    /// The side that a tile acts on.
    Side acting() const { return recheck.value_or(turn); }
};

} // namespace pomo
