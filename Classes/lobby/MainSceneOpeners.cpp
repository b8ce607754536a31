#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby_shop/pets/MainPetCheersLayer.h"
#include "lobby_social/MainAttendanceCheckLayer.h"
#include "lobby_social/MainDailyEventLayer.h"

namespace pomo {

void MainScene::btnRubyBuyCallback()
{
    if (isBusy())
        return;
    playClickSound();
    CommUtil::scaleAnimation(*child(LobbyTag::Rubies));
}

void MainScene::btnGoldBuyCallback()
{
    if (isBusy())
        return;
    playClickSound();
    CommUtil::scaleAnimation(*child(LobbyTag::Gold));
}

void MainScene::btnShopCallback()
{
    if (isBusy())
        return;
    playOpenSound();
}

void MainScene::btnUpgradeCallback()
{
    playOpenSound();
}

void MainScene::btnOpenADCallback()
{
    if (isBusy() || child(LobbyTag::Ad))
        return;
}

void MainScene::btnCouponCallback()
{
    if (isBusy() || child(LobbyTag::Coupon))
        return;
}

void MainScene::btnCheersCallback()
{
    playOpenSound();
    add(MainPetCheersLayer::create(), LobbyZ::Popup, LobbyTag::Pets);
}

void MainScene::btnDailyEventCallback()
{
    if (!isBusy())
        add(MainDailyEventLayer::create(), LobbyZ::Popup);
}

void MainScene::btnHistoryCallback()
{
    playOpenSound();
    if (m_panel != Panel::Home)
        return onClickBackKey();
    CommData& data = CommData::sharedObject();
    data.setRememberedRankIndex(data.getPlayerIndex());
}

void MainScene::btnSetDefChangeCallback()
{
    if (isBusy())
        return;
}

void MainScene::initAttenDance(int missionId)
{
    add(MainAttendanceCheckLayer::create(missionId), LobbyZ::Announcement);
}

} // namespace pomo
