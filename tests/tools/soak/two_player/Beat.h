#pragma once

#include "net/Endpoints.h"

#include <array>
#include <cstdint>

// The two devices and the network take turns. In each beat the devices play a few frames and report; then, while
// they stand still, the network moves what is due. Nothing depends on real time, so a seed gives the same run again.

namespace pomo::soak {

inline constexpr std::array kProfiles{"ann", "bob"};

enum class Phase { Matching, Loading, Pick, Map, Placement, Roll, Item, Duel, Fever, Other };
inline constexpr std::array kPhaseNames{"matching", "loading", "pick", "map",  "placement",
                                        "roll",     "item",    "duel", "fever"};

/// What ended a device's match. `Alone` is any end that came after the opponent had left.
enum class Cause { None, Goal, GiveUp, Clock, Alone };
inline constexpr std::array kCauseNames{"noMatch", "goal", "giveUp", "clock", "alone"};

/// The device's end of its latest connection to one service.
struct Progress {
    int port = 0;
    std::size_t bytes = 0;
    bool open = false;
};

/// The lobby's, then the relay's.
using Connections = std::array<Progress, 2>;

struct Order {
    double playUntil = 0;
    Connections received{};
    bool giveUp = false;
    /// The other device is dead or has begun its match, so that no search will find it.
    bool opponentGone = false;
};

struct Ending {
    Cause cause = Cause::None;
    bool won = false;
    /// The pot that the match ended with, and the part of it that only this device adds: the friend bonus, which
    /// each device pays by its own player's level.
    int pot = 0;
    int ownBonus = 0;
    /// What the result screen showed, once the referee has held it to the rules.
    int experience = -1;
    int gold = -1;
};

struct Report {
    Connections sent{};
    Phase phase = Phase::Other;
    /// Whether it has an opponent, in the lobby or in the match.
    bool paired = false;
    bool inMatch = false;
    Ending ending{};
    /// So many texts follow, each the state in which a roll has opened.
    int turns = 0;
    /// Both come in the last report. With a failure, one more text tells of it.
    bool finished = false;
    bool failed = false;
};

struct Ports {
    std::uint16_t auth = 0;
    std::uint16_t http = 0;

    Endpoints endpoints() const { return {"127.0.0.1", auth, http}; }
};

} // namespace pomo::soak
