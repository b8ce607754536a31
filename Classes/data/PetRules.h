#pragma once

#include "data/Text.h"

#include <array>
#include <string_view>

namespace pomo {

inline constexpr int kPetKindCount = 10;
inline constexpr int kPetSlotCount = 10;
inline constexpr int kMaxMixPoints = 100;
/// The "slotState" of a pet that is not cheering.
inline constexpr int kNoPetSlot = 999;
/// Stands for an empty slot in the pet-slot text.
inline constexpr char kEmptyPetSlot = 'a';

struct PetKind {
    Text name;
    Text description;
    float bonusPercent;
};

/// By "code". A kind's grade is its code plus one.
inline constexpr std::array<PetKind, kPetKindCount> kPetKinds{{
    {Text::PetName0, Text::PetDesc0, 1.0f},
    {Text::PetName1, Text::PetDesc1, 1.5f},
    {Text::PetName2, Text::PetDesc2, 2.25f},
    {Text::PetName3, Text::PetDesc3, 3.38f},
    {Text::PetName4, Text::PetDesc4, 5.06f},
    {Text::PetName5, Text::PetDesc5, 7.59f},
    {Text::PetName6, Text::PetDesc6, 11.39f},
    {Text::PetName7, Text::PetDesc7, 17.09f},
    {Text::PetName8, Text::PetDesc8, 25.63f},
    {Text::PetName9, Text::PetDesc9, 38.44f},
}};

constexpr bool isPetKind(int code)
{
    return code >= 0 && code < kPetKindCount;
}

constexpr bool isPetSlot(int slot)
{
    return slot >= 0 && slot < kPetSlotCount;
}

/// The kinds that must stand in the first slots, and the share of the score that this adds.
struct PetSet {
    std::string_view kinds;
    float effect;
};

/// The ten-slot sets come first, because they hold over a five-slot set that they begin with.
inline constexpr std::array<PetSet, 15> kPetSets{{
    {"5555555555", 0.25f},
    {"5555566666", 0.48f},
    {"6666666666", 0.75f},
    {"0123456789", 1.0f},
    {"6666677777", 1.08f},
    {"7777777777", 1.5f},
    {"8888877777", 1.8f},
    {"8888888888", 2.25f},
    {"8888899999", 2.88f},
    {"9999999999", 5.0f},
    {"55555", 0.1f},
    {"66666", 0.3f},
    {"77777", 0.6f},
    {"88888", 0.9f},
    {"99999", 1.5f},
}};

float petSetEffect(std::string_view slotText);

struct MixTerms {
    int gold = 0;
    int successPercent = 0;
    /// What the target gains when the mix fails.
    int mixPoints = 0;

    bool operator==(const MixTerms&) const = default;
};

/// All zero for a pair that cannot be mixed.
MixTerms mixTerms(int targetGrade, int materialGrade);

} // namespace pomo
