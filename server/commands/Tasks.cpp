/*
 * Tracks missions and quests and mails their rewards. A mission needs no acceptance and pays in
 * the update that completes it. A quest goes through three requests: it is accepted, its progress
 * is updated, and completing it pays. Rewards go out as posts, so the replies carry progress but
 * no points or items. One helper, advanced, bounds the progress that the game reports for both.
 */
#include "server/commands/Commands.h"

#include <algorithm>

namespace pomo::server::commands {
namespace {

// A quest is a single step, so its progress is either 0 or 1.
constexpr int kQuestTarget = 1;

Json::Value missionJson(const Account& player, const Mission& mission)
{
    return object({{"MissionType", static_cast<int>(mission.type)},
                   {"MissionId", mission.id},
                   {"Progress", mission.progress},
                   {"Complete", mission.target()},
                   {"bComplete", mission.done() ? 1 : 0},
                   {"LeftTime", player.now().secondsToMidnight()}});
}

// To be called once per completed mission, as it keeps no record of what it has mailed. A mission
// id without a row in the tables mails nothing.
void mailReward(Account& player, const Mission& mission)
{
    const std::string contents = toText(object({{"MissionType", static_cast<int>(mission.type)}}));
    if (mission.type == MissionType::Daily) {
        for (const DailyMission& row : kDailyMissions) {
            if (row.id == mission.id)
                player.mail({PostType::Mission, {row.reward}, contents});
        }
    } else {
        for (const AttendanceReward& row : kAttendanceRewards) {
            // Attendance ids count on from a base by day: the row for day 3 belongs to the mission
            // kFirstAttendanceId + 3.
            if (kFirstAttendanceId + row.day == mission.id)
                player.mail({PostType::Mission, row.reward, contents});
        }
    }
}

Json::Value questJson(const Quest& quest)
{
    return object({{"QuestId", quest.id},
                   {"Progress", quest.progress},
                   {"Complete", kQuestTarget},
                   {"State", static_cast<int>(quest.state)}});
}

/// Nothing for a quest that does not exist, or that this player cannot have yet.
std::optional<Reward> rewardOf(const Account& player, int questId)
{
    if (questId == kTutorialQuest)
        return kTutorialReward;
    // Boss quests and their packs run in parallel, so the third quest gives the third pack. The
    // pack ids must stay consecutive and in the order of the quests.
    if (questId >= kFirstBossQuest && questId < kFirstBossQuest + kBossCount)
        return Reward{{}, kFirstBossPack + questId - kFirstBossQuest};
    // A level quest's id is the base plus the level. Level 1 has none, and the range ends at the
    // player's own level: at level 5, base + 2 to base + 5 exist.
    if (questId > kLevelQuestBase + 1 && questId <= kLevelQuestBase + player.level())
        return Reward{{}, questId - kLevelQuestBase >= kHighLevel ? kHighLevelPack : kLevelPack};
    return std::nullopt;
}

Quest acceptedQuest(const Request& request)
{
    const auto quest = request.player.findQuest(request.number("QuestId"));
    require(quest.has_value());
    return *quest;
}

int advanced(int progress, const Request& request, int target)
{
    // The report is clamped before it is added, so a negative one takes nothing away and a huge
    // one cannot overflow. With progress 2, target 3 and a report of 5, it counts as 3, and the
    // sum of 5 is cut to 3.
    return std::min(progress + std::clamp(request.number("Progress"), 0, target), target);
}

} // namespace

Json::Value missionList(const Request& request)
{
    return object({{"Mission", arrayOf(std::array{MissionType::Daily, MissionType::Attendance}, [&](MissionType type) {
                        return missionJson(request.player, request.player.mission(type));
                    })}});
}

Json::Value updateMission(const Request& request)
{
    const auto type = static_cast<MissionType>(request.number("MissionType"));
    // The number comes from the game and the cast accepts any value, so it is checked before it
    // selects a mission.
    require(type == MissionType::Daily || type == MissionType::Attendance);
    Mission mission = request.player.mission(type);
    // A finished mission is left alone and just reported again. The reward therefore goes out
    // once, in the update that moves it from unfinished to done.
    if (!mission.done()) {
        mission.progress = advanced(mission.progress, request, mission.target());
        request.player.save(mission);
        if (mission.done()) {
            mailReward(request.player, mission);
            request.note("done");
        }
    }
    return object({{"Mission", missionJson(request.player, mission)}});
}

Json::Value questList(const Request& request)
{
    // The plain list holds the quests under way; the finished ones are asked for apart.
    const bool paidOnes = request.number("State") == static_cast<int>(QuestState::Paid);
    auto quests = request.player.quests();
    // Keeps the quests whose paid state matches the one asked for.
    std::erase_if(quests, [paidOnes](const Quest& quest) { return (quest.state == QuestState::Paid) != paidOnes; });
    if (paidOnes && !quests.empty())
        request.note("finished");
    return object(
        {{"Rtn", quests.empty() ? wire::rtn::kNothingFound : wire::rtn::kOk}, {"Quest", arrayOf(quests, questJson)}});
}

Json::Value acceptQuest(const Request& request)
{
    const int id = request.number("QuestId");
    require(rewardOf(request.player, id).has_value());
    // Accepting a quest again must not replace it, or its progress and its paid state would start
    // over.
    if (!request.player.findQuest(id))
        request.player.save(Quest{id});
    return {};
}

Json::Value updateQuest(const Request& request)
{
    Quest quest = acceptedQuest(request);
    quest.progress = advanced(quest.progress, request, kQuestTarget);
    request.player.save(quest);
    return object({{"Quest", arrayOf(std::array{quest}, questJson)}});
}

Json::Value completeQuest(const Request& request)
{
    Quest quest = acceptedQuest(request);
    // Answered as a success, so a repeated request does no harm and mails no second reward.
    if (quest.state == QuestState::Paid)
        return {};
    const auto reward = rewardOf(request.player, quest.id);
    // The reward is worked out again from the player's present level, and unfinished progress ends
    // the request before anything is saved.
    require(reward && quest.progress >= kQuestTarget);
    quest.state = QuestState::Paid;
    request.player.save(quest);
    request.player.mail({PostType::Quest, *reward});
    return {};
}

} // namespace pomo::server::commands
