/*
 * Fetches the player's posts page by page, takes chosen posts on the server and stores what they
 * held. Points and pets are stored directly, while a blanket or defense item that is already owned
 * may be merged, and a pack is unpacked, each by a further request. While such requests are under
 * way m_unpackingMail holds back the completion notice, which their answers post instead. The
 * merge count in the store tells how many of them are still open.
 */
#include "net/lobby/Replies.h"

#include <algorithm>

namespace pomo {

using namespace replies;

namespace {

constexpr int kDefenseResultPost = 10;

struct IdRange {
    int first;
    int last;
};

/// Rewards that the server opens on request.
constexpr IdRange kPacks[]{{8000, 8002}, {9000, 9002}, {9500, 9500}, {9600, 9606}};

// The upper end is excluded: with first at 8000, ids 8000 to 8999 match and 9000 does not.
constexpr bool inThousand(int id, int first)
{
    return id >= first && id < first + 1000;
}

// Both ends of a range are included: 9606 is a pack and 9607 is not, and the range 9500 to 9500
// matches a single id.
constexpr bool isPack(int id)
{
    return std::ranges::any_of(kPacks, [id](IdRange range) { return id >= range.first && id <= range.last; });
}

std::string postKey(int lIdx, int hIdx)
{
    return fmt::format(R"({{"lIdx":{},"hIdx":{}}})", lIdx, hIdx);
}

// Only posts of the defense result type have contents read as JSON, for their RankPoint. For other
// types, or when parsing gives null, 0 is stored.
void storePost(const Dictionary& entry, int type)
{
    const std::string contents = entry.getText("Contents");
    const auto defense = type == kDefenseResultPost ? parseJsonObject(contents) : nullptr;
    store().serverAddPostList(entry.getInt("lIdx"), entry.getInt("hIdx"), type, contents, entry.getInt("SenderIdx"),
                              entry.getInt("ExpireTime"), entry.getInt("ItemId"), entry.getInt("ItemAmount"),
                              entry.getInt("PointType"), entry.getInt("Point"),
                              defense ? defense->getInt("RankPoint") : 0);
}

void fetchPostInfo(const Records& entries, PostFilter filter)
{
    for (const auto& entry : entries) {
        const auto type = findInt(*entry, "Type");
        // Compares two truth values: with the DefenseResults filter only type 10 passes, and with
        // another filter everything but type 10. Entries without a type are skipped.
        if (type && (*type == kDefenseResultPost) == (filter == PostFilter::DefenseResults))
            storePost(*entry, *type);
    }
}

void storeMailedPoints(const Dictionary& reply)
{
    storeGoldAndRuby(reply);
    store().serverFetchUserDice(Balances::stored().updatedBy(reply).dice);
}

void storeMailedPet(const Dictionary& item)
{
    storeOwnedItem(ItemGroup::Pet, item);
    store().initPetData();
}

} // namespace

void CommNet::requestPostInfo(PostFilter filter)
{
    restartList(Command::PostList);
    store().serverInitPostList();
    // Assigning the whole value also puts the page back to its starting value, which
    // requestPostWithPage relies on.
    m_posts = {filter};
    requestPostWithPage();
}

void CommNet::requestPostWithPage()
{
    // The page is advanced as it is sent, so when the reply arrives m_posts.page already names the
    // next page. That is why responsePostInfo tests it without adding 1.
    request(Command::PostList, R"({{"Cmd":{},"Page":{} }})", m_posts.page++);
}

void CommNet::responsePostInfo(Reply reply)
{
    const int outcome = result(reply);
    const Records entries = recordsAt(reply, "Post");
    if (endsList(outcome, entries))
        return post(note::kCompletedPostList);
    if (outcome != rtn::kOk)
        return post(note::kErrorPostList);

    // Stored before the page limit is tested, so the last page allowed is kept even though the
    // list then ends with the error notice.
    fetchPostInfo(entries, m_posts.filter);
    if (isPastLastPage(m_posts.page))
        return post(note::kErrorPostList);
    requestPostWithPage();
}

void CommNet::requestDeleteOnePost(int lIdx, int hIdx)
{
    request(Command::TakePost, R"({{"Cmd":{},"Post":[{}]}})", postKey(lIdx, hIdx));
}

void CommNet::requestDeleteAllPost()
{
    // The keys are gathered first so that all posts go in one request.
    std::vector<std::pair<int, int>> keys;
    for (int index = 0; index < store().getPostCount(); ++index) {
        const auto post = store().getPostDicAtIndex(index);
        keys.emplace_back(post->getInt(key::kLowIdx), post->getInt(key::kHighIdx));
    }
    requestDeletePosts(keys);
}

void CommNet::requestDeletePosts(const std::vector<std::pair<int, int>>& keys)
{
    request(Command::TakePost, R"({{"Cmd":{},"Post":{}}})",
            jsonArray(keys, [](const auto& entry) { return postKey(entry.first, entry.second); }));
}

void CommNet::responseDeletePost(Reply reply)
{
    // Flag and count are reset before the items are handled, because receiveMailedItem may set
    // them again. Doing it afterwards would lose track of the requests just sent.
    m_unpackingMail = false;
    store().setMergeCount(0);
    if (strictResult(reply) < rtn::kOk)
        return postRefusal(Command::TakePost);

    storeMailedPoints(reply);
    for (const auto& item : recordsAt(reply, "Item"))
        receiveMailedItem(*item);
    // With a merge or unpacking under way, the notice is left to the answer of that request.
    if (!m_unpackingMail)
        post(note::kCompletedDeletePost);
}

void CommNet::receiveMailedItem(const Dictionary& item)
{
    const int id = item.getInt("ItemId");
    const int lIdx = item.getInt("lIdx");
    const int hIdx = item.getInt("hIdx");
    // Merging needs an owned item of the same id and a positive ExpireTime in the mailed one.
    // Otherwise the mailed item is stored as an entry of its own.
    const auto mergeOrStore = [&](ItemGroup list, const Ref<Dictionary>& owned) {
        if (owned && item.getInt("ExpireTime") > 0)
            requestItemMerge(lIdx, hIdx, owned->getInt(key::kLowIdx), owned->getInt(key::kHighIdx));
        else
            storeOwnedItem(list, item);
    };

    // The id decides the treatment. Pets are never merged, so each one is stored separately.
    if (inThousand(id, itemId::kFirstPet))
        storeMailedPet(item);
    else if (inThousand(id, itemId::kFirstBlanket))
        mergeOrStore(ItemGroup::Blanket, store().getServerBlanketDicAtItemId(id));
    else if (inThousand(id, itemId::kFirstDefense))
        mergeOrStore(ItemGroup::Defense, store().getServerItemDicAtItemId(ItemGroup::Defense, id));
    else if (isPack(id))
        requestUnpackItem(lIdx, hIdx);
}

void CommNet::requestItemMerge(int lIdx, int hIdx, int ownedLIdx, int ownedHIdx)
{
    m_unpackingMail = true;
    store().addMergeCount(1);
    request(Command::MergeItem, R"({{"Cmd":{},"lIdx":{},"hIdx":{}, "Item":{{"lIdx":{},"hIdx":{}}}}})", lIdx, hIdx,
            ownedLIdx, ownedHIdx);
}

void CommNet::responseItemMerge(Reply reply)
{
    // Lowered before the outcome is looked at, so a refused merge is no longer counted as open.
    // Two merges and one pack make a count of 3, which falls to 0 after three answers, whatever
    // they say.
    store().addMergeCount(-1);
    if (result(reply) != rtn::kOk)
        return postRefusal(Command::MergeItem);

    logDebug("merge success");
    // An empty blanketName marks an item that is not a blanket. Such a merge changes nothing in
    // the store here and is only logged, though the notice below still goes out.
    if (const auto item = reply.getDictionary("Item"); item && !blanketName(item->getInt("ItemId")).empty()) {
        const int hIdx = item->getInt("hIdx");
        const int lIdx = item->getInt("lIdx");
        store().updateBlanketItemMergeDataAtServerIndex(hIdx, lIdx, item->getInt("ExpireTime"), item->getInt("Amount"));
        // A blanket that had run out in the defense set has left it on the server, for the orange one.
        store().updateServerPosAtServerIndex(ItemGroup::Blanket, hIdx, lIdx, item->getInt("Pos"));
    } else {
        logDebug("responseItemMerge : not blanket");
    }
    if (m_unpackingMail)
        post(note::kCompletedDeletePost);
}

void CommNet::requestUnpackItem(int lIdx, int hIdx)
{
    m_unpackingMail = true;
    store().addMergeCount(1);
    request(Command::UnpackItem, R"({{"Cmd":{},"lIdx":{},"hIdx":{}}})", lIdx, hIdx);
}

void CommNet::responseUnpackItem(Reply reply)
{
    store().addMergeCount(-1);
    if (strictResult(reply) < rtn::kOk)
        return postRefusal(Command::UnpackItem);

    storeMailedPoints(reply);
    for (const auto& item : recordsAt(reply, "Item")) {
        // Of the items in a pack only pets are stored; its points were taken from the reply just
        // above.
        if (inThousand(item->getInt("ItemId"), itemId::kFirstPet))
            storeMailedPet(*item);
    }
    post(note::kCompletedDeletePost);
}

} // namespace pomo
