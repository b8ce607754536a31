/*
 * Keeps the missions and quests sent by the server and works out the daily mission's goal and
 * wording. Server records hold progress and state, while a fixed table supplies what a daily
 * mission asks for, found through its id. Adding a mission type or quest id that is already held
 * updates its record, so repeated server lists do not create duplicates.
 */
#include "data/CommData.h"

#include "data/store/Lookup.h"
#include "data/strings/Format.h"

namespace pomo {
namespace {

constexpr int kDifficulties = 3;
constexpr int kIdsPerGoal = 1000;

/// A mission's id is its goal's number in thousands, plus its difficulty.
struct DailyMissionKind {
    DailyGoal goal;
    // The wording takes one number, filled in by getDailyMissionCurrentString.
    Text wording;
    // One target per difficulty, indexed by the last part of the mission id.
    int targets[kDifficulties];
};

constexpr DailyMissionKind kDailyMissionKinds[]{
    {DailyGoal::Score, Text::MissionScore, {50000, 100000, 300000}},
    {DailyGoal::Win, Text::MissionWin, {5, 7, 10}},
    {DailyGoal::DrawPets, Text::MissionDrawPets, {1, 2, 3}},
    {DailyGoal::CollectDefense, Text::MissionDefense, {1, 3, 5}},
    {DailyGoal::UpgradePomo, Text::MissionUpgrade, {1, 3, 5}},
    {DailyGoal::MixPets, Text::MissionMixPets, {1, 1, 1}},
    {DailyGoal::SendGifts, Text::MissionSendGifts, {1, 3, 5}},
    {DailyGoal::BuyBlanket, Text::MissionBuyBlanket, {1, 1, 1}},
};

// The default values are the answer for an unknown mission: no goal and a target of -1.
struct DailyMission {
    DailyGoal goal = DailyGoal::None;
    Text wording{};
    int target = -1;
};

DailyMission staticDailyMission(int missionId)
{
    // Splits the id: for the Win goal, 1000 times its number plus 1 has difficulty 1 and so target
    // 7. A remainder of 3 or more matches no row, which also keeps the index inside targets.
    const int difficulty = missionId % kIdsPerGoal;
    for (const DailyMissionKind& kind : kDailyMissionKinds) {
        if (missionId / kIdsPerGoal == static_cast<int>(kind.goal) && difficulty < kDifficulties)
            return {kind.goal, kind.wording, kind.targets[difficulty]};
    }
    return {};
}

} // namespace

void CommData::serverAddMissionList(int type, int missionId, int progress, int complete, int done, int leftTime)
{
    // Must come before findOrAppend, which creates the record and would make this test fail. It
    // therefore runs only for the first daily mission received, not for later updates of its
    // progress.
    if (type == kDailyMission && !getServerMissionDicAtType(type))
        initDailyMission(missionId);
    if (!getServerMissionDicAtType(type))
        logDebug("adddic");
    const auto mission = findOrAppend(m_missions.list, having(key::kMissionType, type));
    // The type is written as well because a newly appended record needs it to be found next time.
    mission->set(key::kMissionType, type);
    mission->set(key::kMissionId, missionId);
    mission->set(key::kMissionProgress, progress);
    // Despite its name, complete is the count to reach; whether the mission is finished is in
    // done.
    mission->set(key::kMissionTarget, complete);
    mission->set(key::kMissionDone, done);
    mission->set(key::kMissionLeftTime, leftTime);
}

Ref<Dictionary> CommData::getMissionDicAtIndex(int index) const
{
    return recordAt(m_missions.list, index);
}

Ref<Dictionary> CommData::getServerMissionDicAtType(int type) const
{
    return firstRecord(m_missions.list, having(key::kMissionType, type));
}

int CommData::getMissionLeftWithType(int type) const
{
    return intOf(getServerMissionDicAtType(type), key::kMissionLeftTime);
}

DailyGoal CommData::getDailyMissionCurrentType() const
{
    return staticDailyMission(m_missions.dailyId).goal;
}

int CommData::getDailyMissionCurrentStaticCount() const
{
    // This target comes from the fixed table, or is -1 for an unknown id;
    // getDailyMissionCurrentCount gives the server's own number, and the two can differ.
    return staticDailyMission(m_missions.dailyId).target;
}

int CommData::getDailyMissionCurrentCount() const
{
    return intOf(getServerMissionDicAtType(kDailyMission), key::kMissionTarget);
}

int CommData::getDailyMissionCurrentProgress() const
{
    return intOf(getServerMissionDicAtType(kDailyMission), key::kMissionProgress);
}

bool CommData::getDailyMissionCompletedProgress() const
{
    // Only the value 1 counts as finished; reaching the target in progress is not enough by
    // itself.
    return intOf(getServerMissionDicAtType(kDailyMission), key::kMissionDone) == 1;
}

std::string CommData::getDailyMissionCurrentString() const
{
    const DailyMission mission = staticDailyMission(m_missions.dailyId);
    if (mission.goal == DailyGoal::None) {
        logDebug("getDailyMissionCurrentString failed");
        return {};
    }
    // The server counts a score mission as one match to play; only the table knows the score.
    return text(mission.wording, mission.goal == DailyGoal::Score ? mission.target : getDailyMissionCurrentCount());
}

void CommData::serverAddQuestList(int questId, int progress, int complete, int state)
{
    const auto quest = findOrAppend(m_missions.quests, having(key::kQuestId, questId));
    // Like the mission type above, the id has to be stored for later updates to find this quest.
    quest->set(key::kQuestId, questId);
    quest->set(key::kQuestProgress, progress);
    quest->set(key::kQuestTarget, complete);
    quest->set(key::kQuestState, state);
}

Ref<Dictionary> CommData::getServerQuestDicAtQuestId(int questId) const
{
    return firstRecord(m_missions.quests, having(key::kQuestId, questId));
}

int CommData::getServerQuestProgressAtQuestId(int questId) const
{
    return intOf(getServerQuestDicAtQuestId(questId), key::kQuestProgress);
}

int CommData::getServerQuestStateAtQuestId(int questId) const
{
    return intOf(getServerQuestDicAtQuestId(questId), key::kQuestState);
}

} // namespace pomo
