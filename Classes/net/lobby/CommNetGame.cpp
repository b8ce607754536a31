/*
 * Opens, ends and matches games by sending commands and turning each reply into a notice. Starting
 * a game can take several rounds: when the server reports an earlier game still open, the reply
 * handler cancels that game and then starts again with the target kept in m_gameStart. Each such
 * chain ends in finishGameStart, which clears the cancel count and posts the outcome. A found
 * match hands its relay details to CommMulti, and the end of a game updates the stored level and
 * experience.
 */
#include "net/CommMulti.h"
#include "net/lobby/Replies.h"

namespace pomo {

using namespace replies;

namespace {

constexpr int kMaxCancels = 3;

} // namespace

void CommNet::requestGameStart(int targetIdx)
{
    // Kept because responseGameCancel has to repeat the start, and the cancel reply is not asked
    // for the target.
    m_gameStart.target = targetIdx;
    request(Command::StartGame, R"({{"Cmd":{},"TargetIdx":{},"Type":3 }})", targetIdx);
}

void CommNet::responseGameStart(Reply reply)
{
    if (result(reply) == rtn::kEarlierGameOpen)
        return requestGameCancel();
    if (result(reply) != rtn::kOk)
        logDebug("responseGameStart : return failed : {}", result(reply));
    finishGameStart(result(reply) == rtn::kOk ? note::kStartInGameLoadingScene : note::kStartInGameFailed);
}

void CommNet::requestGameCancel()
{
    // Stops a loop of start and cancel replies. The count rises before the test, so cancels 1, 2
    // and 3 are sent and a fourth attempt ends the start as failed.
    if (++m_gameStart.cancels > kMaxCancels) {
        logDebug("requestGameCancel : limited");
        return finishGameStart(note::kStartInGameFailed);
    }
    request(Command::CancelGame, R"({{"Cmd":{} }})");
}

void CommNet::responseGameCancel(Reply reply)
{
    // A refused cancel leads to a new start just as a successful one does; other outcomes end the
    // chain.
    if (result(reply) == rtn::kOk || result(reply) == rtn::kRefused)
        return requestGameStart(m_gameStart.target);
    logDebug("responseGameCancel : return failed : {}", result(reply));
    finishGameStart(note::kStartInGameFailed);
}

void CommNet::finishGameStart(std::string_view outcome)
{
    // Cleared on success and failure alike, so the next start has its full number of cancels
    // again.
    m_gameStart.cancels = 0;
    post(outcome);
}

void CommNet::requestGameEnd(bool win, int exp, int gold, int score, int lostScore, int rankPoint)
{
    const int gameType = store().isMultiplayMode() ? 0 : 1;
    if (win) {
        request(Command::EndGame,
                R"({{"Cmd":{},"Win":1,"Exp":{},"Point":{{"Balance":{},"Type":2}},)"
                R"("Ranking":[{{"RankPoint":{},"Type":1}},{{"RankPoint":{},"Type":2}}],)"
                R"("GameType":{},"RankPoint":0,"Type":1}})",
                exp, gold, score, score, gameType);
    } else {
        // Servers expect "Ranking" twice, and read the second.
        request(Command::EndGame,
                R"({{"Cmd":{},"Win":0,"Exp":{},"Ranking":null,"Ranking":[{{"RankPoint":{},"Type":1}}],)"
                R"("GameType":{},"RankPoint":{},"Type":1 }})",
                exp, -lostScore, gameType, lostScore + rankPoint);
    }
}

void CommNet::responseGameEnd(Reply reply)
{
    if (result(reply) != rtn::kOk)
        return post(note::kErrorGameEndCheck);
    // The stored values serve as fallbacks, so a field the reply lacks keeps its present value.
    store().serverFetchUserLevelInfoUpdate(reply.getInt("Lev", store().getUserLevel()),
                                           reply.getInt("Exp", store().getUserLeftExp()),
                                           reply.getInt("ExpMax", store().getUserCurrentLevelMaxExp()));
    post(note::kCompletedGameEndCheck);
}

void CommNet::requestMultiplay()
{
    request(Command::FindMatch, R"({{"Cmd":{}}})");
}

void CommNet::requestMultiplayWithFriends()
{
    request(Command::FindMatch, R"({{"Cmd":{}, "TargetIdx":{}}})",
            jsonArray(store().getFriends(),
                      [](const auto& entry) { return std::to_string(entry->getInt(key::kServerIdx)); }));
}

void CommNet::responseMultiPlay(Reply reply)
{
    // Read as an optional to tell two cases apart: a result below kOk posts the failed notice,
    // while a reply without a result or without a relay posts the error notice.
    const auto outcome = findInt(reply, "Rtn");
    if (outcome && *outcome < rtn::kOk)
        return post(note::kMultiplayMatchingFailed);
    const auto relay = reply.getDictionary("Server");
    if (!outcome || !relay)
        return post(note::kMultiplayMatchingError);

    // Must come before the success notice, so that whoever handles it finds the relay and session
    // token already set.
    CommMulti::sharedObject().setServerInfo(relay->getText("Ip"), relay->getInt("Port"), reply.getInt("Idx"),
                                            reply.getInt("TargetIdx"), m_session.token);
    post(note::kMultiplayMatchingSuccess);
}

void CommNet::requestMultiplayCancel()
{
    request(Command::CancelMatch, R"({{"Cmd":{}}})");
}

void CommNet::responseMultiplayCancel(Reply reply)
{
    post(note::kMultiplayMatchingCancel, strictResult(reply) < rtn::kOk ? -1 : 1);
}

} // namespace pomo
