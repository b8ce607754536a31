#pragma once

#include "ingame_ui/PopupLayer.h"
#include "ingame_ui/Props.h"

namespace pomo::roll {

inline constexpr char kFolder[] = "roll/";
/// The gauge turns about this point.
inline constexpr Vec2 kPivot = fromCentre(-4, -253);
inline constexpr float kPollSeconds = 0.1f;

/// The children of the roll panel.
enum class Part {
    Gauge = 101,
    RollButton = 102,
    Needle = 104,
    Timer = 105,
    GoldZone = 106,
    HideButton = 110,
    DoubleButton = 120,
    ChangeButton = 121,
    OddButton = 122,
    EvenButton = 123,
    Background = 124,
};

enum class Z {
    Background = 0,
    Caption = 1,
    TimerTrack = 1,
    Timer = 2,
    Button = 2,
    Gauge = 3,
    Zone = 5,
    Badge = 5,
    RollButton = 8,
    Blindfold = 10,
    Dice = 12,
    Result = 20,
    Name = 59,
    Halo = 199,
    Shout = 200,
    Flash = 201,
};

/// The word that the pictures of a dice item carry in their names.
constexpr const char* pictureWord(DiceItem item)
{
    switch (item) {
    case DiceItem::Even: return "even";
    case DiceItem::Odd: return "odd";
    case DiceItem::Double: return "double";
    case DiceItem::Change: return "change";
    case DiceItem::None: break;
    }
    return "";
}

} // namespace pomo::roll
