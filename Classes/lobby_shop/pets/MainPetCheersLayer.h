#pragma once

#include "lobby_shop/Shop.h"
#include "lobby_shop/pets/PetBoxes.h"
#include "lobby_shop/pets/PetcheersTableDataSource.h"

namespace pomo {

class MainPetCheerGachaLayer;

/// The pet popup: the ten cheer slots, the owned pets, and the way to every other pet screen.
class MainPetCheersLayer final : public ShopPopup {
public:
    enum class Tag {
        Name = 100,
        OwnBonus = 110,
        SetBonus = 120,
        FirstHolder = 200,
        Join = 505,
        Out = 506,
        Mix = 507,
        BigPet = 555,
        LevelIcon = 777,
        Collection = 888,
        SlotMarker = 999,
        FirstSlot = 5001,
        Strip = 5100,
        Description = 5101,
        FirstArrow = 5106,
    };

    MainPetCheersLayer();
    static Ref<MainPetCheersLayer> create() { return make<MainPetCheersLayer>(); }

    /// Even in the middle of a purchase: the lobby takes delivery then.
    void removePopupLayer() override { CommPopup::removePopupLayer(); }

    /// Lists the pets that have come since.
    void reloadStrip();
    /// After pets have gone or changed: lists them anew and shows the first.
    void selectFirstPet(bool scroll);
    /// For when it is unknown what the server made of a request: takes the pets from there.
    void relistPets(std::function<void()> done = {});
    /// Sells a box, or offers the shop to a player who cannot pay. False when nothing was sent.
    bool buyBox(int item, std::function<void()> bought, std::function<void()> failed = {});

private:
    enum class Z { Background = -1, Board = 0, Sign = 1, Shell = 2, Detail = 4, Button = 5, Figure = 15, Popup = 20 };

    // MainPetCheersLayer.cpp
    void onClosing() override { sendSwappedPets(); }
    void relist() override { relistPets(); }
    void initPetcheers();
    void petTable();
    void addActionButtons();
    void addDetails();
    std::optional<OwnedPet> selectedPet() const { return petAt(m_strip->selectedRow()); }
    void petTableChoice(int index);
    void showActionsFor(const OwnedPet& pet);
    void BtnMixPetCallBack();
    void BtnPetListCallback();
    void BtnPetSetEffectCallback();

    // MainPetCheersSlots.cpp
    void addSlots();
    void cheerSlotCheck();
    void cheerSlotCheckAdd(int slot, const std::string& name);
    void markSlot(int slot);
    void showBonus();
    void BtnJoinpetCallback();
    void stopPlacing();
    void BtnPetSlotCallBack(int slot);
    void placeSelectedPet(int slot);
    void sendSwappedPets();
    void BtnOutPetCallBack();

    // MainPetCheersBoxes.cpp
    void addBoxButtons();
    void popupAskBuy(PetBox box);
    void reloadpetShop(PetBox box);
    static void watchDeliveries();

    /// Empty until the prices have come.
    std::optional<PetStrip> m_strip;
    /// The next slot touched takes the selected pet.
    bool m_placing = false;
    /// Swapped in, but not yet reported: the server first hears that their slots were vacated.
    std::vector<OwnedPet> m_swapped;
    Weak<MainPetCheerGachaLayer> m_draw;
};

} // namespace pomo
