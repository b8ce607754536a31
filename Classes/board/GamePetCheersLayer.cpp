/*
 * Keeps a row of pets idling at random and makes them jump together on request. The motion runs on
 * ten invisible stands, and the pets hang from these as children, so a pet needs no animation of
 * its own after it has popped up. A stand repeats wait, idle and call through
 * `idleAnimationChain`; `doJump` breaks into that loop and leads back to it. The stands must exist
 * before `cheerSlotCheck`, which looks them up by tag.
 */
#include "board/GamePetCheersLayer.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "data/Ui.h"

namespace pomo {
namespace {

constexpr int kSlotCount = 10;
constexpr int kFirstSlotTag = 100;
constexpr int kSlotZ = 2;
constexpr int kPetZ = 5;

Action sway(float seconds, Vec2 offset, float degrees)
{
    return parallel(moveBy(seconds, offset), rotateTo(seconds, degrees));
}

Action squash(float seconds, float rise, float scaleX, float scaleY)
{
    return parallel(moveBy(seconds, {0, rise}), scaleTo(seconds, scaleX, scaleY));
}

/// A slow wobble.
Action idleAnimationA()
{
    // The offsets add up to zero and the last angle is 0. The other idles keep this rule too;
    // otherwise a stand would drift a little further with each round.
    return sequence(sway(0.28f, {-2, 0}, -8), sway(0.28f, {2, 0}, 0), sway(0.28f, {2, 0}, 8), sway(0.28f, {-2, 0}, 0));
}

/// A shake.
Action idleAnimationB()
{
    return sequence(sway(0.12f, {-5, -2}, -9), repeat(sequence(sway(0.15f, {10, 0}, 9), sway(0.15f, {-10, 0}, -9)), 2),
                    sway(0.12f, {5, 2}, 0));
}

/// A bob.
Action idleAnimationC()
{
    return repeat(sequence(squash(0.15f, -2, 1.08f, 0.92f), squash(0.2f, 5, 0.94f, 1.06f), squash(0.15f, -3, 1, 1)), 2);
}

Action hop(float seconds, float height)
{
    return arcBy(seconds, {}, height);
}

Action somersault(float degrees)
{
    // The crouches and rises cancel out (-6 + 6 - 6 + 6), and the hop returns to its own height.
    // After the full turn, `rotateTo(0, 0)` sets the angle back to 0, so that the next sway does
    // not have to unwind 360 degrees.
    return sequence(squash(0.12f, -6, 1.15f, 0.85f), squash(0.08f, 6, 1, 1),
                    parallel(hop(0.6f, 128), rotateTo(0.6f, degrees)), rotateTo(0, 0), squash(0.08f, -6, 1.15f, 0.85f),
                    squash(0.12f, 6, 1, 1));
}

Action jumpAnimationA()
{
    return sequence(hop(0.52f, 151), hop(0.28f, 51));
}

Action jumpAnimationB()
{
    return somersault(360);
}

Action jumpAnimationC()
{
    return somersault(-360);
}

Action randomIdle()
{
    switch (randomBelow(3)) {
    case 0: return idleAnimationA();
    case 1: return idleAnimationB();
    default: return idleAnimationC();
    }
}

Action randomJump()
{
    switch (randomBelow(3)) {
    case 0: return jumpAnimationA();
    case 1: return jumpAnimationB();
    default: return jumpAnimationC();
    }
}

float oneToFive()
{
    return static_cast<float>(randomBelow(5) + 1);
}

// Starts itself again at the end instead of using `forever`, so that each round draws a new wait
// and a new idle.
void idleAnimationChain(Node& slot)
{
    const Action wait = delay(oneToFive());
    slot.run(sequence(wait, randomIdle(), call(&idleAnimationChain)));
}

// A count of 0 also gets the sound for a single pet.
const char* jumpSound(int petCount)
{
    if (petCount >= 8)
        return "se_pet_jump_10";
    if (petCount >= 4)
        return "se_pet_jump_05";
    return petCount >= 2 ? "se_pet_jump_02" : "se_pet_jump_01";
}

} // namespace

GamePetCheersLayer::GamePetCheersLayer()
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        idleAnimationChain(*addAt(make<Node>(), slotPoint(slot), kSlotZ, kFirstSlotTag + slot));
    cheerSlotCheck();
}

Vec2 GamePetCheersLayer::slotPoint(int slot) const
{
    // Slot 0 lies 276 left of the centre and slot 9 lies 282 right of it.
    return size().centre() + Vec2{-276 + 62 * slot, -512};
}

void GamePetCheersLayer::cheerSlotCheck()
{
    logDebug("cheerSlotCheck");
    CommData& data = CommData::sharedObject();
    m_petCount = data.getPetCount();
    for (const auto& pet : data.getPets()) {
        const int slot = pet->getInt(key::kPetSlot);
        const auto kind = data.getStaticData(pet->getInt(key::kPetCode));
        // A pet without static data, or with a slot outside 0 to 9, is not shown but still counts
        // towards the jump sound.
        if (kind && slot >= 0 && slot < kSlotCount)
            cheerSlotCheckAdd(slot, kind->getText(key::kName));
    }
}

void GamePetCheersLayer::cheerSlotCheckAdd(int slot, const std::string& petName)
{
    // Starts 70 below the stand and squashed flat; the rises 72 - 8 + 6 bring it up to exactly 0
    // at full size.
    const auto pet = child(kFirstSlotTag + slot)->addAt(CommUtil::petMake(petName, 0.6f), {0, -70}, kPetZ);
    pet->setScale(0.5f, 0);
    pet->run(sequence(squash(0.08f, 72, 0.7f, 1.05f), squash(0.12f, -8, 1.15f, 0.9f), squash(0.16f, 6, 1, 1)));
}

void GamePetCheersLayer::doJump()
{
    CommSnd::sharedObject().effectPlay(jumpSound(m_petCount));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Node& stand = *child(kFirstSlotTag + slot);
        // The jump may cut an idle short anywhere, and the idles move by offsets. Without the
        // reset of position, angle and scale, the stand would keep what was left of that idle.
        stand.stopActions();
        stand.setPosition(slotPoint(slot));
        stand.setRotation(0);
        stand.setScale(1);
        // Staggers the jumps by 0.1 to 0.5 seconds.
        const Action wait = delay(oneToFive() * 0.1f);
        stand.run(sequence(wait, randomJump(), call(&idleAnimationChain)));
    }
}

} // namespace pomo
