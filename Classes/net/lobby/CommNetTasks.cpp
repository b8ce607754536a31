/*
 * Sends the lobby's mission and quest requests and files their replies in the shared store. A
 * request method writes one JSON body for its command; the matching response method checks the
 * result code, copies any records into the store and posts a note only afterwards, so that a
 * listener finds the new data in place. What a reply is not read for is remembered between the
 * two: m_missionType for a mission update, m_listingPaidQuests for a quest list. Both lists are
 * initialised in the store before their request goes out.
 */
#include "net/lobby/Replies.h"

namespace pomo {

using namespace replies;

namespace {

constexpr int kQuestRunning = 1;
constexpr int kFirstBossQuest = 3000;
constexpr int kLongQuest = 1003;
constexpr int kLongQuestSteps = 40;

void storeMission(const Dictionary& mission, int type, int leftTime)
{
    store().serverAddMissionList(type, mission.getInt("MissionId"), mission.getInt("Progress"),
                                 mission.getInt("Complete"), mission.getInt("bComplete"), leftTime);
}

void storeMissions(const Dictionary& reply)
{
    for (const auto& mission : recordsAt(reply, "Mission")) {
        const int type = mission->getInt("MissionType");
        storeMission(*mission, type, mission->getInt("LeftTime"));
        // A daily mission is handed to initDailyMission only once its record has been added.
        if (type == kDailyMission)
            store().initDailyMission(mission->getInt("MissionId"));
    }
}

/// A list of paid quests carries no progress; nothing for a quest that the game does not keep from it.
std::optional<int> progressOfPaidQuest(int id)
{
    // Quest 1003 is stored with 40 steps and quest 3005 with 1, while quest 2000 gives nothing and
    // is left out of the list.
    if (id == kLongQuest)
        return kLongQuestSteps;
    return id >= kFirstBossQuest ? std::optional(1) : std::nullopt;
}

} // namespace

void CommNet::requestMissionlist()
{
    store().serverInitMissionList();
    request(Command::MissionList, R"({{"Cmd":{} }})");
}

void CommNet::responseMissionlist(Reply reply)
{
    // "Nothing found" is no failure here: no records are stored, but the completion note is still
    // posted. Any other code that is not kOk ends in a refusal note instead.
    if (result(reply) == rtn::kOk)
        storeMissions(reply);
    else if (result(reply) != rtn::kNothingFound)
        return postRefusal(Command::MissionList);
    post(note::kMissionListComplete);
}

// Files the same records as responseMissionlist but posts no note, whatever the result.
void CommNet::responseMissionInitList(Reply reply)
{
    if (result(reply) == rtn::kOk)
        storeMissions(reply);
}

void CommNet::requestMissionUpdate(int missionType, int progress)
{
    // Kept because responseMissionUpdate reads no type from the reply and files the mission under
    // this one.
    m_missionType = missionType;
    // The doubled braces come out as single ones. The caller passes values for the later
    // placeholders only; the one after "Cmd" is for the command: type 2 and progress 5 end the
    // body with "MissionType":2,"Progress":5.
    request(Command::UpdateMission, R"({{"Cmd":{},"MissionType":{},"Progress":{} }})", missionType, progress);
}

void CommNet::responseMissionUpdate(Reply reply)
{
    if (result(reply) < rtn::kOk)
        return postRefusal(Command::UpdateMission);
    if (const auto mission = reply.getDictionary("Mission")) {
        // The remaining time is not read from this reply, so the one already stored for the type
        // is written back.
        storeMission(*mission, m_missionType, store().getMissionLeftWithType(m_missionType));
        if (m_missionType == kDailyMission && mission->getInt("bComplete") == 1)
            store().setCheckChangeDailyMission(true);
    }
    post(note::kMissionUpdateComplete);
}

void CommNet::requestQuestInit()
{
    request(Command::QuestInit, R"({{"Cmd":{}}})");
}

void CommNet::responseQuestInit(Reply)
{
    // The reply is not looked at: the list is asked for whether or not the initialisation
    // succeeded.
    requestQuestlist();
}

void CommNet::requestQuestlist()
{
    // Both kinds of list use the same command and the same response method, so this flag alone
    // tells responseQuestlist how to read progress. It has to be set before the request is sent.
    m_listingPaidQuests = false;
    store().serverInitQuestList();
    request(Command::QuestList, R"({{"Cmd":{}, "Page":0}})");
}

void CommNet::requestQuestlistCheckCompleted()
{
    m_listingPaidQuests = true;
    store().serverInitQuestList();
    request(Command::QuestList, R"({{"Cmd":{}, "Page":0, "State":2}})");
}

void CommNet::responseQuestlist(Reply reply)
{
    if (result(reply) == rtn::kNothingFound)
        return post(note::kCompletedQuestList);
    if (result(reply) != rtn::kOk)
        return postRefusal(Command::QuestList);

    for (const auto& quest : recordsAt(reply, "Quest")) {
        const int id = quest->getInt("QuestId");
        // The plain branch turns its number into a filled optional, so a progress of 0 still
        // counts as present and the quest is stored. Only a paid quest without a fixed progress is
        // skipped.
        if (const auto progress = m_listingPaidQuests ? progressOfPaidQuest(id) : quest->getInt("Progress"))
            store().serverAddQuestList(id, *progress, quest->getInt("Complete"), quest->getInt("State"));
    }
    post(note::kCompletedQuestList);
}

void CommNet::requestQuestAcccept(int questId)
{
    request(Command::AcceptQuest, R"({{"Cmd":{},"QuestId":{}}})", questId);
}

void CommNet::responseQuestAccept(Reply reply)
{
    if (result(reply) < rtn::kOk)
        return postRefusal(Command::AcceptQuest);
    post(note::kCompleteAcceptQuest);
}

void CommNet::requestQuestUpdate(int questId, int progress)
{
    request(Command::UpdateQuest, R"({{"Cmd":{},"QuestId":{},"Progress":{} }})", questId, progress);
}

void CommNet::responseQuestUpdate(Reply reply)
{
    if (result(reply) < rtn::kOk)
        return post(note::kFailedQuestUpdate);
    for (const auto& quest : recordsAt(reply, "Quest")) {
        const int id = quest->getInt("QuestId");
        // A reply without "State" must not change the state of a quest: the stored one is used
        // again, or "running" for a quest that the store does not know yet.
        const int known =
            store().getServerQuestDicAtQuestId(id) ? store().getServerQuestStateAtQuestId(id) : kQuestRunning;
        store().serverAddQuestList(id, quest->getInt("Progress"), quest->getInt("Complete"),
                                   quest->getInt("State", known));
    }
    post(note::kCompleteQuestUpdate);
}

void CommNet::requestQuestGift(int questId)
{
    request(Command::CompleteQuest, R"({{"Cmd":{},"QuestId":{}}})", questId);
}

void CommNet::responseQuestGift(Reply reply)
{
    if (result(reply) < rtn::kOk)
        return postRefusal(Command::CompleteQuest);
    post(note::kCompleteGetQuestGift);
}

} // namespace pomo
