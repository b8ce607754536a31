#pragma once

namespace pomo {

/// What a throw of the dice decides. The dead-zone number is the count of such rolls left, this one included.
enum class RollType {
    Normal = 1010,
    Hypnosis = 1011,
    Blind = 1012,
    CasketEven = 1013,
    CasketOdd = 1014,
    Deadzone1 = 1015,
    Deadzone2 = 1016,
    Deadzone3 = 1017,
    Opponent = 1200, ///< A normal roll of the other device, replayed here.
};

} // namespace pomo
