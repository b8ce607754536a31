/*
 * Shows the cheering pets in their slots and moves pets in and out of them. While m_placing is set
 * by BtnJoinpetCallback(), a tap on a slot puts the selected pet there; otherwise it selects the
 * pet in that slot. Changes go to the store and, through syncPet(), to the server. When the slot
 * was occupied, the new pet waits in m_swapped until the request that clears the slot has ended.
 */
#include "lobby_shop/pets/MainPetCheersLayer.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby_shop/pets/PetParts.h"

namespace pomo {
namespace {

using Tag = MainPetCheersLayer::Tag;

constexpr float kHolderScale = 0.6f;

constexpr Vec2 slotPlace(int slot, float y = 230)
{
    return fromCentre(-276 + 62 * slot, y);
}

constexpr int slotTag(Tag first, int slot)
{
    // Slot 2 has the tag first + 2, so each such first tag needs kPetSlotCount free numbers from
    // its own on.
    return static_cast<int>(first) + slot;
}

std::optional<OwnedPet> petInSlot(int slot)
{
    const auto pet = petAt(CommData::sharedObject().getPetCellIndex(slot));
    // The index alone does not settle it: the pet found there must name this slot as its own, or
    // the slot counts as empty.
    return pet && pet->slot == slot ? pet : std::nullopt;
}

} // namespace

void MainPetCheersLayer::addSlots()
{
    for (int slot = 0; slot < kPetSlotCount; ++slot) {
        addButton(
            content(), picturePath("main/", "popup_btn_close.png"), slotPlace(slot),
            [this, slot] { BtnPetSlotCallBack(slot); }, Z::Board, slotTag(Tag::FirstSlot, slot))
            ->setOpacity(0);
    }
}

void MainPetCheersLayer::cheerSlotCheck()
{
    for (int slot = 0; slot < kPetSlotCount; ++slot) {
        if (const auto pet = petInSlot(slot))
            cheerSlotCheckAdd(slot, pet->name());
        else
            content().removeChild(slotTag(Tag::FirstHolder, slot));
    }
}

void MainPetCheersLayer::cheerSlotCheckAdd(int slot, const std::string& name)
{
    const int tag = slotTag(Tag::FirstHolder, slot);
    // Taken away first, so that a swap or a redraw does not leave two figures in one slot.
    content().removeChild(tag);
    const auto holder = content().addAt(make<Sprite>(), slotPlace(slot), Z::Button, tag);
    holder->setScale(kHolderScale);

    const auto pet = holder->addAt(CommUtil::petMake(name, 1), {0, -70});
    pet->setScale(0.5f, 0);
    pet->run(sequence(squashTo(0.08f, {0, 2}, 0.7f, 1.05f), squashTo(0.12f, {0, -6}, 1.15f, 0.9f),
                      squashTo(0.16f, {}, 1, 1)));
}

void MainPetCheersLayer::markSlot(int slot)
{
    content().removeChild(Tag::SlotMarker);
    if (isPetSlot(slot))
        content().addAt(makePetPicture("petch_cheerboard_select.png"), slotPlace(slot), Z::Detail, Tag::SlotMarker);
}

void MainPetCheersLayer::showBonus()
{
    CommData& store = CommData::sharedObject();
    store.refreshPetBonus();
    content().child<Label>(Tag::OwnBonus)->setText(fmt::format("{:.1f}", store.viewGetBonus()));
    content().child<Label>(Tag::SetBonus)->setText(fmt::format("{:.1f}", store.viewGetContextBonus()));
}

void MainPetCheersLayer::BtnJoinpetCallback()
{
    const auto pet = selectedPet();
    if (!pet)
        return;
    // Clears arrows left by an earlier press, which would otherwise pile up under the same tags.
    stopPlacing();
    m_placing = true;
    // A pet that is cheering already gets no arrows, but the mode stays on: the next slot tap ends
    // it without moving the pet.
    if (pet->isCheering())
        return;
    for (int slot = 0; slot < kPetSlotCount; ++slot) {
        const auto dipTo = [slot](float y) { return moveTo(0.15f, slotPlace(slot, y)); };
        content()
            .addAt(makePetPicture("petch_icon_direct.png"), slotPlace(slot, 300), Z::Board,
                   slotTag(Tag::FirstArrow, slot))
            ->run(forever(sequence(dipTo(290), dipTo(300), dipTo(302), dipTo(300))));
    }
}

void MainPetCheersLayer::stopPlacing()
{
    m_placing = false;
    for (int slot = 0; slot < kPetSlotCount; ++slot)
        content().removeChild(slotTag(Tag::FirstArrow, slot));
}

void MainPetCheersLayer::BtnPetSlotCallBack(int slot)
{
    CommSnd::sharedObject().effectPlay("se_pet_02");
    if (m_placing) {
        if (const auto pet = selectedPet(); pet && !pet->isCheering())
            placeSelectedPet(slot);
        stopPlacing();
        m_strip->settle();
    } else if (petInSlot(slot)) {
        const int index = CommData::sharedObject().getPetCellIndex(slot);
        m_strip->select(index);
        m_strip->scrollToSelection();
        petTableChoice(index);
    }
}

void MainPetCheersLayer::placeSelectedPet(int slot)
{
    CommData& store = CommData::sharedObject();
    // Asked before the selected pet is given the slot, so that it speaks of the pet that was
    // there.
    const bool occupied = petInSlot(slot).has_value();
    if (occupied) {
        request(*this, {.send = [&store, slot](CommNet&) { store.setPetStateToDefault(slot); },
                        .reply = note::kCompletedItemUpdate,
                        .onReply = [this] { sendSwappedPets(); },
                        .indicator = Indicator::None,
                        .message = std::nullopt,
                        .onFailure = [this] { sendSwappedPets(); }});
    }

    store.getPetDicAtIndex(m_strip->selectedRow())->set(key::kPetSlot, slot);
    const OwnedPet pet = *selectedPet();
    cheerSlotCheckAdd(slot, pet.name());
    showActionsFor(pet);
    // sendSwappedPets() syncs it once the request for the old pet has ended, in a reply or a
    // failure.
    if (occupied) {
        m_swapped.push_back(pet);
        return;
    }
    syncPet(pet);
    showBonus();
}

void MainPetCheersLayer::sendSwappedPets()
{
    // With two swaps under way the first answer sends both pets, and the second finds nothing left
    // to do.
    if (m_swapped.empty())
        return;
    // As they stand now: one may have left its slot again meanwhile.
    for (const OwnedPet& pet : std::exchange(m_swapped, {})) {
        // Found again by its ids, since positions may have changed; a pet no longer owned is
        // skipped.
        if (const auto index = indexOfPet(pet))
            syncPet(*petAt(*index));
    }
    showBonus();
}

void MainPetCheersLayer::BtnOutPetCallBack()
{
    CommSnd::sharedObject().effectPlay("se_pet_03");
    const auto pet = selectedPet();
    if (!pet)
        return;
    if (pet->isCheering()) {
        if (Node* holder = content().child(slotTag(Tag::FirstHolder, pet->slot))) {
            const Vec2 place = holder->position();
            holder->setTag(kNoTag); // The slot is free at once.
            holder->run(sequence(moveTo(0.04f, place + Vec2{0, 4}), moveTo(0.12f, place + Vec2{0, 9}),
                                 squashTo(0.08f, place + Vec2{0, -65}, kHolderScale / 2, 0), removeSelf()));
        }
        CommData::sharedObject().setPetStateToDefault(pet->slot);
        // `pet` still holds the old slot, being a copy, so the pet is read again.
        showActionsFor(*selectedPet());
        m_strip->settle();
        showBonus();
    }
    syncPet(*selectedPet());
}

} // namespace pomo
