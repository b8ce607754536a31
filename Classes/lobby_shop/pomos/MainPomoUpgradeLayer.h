#pragma once

#include "lobby_shop/Shop.h"
#include "lobby_shop/pomos/PomoShowcase.h"

namespace pomo {

/// Chooses the pomo to play with, sells the others, and upgrades an owned one in a popup of its own.
class MainPomoUpgradeLayer final : public ShopPopup {
public:
    /// In the content, beside the showcase's own.
    enum class Tag { Price = 700, PressedPrice = 701, Use = 5001, Action = 10001 };

    /// The first two are the popup's own children, the rest the enchant node's.
    enum class EnchantTag {
        Node = 814,
        Dimmer = 815,
        CurrentBlock = 11,
        NextBlock = 12,
        Background = 21,
        Enchant = 22,
        Protection = 23,
        RubyPrice = 24,
        Price = 25,
        Close = 27,
        PressedPrice = 29,
        Ok = 555,
        Reset = 778,
    };

    enum class BlockTag { Pomo = 77, Value = 99, Level = 100, Caption = 101, Title = 501 };

    MainPomoUpgradeLayer();
    static Ref<MainPomoUpgradeLayer> create() { return make<MainPomoUpgradeLayer>(); }

    void applyLocks() override;

private:
    enum class EnchantZ { Background = 0, Halo = 1, Block = 2, Banner = 3, Button = 4 };

    /// One request to enchant. It remembers its cost, since another pomo may be shown when the answer comes.
    struct Attempt {
        int gold = 0;
        int rubies = 0;
        bool isProtected = false;
        bool isReset = false;
    };

    static constexpr int kProtectionRubies = 2;
    static constexpr int kResetRubies = 4;
    static constexpr Color kBrownInk{91, 51, 14};
    static constexpr char kEnchantFolder[] = "main/upgradeResult/";

    const PomoModel& shown() const { return pomoModelNumbered(m_shown); }
    int shownLevel() const { return shown().ownedLevel().value_or(1); }
    void onClosing() override { removeUpgradeResult(); }

    // The shop: MainPomoUpgradeLayer.cpp
    void initUpgrade();
    void addPomoTile(const PomoModel& model);
    void UpgradePomoChoice(int index);
    void showAction();
    void showUse();
    void usePomoCallBack();
    void btnUpgradeResultCallback();
    void buyPomoItem(int item);
    void completedItemBuyPomo();
    void reloadPomoShop(std::function<void()> then = {});
    void completedPomoList();
    void relist() override;

    // Enchanting: MainPomoEnchant.cpp
    void initUpgradeResult();
    Ref<Button> addEnchantButton(EnchantTag tag, std::string_view picture, Vec2 offset, std::function<void()> touched);
    Ref<Label> addRubyPrice(int rubies);
    Ref<Sprite> upgResult_block(int level) const;
    void enableMenu(EnchantTag tag, bool enabled);
    void noDownPomoEnchact();
    void executeUpgradeCallBack();
    void resetPomoEnhance();
    void enchantPomo(const Attempt& attempt);
    void completedPomoEnchant(const Attempt& attempt);
    void finishEnchant(bool isReset);
    void checkDailyMission();
    void removeUpgradeResult();

    // Showing the outcome: MainPomoEnchantResult.cpp
    void playUpgradeResult(bool success);
    void clearEnchantOffer();
    void upgResult_success(Node& pomo);
    void upgResult_fail(Node& pomo);
    void showVerdict(std::string_view board, std::string_view halo, std::string_view banner, float start);
    void viewLevelRateData();

    int m_shown = 1;
    /// Null until the prices are known.
    Ref<Button> m_use;
    std::vector<Ref<Button>> m_lockedTiles;
    /// Null unless the enchant popup is open.
    Ref<Layer> m_enchant;
    int m_levelBeforeEnchant = 0;
    bool m_protection = false;
    /// A success has not been counted for the daily mission yet.
    bool m_missionDue = false;
};

} // namespace pomo
