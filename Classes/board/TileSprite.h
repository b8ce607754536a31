#pragma once

#include "Prelude.h"
#include "board/TileMap.h"
#include "data/Side.h"

namespace pomo {

/// The picture of one position of the track, with all that lies on it. It knows nothing of the records.
class TileSprite final : public Sprite {
public:
    enum class Tag { Overlay = 1, Siren = 2, Beam = 3, Ice = 77, Fish = 90, Star = 333, Dim = 9648 };

    /// Looks like a plain tile, the start or the goal.
    explicit TileSprite(int position);

    // Faces

    void drawToFriend();
    void drawToHit();
    void drawToGold();
    void drawToFever();
    void drawToUsedFever();
    void drawToHell();
    void drawToOpenFriend(const Ref<Sprite>& photo, Side opener);
    void drawToItem(const std::string& name, Side owner, ItemArrival arrival = ItemArrival::Placed);
    /// The icon of a copy, once it has landed.
    void addItemIcon(const std::string& name);
    /// Wipes the tile, in a puff.
    void drawToNormal();

    /// Turns the tile over, and calls back when it stands edge-on.
    static Action flip(std::function<void()> changeFace);
    void drawTileEffect();

    // Fish

    void drawToNormalWithFish(int count, bool regrown = false);
    void removeFishOnNormal();
    void drawFishHit();
    void drawRestingFish(float wait);

    // Overlays. A tile bears at most one of each.

    void freeze();
    /// Calls back when the ice has melted, if there was any.
    void thaw(std::function<void()> melted);
    void dim(bool feverTile);
    void undim();
    void changeToStar(const char* picture);
    void changeToNormal();

private:
    enum class Z {
        Photo = 1,
        Overlay = 2,
        Icon = 3,
        Beam = 4,
        GoalLight = 5,
        ComputerIcon = 5,
        Ice = 9,
        RestingFish = 99,
        Fish = 101,
        Figure = 102,
        RegrownFish = 102,
        Star = 104,
        Dim = 110,
    };

    /// "Long" on a corner, where most pictures have a taller variant.
    std::string length(const char* otherwise = "") const;
    void setFace(const std::string& name);
    void setPlainFace();
    Ref<Sprite> lay(const std::string& name, Z z, Number tag = kNoTag, Vec2 offset = {});
    void spark(const char* particles, float seconds, bool additive = false);
    void addGoalLights();
    /// Lights the bulb of a neutral item.
    bool checkNeutralItem(const std::string& name);
    void addNeutralBulb();
    void addHostileMarks(bool findable);

    int m_position;
};

Ref<Sprite> makeItemIcon(const std::string& name);
Ref<Sprite> makeFireworksFish();

} // namespace pomo
