#pragma once

#include "data/Items.h"
#include "data/ui/CommPopup.h"
#include "lobby_social/defense/DefenseSet.h"

#include <optional>

namespace pomo {

class LobbyRequest;

/// The editor of the defense set. The blanket and the items reach the server on OK; the pomo has a popup of its own.
class MainDefSetLayer final : public CommPopup {
public:
    /// The content's children, but for the chooser. The six slots are tagged as in the game-ready popup.
    enum class Tag {
        SelectionFrame = 22,
        PomoChooser = 812,
        Pomo = 2000,
        Description = 2007,
        PomoName = 2008,
        FirstItem = 2051,
        FirstDays = 2200,
        Buy = 7008,
        Equip = 7009,
    };

    MainDefSetLayer();
    static Ref<MainDefSetLayer> create() { return make<MainDefSetLayer>(); }
    /// The editor that is open, on the lobby or in the defense record; null when there is none.
    static MainDefSetLayer* find();

    /// After the blanket shop has been open.
    void reloadBlanketTable();
    /// After the chooser has placed a pomo.
    void reloadPomo();

    void applyLocks() override;

private:
    static constexpr char kFolder[] = "main/historySet/";

    enum class Z {
        Photo = 1,
        Background = 2,
        Content = 4,
        Selection = 5,
        Sale = 10,
        Badge = 98,
        Days = 99,
        PomoChooser = 600,
    };

    struct Rental {
        std::string name;
        int days = 0;
    };

    // MainDefSetLayer.cpp
    void onClosing() override;
    void completedDefPriceFetch();
    void drawData();
    void addCard(const Dictionary& player);
    void addButtons();
    Node& showPomo(std::string_view blanket);
    void pqBlanketTable();
    void PQchoiceBlaneket(int row);
    void btnPomoBuyCallback();

    // MainDefSetItems.cpp
    void makeItemButton();
    void addOffer(int index);
    void showDays(int index);
    void PQchoiceItem(int index);
    void PQitemDrawNoSelect();
    void btnItemEquipCallback();
    void RemoveSpecialItemFromSlot(int slot);
    void btnItemBuyCallback();
    void ingameItemBuyProcess(int index);
    void completedItemBuyDef(int index);

    // MainDefSetSaving.cpp
    void place(ItemGroup group, const Ref<Dictionary>& owned, defense::Position position, std::function<void()> next);
    void btnOkayCallback();
    void requestClearSlotItemPos(int placedLeftToClear);
    void requestPrevBlaneketPos();
    void requestChoicePomo();
    void requestSlotItemPos(std::size_t nextChosenToPlace);
    void requestUserFetch();
    void userInfoFetchCompleted();
    void reloadOwned();

    Ref<Sprite> m_background;
    /// Empty until the editor is drawn.
    std::vector<Rental> m_catalogue;
    std::optional<int> m_selectedItem;
    /// In the order of their slots.
    std::vector<std::string> m_chosenItems;
    /// An item number: a purchase reorders the rows.
    int m_chosenBlanket = 0;
    /// What lies behind the editor shows an older set.
    bool m_setChanged = false;
    Weak<LobbyRequest> m_purchase;
    /// Taken when a save begins.
    std::optional<defense::SavedPositions> m_beforeSave;
    /// The position updates that the save has sent, which the server counts before it writes them.
    int m_saveSteps = 0;
};

} // namespace pomo
