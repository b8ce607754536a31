#pragma once

#include "data/Items.h"
#include "data/ui/CommPopup.h"

#include <optional>

namespace pomo {

class LobbyRequest;

/// The editor of the defense set. The blanket and the items reach the server on OK; the pomo has a popup of its own.
class MainDefSetLayer final : public CommPopup {
public:
    enum class Tag {
        SelectionFrame = 22,
        PomoChooser = 812,
        Pomo = 2000,
        FirstBlanketSlot = 2001,
        FirstItemSlot = 2004,
        Description = 2007,
        FirstItem = 2051,
        FirstDelete = 2104,
        FirstDays = 2200,
        Buy = 7008,
        Equip = 7009,
    };

    MainDefSetLayer();
    static Ref<MainDefSetLayer> create() { return make<MainDefSetLayer>(); }

    /// After the blanket shop has been open.
    void reloadBlanketTable();
    void reloadPomo();

    /// Waits for a purchase under way.
    void removePopupLayer() override;
    void applyLocks() override;

private:
    enum class Z {
        Photo = 1,
        Background = 2,
        Content = 4,
        Selection = 5,
        Delete = 8,
        Sale = 10,
        Badge = 98,
        Days = 99
    };

    struct Rental {
        std::string name;
        int id = 0;
        int daysShown = 0;
    };

    // MainDefSetLayer.cpp
    void completedDefPriceFetch();
    void drawData();
    void addCard(const Dictionary& player);
    void addButtons();
    Node& showPomo(std::string_view blanket);
    void showBlanketSlots(std::string_view blanket);
    void pqBlanketTable();
    void PQchoiceBlaneket(int row);
    void btnPomoBuyCallback();

    // MainDefSetItems.cpp
    void makeItemButton();
    void addOffer(int index);
    void PQchoiceItem(int index);
    void PQitemDrawNoSelect();
    void btnItemEquipCallback();
    void RemoveSpecialItemFromSlot(int slot);
    void showChosenItems();
    void btnItemBuyCallback();
    void ingameItemBuyProcess(int index);
    void completedItemBuyDef(int index);

    // MainDefSetSaving.cpp
    void btnOkayCallback();
    void requestUserFetch();
    void userInfoFetchCompleted();

    Ref<Sprite> m_background;
    /// Empty until the editor is drawn.
    std::vector<Rental> m_catalogue;
    std::optional<int> m_selectedItem;
    /// In the order of their slots.
    std::vector<std::string> m_chosenItems;
    /// An item number: a purchase reorders the rows.
    int m_chosenBlanket = 0;
    bool m_achievementReported = false;
    Weak<LobbyRequest> m_purchase;
};

} // namespace pomo
