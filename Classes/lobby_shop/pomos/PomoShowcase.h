#pragma once

#include "data/Ui.h"

#include <optional>

// The five pomos, and what the pomo shop and the defense set's chooser both show of them.

namespace pomo {

struct PomoModel {
    /// 1 to 5, as `CommData::setUserPomo` counts; also the tag of its place on the shelf.
    int number;
    int itemId;
    const char* body;
    Text title;
    Text description;
    /// For an owned one. Its value is the pomo's level plus `effectBase`.
    Text effect;
    int effectBase;
    int playerLevelNeeded;

    bool isPlain() const { return itemId == itemId::kPlainPomo; }
    /// Empty when it is not owned.
    std::optional<int> ownedLevel() const;
    bool isLocked() const;
};

inline constexpr std::array<PomoModel, 5> kPomoModels{{
    {1, itemId::kPlainPomo, "pomo_body_00.png", Text::PomoPlain, Text::PomoPlainDesc, Text::PomoPlainDesc, 0, 0},
    {2, itemId::kGlassPomo, "pomo_body_02.png", Text::PomoGlasses, Text::PomoGlassesDesc, Text::PomoGlassesBonus, 4, 5},
    {3, itemId::kCrownPomo, "pomo_body_03.png", Text::PomoCrown, Text::PomoCrownDesc, Text::PomoCrownBonus, 4, 10},
    {4, itemId::kHelmetPomo, "pomo_body_04.png", Text::PomoHelmet, Text::PomoHelmetDesc, Text::PomoHelmetBonus, 1, 15},
    {5, itemId::kPiratePomo, "pomo_body_01.png", Text::PomoPirate, Text::PomoPirateDesc, Text::PomoPirateBonus, 4, 20},
}};

/// Both give the plain one for any other number.
const PomoModel& pomoModelNumbered(int number);
const PomoModel& pomoModelOfItem(int id);

/// The picture that spells out a pomo's name.
Ref<Sprite> makePomoName(std::string_view hat);

namespace showcase {

inline constexpr char kFolder[] = "main/upgrade/";
inline constexpr int kShelfZ = 11;
inline constexpr float kShelfScale = 0.74f;
/// The place after the last pomo's.
inline constexpr int kComingSoon = 6;

/// Children of the popup's content.
enum class Tag {
    Gauge = 10,
    ShownMark = 123,
    InUseMark = 124,
    Name = 501,
    Title = 502,
    Description = 503,
    Preview = 601,
    Level = 5002,
};

/// The children of a figure.
enum class Part { Body = 1, Hat = 2 };

constexpr Vec2 shelfPlace(int number)
{
    return fromCentre(-182 + 188 * ((number - 1) % 3), -129 - 183 * ((number - 1) / 3));
}

Ref<Node> makeFigure(const PomoModel& model);
/// A picture of `kFolder`, with the player level that the pomo needs written on it.
Ref<Sprite> makeLock(std::string_view picture, const PomoModel& model);

/// The upper half of the popup, with nothing in it yet.
void addDetails(Node& content);
/// Fills the details, and moves the frame on the shelf. A pomo that is not owned has level 1 and an empty gauge.
void show(Node& content, const PomoModel& model);
void markInUse(Node& content, const PomoModel& model);

} // namespace showcase
} // namespace pomo
