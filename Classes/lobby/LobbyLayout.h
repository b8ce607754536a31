#pragma once

#include "data/Ui.h"

// The names by which the lobby's parts find each other, and the places and colours that they share.

namespace pomo {

/// The panels that the container flips between, by their tags.
enum class Panel {
    Home = 801,
    OwnProfile = 802,
    FriendProfile = 803,
    BossProfile = 8033,
    Options = 804,
    DiceShop = 805,
    Mail = 810,
};

/// The lobby's own children.
enum class LobbyTag {
    ExperienceBar = 10,
    Panels = 800,
    RubyShop = 806,
    BlanketShop = 807,
    GameReady = 811,
    PomoShop = 812,
    DefenseRecord = 815,
    DefenseEditor = 816,
    RankChange = 819,
    LevelUp = 820,
    Tutorial = 830,
    Dimmer = 888,
    Ad = 997,
    Coupon = 998,
    Rubies = 1200,
    Gold = 1300,
    LoadingAnimation = 1994,
    Pets = 7777,
};

enum class LobbyZ {
    Background = 0,
    Decoration = 1,
    Panels = 2,
    Menu = 4,
    Header = 5,
    Popup = 10,
    Dimmer = 49,
    /// The celebrations, the game-ready popup and the defense editor.
    Modal = 50,
    /// Notices, tutorials and the attendance board.
    Announcement = 51,
    BlanketShop = 60,
    Ad = 997,
    /// The ruby and gold shops and the coupon entry.
    Store = 998,
    Top = 999,
};

/// The home panel's children.
enum class HomeTag {
    DiceCountdown = 1000,
    Dice,
    MailBadge = 1400,
    MissionBar = 3007,
    MissionText = 3008,
    Ranking = 4001
};

/// Where the main buttons stand, for the tutorials to point at.
namespace mainButton {
inline constexpr Vec2 kPomo = fromCentre(-247, -420);
inline constexpr Vec2 kBlanketShop = fromCentre(-123, -420);
inline constexpr Vec2 kPets = fromCentre(-20, -420);
inline constexpr Vec2 kSingleStart = fromCentre(103, -426);
inline constexpr Vec2 kTwoPlayerStart = fromCentre(236, -463);
inline constexpr Vec2 kDefenseRecord = fromCentre(236, -372);
} // namespace mainButton

inline constexpr char kMainFolder[] = "main/";
inline constexpr char kWeeklyFolder[] = "main/weekly/";
/// The main buttons and the options shrink less than others when pressed.
inline constexpr float kSoftPress = 0.95f;

/// A panel's background is 620 x 700.
inline constexpr Vec2 kPanelCentre = fromCentre(0, 28);
inline constexpr Vec2 kPanelClose = fromCentre(272, 344);
inline constexpr int kPanelBackgroundTag = 900;

namespace ink {
inline constexpr Color kCream{255, 235, 200};
inline constexpr Color kYellow{252, 224, 40};
inline constexpr Color kOrange{215, 92, 24};
inline constexpr Color kAmber{255, 180, 0};
inline constexpr Color kMint{205, 255, 250};
/// The outline of light figures that stand on a gauge or a medal.
inline constexpr Color kNavy{31, 44, 92};
} // namespace ink

} // namespace pomo
