#pragma once

#include "Prelude.h"
#include "data/PetRules.h"

#include <optional>
#include <string>

namespace pomo {

/// A copy of what the store says of one pet.
struct OwnedPet {
    int code = 0;
    int slot = kNoPetSlot;
    int mixPoints = 0;
    int lIdx = 0;
    int hIdx = 0;

    int level() const { return code + 1; }
    bool isTopLevel() const { return level() == kPetKindCount; }
    bool isCheering() const { return slot != kNoPetSlot; }
    bool isSameAs(const OwnedPet& other) const { return lIdx == other.lIdx && hIdx == other.hIdx; }
    const PetKind& kind() const { return kPetKinds[code]; }
    std::string name() const;
};

std::optional<OwnedPet> petAt(int index);
/// Where that pet stands in the owned list now.
std::optional<int> indexOfPet(const OwnedPet& pet);
/// The pet that the server last reported from a box.
OwnedPet lastDrawnPet();
/// Adds a drawn pet to the owned ones, unless it is there already.
void adoptPet(const OwnedPet& pet);
/// Tells the server the pet's slot and mix points.
void syncPet(const OwnedPet& pet);

/// Whether the material's level and slot allow it to be fed to the target.
bool suitsAsMaterial(const OwnedPet& target, const OwnedPet& material);
/// Why the two cannot be mixed, if they cannot.
std::optional<Text> mixRefusal(const OwnedPet& target, const OwnedPet& material);

} // namespace pomo
