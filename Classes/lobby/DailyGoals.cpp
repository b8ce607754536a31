#include "lobby/DailyGoals.h"

#include "lobby/LobbyRequest.h"
#include "lobby/MainScene.h"

namespace pomo {

void reportDailyGoal(DailyGoal goal, int progress)
{
    const CommData& data = CommData::sharedObject();
    MainScene* lobby = runningLobby<MainScene>();
    if (!lobby || data.getDailyMissionCurrentType() != goal || data.getDailyMissionCompletedProgress())
        return;
    request(*lobby, {.send = [progress](CommNet& net) { net.requestMissionUpdate(kDailyMission, progress); },
                     .commands = {Command::UpdateMission},
                     .reply = note::kMissionUpdateComplete,
                     .onReply = [lobby] { lobby->updateMissionProgress(); },
                     .indicator = Indicator::None,
                     .message = std::nullopt});
}

} // namespace pomo
