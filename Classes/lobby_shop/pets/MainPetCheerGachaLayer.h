#pragma once

#include "data/ui/CommPopup.h"
#include "lobby_shop/pets/OwnedPet.h"
#include "lobby_shop/pets/PetBoxes.h"

#include <array>

namespace pomo {

class LobbyRequest;
class MainPetCheersLayer;

/// Four boxes to choose from, for show: each holds the one pet that the server drew.
/// The back key goes to the pet popup below, which takes this one with it.
class MainPetCheerGachaLayer final : public CommPopup {
public:
    static constexpr int kBoxCount = 4;

    /// To be made when the box has been paid for, and before its pet arrives.
    MainPetCheerGachaLayer(MainPetCheersLayer& parent, PetBox box);
    static Ref<MainPetCheerGachaLayer> create(MainPetCheersLayer& parent, PetBox box)
    {
        return make<MainPetCheerGachaLayer>(parent, box);
    }

    bool awaitsPet() const { return static_cast<bool>(m_deal.arrival); }

private:
    struct Box {
        Ref<Button> button;
        Ref<Sprite> lid;
    };

    struct Deal {
        Ref<Layer> layer;
        Ref<Label> title;
        std::array<Box, kBoxCount> boxes;
        bool busy = true;
        std::optional<int> touched;
        Weak<LobbyRequest> arrival;
        /// From its arrival until it has been presented.
        std::optional<OwnedPet> pet;
    };

    void onExit() override;
    void initBox();
    void addBox(int index, float popsAfter);
    void checkbutton();
    void btnResultGachaCallBack(int index);
    void openWhenReady();
    void burstBox(const Box& box);
    void presentPet(const OwnedPet& pet);
    void showResultButtons();
    void btnRetryGachaCallBack();
    void checkDailyMission();

    MainPetCheersLayer& m_parent;
    PetBox m_box;
    Deal m_deal;
};

} // namespace pomo
