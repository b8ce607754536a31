#include "lobby/MainScene.h"

#include <algorithm>

#include "data/CommData.h"
#include "data/Settings.h"
#include "lobby/LobbyRequest.h"
#include "lobby/LobbyRules.h"
#include "lobby/TableScroll.h"
#include "lobby_social/MainWeeklyRankingLayer.h"
#include "net/CommNet.h"

namespace pomo {

namespace {

constexpr char kLastWeekCheck[] = "lastWeekCheck";
constexpr float kResultDelay = 0.1f;
constexpr Size kRefillTextArea{340, 180};

} // namespace

void MainScene::reloadRankNotification()
{
    if (panel(Panel::Home))
        reloadRank();
}

// The store holds one ranking and awaits one answer, so the requests take turns.
void MainScene::reloadRank()
{
    m_ranking.stale = m_ranking.reload || m_ranking.showingLastWeek;
    if (m_ranking.stale)
        return;

    CommData& data = CommData::sharedObject();
    // A Google player's list does not name the week, so a new one is learnt from the plain ranking, and the list is
    // asked for after it.
    const bool google = data.getLoginTYPE() == eLoginTYPE::Google;
    const bool userList = google && !CommNet::sharedObject().rankingWasReset();
    m_ranking.listToFollow = google && !userList;
    m_ranking.reload = request(
        *this, {.send = [&data, userList](CommNet&) { userList ? data.rankingUserList_Req() : data.ranklistRefresh(); },
                .reply = note::kMainReloadRankCompleted,
                .onReply = [this] { mainReloadRankCompleted(); },
                .error = userList ? note::kErrorFriendList : note::kErrorRankingList,
                .indicator = Indicator::None,
                .message = std::nullopt,
                .onFailure = [this] { rankingReloadEnded(); }});
}

void MainScene::mainReloadRankCompleted()
{
    // Until the queue has had its look, a rise or a new level is still to be celebrated.
    if (celebrationsAreOver()) {
        CommData& data = CommData::sharedObject();
        if (data.getPlayerIndex() < data.getRememberedRankIndex())
            data.setRememberedRankIndex(data.getPlayerIndex());
        else
            logDebug("level popup due: {}", data.getLevelPopupCheckAndCleanup());
    }
    noticeTurnedWeek();
    m_ranking.stale = m_ranking.stale || std::exchange(m_ranking.listToFollow, false);
    rankingReloadEnded();
}

void MainScene::rankingReloadEnded()
{
    m_ranking.known = true;
    showRanking();
    if (m_ranking.stale)
        reloadRank();
    if (std::exchange(m_queue.waitingForRanking, false))
        popupManage();
}

void MainScene::showRanking()
{
    TableView* table = rankingTable();
    if (!table)
        return;
    const CommData& data = CommData::sharedObject();
    const int position = data.serverGetBatchRankPositionWithUId(data.getUserIdx());
    table->reloadData();
    table->setVisible(true);
    cellPositionAtIndex(*table, rankingRowToShow(position, data.serverGetBatchRankCount()), false);
    every(kLastWeekCheck, 1, [this] { lastWeekScheduleChecker(); });
}

void MainScene::checkRankingWeek()
{
    const int current = CommData::sharedObject().getRankingIdx();
    const int handled = settings().getInt(setting::kLastRankIdx);
    if (handled == 0)
        saveSetting(setting::kLastRankIdx, current);
    m_ranking.newWeek = handled != 0 && handled != current;
    m_ranking.lastWeek = m_ranking.newWeek ? LastWeek::NewWeek : LastWeek::SameWeek;
}

// The queue looks at the week once, but the week may turn while the lobby stays open: it is greeted as in a new lobby.
void MainScene::noticeTurnedWeek()
{
    if (!weekHasBeenChecked() || m_ranking.lastWeek == LastWeek::NewWeek || m_ranking.showingLastWeek)
        return;
    const int handled = settings().getInt(setting::kLastRankIdx);
    if (handled == 0 || handled == CommData::sharedObject().getRankingIdx())
        return;
    m_ranking.newWeek = true;
    m_ranking.lastWeek = LastWeek::NewWeek;
    m_ranking.refillDone = false;
    every(kLastWeekCheck, 1, [this] { lastWeekScheduleChecker(); });
}

void MainScene::lastWeekScheduleChecker()
{
    // Last week's order would confuse the celebrations, and its arrival would push the queue past them.
    if (!celebrationsAreOver() || m_ranking.reload)
        return;
    unschedule(kLastWeekCheck);
    if (std::exchange(m_ranking.lastWeek, LastWeek::SameWeek) != LastWeek::NewWeek)
        return;

    const int currentWeek = CommData::sharedObject().getRankingIdx();
    saveSetting(setting::kLastRankIdx, currentWeek);
    m_ranking.showingLastWeek = true;
    request(*this, {.send =
                        [](CommNet& net) {
                            net.setLastWeekRanking(true);
                            CommData::sharedObject().ranklistLastWeekRefresh();
                        },
                    .reply = note::kMainReloadRankLastWeekCompleted,
                    .onReply = [this, currentWeek] { mainReloadRankLastWeekCompleted(currentWeek); },
                    .error = note::kErrorRankingList,
                    .indicator = Indicator::None,
                    .message = std::nullopt,
                    .onFailure =
                        [this] {
                            // The week counts as handled, so this is the only chance to claim its reward.
                            CommNet::sharedObject().setLastWeekRanking(false);
                            CommNet::sharedObject().requestRankingReward();
                            m_ranking.showingLastWeek = false;
                            reloadRankNotification();
                        }});
}

void MainScene::mainReloadRankLastWeekCompleted(int currentWeek)
{
    // The answer may have stored last week's number, which the next lobby would take for another new week. Or the
    // week may have turned again since the lobby looked: the reward that follows is for the week before the server's
    // own, so that week is the one handled, or the next lobby would claim it a second time.
    const int serverWeek = std::max(currentWeek, CommData::sharedObject().getRankingIdx());
    CommData::sharedObject().serverAddRankingIdx(serverWeek);
    if (serverWeek != currentWeek)
        saveSetting(setting::kLastRankIdx, serverWeek);
    initLastWeeklyRank();
    CommNet::sharedObject().requestRankingReward();
    checkScoreRecoverNewWeek();
}

void MainScene::initLastWeeklyRank()
{
    after("weeklyResult", kResultDelay, [this] { add(MainWeeklyRankingLayer::create(), LobbyZ::Popup); });
}

void MainScene::onWeeklyResultClosed()
{
    m_ranking.showingLastWeek = false;
    reloadRank();
    popupNext();
}

void MainScene::checkScoreRecover()
{
    const CommData& data = CommData::sharedObject();
    const auto player = data.getPlayerDic();
    const bool hasPlayed = player->getInt(key::kLevel) > 1 || data.serverGetUserInfoIntegerForKey(key::kExp) > 0;
    if (!std::exchange(m_ranking.refillDone, true) && player->getInt(key::kWeekScore) == 0 && hasPlayed)
        progressScoreRecover(Text::WeekEmptyScore);
    popupNext();
}

void MainScene::checkScoreRecoverNewWeek()
{
    if (!std::exchange(m_ranking.refillDone, true))
        progressScoreRecover(Text::WeekBegun);
    popupNext();
}

void MainScene::progressScoreRecover(Text message)
{
    const int amount = getRecoverValue(CommData::sharedObject().getPlayerDic()->getInt(key::kLevel));
    request(*this, {.send = [amount](CommNet& net) { net.requestUpdateRank(amount); },
                    .commands = {Command::UpdateRanking},
                    .reply = note::kRankingPointUpdateCompleted,
                    .onReply = [this, message, amount] { rankingPointUpdateCompleted(text(message, amount)); },
                    .indicator = Indicator::None,
                    .message = std::nullopt});
}

void MainScene::rankingPointUpdateCompleted(const std::string& message)
{
    showRetry(
        *this, message, [this] { rankingPointUpdateCompletedNextAction(); }, kRefillTextArea);
}

} // namespace pomo
