/*
 * Loads the player's data from the server one request at a time, then opens the lobby. A constant
 * table gives the requests in order, and the index of the current row, carried in the handlers'
 * captures, is the chain's only state. Starting a row sets up its handlers and sends its request;
 * success starts the next row, and failure shows a box whose OK sends the same row again. When the
 * last row is done, the fetched data is set up and the scene changes.
 */
#include "net/startup/Login.h"

#include "data/CommSnd.h"
#include "net/CommNet.h"
#include "net/GameSharing.h"

namespace pomo {
namespace {

struct Step {
    void (*request)(CommNet&);
    const char* completed;
    const char* failed;
    /// Without one, the chain goes on after a failure.
    std::optional<Text> retryText;
    // Null in a row without a retry text; stepFailed calls it only when the text is there.
    void (Login::*retry)() = nullptr;
};

constexpr int kCurrentRanking = -1;
constexpr int kRubyPacks = 1;

void requestFriends(CommNet& net)
{
    // Google names no friends, so the players in the ranking take their place.
    if (CommData::sharedObject().getLoginTYPE() == eLoginTYPE::Google)
        net.rankingUserList_Req(kCurrentRanking);
    else
        net.requestFriendList();
}

template <ItemGroup list>
void requestOwned(CommNet& net)
{
    net.requestItemList(list);
}

// The retry methods in Login.h name rows by number, so adding or moving a row means changing them
// too. Row 5, the post list, has no retry, which is why those numbers go from 4 to 6.
constexpr Step kSteps[]{
    {requestFriends, note::kCompletedFriendList, note::kErrorFriendList, Text::LoadFriendsFailed,
     &Login::errorFriendListRetry},
    {requestOwned<ItemGroup::Pet>, note::kCompletedPetList, note::kErrorPetList, Text::LoadPetsFailed,
     &Login::errorPetListRetry},
    {requestOwned<ItemGroup::Pomo>, note::kCompletedPomoList, note::kErrorPomoList, Text::LoadPomosFailed,
     &Login::errorPomoListRetry},
    {requestOwned<ItemGroup::Blanket>, note::kCompletedBlanketDataFetch, note::kErrorBlanketList,
     Text::LoadBlanketsFailed, &Login::errorBlanketListRetry},
    {[](CommNet& net) { net.requestRanklist(); }, note::kCompletedRankingListFetch, note::kErrorRankingList,
     Text::LoadRankingFailed, &Login::errorRankingListRetry},
    {[](CommNet& net) { net.requestPostInfo(PostFilter::Mail); }, note::kCompletedPostList, note::kErrorPostList,
     std::nullopt},
    {requestOwned<ItemGroup::Defense>, note::kCompleteDefDataFetch, note::kRequestFailed, Text::ServerError,
     &Login::errorDefenseListRetry},
};

} // namespace

void Login::completedGameServerConnect()
{
    startStep(0);
}

void Login::startStep(std::size_t index)
{
    const Step& step = kSteps[index];
    // The handlers are set up before the request goes out, so even an immediate answer finds them.
    expect(step.completed, [this, index] { stepCompleted(index); });
    for (const char* failure : {step.failed, note::kRequestFailed})
        expect(failure, [this, index] { stepFailed(index); });
    // A new sign-in repeats only this row; the lists already loaded are not asked for again.
    expect(note::kRelogin, [this, index] { startStep(index); });
    step.request(CommNet::sharedObject());
}

void Login::stepCompleted(std::size_t index)
{
    // With seven rows, index 5 starts row 6, and index 6 ends the chain.
    if (index + 1 < std::size(kSteps))
        startStep(index + 1);
    else
        completedGameServerData();
}

void Login::stepFailed(std::size_t index)
{
    // A failed post list counts as completed, so row 6 follows without a box.
    if (const auto retryText = kSteps[index].retryText)
        showAlert(*retryText, [this, retry = kSteps[index].retry] { (this->*retry)(); });
    else
        stepCompleted(index);
}

void Login::completedGameServerData()
{
    CommData& data = CommData::sharedObject();
    data.setPostMainDisplayCount(data.getPostCount());
    data.syncUserGold();
    data.syncUserRuby();
    data.syncUserDice();
    data.syncUserDiceTime();
    data.setGuestMode(false);
    data.initFriendData();
    data.initPetData();
    data.initPomoData();
    data.initBossPomoData();

    CommSnd::sharedObject().preLoadSoundEffect_2();
    CommNet::sharedObject().requestPointShopList(kRubyPacks, 0);
    GameSharing::LoadAchievementList();
    director().replaceScene(scenes().lobby());
}

} // namespace pomo
