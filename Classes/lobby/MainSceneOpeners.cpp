/*
 * Opens the shops, popups and editors on top of the lobby, each as a new layer at its own depth.
 * Most openers refuse while the scene is busy; those without that test are reached through main
 * buttons, which make it for them. Tags let a layer be found again later.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby_shop/pets/MainPetCheersLayer.h"
#include "lobby_shop/pomos/MainPomoUpgradeLayer.h"
#include "lobby_shop/rewards/PopupAD.h"
#include "lobby_shop/rewards/PopupCoupon.h"
#include "lobby_shop/stores/MainBlanketShopLayer.h"
#include "lobby_shop/stores/MainGoldshopLayer.h"
#include "lobby_shop/stores/MainRubyshopLayer.h"
#include "lobby_social/MainAttendanceCheckLayer.h"
#include "lobby_social/MainDailyEventLayer.h"
#include "lobby_social/defense/MainDefSetLayer.h"
#include "lobby_social/defense/MainDefenseLayer.h"

namespace pomo {

void MainScene::btnRubyBuyCallback()
{
    if (isBusy())
        return;
    playClickSound();
    add(MainRubyshopLayer::create(), LobbyZ::Store, LobbyTag::RubyShop);
    // The counter is used without a null test, so the header must have been built before.
    CommUtil::scaleAnimation(*child(LobbyTag::Rubies));
}

void MainScene::btnGoldBuyCallback()
{
    if (isBusy())
        return;
    playClickSound();
    add(MainGoldshopLayer::create(), LobbyZ::Store);
    CommUtil::scaleAnimation(*child(LobbyTag::Gold));
}

void MainScene::btnShopCallback()
{
    if (isBusy())
        return;
    playOpenSound();
    add(MainBlanketShopLayer::create(), LobbyZ::BlanketShop, LobbyTag::BlanketShop);
}

void MainScene::btnUpgradeCallback()
{
    playOpenSound();
    add(MainPomoUpgradeLayer::create(), LobbyZ::Popup, LobbyTag::PomoShop);
}

void MainScene::btnOpenADCallback()
{
    // The tag lookup keeps a second tap from stacking another copy of the popup.
    if (!isBusy() && !child(LobbyTag::Ad))
        add(PopupAD::create(), LobbyZ::Ad, LobbyTag::Ad);
}

void MainScene::btnCouponCallback()
{
    if (!isBusy() && !child(LobbyTag::Coupon))
        add(PopupCoupon::create(), LobbyZ::Store, LobbyTag::Coupon);
}

void MainScene::btnCheersCallback()
{
    playOpenSound();
    add(MainPetCheersLayer::create(), LobbyZ::Popup, LobbyTag::Pets);
}

// Also called by updateMissionProgress after a mission change, not only by the shortcut.
void MainScene::btnDailyEventCallback()
{
    if (!isBusy())
        add(MainDailyEventLayer::create(), LobbyZ::Popup);
}

void MainScene::btnHistoryCallback()
{
    playOpenSound();
    // From any other panel the button acts as the back key and opens nothing.
    if (m_panel != Panel::Home)
        return onClickBackKey();
    CommData& data = CommData::sharedObject();
    // Set before the layer is created, so that it starts from the player's own rank.
    data.setRememberedRankIndex(data.getPlayerIndex());
    add(MainDefenseLayer::create(), LobbyZ::Popup, LobbyTag::DefenseRecord);
}

void MainScene::btnSetDefChangeCallback()
{
    if (!isBusy())
        add(MainDefSetLayer::create(), LobbyZ::Modal, LobbyTag::DefenseEditor);
}

void MainScene::initAttenDance(int missionId)
{
    add(MainAttendanceCheckLayer::create(missionId), LobbyZ::Announcement);
}

} // namespace pomo
