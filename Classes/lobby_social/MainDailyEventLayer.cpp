/*
 * Shows the daily mission's message on a picture, plays a voice and a sound while it is being
 * built, and closes by its one button.
 */
#include "lobby_social/MainDailyEventLayer.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby/LobbyLayout.h"

namespace pomo {

namespace {

std::string missionMessage()
{
    // A completed mission is reported whatever its count. An unfinished one with a count of 0
    // gives an empty message, so the picture appears without words.
    const CommData& data = CommData::sharedObject();
    if (data.getDailyMissionCompletedProgress())
        return text(Text::MissionDone);
    return data.getDailyMissionCurrentCount() > 0 ? data.getDailyMissionCurrentString() : "";
}

} // namespace

MainDailyEventLayer::MainDailyEventLayer()
{
    constexpr char kFolder[] = "main/dailyEvent/";
    setKeyboardEvent(*this);
    removeCloseBtn();
    CommSnd::sharedObject().voicePlay("vo_gameover_08_a");
    CommSnd::sharedObject().effectPlay("se_gameover_08");

    content().addAt(makePicture(kFolder, "DailyEvent_bg.png"), kCanvasCentre);
    content()
        .addAt(makeLabel(missionMessage(), Font::Bold, 24, ink::kMint), kCanvasCentre, 2)
        ->setBox({220, 150}, Align::Centre, VAlign::Centre);
    addButton(
        content(), picturePath(kFolder, "DailyEvent_bt01.png"), fromCentre(0, -124), [this] { removePopupLayer(); }, 4);
}

} // namespace pomo
