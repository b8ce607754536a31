/*
 * Keeps the player's pets in two lists that must agree: the item records as the server knows them,
 * and the pet records the game works with. initPetData builds the second from the first, and the
 * low and high server index tie a pet to its item. Changes are made to the pet record and then
 * passed to its item and the server through syncPet. Placed pets also feed a bonus, which
 * refreshPetBonus works out again.
 */
#include "data/CommData.h"

#include "data/Settings.h"
#include "data/store/Entries.h"
#include "data/store/Lookup.h"
#include "data/strings/Format.h"
#include "data/strings/Parse.h"
#include "net/CommNet.h"

namespace pomo {
namespace {

/// What a pet item's "data" holds.
struct PetState {
    int slot = kNoPetSlot;
    int mixPoint = 0;
};

PetState readPetState(std::string_view data)
{
    // The text is slot and mix points, as in writePetState. Fewer than two pieces give the default
    // state. Bad values are replaced one by one: "x,-4" gives no slot and 0 points, and points
    // above kMaxMixPoints are cut to that limit.
    const auto pieces = CommData::componentsSeparatedByCharactersInSet(data, ",");
    if (pieces.size() < 2)
        return {};
    const int slot = parseInt(pieces[0]).value_or(kNoPetSlot);
    return {isPetSlot(slot) ? slot : kNoPetSlot, std::clamp(parseInt(pieces[1]).value_or(0), 0, kMaxMixPoints)};
}

std::string writePetState(PetState state)
{
    return fmt::format("{},{}", state.slot, state.mixPoint);
}

Ref<Dictionary> makePet(int code, PetState state, int lIdx, int hIdx)
{
    return Dictionary::of({
        {key::kPetCode, code},
        {key::kPetSlot, state.slot},
        {key::kPetMixPoint, state.mixPoint},
        {key::kPetLowIdx, lIdx},
        {key::kPetHighIdx, hIdx},
    });
}

auto petWithServerIndex(int lIdx, int hIdx)
{
    // Pet records store the index pair under other keys than item records, so havingServerIndex
    // does not fit here. The numbers are captured by value because the lambda outlives this call.
    return [=](const Ref<Dictionary>& pet) {
        return pet->getInt(key::kPetLowIdx) == lIdx && pet->getInt(key::kPetHighIdx) == hIdx;
    };
}

} // namespace

void CommData::serverAddPetList(int lIdx, int hIdx, int pos, int id, int expireTime, int amount, int enhance,
                                std::string_view data)
{
    putOwnedItem(m_pets.items, makeOwnedItem(lIdx, hIdx, pos, id, expireTime, amount, enhance, data));
}

Ref<Dictionary> CommData::getServerPetCode(int index) const
{
    return recordAt(m_pets.items, index);
}

void CommData::initPetData()
{
    m_pets.owned.clear();
    for (const auto& owned : m_pets.items) {
        const int id = owned->getInt(key::kOwnedItemId);
        // Items whose id is below the first pet or belongs to no known kind are left out of the
        // pet list but stay among the items.
        if (id >= itemId::kFirstPet && isPetKind(id - itemId::kFirstPet)) {
            m_pets.owned.push_back(makePet(id - itemId::kFirstPet, readPetState(owned->getText(key::kData)),
                                           owned->getInt(key::kLowIdx), owned->getInt(key::kHighIdx)));
        }
    }
    StaticPetData();
}

void CommData::storePetItem(int code, int slot, int mixPoint, int lIdx, int hIdx)
{
    const int id = itemId::kFirstPet + code;
    const std::string data = writePetState({slot, mixPoint});
    const auto stored = firstRecord(m_pets.items, havingServerIndex(lIdx, hIdx));
    // Changes the item if the pair is known; otherwise adds one with amount 1 and position, expiry
    // and enhancement at 0.
    if (!assign(stored, {{key::kOwnedItemId, id}, {key::kData, data}}))
        serverAddPetList(lIdx, hIdx, 0, id, 0, 1, 0, data);
}

void CommData::addPetDictionary(int code, int slot, int mixPoint, int lIdx, int hIdx)
{
    m_pets.owned.push_back(makePet(code, {slot, mixPoint}, lIdx, hIdx));
    // The item is stored along with the pet, or the next initPetData would lose the new pet.
    storePetItem(code, slot, mixPoint, lIdx, hIdx);
}

void CommData::removePetDictionary(int index)
{
    const auto pet = getPetDicAtIndex(index);
    if (!pet)
        return;
    // The item goes too, since initPetData would otherwise bring the pet back. The pet was fetched
    // as a reference of its own, so it stays usable through both steps.
    std::erase_if(m_pets.items, havingServerIndex(pet->getInt(key::kPetLowIdx), pet->getInt(key::kPetHighIdx)));
    std::erase(m_pets.owned, pet);
}

Ref<Dictionary> CommData::getPetDicAtIndex(int index) const
{
    return recordAt(m_pets.owned, index);
}

bool CommData::IsHave(int code) const
{
    return std::ranges::any_of(m_pets.owned, having(key::kPetCode, code));
}

int CommData::getPetCellIndex(int slot) const
{
    // An empty slot gives 0, the same as a pet at the first place, so check the slot before
    // relying on the result.
    return std::max(0, firstIndex(m_pets.owned, having(key::kPetSlot, slot)));
}

void CommData::StaticPetData()
{
    m_pets.kinds.clear();
    for (int code = 0; code < kPetKindCount; ++code) {
        const PetKind& kind = kPetKinds[code];
        // Kinds are added in code order, which lets getStaticData use the code as an index. The
        // grade is one higher than the code: code 0 has grade 1.
        m_pets.kinds.push_back(Dictionary::of({
            {key::kPetCode, code},
            {key::kName, text(kind.name)},
            {key::kPetGrade, code + 1},
            {key::kPetDesc, text(kind.description)},
            {key::kPetBonus, kind.bonusPercent},
        }));
    }
}

Ref<Dictionary> CommData::getStaticData(int code) const
{
    return recordAt(m_pets.kinds, code);
}

void CommData::initListdata()
{
    m_pets.encyclopedia.clear();
    // One entry per kind, owned or not, with no slot and no real server index; IsHave tells which
    // ones the player has.
    for (int code = 0; code < kPetKindCount; ++code)
        m_pets.encyclopedia.push_back(makePet(code, {}, 0, 0));
}

Ref<Dictionary> CommData::getPetListDicAtIndex(int index) const
{
    return recordAt(m_pets.encyclopedia, index);
}

void CommData::PetServerSyncData(int lIdx, int hIdx, int slot, int mixPoint)
{
    // Updates the stored item only for a pet the player owns, and leaves the pet record as it is,
    // so callers change that first. The server request goes out in either case.
    if (const auto pet = firstRecord(m_pets.owned, petWithServerIndex(lIdx, hIdx)))
        storePetItem(pet->getInt(key::kPetCode), slot, mixPoint, lIdx, hIdx);
    CommNet::sharedObject().requestItemUpdate(lIdx, hIdx, writePetState({slot, mixPoint}));
}

void CommData::syncPet(const Dictionary& pet)
{
    PetServerSyncData(pet.getInt(key::kPetLowIdx), pet.getInt(key::kPetHighIdx), pet.getInt(key::kPetSlot),
                      pet.getInt(key::kPetMixPoint));
}

void CommData::setPetStateToDefault(int slot)
{
    for (const auto& pet : m_pets.owned) {
        if (pet->getInt(key::kPetSlot) != slot)
            continue;
        saveSetting(setting::kEmptiedPetSlot, slot);
        // The slot must be cleared before syncPet, which reads the state to send from this record.
        pet->set(key::kPetSlot, kNoPetSlot);
        syncPet(*pet);
    }
}

void CommData::setPetSlotToStirng(int slot)
{
    const auto pet = firstRecord(m_pets.owned, having(key::kPetSlot, slot));
    // Adds one character per call, the pet code counted from '0', so code 3 becomes '3'. The
    // position in the text stands for the slot, so slots have to be added in order.
    m_pets.slotText += pet ? static_cast<char>('0' + pet->getInt(key::kPetCode)) : kEmptyPetSlot;
}

void CommData::SetPetAddBonus()
{
    m_pets.placedBonus = 0;
    for (const auto& pet : m_pets.owned) {
        const int code = pet->getInt(key::kPetCode);
        // Sums the bonus of placed pets only: two in slots with 3 and 4 percent give 7.
        if (pet->getInt(key::kPetSlot) != kNoPetSlot && isPetKind(code))
            m_pets.placedBonus += kPetKinds[code].bonusPercent;
    }
    logDebug("pre bonusValue {:f}", m_pets.placedBonus);
    // Multiplied by 100 to match the percentages above: 0.05 becomes 5.
    m_pets.setBonus = setPetEffect() * 100;
    logDebug("next bonusValue {:f}", GetPetBonus());
}

void CommData::refreshPetBonus()
{
    // The text is prepared before the loop because setPetSlotToStirng only appends to it. The
    // bonus comes last, once each slot has its character.
    initStrPetSlotIdx();
    for (int slot = 0; slot < kPetSlotCount; ++slot)
        setPetSlotToStirng(slot);
    SetPetAddBonus();
}

void CommData::SetTargetPetMixPoint(int index)
{
    const auto pet = getPetDicAtIndex(index);
    if (!pet)
        return;
    // Points beyond kMaxMixPoints are lost. The capped value is stored in the pet before syncPet
    // sends it.
    const int mixPoint = std::min(pet->getInt(key::kPetMixPoint) + GetMixPoint(), kMaxMixPoints);
    pet->set(key::kPetMixPoint, mixPoint);
    syncPet(*pet);
    logDebug("pet mix falied = state {}, lIdx = {}, hIdx = {}, mixpoint ={} ", pet->getInt(key::kPetSlot),
             pet->getInt(key::kPetLowIdx), pet->getInt(key::kPetHighIdx), mixPoint);
}

} // namespace pomo
