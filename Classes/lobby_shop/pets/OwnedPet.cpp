/*
 * Copies pets out of the store, reports them to the server and applies the rules for mixing. A
 * pet's position can change when others go, so its identity is the pair lIdx and hIdx, and a
 * changed store entry needs a new petAt() before syncPet().
 */
#include "lobby_shop/pets/OwnedPet.h"

#include "data/CommData.h"
#include "data/strings/Format.h"

namespace pomo {
namespace {

constexpr int kWidestLevelGap = 3;

} // namespace

std::string OwnedPet::name() const
{
    return text(kind().name);
}

std::optional<OwnedPet> petAt(int index)
{
    const auto pet = CommData::sharedObject().getPetDicAtIndex(index);
    if (!pet)
        return std::nullopt;
    return OwnedPet{pet->getInt(key::kPetCode), pet->getInt(key::kPetSlot), pet->getInt(key::kPetMixPoint),
                    pet->getInt(key::kPetLowIdx), pet->getInt(key::kPetHighIdx)};
}

std::optional<int> indexOfPet(const OwnedPet& pet)
{
    // Ends at the first index without a pet, so the owned list must have no gaps.
    for (int index = 0; const auto owned = petAt(index); ++index) {
        if (owned->isSameAs(pet))
            return index;
    }
    return std::nullopt;
}

OwnedPet lastDrawnPet()
{
    const CommData& store = CommData::sharedObject();
    return {
        .code = store.getServerPetIndex(), .lIdx = store.getServerPetLowIndex(), .hIdx = store.getServerPetHighIndex()};
}

void adoptPet(const OwnedPet& pet)
{
    if (indexOfPet(pet))
        return;
    CommData::sharedObject().addPetDictionary(pet.code, pet.slot, pet.mixPoints, pet.lIdx, pet.hIdx);
    syncPet(pet);
}

void syncPet(const OwnedPet& pet)
{
    CommData::sharedObject().PetServerSyncData(pet.lIdx, pet.hIdx, pet.slot, pet.mixPoints);
}

bool suitsAsMaterial(const OwnedPet& target, const OwnedPet& material)
{
    // For a target of level 5, levels 2 to 5 will do; level 1 leaves a gap of 4 and level 6 one of
    // -1.
    const int gap = target.level() - material.level();
    return !material.isCheering() && gap >= 0 && gap <= kWidestLevelGap && !material.isTopLevel();
}

std::optional<Text> mixRefusal(const OwnedPet& target, const OwnedPet& material)
{
    const int gap = target.level() - material.level();
    // The first rule that is broken gives the message, so a cheering pet of too high a level is
    // refused for its slot.
    if (material.isSameAs(target))
        return Text::MixSamePet;
    if (material.isCheering())
        return Text::MixMaterialInSlot;
    if (gap < 0)
        return Text::MixMaterialTooHigh;
    if (gap > kWidestLevelGap)
        return Text::MixLevelGap;
    if (target.isTopLevel())
        return Text::MixAtMaxLevel;
    return std::nullopt;
}

} // namespace pomo
