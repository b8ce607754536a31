/*
 * Shows either the pause menu or the give-up question, chosen once in the constructor by the match
 * mode. The pause menu stops the director, so each way out must pass through removePopupLayer,
 * which starts it again. The choices that leave the match close the popup first and only then tell
 * the current GameMain.
 */
#include "ingame_ui/PopupPause.h"

#include "ingame_ui/Props.h"
#include "match/GameMain.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "pause/";

} // namespace

// The mode is fixed at construction, so that the closing code decides about resuming by the same
// value that decided about pausing.
PopupPause::PopupPause() : m_offersGiveUp(CommData::sharedObject().isMultiplayMode())
{
    swallowTouches();
    setKeyboardEvent(*this);
    add(makeBackdrop());
    if (m_offersGiveUp)
        initGiveUp();
    else
        initPause();
}

void PopupPause::initPause()
{
    addAt(makePicture(kFolder, "msg_pause_bg.png"), kCanvasCentre, 1);
    addChoice("msg_pause_bt01.png", 24, [this] { removePopupLayer(); });
    addChoice("msg_pause_bt03.png", -110, [this] { moveMainMenuCallBack(); });
    director().pause();
}

void PopupPause::initGiveUp()
{
    addAt(makePicture(kFolder, "msg_giveup_bg.png"), kCanvasCentre, 1);
    addChoice("msg_giveup_btn01.png", -20, [this] { giveUpPlayResumeCallBack(); });
    addChoice("msg_giveup_btn02.png", -80, [this] { giveUpCallBack(); });
}

void PopupPause::addChoice(const char* picture, float y, std::function<void()> chosen)
{
    addButton(*this, picturePath(kFolder, picture), fromCentre(0, y), std::move(chosen), 2);
}

void PopupPause::removePopupLayer()
{
    // Resumes only what initPause stopped; the give-up question never paused the director.
    if (!m_offersGiveUp)
        director().resume();
    removeBackKeyEvent();
    // The parent may hold the last reference, so nothing that runs after this line may use a
    // member, in the callbacks below either.
    removeFromParent();
    if (auto* match = GameMain::current())
        match->onPauseClosed();
}

void PopupPause::moveMainMenuCallBack()
{
    logDebug("moveMainMenuCallBack");
    // Closing first gets the director running again before the scene change is requested.
    removePopupLayer();
    if (auto* match = GameMain::current())
        match->gameEndSceneChange();
}

void PopupPause::giveUpPlayResumeCallBack()
{
    logDebug("giveUpPlayResumeCallBack");
    removePopupLayer();
}

void PopupPause::giveUpCallBack()
{
    logDebug("giveUpCallBack");
    removePopupLayer();
    if (auto* match = GameMain::current())
        match->giveupSendByLooser();
}

} // namespace pomo
