/*
 * Reports progress on the daily mission as a request owned by the lobby, and continues with the
 * caller's callback whether the report succeeds, fails or is not needed.
 */
#include "lobby/DailyGoals.h"

#include "lobby/LobbyRequest.h"
#include "lobby/MainScene.h"

namespace pomo {

void reportDailyGoal(DailyGoal goal, int progress, const std::function<void()>& then)
{
    const CommData& data = CommData::sharedObject();
    MainScene* lobby = runningLobby<MainScene>();
    if (!lobby || data.getDailyMissionCurrentType() != goal || data.getDailyMissionCompletedProgress())
        return then();
    // The lobby pointer is captured plainly because the request is added to that same lobby as a
    // child.
    const auto dailyMissonUpdateComplete = [lobby, then] {
        lobby->updateMissionProgress();
        then();
    };
    // There is no indicator and no message, so a failure goes unnoticed by the player and simply
    // runs the callback.
    request(*lobby, {.send = [progress](CommNet& net) { net.requestMissionUpdate(kDailyMission, progress); },
                     .commands = {Command::UpdateMission},
                     .reply = note::kMissionUpdateComplete,
                     .onReply = dailyMissonUpdateComplete,
                     .indicator = Indicator::None,
                     .message = std::nullopt,
                     .onFailure = then});
}

} // namespace pomo
