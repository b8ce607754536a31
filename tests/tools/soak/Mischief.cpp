/*
 * Draws one fault at a time from the run's random numbers and sets it on the test server. Of
 * twelve strikes, three on average go for the command heard last and six for one from the list;
 * the others hang up, spoil an HTTP answer or call everything off.
 */
#include "Mischief.h"

namespace pomo::soak {
namespace {

using enum wire::Command;

constexpr wire::Command kRequests[]{
    Authenticate,  DropOut,    Login,       UpdateProfile,    BuddyList,     GiftToBuddy,   PointList,
    PointShopList, BuyPoints,  RankingList, BuddyRankingList, UpdateRanking, RankingReward, UserInfo,
    ItemList,      UseItem,    UpdateItem,  UpdateItemPos,    PriceList,     BuyItem,       PostList,
    TakePost,      QuestInit,  QuestList,   AcceptQuest,      UpdateQuest,   CompleteQuest, MissionList,
    UpdateMission, UnpackItem, EnhanceItem, MixItem,          MergeItem,     StartGame,     EndGame,
    CancelGame,    FindMatch,  CancelMatch};

/// From a hiccup to longer than any screen waits.
constexpr double kDelays[]{0.3, 1, 3, 14.9, 16, 25};

} // namespace

void Mischief::strike()
{
    switch (m_run.below(12)) {
    case 0: return m_server.dropConnections();
    case 1: return m_server.answerHttp("/", {m_run.oneIn(2) ? 500 : 200, m_run.oneIn(2) ? "{}" : "<html>"});
    case 2: return end();
    case 3:
    case 4:
    case 5:
        // What a screen has just asked, it will soon ask again.
        if (const auto heard = m_server.commands(); !heard.empty())
            trouble(static_cast<wire::Command>(heard.back()));
        return;
    default: return trouble(m_run.oneOf(kRequests));
    }
}

void Mischief::trouble(wire::Command command)
{
    // Three cases in six fall through to a delay.
    switch (m_run.below(6)) {
    case 0: return m_server.refuse(command, wire::rtn::kDatabaseProblem);
    case 1: return m_server.refuse(command, wire::rtn::kRefused);
    case 2: return m_server.cutOffAt(command);
    default: return m_server.delay(command, m_run.oneOf(kDelays));
    }
}

void Mischief::end()
{
    m_server.behave();
}

void tallyCommands(Run& run, test::TestServer& server)
{
    const auto name = [](int command) { return fmt::format("command{:03}", command); };
    // try_emplace leaves an existing count as it is, so a second call in the same run adds to the
    // first and only new names start at 0.
    for (const wire::Command command : kRequests)
        run.tally.try_emplace(name(number(command)));
    for (const int command : server.commands())
        ++run.tally[name(command)];
    // Otherwise the next call would count these requests again. Until a new one arrives, strike()
    // has no last command to trouble.
    server.clearLog();
}

} // namespace pomo::soak
