/*
 * Reports attendance to the server when needed, and shows the daily mission on the home panel. The
 * attendance steps run from the mission list through an optional update request to drawinfo. The
 * daily mission is read from CommData by updateMissionProgress, which fills the bar and, when a
 * change is flagged, opens the daily event popup.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/ui/CommLoading.h"
#include "lobby/LobbyRequest.h"

namespace pomo {

namespace {

constexpr float kUnsettledDayWait = 3;
constexpr float kFillSeconds = 0.6f;
constexpr Vec2 kBar = fromCentre(42, -267);

} // namespace

void MainScene::missionListComplete()
{
    // A negative time left is not usable yet, so the next step is put off for 3 seconds.
    if (CommData::sharedObject().getMissionLeftWithType(kAttendanceMission) < 0)
        after("missionList", kUnsettledDayWait, [this] { delayMissionList(); });
    else
        missionUpdateFetchComplete();
}

void MainScene::missionUpdateFetchComplete()
{
    const auto mission = CommData::sharedObject().getServerMissionDicAtType(kAttendanceMission);
    if (!mission)
        return drawinfo();

    m_attendance = {mission->getInt(key::kMissionId), mission->getInt(key::kMissionDone) != 0};
    // An attendance done with time left needs no request. One done with 0 left, or not done at
    // all, is sent to the server, and drawinfo then waits for the reply.
    if (m_attendance.completed && mission->getInt(key::kMissionLeftTime) > 0)
        return drawinfo();
    reqMissionUpdate(kAttendanceMission, 1);
}

void MainScene::reqMissionUpdate(int category, int progress)
{
    // The numbers are captured by value, as the lambda can run after this method has returned.
    requestUntilAnswered({.send = [=](CommNet& net) { net.requestMissionUpdate(category, progress); },
                          .commands = {Command::UpdateMission},
                          .reply = note::kMissionUpdateComplete,
                          .onReply = [this] { drawinfo(); }});
}

void MainScene::addMissionBar(Layer& home)
{
    home.addAt(makePicture(kWeeklyFolder, "weekly_barclean.png"), kBar, 61);
    home.addAt(make<Progress>(picturePath(kWeeklyFolder, "weekly_bar.png"), Progress::Fill::LeftToRight), kBar, 62,
               HomeTag::MissionBar);
    home.addAt(makePicture(kWeeklyFolder, "weekly_present.png"), kBar + Vec2{208, 2}, 63);

    const auto label = home.addAt(makeLabel("", Font::ExtraBold, 18, {204, 255, 255}), kBar, 63, HomeTag::MissionText);
    label->setOutline(ink::kNavy, 2);
    label->setMaxWidth(326);
    // Comes last because it uses the bar and the text without testing that they exist.
    updateMissionProgress();
}

void MainScene::updateMissionProgress()
{
    const Layer* home = panel(Panel::Home);
    // Returning here leaves the change flag set, so a later call with the panel present still
    // handles it.
    if (!home)
        return;

    CommData& data = CommData::sharedObject();
    const std::string task = data.getDailyMissionCurrentString();
    const int progress = data.getDailyMissionCurrentProgress();
    const int target = data.getDailyMissionCurrentCount();
    // A target of 0 counts as unknown, which also avoids dividing by it. With 3 of 10 the bar
    // fills to 30 percent and the text ends in (3/10).
    const bool known = !task.empty() && target > 0;

    Node& bar = *home->child(HomeTag::MissionBar);
    bar.stopActions();
    bar.run(
        progressFromTo(kFillSeconds, 0, known ? static_cast<float>(progress) / static_cast<float>(target) * 100 : 0));
    home->child<Label>(HomeTag::MissionText)->setText(known ? fmt::format("{} ({}/{})", task, progress, target) : "");

    if (!data.getCheckChangeDailyMission())
        return;
    if (progress == target)
        announceMail();
    // Cleared before the popup opens, so one change is announced once.
    data.setCheckChangeDailyMission(false);
    btnDailyEventCallback();
}

void MainScene::checkDailyMission()
{
    const CommData& data = CommData::sharedObject();
    if (data.getDailyMissionCurrentType() != DailyGoal::SendGifts || data.getDailyMissionCompletedProgress())
        return CommLoading::closeLoading();
    request(*this, {.send = [](CommNet& net) { net.requestMissionUpdate(kDailyMission, 1); },
                    .commands = {Command::UpdateMission},
                    .reply = note::kMissionUpdateComplete,
                    .onReply = [this] { updateMissionProgress(); }});
}

} // namespace pomo
