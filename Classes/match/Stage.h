#pragma once

#include "data/CommSnd.h"
#include "data/Ui.h"

// What the controller and its effects share: where things lie on the match layer, and the small builders.

namespace pomo {

enum class MatchTag {
    SpotlightA = 200,
    SpotlightB = 201,
    FeverResult = 301,
    FlyingStar = 336,
    Stopwatch = 401,
    Reaper = 444,
    Casket = 445,
    FriendBonus = 601,
    AutoButton = 3002,
    PauseButton = 3030,
    GiveUpButton = 3031,
    Board = 5555,
    DropPin = 7777,
};

enum class MatchZ {
    Board = 1,
    Balloon = 4,
    Octopus = 5,
    Hud = 6,
    Hole = 7,
    WaitingPiece = 8,
    MovingPiece = 9,
    Buttons = 9,
    AbovePieces = 10,
    Popups = 11,
    Card = 50,
    Sparks = 99,
    Score = 100,
    Banner = 200,
    Effect = 500,
    Caption = 501,
    Dust = 510,
    PausedPopups = 2000,
};

inline constexpr Color kScoreColor{255, 235, 200};
/// Where flying scores join the pot.
inline constexpr Vec2 kScoreCounter = fromCentre(0, 435);

inline CommSnd& sound()
{
    return CommSnd::sharedObject();
}

inline Ref<Sprite> ingamePicture(std::string_view name)
{
    return makePicture("ingame/", name);
}

Ref<Sprite> additive(Ref<Sprite> sprite);

template <class T>
Ref<T> transparent(Ref<T> node)
{
    node->setOpacity(0);
    return node;
}

template <class T>
Ref<T> scaled(Ref<T> node, float scale)
{
    node->setScale(scale);
    return node;
}

/// Fades in after `wait`, stays, fades out and goes.
void glow(const Ref<Sprite>& sprite, float wait, float in, float hold, float out, int opacity = 255);

struct Burst {
    Vec2 at;
    float wait = 0;
    float seconds = CommUtil::kFileDuration;
    Number z = MatchZ::Caption;
    float scale = 0; ///< 0 is the usual size.
    bool additive = false;
};

/// Particles that leave other effects alone and go when they have played out.
void burst(Node& parent, const std::string& path, const Burst& how);

/// The endless squash and stretch of markers and status icons.
Action pulse();

/// A number in the display font.
Ref<Label> makeScoreLabel(std::string text, float size, Color color = kScoreColor, std::optional<Color> outline = {});
/// "+120"
std::string gain(int amount);

} // namespace pomo
