#include "ingame_ui/PopupLayer.h"
#include "match/GameMain.h"
#include "match/Stage.h"

namespace pomo {
namespace {

std::string autoPicture(bool on)
{
    return picturePath("ingame/", on ? "ingame_btn_auto_on.png" : "ingame_btn_auto_off.png");
}

} // namespace

void GameMain::initButtons()
{
    initBtnPause();
    initBtnAuto();
    m_controls.buttonsShown = true;
}

void GameMain::initBtnPause()
{
    if (relay()) {
        addButton(
            *this, picturePath("pause/", "msg_giveup_bt00.png"), fromCentre(264, 529),
            [this] { btnGiveUpPopupCallback(); }, MatchZ::Buttons, MatchTag::GiveUpButton);
    } else {
        addButton(
            *this, picturePath("pause/", "msg_pause_bt00.png"), fromCentre(279, 529),
            [this] { btnPausePopupCallback(); }, MatchZ::Buttons, MatchTag::PauseButton);
    }
}

void GameMain::initBtnAuto()
{
    if (relay())
        return;
    addButton(
        *this, autoPicture(false), fromCentre(-250, 529), [this] { btnAutoCallback(); }, MatchZ::Buttons,
        MatchTag::AutoButton);
}

void GameMain::removeGiveButton()
{
    removeChild(MatchTag::GiveUpButton);
}

void GameMain::btnAutoCallback()
{
    constexpr float kPressedScale = 0.92f;
    const bool on = m_controls.autoPlay = !m_controls.autoPlay;
    m_popupLayer->setAutoMode(on);
    if (on)
        m_popupLayer->changePlayerAutoRoll();

    Button* button = findButton(*this, MatchTag::AutoButton);
    const auto pressed = scaled(make<Sprite>(autoPicture(on)), kPressedScale);
    button->setNormalPicture(make<Sprite>(autoPicture(on)));
    button->setPressedPicture(pressed);
    pressed->setPosition(button->size().centre() * (1 - kPressedScale));
}

bool GameMain::beginPause()
{
    // Once a match is over there is nothing to pause or give up, and leaving would skip the result's rewards.
    if (!m_controls.pauseAllowed || isGameOver())
        return false;
    m_controls.pauseAllowed = false;
    m_popupLayer->setZ(MatchZ::PausedPopups);
    return true;
}

void GameMain::onPauseClosed()
{
    m_controls.pauseAllowed = true;
    m_popupLayer->setZ(MatchZ::Popups);
}

void GameMain::btnPausePopupCallback()
{
    logDebug("btnPausePopupCallback");
    pauselayer();
}

void GameMain::btnGiveUpPopupCallback()
{
    if (beginPause())
        m_popupLayer->initGiveUp();
}

void GameMain::pauselayer()
{
    if (beginPause())
        m_popupLayer->initPause();
}

void GameMain::onClickBackKey()
{
    // The match stays, so it listens again; a popup that opens now takes the key from it.
    setKeyboardEventEnable(true);
    if (!m_controls.buttonsShown)
        return;
    if (relay())
        btnGiveUpPopupCallback();
    else
        btnPausePopupCallback();
}

void GameMain::logoutOtherSync()
{
    const auto box = showRetry(*this, Text::SignedInElsewhere, [] { btnLogout(); });
    // A pause popup, open now or opened later, would hide the box and offer a way round it.
    m_controls.pauseAllowed = false;
    if (box->z() < m_popupLayer->z())
        box->setZ(m_popupLayer->z());
}

void GameMain::btnLogout()
{
    director().quit();
}

} // namespace pomo
