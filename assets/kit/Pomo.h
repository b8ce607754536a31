#pragma once

#include "kit/Canvas.h"

#include <array>

namespace art {

/// In the order of their numbered lobby pictures.
inline constexpr std::array<const char*, 11> kBlanketNames{"orange",   "speed",    "balloon",   "giantBread",
                                                           "popBread", "facebook", "fireworks", "slip",
                                                           "return",   "hammer",   "bomb"};
inline constexpr std::array<const char*, 4> kHatNames{"glass", "crown", "helmet", "pirateHat"};

enum class Eyes { Open, Closed, Happy, Squeezed, Wide, Dizzy, Sad, Fierce, Hearts };
enum class Mouth { Smile, Grin, Small, Gasp, Frown, Wavy };
enum class Mood { None, Tears, Sweat, Stars, Snore, Love, Sparkle, Puff, Dash };

/// Lengths are in the figure's own units: it is about 100 across.
struct Pose {
    Point offset;
    double tilt = 0;   ///< clockwise degrees
    double squash = 0; ///< 0.2 is a fifth wider and lower, with the feet in place; negative stretches
    double look = 0;   ///< -1 left to 1 right
    double arms = 0;   ///< 0 resting to 1 raised
    double stride = 0; ///< -1 lifts the left foot, 1 the right
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    Mood mood = Mood::None;
    double phase = 0; ///< 0 to 1 through the mood's loop
};

enum class Skin { Player, Enemy, Boss, Bruised };

/// A round creature wrapped in a blanket. The figure fills the middle two thirds of its box; the rest is for the hat,
/// the arms and the pose. Any choice of parts drawn in the same box lines up with the others.
struct Pomo {
    enum Part { Blanket = 1, Head = 2, Face = 4, Hat = 8, Body = Head | Face, Whole = Blanket | Body | Hat };

    std::string blanket = "orange";
    std::string hat = "none";
    Pose pose;
    Skin skin = Skin::Player;
    int parts = Whole;

    void operator()(Canvas& c) const;
};

constexpr Pose kCheering{
    .tilt = -6, .arms = 1, .stride = 1, .eyes = Eyes::Happy, .mouth = Mouth::Grin, .mood = Mood::Sparkle};
constexpr Pose kCrying{.squash = 0.08, .eyes = Eyes::Sad, .mouth = Mouth::Frown, .mood = Mood::Tears};
constexpr Pose kStartled{.squash = -0.08, .arms = 0.8, .eyes = Eyes::Wide, .mouth = Mouth::Gasp, .mood = Mood::Sweat};
constexpr Pose kDazed{.tilt = 10, .squash = 0.1, .eyes = Eyes::Dizzy, .mouth = Mouth::Wavy, .mood = Mood::Stars};
constexpr Pose kRunning{.tilt = 12, .look = 1, .arms = 0.5, .stride = 1, .mouth = Mouth::Grin, .mood = Mood::Dash};

} // namespace art
