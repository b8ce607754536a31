/*
 * Holds the folder, node tags and drawing order shared by the HUD's sources.
 */
#pragma once

#include "ingame_ui/HudLayer.h"
#include "ingame_ui/Props.h"

namespace pomo::hud {

inline constexpr char kFolder[] = "hud/";

namespace tag {
// Bulbs and digits use consecutive tags counted up from their first one. Bulb tags must stay below
// kStrongSteam, which leaves room for nine bulbs.
inline constexpr int kFirstFlipLight = 701;
inline constexpr int kStrongSteam = 710;
inline constexpr int kLastingSteam = 711;
inline constexpr int kRectLight = 751;
inline constexpr int kFirstDigit = 901;
inline constexpr int kCounter = 1000;
inline constexpr int kClock = 3333;
} // namespace tag

enum class Z {
    Cover = 15,
    DigitFlash = 21,
    CounterTop = 23,
    Digit = 25,
    Counter = 26,
    Stake = 28,
    FlipLight = 30,
    Portrait = 51,
    LevelGlow = 53,
    TopLight = 55,
    BossFire = 55,
    Boss = 56,
    Level = 58,
    Arm = 59,
    Trim = 60,
    ClockBar = 61,
    StrongSteam = 61,
    Steam = 62,
    Alert = 70,
    ScoreFlash = 100,
    PotSteam = 999,
};

} // namespace pomo::hud
