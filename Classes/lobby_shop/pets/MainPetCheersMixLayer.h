#pragma once

#include "data/strings/Format.h"
#include "data/ui/CommPopup.h"
#include "lobby_shop/pets/PetcheersTableDataSource.h"

namespace pomo {

class MainPetCheersLayer;

/// Feeds one pet, the material, to another, the target, in the hope of raising that one by a level.
class MainPetCheersMixLayer final : public CommPopup {
public:
    enum class Tag {
        Cross = 200,
        MaterialName = 201,
        MaterialBonus = 202,
        Bar = 300,
        LevelNote = 400,
        Target = 401,
        TargetName = 402,
        TargetBonus = 403,
        MixButton = 500,
        Material = 555,
        Cost = 600,
        Rate = 601,
        PointsGained = 602,
        TargetPoints = 603,
        Refusal = 604,
        MaterialLevel = 776,
        TargetLevel = 777,
        Strip = 5107,
    };

    /// `target` is an index into the owned pets.
    MainPetCheersMixLayer(MainPetCheersLayer& parent, int target);
    static Ref<MainPetCheersMixLayer> create(MainPetCheersLayer& parent, int target)
    {
        return make<MainPetCheersMixLayer>(parent, target);
    }

    /// Does nothing while the server's answer is awaited.
    void removePopupLayer() override;
    void applyLocks() override;

private:
    enum class Phase { Choosing, Waiting, Playing, Settling };
    enum class Z {
        Background = 4,
        Board = 5,
        Cards = 6,
        Pet = 7,
        Button = 7,
        Label = 13,
        Bar = 14,
        Icon = 15,
        Front = 20
    };

    static constexpr Vec2 kTargetOffset{-161, 175};

    // MainPetCheersMixLayer.cpp
    void addBoards();
    void addLabels();
    void setText(Tag label, Wording wording);
    void setPhase(Phase phase);
    Node& addTargetFigure();
    void showTarget();
    /// Fills the strip for this target.
    void petMixTable();
    void mixPetTableChoice(int material);
    void showVerdict(std::optional<Text> refusal);
    void btnMixCallBack();
    void followRelistedPets(const OwnedPet& target);

    // MainPetCheersMixResult.cpp
    void onClosing() override { finishMix(); }
    void reloadPetData();
    void resultPetMix(int result, int newCode);
    void successMix(int newCode);
    /// The target as it came out of a successful mix.
    void viewPetSuccessLabel() { showTarget(); }
    void failedMix();
    void consumeMaterial();
    void playMerge();
    void playOutcome();
    void finishMix();

    MainPetCheersLayer& m_parent;
    int m_target;
    /// Its selected row is the material.
    PetStrip m_strip;
    Phase m_phase = Phase::Choosing;
    bool m_succeeded = false;
};

} // namespace pomo
