/*
 * Builds the friend list from two sources and keeps its entries up to date. Platform friends and
 * server buddies are collected separately, and initFriendData joins them where the platform user
 * id equals the buddy uid, so both lists must be filled first. It then adds the player and tops
 * the list up with stock characters. Later updates find their entry by server index and change
 * that shared record in place.
 */
#include "data/CommData.h"

#include "data/CommUtil.h"
#include "data/store/Entries.h"
#include "data/store/Lookup.h"
#include "net/ImageDownloader.h"

namespace pomo {
namespace {

/// Stock characters fill the friend list up to this many entries.
constexpr int kFilledFriendCount = 5;

Ref<Dictionary> makePlatformUser(std::string_view userId, std::string_view nickname, std::string_view profileImageUrl)
{
    return Dictionary::of(
        {{key::kUserId, userId}, {key::kNickname, nickname}, {key::kProfileImageUrl, profileImageUrl}});
}

// Joins the platform's view of a person (name, picture, user id) with the server's view (index,
// level, score). The player's own entry is built here too, so it has the same shape as a friend's.
Ref<Dictionary> makePersonEntry(int indexNo, const Ref<Dictionary>& user, int serverIdx, int level, int score)
{
    auto entry = makeFriendEntry({
        {key::kIndexNo, indexNo},
        {key::kName, textOf(user, key::kNickname)},
        {key::kLevel, level},
        {key::kUserId, textOf(user, key::kUserId)},
        {key::kProfileImageUrl, textOf(user, key::kProfileImageUrl)},
        {key::kServerIdx, serverIdx},
    });
    setScores(*entry, score);
    return entry;
}

} // namespace

void CommData::FBFetchUserInfo(std::string_view userId, std::string_view nickname, std::string_view profileImageUrl)
{
    logDebug("FBFetchUserInfo: {}", nickname);
    m_people.user = makePlatformUser(userId, nickname, profileImageUrl);
}

std::string CommData::GetFBUserId() const
{
    return textOf(m_people.user, key::kUserId);
}

void CommData::FBAddFriend(std::string_view userId, std::string_view nickname, std::string_view profileImageUrl,
                           int messageBlocked, bool last, int appInstalled)
{
    // The reference points into the vector, so it is good only until the next friend is added. The
    // two extra fields are written straight away for that reason.
    const auto& added = m_people.platformFriends.emplace_back(makePlatformUser(userId, nickname, profileImageUrl));
    assign(added, {{key::kMessageBlocked, messageBlocked}, {key::kAppInstalled, appInstalled}});
    if (last)
        logDebug("call to processLoadingGameFriends");
}

int CommData::DownloadProfileIMG()
{
    if (m_people.platformFriends.empty())
        return 0;

    // Friends with a picture are gathered first because the downloader is told the size of the
    // batch before the first request goes out. An address of one character or less counts as no
    // picture.
    Records pictured;
    for (const auto& user : m_people.platformFriends) {
        if (user->getText(key::kProfileImageUrl).size() > 1)
            pictured.push_back(user);
        else
            logDebug("noFile : {}", user->getText(key::kNickname));
    }

    const int count = static_cast<int>(pictured.size());
    ImageDownloader& downloader = ImageDownloader::sharedObject();
    downloader.setQueType(PictureBatch::GameFriends);
    downloader.setQueMaxCount(count);
    for (const auto& user : pictured)
        downloader.SendHttpRequest(user->getText(key::kProfileImageUrl),
                                   profilePictureFile(user->getText(key::kUserId)));
    // Returns the number of pictures requested, which can be 0 even when there are friends, so a
    // caller should not wait for a download in that case.
    return count;
}

void CommData::serverAddBuddyList(int idx, std::string_view uid, int level, int giftTime, bool messageBlock)
{
    m_people.buddies.push_back(Dictionary::of({
        {key::kIdx, idx},
        {key::kBuddyUid, uid},
        {key::kLevel, atLeastFirstLevel(level)},
        {key::kGiftTime, giftTime},
        {key::kBuddyMessageBlock, messageBlock ? 1 : 0},
    }));
}

bool CommData::serverIsExistBuddyWithUID(std::string_view uid) const
{
    return static_cast<bool>(serverGetBuddyListDicWithUID(uid));
}

Ref<Dictionary> CommData::serverGetBuddyListDicWithUID(std::string_view uid) const
{
    return firstRecord(m_people.buddies, [uid](const auto& buddy) { return buddy->getText(key::kBuddyUid) == uid; });
}

void CommData::initFriendData()
{
    Records& friends = m_people.friends;
    friends.clear();
    // A guest gets no platform friends, even if some are still held from an earlier sign-in.
    const int platformCount = isGuestMode() ? 0 : static_cast<int>(m_people.platformFriends.size());

    for (int position = 0; position < platformCount; ++position) {
        const auto& user = m_people.platformFriends[position];
        const auto buddy = serverGetBuddyListDicWithUID(user->getText(key::kUserId));
        // A platform friend the server does not know as a buddy is left out, but position still
        // moves on. With three platform friends and the second unknown, the entries carry index
        // numbers 0 and 2, and the player gets 3. The index number is therefore not the place in
        // the list.
        if (!buddy)
            continue;
        const int idx = buddy->getInt(key::kIdx);
        // A block set on either side, platform or server, is enough to mark the entry as blocked.
        const bool blocked = user->getInt(key::kMessageBlocked) == 1 || buddy->getInt(key::kBuddyMessageBlock) == 1;
        auto entry = makePersonEntry(position, user, idx, buddy->getInt(key::kLevel), serverGetBatchScoreWithUId(idx));
        entry->set(key::kMessageBlocked, blocked ? 1 : 0);
        setGiftTime(*entry, buddy->getInt(key::kGiftTime));
        friends.push_back(std::move(entry));
    }

    if (!isGuestMode()) {
        const int idx = getUserIdx();
        // The count is taken before the player is appended, so it equals the place the new entry
        // is about to fill: after two friends at 0 and 1, the player's index is 2. Swapping these
        // two steps would point one past the player.
        setPlayerIndex(getFriendCount());
        friends.push_back(
            makePersonEntry(platformCount, m_people.user, idx, getUserLevel(), serverGetBatchScoreWithUId(idx)));
    }

    for (const auto& stock : makeStockCharacters(platformCount)) {
        // Stock characters only fill the gap up to five entries. Two friends and the player leave
        // room for two of them, while a list that already has five or more gets none.
        if (getFriendCount() < kFilledFriendCount)
            friends.push_back(stock);
    }
}

Ref<Dictionary> CommData::getFriendDicAtIndex(int index) const
{
    // An index past the end gives the last entry instead of failing. On an empty list the index
    // becomes -1, and recordAt has to deal with it.
    return recordAt(m_people.friends, std::min(index, getFriendCount() - 1));
}

int CommData::getFriendIndexAtServerUid(int serverIdx) const
{
    // An unknown server index gives 0, the same answer as the first entry, so use findFriend when
    // the difference matters.
    return std::max(0, lastIndex(m_people.friends, having(key::kServerIdx, serverIdx)));
}

Ref<Dictionary> CommData::findFriend(int serverIdx) const
{
    // Searches from the back, so if two entries share a server index the later one wins, matching
    // getFriendIndexAtServerUid.
    return lastRecord(m_people.friends, having(key::kServerIdx, serverIdx));
}

void CommData::updateFriend(int serverIdx, std::string_view key, Value value)
{
    // Does nothing when the user is not in the list, so updates may arrive for people who are not
    // shown.
    if (const auto entry = findFriend(serverIdx))
        entry->set(key, std::move(value));
}

void CommData::updateFrinedHighScoreWithServerIdx(int serverIdx, int score)
{
    const auto entry = findFriend(serverIdx);
    // The player's own entry sits in the same list, so a new best for it must also reach the saved
    // high score. Other people's scores change only their entry.
    if (assign(entry, {{key::kBestScore, score}}) && entry == getPlayerDic())
        setHighScore(score);
}

void CommData::updateFrinedWeekBestScoreWithServerIdx(int serverIdx, int score)
{
    updateFriend(serverIdx, key::kWeekBestScore, score);
}

void CommData::updateFrinedWinWithServerIdx(int serverIdx, int count)
{
    updateFriend(serverIdx, key::kWin, count);
}

void CommData::updateFrinedLoseWithServerIdx(int serverIdx, int count)
{
    updateFriend(serverIdx, key::kLose, count);
}

void CommData::updateFrinedMedalGoldServerIdx(int serverIdx, int count)
{
    updateFriend(serverIdx, key::kGoldMedals, count);
}

void CommData::updateFrinedMedalSilverServerIdx(int serverIdx, int count)
{
    updateFriend(serverIdx, key::kSilverMedals, count);
}

void CommData::updateFrinedMedalBronzeServerIdx(int serverIdx, int count)
{
    updateFriend(serverIdx, key::kBronzeMedals, count);
}

void CommData::updateFrinedLevelWithServerIdx(int serverIdx, int level)
{
    updateFriend(serverIdx, key::kLevel, atLeastFirstLevel(level));
}

void CommData::updateFrinedBlanketWithServerIdx(int serverIdx, int id)
{
    const std::string name = blanketName(id);
    // An id without a blanket name falls back to the orange blanket, so the entry never holds an
    // empty blanket type.
    updateFriend(serverIdx, key::kBlanketType, name.empty() ? item::kOrange : name);
}

void CommData::updateFrinedPomoWithServerIdx(int serverIdx, int id)
{
    updateFriend(serverIdx, key::kPomoType, hatName(id));
}

void CommData::updateFrinedSlotWithServerIdx(int serverIdx, int id, int slot)
{
    logDebug("updateFrinedSlotWithServerIdx: user {}, item {}, slot {}", serverIdx, id, slot);
    // The slot is used as an index into kItemSlots just below, so anything outside 0 to
    // kItemSlotCount - 1 has to stop here.
    if (slot < 0 || slot >= kItemSlotCount)
        return;
    const std::string name = slotItemName(id);
    // An item id without a name shows the slot as locked, the same state
    // clearFrinedSlotWithServerIdx gives every slot.
    updateFriend(serverIdx, key::kItemSlots[slot], name.empty() ? item::kLock : name);
}

void CommData::clearFrinedSlotWithServerIdx(int serverIdx)
{
    for (const char* slot : key::kItemSlots)
        updateFriend(serverIdx, slot, item::kLock);
}

void CommData::updateFrinedGifttimeWithServerIdx(int serverIdx, int seconds)
{
    // Goes through setGiftTime, as initFriendData does, instead of updateFriend, so both ways of
    // setting the gift time store it alike.
    if (const auto entry = findFriend(serverIdx))
        setGiftTime(*entry, seconds);
}

void CommData::setPlayerScore(int score)
{
    assign(getPlayerDic(), {{key::kWeekScore, score}});
}

int CommData::getPlayerScore() const
{
    return intOf(getPlayerDic(), key::kWeekScore);
}

} // namespace pomo
