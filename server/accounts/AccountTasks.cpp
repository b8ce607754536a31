/*
 * Keeps an account's missions and quests, which are renewed when they are read and need no timer.
 * A row carries the day of its last save: mission replaces one from an earlier day, and quests
 * deletes the boss quests of earlier boss days before it lists the rest.
 */
#include "server/accounts/Account.h"

#include "server/Samples.h"
#include "server/accounts/Database.h"

#include <algorithm>

namespace pomo::server {

int Mission::target() const
{
    const auto row = std::ranges::find(kDailyMissions, id, &DailyMission::id);
    // Attendance, and a daily id that is not in the table, take a single step.
    return type == MissionType::Daily && row != kDailyMissions.end() ? row->target : 1;
}

Mission Account::mission(MissionType type)
{
    const int today = m_now.day();
    const auto rows = m_database->run("SELECT id, progress, day FROM mission WHERE account = ? AND type = ?",
                                      {m_idx, static_cast<int>(type)});
    // Without a row, attendance starts at the first id with no progress, so the step below leaves
    // it there.
    const Mission last = rows.empty() ? Mission{type, kFirstAttendanceId} //
                                      : Mission{type, rows[0].number(0), rows[0].number(1)};
    // A row dated after today is kept too, so a clock set back renews nothing.
    if (!rows.empty() && rows[0].number(2) >= today)
        return last;

    Mission fresh{type};
    // A daily pick moves on by day and differs by account: on day 100, account 7 with 5 open
    // missions gets place 107 % 5 = 2. Attendance moves to the next id only if the last was done,
    // and wraps after kAttendanceDays.
    if (type == MissionType::Daily) {
        std::vector<int> open;
        for (const DailyMission& row : kDailyMissions) {
            if (row.id / kIdsPerGoal != kGiftGoal || hasFriends(userId()))
                open.push_back(row.id);
        }
        fresh.id = open[static_cast<std::size_t>(today + m_idx) % open.size()];
    } else
        fresh.id = kFirstAttendanceId + (last.id - kFirstAttendanceId + (last.done() ? 1 : 0)) % kAttendanceDays;
    save(fresh);
    return fresh;
}

void Account::save(const Mission& mission)
{
    m_database->run("REPLACE INTO mission VALUES (?, ?, ?, ?, ?)",
                    {m_idx, static_cast<int>(mission.type), mission.id, mission.progress, m_now.day()});
}

std::vector<Quest> Account::quests()
{
    m_database->run("DELETE FROM quest WHERE account = ? AND id BETWEEN ? AND ? AND boss_day < ?",
                    {m_idx, kFirstBossQuest, kFirstBossQuest + kBossCount - 1, m_now.bossDay()});
    std::vector<Quest> quests;
    for (const auto& row :
         m_database->run("SELECT id, progress, state FROM quest WHERE account = ? ORDER BY id", {m_idx}))
        quests.push_back({row.number(0), row.number(1), static_cast<QuestState>(row.number(2))});
    return quests;
}

std::optional<Quest> Account::findQuest(int id)
{
    // Goes through quests, so a boss quest of an earlier day is not found.
    const auto accepted = quests();
    const auto found = std::ranges::find(accepted, id, &Quest::id);
    return found == accepted.end() ? std::nullopt : std::optional(*found);
}

void Account::save(const Quest& quest)
{
    m_database->run("REPLACE INTO quest VALUES (?, ?, ?, ?, ?)",
                    {m_idx, quest.id, quest.progress, static_cast<int>(quest.state), m_now.bossDay()});
}

} // namespace pomo::server
