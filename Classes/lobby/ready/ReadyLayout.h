#pragma once

#include "lobby/LobbyLayout.h"
#include "lobby/ready/GameReadyState.h"

// What the parts of the game-ready popup share.

namespace pomo::ready {

/// The popup's children. A `First...` tag begins a row.
enum class Tag {
    InfoButton = 1,
    AttackMark = 22,
    ChanceMark = 23,
    OwnPomo = 2000,
    FirstBlanketItem = 2001,
    FirstSlot = 2004,
    AttackDescription = 2007,
    FirstChanceCount = 2011,
    FirstChanceItem = 2015,
    ChanceDescription = 2019,
    Start = 2020,
    BuyAttack = 2040,
    Equip = 2041,
    BuyChance = 2042,
    FirstAttackItem = 2051,
    FirstRemove = 2104,
    FirstAttackCount = 2200,
    Spinner = 2300,
    SearchText = 2301,
    Go = 2320,
    WithFriends = 2330,
    WithAnyone = 2331,
    Opponents = 4007,
    OpponentBoard = 9968,
    /// The opponent's photo and the player's ready mark.
    MatchingMark = 9969,
};

constexpr int operator+(Tag first, int index)
{
    return static_cast<int>(first) + index;
}

enum class Z {
    BehindWindow = 1,
    WindowLight = 2,
    Background = 3,
    Content = 4,
    Controls = 5,
    Plate = 6,
    Lettering = 7,
    Remove = 8,
    Sale = 10,
    Card = 100,
    Hint = 200,
};

inline constexpr Vec2 kStartPlace = fromCentre(0, -451);
inline constexpr Vec2 kOpponentWindow = fromCentre(125, 311);

constexpr Vec2 ownPomoPlace(ReadyMode mode)
{
    return fromCentre(mode == ReadyMode::TwoPlayer ? -120 : -173, 300);
}

/// The name tells the folder.
std::string path(std::string_view name);
Ref<Sprite> picture(std::string_view name);
void changePicture(Button& button, std::string_view name);
/// An item without its slot's frame, which the popup's pictures paint; a lock for a closed slot.
Ref<Sprite> makeItem(std::string_view name);

} // namespace pomo::ready
