/*
 * Carries out the server's answer to a mix: the store changes at once, and the show then runs for
 * about three seconds on queued actions. reloadPetData() reads the answer, and resultPetMix()
 * hands it to successMix() or failedMix() before playMerge() and playOutcome() start the
 * animations. m_phase and m_succeeded hold the state between these steps, and finishMix() brings
 * labels and strip up to date, from the timer or when the popup closes.
 */
#include "lobby_shop/pets/MainPetCheersMixLayer.h"

#include "data/CommSnd.h"
#include "data/TrophyManager.h"
#include "lobby/DailyGoals.h"
#include "lobby_shop/pets/MainPetCheersLayer.h"
#include "lobby_shop/pets/PetParts.h"

namespace pomo {
namespace {

constexpr int kSuccess = 1;

// Seconds from the server's answer.
constexpr float kMergedAfter = 0.6f;
constexpr float kFlashAfter = 1.68f;
constexpr float kRebornAfter = 1.78f;
constexpr float kFinishedAfter = 2;
constexpr float kSignAfter = 2.72f;
constexpr float kReadyAfter = 3;

constexpr int kShakes = 15;
constexpr float kShakeSeconds = 0.08f;

// Starts late so that it ends with the flash: 15 shakes of 0.08 s take 1.2 s, hence a delay of
// 1.68 - 1.2 = 0.48 s. The moves of -5, +10 and -5 add up to zero, so the figure ends where it
// stood.
Action shake()
{
    const Action once = sequence(moveBy(kShakeSeconds / 4, {-5, 0}), moveBy(kShakeSeconds / 2, {10, 0}),
                                 moveBy(kShakeSeconds / 4, {-5, 0}));
    return sequence(delay(kFlashAfter - kShakes * kShakeSeconds), repeat(once, kShakes));
}

} // namespace

void MainPetCheersMixLayer::reloadPetData()
{
    const CommData& store = CommData::sharedObject();
    refreshHeader();
    resultPetMix(store.getPetResultData(), store.getServerPetIndex());
}

void MainPetCheersMixLayer::resultPetMix(int result, int newCode)
{
    m_succeeded = result == kSuccess;
    setPhase(Phase::Playing);
    CommSnd::sharedObject().effectPlay(m_succeeded ? "se_pet_05_good" : "se_pet_05_bad");
    if (m_succeeded)
        successMix(newCode);
    else
        failedMix();
    playMerge();
    playOutcome();
    content().runAfter(kFinishedAfter, [this] {
        CommSnd::sharedObject().effectPlay(m_succeeded ? "se_pet_06" : "se_pet_07");
        finishMix();
    });
    content().runAfter(kReadyAfter, [this] { setPhase(Phase::Choosing); });
}

void MainPetCheersMixLayer::successMix(int newCode)
{
    TrophyManager::Instance().checkArchievementComplete(Achievement::PetMixes, 1);
    const auto target = CommData::sharedObject().getPetDicAtIndex(m_target);
    // The target is written and synced before the material goes, because the removal may shift
    // m_target. syncPet() gets a new copy from petAt(), which holds the cleared points.
    target->set(key::kPetCode, newCode);
    target->set(key::kPetMixPoint, 0);
    syncPet(*petAt(m_target));
    consumeMaterial();
}

void MainPetCheersMixLayer::failedMix()
{
    CommData::sharedObject().SetTargetPetMixPoint(m_target);
    consumeMaterial();
}

void MainPetCheersMixLayer::consumeMaterial()
{
    const int material = m_strip.selectedRow();
    CommData::sharedObject().removePetDictionary(material);
    // The list closes up behind a removed pet: with material 2 and target 5, the target now stands
    // at 4. A material behind the target moves nothing.
    if (material < m_target)
        --m_target;
    m_strip.setMixTarget(m_target);
}

void MainPetCheersMixLayer::playMerge()
{
    // Takes 0.4 + 0.2 = 0.6 s, the same as kMergedAfter, so the burst goes off as the material
    // lands.
    const Action flight =
        sequence(easeOut(moveTo(0.4f, fromCentre(204, 204))), easeIn(moveTo(0.2f, fromCentre(-161, 170))));
    const Action tumble = sequence(rotateTo(0.4f, 14), parallel(rotateTo(0.2f, -132), scaleTo(0.2f, 0.7f)));
    Node& material = *content().child(Tag::Material);
    material.setZ(Z::Front);
    material.run(sequence(parallel(flight, tumble), removeSelf()));

    const auto sparks = [this](std::string_view file, float after, float seconds, Vec2 place) {
        const auto effect =
            CommUtil::particleMake(content(), particlePath(file), after, seconds, place, Z::Front, true, kNoTag);
        effect->run(sequence(delay(kReadyAfter), removeSelf()));
        return effect;
    };
    sparks("pet_starFollow.plist", 0, kMergedAfter, material.position())->run(flight);
    sparks("pet_starExp.plist", kMergedAfter, CommUtil::kFileDuration, fromCentre(-152, 170));

    const auto flash = [this](std::string_view picture) {
        const auto light = content().addAt(makePetPicture(picture), fromCentre(kTargetOffset), Z::Front);
        light->setOpacity(0);
        light->run(sequence(delay(kFlashAfter), fadeIn(0.08f), fadeOut(0.4f), removeSelf()));
        return light;
    };
    flash("petGlowBeam.png");
    flash("petGlow.png")->setBlend(Blend::Additive);
}

void MainPetCheersMixLayer::playOutcome()
{
    Node& old = *content().child(Tag::Target);
    if (m_succeeded) {
        // The old figure shrinks from 1.68 s to 1.78 s, and the new one, at scale 0 until then,
        // grows from 1.78 s.
        old.run(sequence(shake(), scaleTo(kRebornAfter - kFlashAfter, 0), removeSelf()));
        Node& reborn = addTargetFigure();
        reborn.setScale(0);
        reborn.run(sequence(delay(kRebornAfter), scaleTo(0.12f, 1.25f), scaleTo(0.12f, 1)));
    } else {
        old.run(shake());
    }

    const auto sign = makePetPicture(m_succeeded ? "petch_icon_success.png" : "petch_icon_fail.png");
    content().addAt(sign, fromCentre(-236, 250), Z::Front)->setVisible(false);
    sign->run(sequence(delay(kSignAfter), show(), delay(0.8f), removeSelf()));
}

void MainPetCheersMixLayer::finishMix()
{
    // Lets one call through per mix: closing before the two seconds are up does the work early,
    // and a later call then finds another phase.
    if (m_phase != Phase::Playing)
        return;
    setPhase(Phase::Settling);
    if (m_succeeded)
        viewPetSuccessLabel();
    else
        showTarget();
    m_strip.select(0);
    mixPetTableChoice(0);
    m_parent.selectFirstPet(m_succeeded);
    if (m_succeeded) {
        m_strip.scrollToSelection();
        reportDailyGoal(DailyGoal::MixPets);
    }
}

} // namespace pomo
