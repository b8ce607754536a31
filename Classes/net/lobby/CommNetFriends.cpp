/*
 * Fetches the buddy list page by page, offers platform friends to the server, and stores buddies'
 * scores, items and gift times. After the last page of requestFriendList, insertFriends makes one
 * offer at a time, and each reply leads to the next offer or to a new fetch. That fetch runs with
 * withoutAdd set, which keeps it from starting the offers again. m_friends carries the page, the
 * offer position and that flag from one reply to the next, so starting either fetch resets a
 * running one.
 */
#include "net/lobby/Replies.h"

namespace pomo {

using namespace replies;

namespace {

constexpr std::size_t kShortestUserId = 2;

enum class BestScore { ThisWeek = 1, Ever = 2 };
enum class Medal { Gold = 100, Silver = 101, Bronze = 102 };

/// A profile line without its two commas counts as blocking.
bool blocksMessages(const Dictionary& buddy)
{
    // Without a text profile, or while signed in with Google, no buddy counts as blocking.
    if (!buddy.get("SData").isText() || signedInWithGoogle())
        return false;
    const std::string line = buddy.getText("SData");
    const std::size_t first = line.find(',');
    // In "Ann,1,pic" the commas stand at 3 and 5, and the text after the first starts with 1, so
    // Ann blocks. With one comma both searches find the same place, and with none both give npos,
    // so either way the positions are equal.
    return first == line.rfind(',') || leadingInt(line.substr(first + 1)) == 1;
}

void fetchBuddyList(const Records& buddies)
{
    for (const auto& buddy : buddies) {
        store().serverAddBuddyList(buddy->getInt("Idx"), buddy->getText("UId"), buddy->getInt("Lev"),
                                   buddy->getInt("GiftTime"), blocksMessages(*buddy));
    }
}

void storeScores(int idx, const Dictionary& info)
{
    for (const auto& best : recordsAt(info, "BestRanking")) {
        const int score = best->getInt("RankPoint");
        // A type outside the enum matches no case and is ignored, here and for the medals below.
        switch (static_cast<BestScore>(best->getInt("Type"))) {
        case BestScore::ThisWeek: store().updateFrinedWeekBestScoreWithServerIdx(idx, score); break;
        case BestScore::Ever: store().updateFrinedHighScoreWithServerIdx(idx, score); break;
        }
    }
    if (const auto record = info.getDictionary("Record")) {
        // Read with findInt so that a missing count leaves the stored one alone instead of
        // overwriting it.
        if (const auto wins = findInt(*record, "Win"))
            store().updateFrinedWinWithServerIdx(idx, *wins);
        if (const auto losses = findInt(*record, "Lose"))
            store().updateFrinedLoseWithServerIdx(idx, *losses);
    }
    for (const auto& point : recordsAt(info, "Point")) {
        const int count = point->getInt("Balance");
        switch (static_cast<Medal>(point->getInt("Type"))) {
        case Medal::Gold: store().updateFrinedMedalGoldServerIdx(idx, count); break;
        case Medal::Silver: store().updateFrinedMedalSilverServerIdx(idx, count); break;
        case Medal::Bronze: store().updateFrinedMedalBronzeServerIdx(idx, count); break;
        }
    }
}

void storeDefenseSet(int idx, const Dictionary& info)
{
    // Cleared first, because only the slots named in the reply are written and old items would
    // otherwise remain in the rest.
    store().clearFrinedSlotWithServerIdx(idx);
    int slot = 0;
    for (const auto& item : recordsAt(info, "Item")) {
        const int id = item->getInt("ItemId");
        // The kind follows from the id, tested as pomo, then blanket, then defense item. Only
        // defense items advance the slot: a pomo, a blanket and two defense items fill slots 0 and
        // 1.
        if (id >= itemId::kGlassPomo && id <= itemId::kPlainPomo)
            store().updateFrinedPomoWithServerIdx(idx, id);
        else if (!blanketName(id).empty())
            store().updateFrinedBlanketWithServerIdx(idx, id);
        else if (id >= itemId::kFirstDefense && !slotItemName(id).empty())
            store().updateFrinedSlotWithServerIdx(idx, id, slot++);
    }
}

void parsingUserInfo(const Dictionary& info)
{
    const int idx = info.getInt("Idx");
    // Scores and items are kept for known friends only, so a reply about anyone else changes
    // nothing.
    if (!store().findFriend(idx))
        return;
    storeScores(idx, info);
    storeDefenseSet(idx, info);
}

} // namespace

void CommNet::requestFriendList()
{
    store().serverInitBuddyList();
    m_friends = {};
    requestFriendListWithPage();
}

void CommNet::requestFriendListWithoutAdd()
{
    store().serverInitBuddyList();
    m_friends = {.withoutAdd = true};
    requestFriendListWithPage();
}

void CommNet::requestFriendListWithPage()
{
    // Sends the current page and then counts up, so between request and reply m_friends.page
    // already names the next one.
    request(Command::BuddyList, R"({{"Cmd":{},"Page":{}}})", m_friends.page++);
}

void CommNet::responseFriendsList(Reply reply)
{
    const int outcome = result(reply);
    const Records buddies = recordsAt(reply, "Buddy");
    // The end of a plain fetch starts the offers. The end of a withoutAdd fetch completes the
    // whole run.
    if (endsList(outcome, buddies))
        return m_friends.withoutAdd ? post(note::kCompletedFriendList) : insertFriends();
    if (outcome == rtn::kDatabaseProblem)
        return post(note::kErrorFriendList);
    if (outcome != rtn::kOk)
        return postRefusal(Command::BuddyList);

    fetchBuddyList(buddies);
    // Bounds the fetching: a server that never ends its list leads to an error, not to endless
    // requests.
    if (isPastLastPage(m_friends.page))
        return post(note::kErrorFriendList);
    requestFriendListWithPage();
}

// Offers the next platform friend that the server does not know as one; after the last, fetches the list anew.
void CommNet::insertFriends()
{
    const Records& friends = store().GetFBFriendsArray();
    while (m_friends.insertPosition < friends.size()) {
        // The position moves on before the offer is sent, so the next call resumes behind this
        // friend. With the ids "7", "42" (already a buddy) and "43", the first is too short, the
        // second is skipped and "43" is offered, leaving the position at 3.
        const std::string uid = friends[m_friends.insertPosition++]->getText(key::kUserId);
        if (uid.size() >= kShortestUserId && !store().serverIsExistBuddyWithUID(uid))
            return insertFriendwithUserID(uid);
    }
    requestFriendListWithoutAdd();
}

void CommNet::insertFriendwithUserID(std::string_view uid)
{
    request(Command::InsertBuddy, R"({{"Cmd":{},"UId":{}}})", jsonString(uid));
}

void CommNet::responseInsertFriendwithUserID(Reply reply)
{
    // An outcome below kDatabaseProblem ends the offers and fetches the list anew. Any other moves
    // on to the next friend.
    if (strictResult(reply) < rtn::kDatabaseProblem)
        requestFriendListWithoutAdd();
    else
        insertFriends();
}

void CommNet::requestUserInfo(int targetIdx, std::optional<int> savedSteps)
{
    // Without savedSteps the "Save" field is left out altogether, so a value of 0 is still sent as
    // a save.
    if (savedSteps)
        return request(Command::UserInfo, R"({{"Cmd":{},"TargetIdx":{},"Pos":1,"Save":{} }})", targetIdx, *savedSteps);
    request(Command::UserInfo, R"({{"Cmd":{},"TargetIdx":{},"Pos":1 }})", targetIdx);
}

void CommNet::responseUserInfo(Reply reply)
{
    // Above all a save of the defense set, which the server refuses when it is not whole: it must not pass for done.
    if (result(reply) < rtn::kOk)
        return postRefusal(Command::UserInfo);
    // An outcome above kOk stores nothing but still posts the completion below.
    if (result(reply) == rtn::kOk) {
        for (const auto& info : recordOrRecordsAt(reply, "TargetInfo"))
            parsingUserInfo(*info);
    }
    post(note::kUserInfoFetchCompleted);
}

void CommNet::requestGiftBuddy(int idx)
{
    request(Command::GiftToBuddy, R"({{"Cmd":{}, "Buddy":[{{"Idx":{}}}]}})", idx);
}

void CommNet::responseGiftBuddy(Reply reply)
{
    // When the reply has a "Buddy" array, its entries decide by their own outcomes, and the
    // overall one is not consulted.
    if (!reply.getArray("Buddy") && result(reply) < rtn::kOk)
        return post(note::kGiftBuddyError);

    for (const auto& buddy : recordsAt(reply, "Buddy")) {
        // The first refused entry ends the loop with the error note, but gift times stored from
        // earlier entries stay.
        if (result(*buddy) < rtn::kOk)
            return post(note::kGiftBuddyError);
        const auto idx = findInt(*buddy, "Idx");
        const auto giftTime = findInt(*buddy, "GiftTime");
        if (idx && giftTime && store().findFriend(*idx))
            store().updateFrinedGifttimeWithServerIdx(*idx, *giftTime);
    }
    post(note::kGiftBuddyCompleted);
}

} // namespace pomo
