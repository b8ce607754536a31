/*
 * Fetches the rankings, stores their scores and rebuilds the friend list from the ranked users.
 * The user list reply fills friends, buddies and scores together, while the buddy ranking reply
 * replaces the scores only when its own are wanted. m_lastWeekRanking picks the week for one
 * request and is cleared by its reply. m_rankingWasReset stays set from a reset until a buddy
 * ranking has been received successfully.
 */
#include "data/Screens.h"
#include "net/lobby/Replies.h"

namespace pomo {

using namespace replies;

namespace {

constexpr int kCurrentPeriod = -1;

// The defaults stand for whatever pieces the profile line lacks.
struct ProfileLine {
    std::string nickname = kNoName;
    int blockFlag = 1;
    std::string picture;
};

// Reads nickname, block flag and picture in that order: "Ann,0,pic" gives Ann, 0 and pic. A
// leading comma means there is no nickname, so kNoName stays and the first piece is read as the
// flag.
ProfileLine readProfileLine(const std::string& line)
{
    const auto pieces = CommData::componentsSeparatedByCharactersInSet(line, ",");
    auto piece = pieces.begin();
    ProfileLine profile;
    if (!line.starts_with(',') && piece != pieces.end())
        profile.nickname = *piece++;
    if (piece != pieces.end())
        profile.blockFlag = leadingInt(*piece++);
    if (piece != pieces.end())
        profile.picture = *piece;
    // Overrides whatever flag the line held, so with a Google sign-in each profile has the flag 1.
    if (signedInWithGoogle())
        profile.blockFlag = 1;
    return profile;
}

void storeScore(const Dictionary& row)
{
    store().serverAddScoreBatch(row.getInt("RankPoint"), row.getInt("UserIdx"), row.getInt("Rank"));
}

// A ranking tells nothing of outfits, and the lobby fetches those only once.
void rebuildFriendsKeepingOutfits()
{
    // Taken before initFriendData rebuilds the list, since the outfits are copied from these old
    // entries.
    const Records before = store().getFriends();
    store().initFriendData();
    for (const auto& old : before) {
        const auto entry = store().findFriend(old->getInt(key::kServerIdx));
        // Friends who are no longer listed are dropped, and those with a stock character keep the
        // entry as newly built.
        if (!entry || isStockCharacter(*old))
            continue;
        for (const char* field : {key::kPomoType, key::kBlanketType})
            entry->set(field, old->get(field));
        for (const char* field : key::kItemSlots)
            entry->set(field, old->get(field));
    }
    // Nobody sorts a list that comes while no lobby is running, and the match and the next lobby read its places.
    store().rankFriends();
}

} // namespace

// Both kinds of ranking, of whichever week, fill the same score list.
void CommNet::restartRanking()
{
    restartList(Command::RankingList);
    restartList(Command::BuddyRankingList);
}

void CommNet::rankingUserList_Req(int rankingIdx)
{
    restartRanking();
    request(Command::RankingList, R"({{"Cmd":{}, "UserIdx":{}, "Type":1, "RankingIdx":{}}})", store().getUserIdx(),
            rankingIdx);
}

void CommNet::rankingUserList_Ack(Reply reply)
{
    // Emptied before the outcome is checked, so after a failed reply the old lists are gone as
    // well.
    store().FBInitFriend();
    store().serverInitBuddyList();
    store().serverInitScoreBatchList();
    if (strictResult(reply) < rtn::kDatabaseProblem)
        return post(note::kErrorFriendList);

    for (const auto& row : recordsAt(reply, "Ranking")) {
        const std::string uid = row->getText("UId");
        const int idx = row->getInt("UserIdx");
        const ProfileLine profile = readProfileLine(row->getText("SData"));
        store().FBAddFriend(uid, profile.nickname, profile.picture, profile.blockFlag, false, 1);
        // The player's own row gives a friend entry and a score but no buddy entry.
        if (idx != store().getUserIdx())
            store().serverAddBuddyList(idx, uid, row->getInt("Lev"), 0, profile.blockFlag != 0);
        storeScore(*row);
    }
    // Waits until the loop is done, so that the rebuild sees all rows.
    rebuildFriendsKeepingOutfits();

    if (signedInWithGoogle())
        store().DownloadProfileIMG();
    // Only a Google player with a running lobby gets the ranking notice here; in all other cases
    // the friend list is announced.
    post(signedInWithGoogle() && runningLobby() ? note::kCompletedRankingListFetch : note::kCompletedFriendList);
}

void CommNet::requestRanklist()
{
    restartRanking();
    // With a stored ranking index of 42, last week is asked for as 41. The current week is asked
    // for as -1, whatever index is stored.
    request(Command::BuddyRankingList, R"({{"Cmd":{},"Type":1,"PageSize":10 ,"RankingIdx":{}}})",
            m_lastWeekRanking ? store().getRankingIdx() - 1 : kCurrentPeriod);
}

// The choice of last week is used up even when the reply is a failure, so the next requestRanklist
// asks for the current week unless it is chosen again.
void CommNet::responseRanklist(Reply reply)
{
    // A Google player's scores come with the ranking's user list, but only this week's.
    const bool takesScores = std::exchange(m_lastWeekRanking, false) || !signedInWithGoogle();
    // When the scores are not taken, those stored by rankingUserList_Ack must survive, so the list
    // is left alone. When they are, it is emptied even if the reply turns out to be a failure.
    if (takesScores)
        store().serverInitScoreBatchList();
    if (strictResult(reply) < rtn::kOk)
        return post(note::kErrorRankingList);

    store().serverAddRankingIdx(reply.getInt("RankingIdx"));
    // The week's index has just been stored, so an earlier reset no longer needs attention.
    m_rankingWasReset = false;
    if (takesScores) {
        for (const auto& row : recordsAt(reply, "Ranking"))
            storeScore(*row);
    }
    post(note::kCompletedRankingListFetch);
}

void CommNet::requestUpdateRank(int rankPoint, bool ofDefenseResults)
{
    // The Defense field is sent only for defense results; otherwise it is left out rather than
    // sent as 0.
    if (ofDefenseResults)
        return request(Command::UpdateRanking, R"({{"Cmd":{},"Type":1, "RankPoint":{},"Defense":1 }})", rankPoint);
    request(Command::UpdateRanking, R"({{"Cmd":{},"Type":1, "RankPoint":{} }})", rankPoint);
}

void CommNet::responseUpdateRank(Reply reply)
{
    if (strictResult(reply) != rtn::kOk)
        return postRefusal(Command::UpdateRanking);
    post(note::kRankingPointUpdateCompleted);
}

void CommNet::requestRankingReward()
{
    request(Command::RankingReward, R"({{"Cmd":{},"Type":1}})");
}

void CommNet::responseRankingReward(Reply reply)
{
    if (strictResult(reply) < rtn::kOk)
        return postRefusal(Command::RankingReward);
    // Success posts no notice. It only makes a running lobby reload its post count.
    if (LobbyScreen* lobby = runningLobby())
        lobby->lastweekRankReloadPostCount();
}

// Remembered as well as announced: a match may be running, and the next lobby has to learn the week.
void CommNet::responseRankingReset(Reply)
{
    m_rankingWasReset = true;
    post(note::kRankingWasReset);
}

} // namespace pomo
