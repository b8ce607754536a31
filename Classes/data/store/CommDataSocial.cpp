/*
 * Handles the player's mail, the ranking, the saved invitations and the random tips. A ranking
 * refresh first registers an observer and then sends its request. Once the list is reported
 * complete, the observer copies scores into the friend entries, sorts them, finds the player's new
 * place and only then announces the result. The ranking rows therefore have to be stored before
 * that report arrives.
 */
#include "data/CommData.h"

#include "data/Settings.h"
#include "data/store/Lookup.h"
#include "data/strings/Format.h"
#include "net/CommNet.h"
#include "net/Notifications.h"

namespace pomo {
namespace {

constexpr Text kTips[]{
    Text::Hint11, Text::Hint2, Text::Hint10, Text::Hint4,  Text::Hint13, Text::Hint1,
    Text::Hint9,  Text::Hint7, Text::Hint14, Text::Hint15, Text::Hint3,  Text::Hint18,
    Text::Hint12, Text::Hint6, Text::Hint8,  Text::Hint5,  Text::Hint16, Text::Hint17,
};

constexpr int kCurrentRanking = -1;
constexpr std::size_t kMaxSplitLength = 8191;

// Not a library sort: the places that this one gives to equal scores are the ranks that players see.
void exchangeSortByWeekScore(Records& entries)
{
    for (auto place = entries.begin(); place != entries.end(); ++place) {
        for (auto later = place + 1; later != entries.end(); ++later) {
            // Puts higher scores first. Equal scores are not swapped with each other, yet they can
            // change order through a third: A 1, B 1, C 2 becomes C, B, A, because C trades places
            // with A.
            if ((*place)->getInt(key::kWeekScore) < (*later)->getInt(key::kWeekScore))
                std::iter_swap(place, later);
        }
    }
}

} // namespace

void CommData::serverAddPostList(int lIdx, int hIdx, int type, std::string_view contents, int senderIdx, int expireTime,
                                 int id, int itemAmount, int pointType, int point, int rankPoint)
{
    logDebug("serverAddPostList: type {} from user {}", type, senderIdx);
    m_mail.posts.push_back(Dictionary::of({
        {key::kLowIdx, lIdx},
        {key::kHighIdx, hIdx},
        {key::kType, type},
        {key::kContents, contents},
        {key::kSenderIdx, senderIdx},
        {key::kExpireTime, expireTime},
        {key::kItemId, id},
        {key::kItemAmount, itemAmount},
        {key::kPointType, pointType},
        {key::kPoint, point},
        {key::kRankPoint, rankPoint},
    }));
}

void CommData::serverKeepPosts(const std::function<bool(int, int)>& keep)
{
    // The callback gets the low and high index, which identify a post together. Removing posts
    // shifts those behind them, so positions used with getPostDicAtIndex before this call may no
    // longer fit.
    std::erase_if(m_mail.posts, [&](const Ref<Dictionary>& post) {
        return !keep(post->getInt(key::kLowIdx), post->getInt(key::kHighIdx));
    });
}

Ref<Dictionary> CommData::getPostDicAtIndex(int index) const
{
    return recordAt(m_mail.posts, index);
}

void CommData::serverAddScoreBatch(int rankPoint, int userIdx, int rank)
{
    // Rows are appended without replacing older ones of the same user. The score and rank lookups
    // search from the end, so the newest row counts.
    m_ranking.rows.push_back(
        Dictionary::of({{key::kRankPoint, rankPoint}, {key::kUserIdx, userIdx}, {key::kRank, rank}}));
}

int CommData::serverGetBatchScoreWithUId(int userIdx) const
{
    return intOf(lastRecord(m_ranking.rows, having(key::kUserIdx, userIdx)), key::kRankPoint);
}

int CommData::serverGetBatchRankWithUId(int userIdx) const
{
    return intOf(lastRecord(m_ranking.rows, having(key::kUserIdx, userIdx)), key::kRank);
}

int CommData::serverGetBatchRankPositionWithUId(int userIdx) const
{
    // Gives the place of the user's first row, counted from 0. A user without a row also gives 0.
    return std::max(0, firstIndex(m_ranking.rows, having(key::kUserIdx, userIdx)));
}

void CommData::serverAddRankingIdx(int index)
{
    saveSetting(setting::kRankingIdx, index);
}

int CommData::getRankingIdx() const
{
    return settings().getInt(setting::kRankingIdx);
}

void CommData::ranklistRefresh()
{
    awaitRanking(note::kMainReloadRankCompleted);
    CommNet::sharedObject().requestRanklist();
}

void CommData::ranklistLastWeekRefresh()
{
    awaitRanking(note::kMainReloadRankLastWeekCompleted);
    CommNet::sharedObject().requestRanklist();
}

void CommData::rankingUserList_Req()
{
    awaitRanking(note::kMainReloadRankCompleted);
    CommNet::sharedObject().rankingUserList_Req(kCurrentRanking);
}

// Has to be called before the request is sent, so that the answer finds an observer. The pointer
// is kept until then, not a copy of the text, so it must point to text that outlives the wait.
void CommData::awaitRanking(const char* announcement)
{
    notifications().observe(*this, note::kCompletedRankingListFetch, [this, announcement] {
        // Ends the observation after one answer; each refresh registers its own, with its own
        // announcement.
        notifications().forget(*this, note::kCompletedRankingListFetch);
        rankFriends();
        postLater(announcement);
    });
}

void CommData::rankFriends()
{
    for (const auto& entry : m_people.friends) {
        // Stock characters keep their fixed scores. They are all built with one shared server
        // index, so a lookup could not tell them apart.
        if (!isStockCharacter(*entry))
            entry->set(key::kWeekScore, serverGetBatchScoreWithUId(entry->getInt(key::kServerIdx)));
    }
    exchangeSortByWeekScore(m_people.friends);
    // Must follow the sort, which moves the player's entry along with the others.
    setPlayerIndex(getFriendIndexAtServerUid(getUserIdx()));
    m_ranking.playerRank = serverGetBatchRankWithUId(getUserIdx());
}

void CommData::addInviteFriend(std::string_view userId)
{
    const std::string invited = settings().getText(setting::kInviteFriends);
    // The comma goes in only between ids: "a" and then "b" give "a,b". Repeated ids are kept, and
    // an id must not contain a comma, since reading the list would split it there.
    saveSetting(setting::kInviteFriends, fmt::format("{}{}{}", invited, invited.empty() ? "" : ",", userId));
}

std::vector<std::string> CommData::getInviteFriendsArray() const
{
    return componentsSeparatedByCharactersInSet(settings().getText(setting::kInviteFriends), ",");
}

bool CommData::checkInviteFriend(std::string_view userId) const
{
    // Compares whole ids, so "12" is not found in a list that holds only "123".
    return std::ranges::count(getInviteFriendsArray(), userId) > 0;
}

std::vector<std::string> CommData::componentsSeparatedByCharactersInSet(std::string_view whole,
                                                                        std::string_view separators)
{
    // Longer input is cut to its first 8191 characters: pieces beyond that are lost, and the last
    // one kept may be incomplete.
    if (whole.size() > kMaxSplitLength) {
        logDebug("over length!!");
        whole = whole.substr(0, kMaxSplitLength);
    }
    std::vector<std::string> pieces;
    // Runs of separators count as one, and those at either end give no empty pieces: ",a,,b"
    // becomes "a" and "b". Empty input skips the loop.
    for (auto start = whole.find_first_not_of(separators); start != whole.npos;) {
        // After the last piece this is npos; substr then takes the rest, and the next search finds
        // nothing, which ends the loop.
        const auto end = whole.find_first_of(separators, start);
        pieces.emplace_back(whole.substr(start, end - start));
        start = whole.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string CommData::getTips()
{
    return text(kTips[randomBelow(std::size(kTips))]);
}

} // namespace pomo
