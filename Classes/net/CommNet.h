#pragma once

#include "Prelude.h"
#include "data/Items.h"
#include "net/Notifications.h"
#include "net/lobby/OpenRequests.h"
#include "net/socket/MessageLink.h"
#include "net/wire/Command.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomo {

using wire::Command;

/// The request that a `note::kRequestFailed` is about.
inline Command failedCommand(const Value& payload)
{
    return static_cast<Command>(payload.asInt());
}

/// Which posts a mail list keeps.
enum class PostFilter { Mail = 0, DefenseResults = 10 };

/// The client of the lobby server. A reply is stored in `CommData` and then announced by a notification; the comments
/// name it, and the one for a failure. Where they name none, a refusal posts `note::kRequestFailed`.
class CommNet final : private Owner, private MessageLink::Listener {
public:
    enum class Mode { Authentication = 0, GameServer = 1, LoggedIn = 2, DropOut = 444 };

    CommNet();
    static CommNet& sharedObject();

    // Connection

    void setAccount(std::string_view userId, std::string_view password, std::string_view nickname);
    /// kChangeToGameServer; kErrorChangeToGameServer, kErrorUnregiToGameServer, kVerCheckByServer, kUserBlockByServer
    void initServerConnect();
    /// kCompletedGameServerConnect; kErrorGameServerConnect
    void connectGameServer();
    /// Signs out: the connection's end is expected, and is not followed by a new sign-in.
    void dissServerConnect();
    void closeServerConnect();
    Mode mode() const { return m_session.mode; }
    /// The server has said that the account signed in on another device; nothing more is sent for this sign-in.
    bool isSignedInElsewhere() const { return m_session.signedInElsewhere; }

    void sendWithJson(std::string_view body) { m_link.send(body); }
    /// Takes bytes as they come from the socket.
    void reciveJsonData(std::string_view bytes) { m_link.recvDataNotification(bytes); }
    MessageLink& link() { return m_link; }

    // Account

    /// kMessageBlockCompleted; kMessageBlockError
    void requestMessageBlock(int idx, bool blocked);
    /// kDropOutGameServerSuccess; kDropOutGameServerFailed. The settings are left for the logout reset to clear.
    void executeDropOut();

    // Friends and ranking

    /// Also befriends the platform friends. kCompletedFriendList; kErrorFriendList
    void requestFriendList();
    /// kCompletedFriendList, or kCompletedRankingListFetch in a Google player's lobby; kErrorFriendList
    void rankingUserList_Req(int rankingIdx);
    /// Makes the next `requestRanklist` ask for last week.
    void setLastWeekRanking(bool lastWeek) { m_lastWeekRanking = lastWeek; }
    /// kCompletedRankingListFetch; kErrorRankingList
    void requestRanklist();
    /// The server has begun a new week since the last answer to `requestRanklist`, which alone names the week.
    bool rankingWasReset() const { return m_rankingWasReset; }
    /// kRankingPointUpdateCompleted. `ofDefenseResults` when the points are the sum of the listed defense results,
    /// which the server then stops listing; the lobby's refill of an empty week may bring the same sum.
    void requestUpdateRank(int rankPoint, bool ofDefenseResults = false);
    /// Success raises the lobby's mail badge.
    void requestRankingReward();
    /// kUserInfoFetchCompleted. The defense-set editor ends its save with the number of position updates that it sent,
    /// and the server writes the set only then.
    void requestUserInfo(int targetIdx, std::optional<int> savedSteps = std::nullopt);
    /// kGiftBuddyCompleted; kGiftBuddyError
    void requestGiftBuddy(int idx);

    // Mail

    /// kCompletedPostList; kErrorPostList
    void requestPostInfo(PostFilter filter);
    /// kCompletedDeletePost: once, or once for each merge or pack that the posts bring. The store counts those still
    /// unanswered.
    void requestDeleteOnePost(int lIdx, int hIdx);
    void requestDeletePosts(const std::vector<std::pair<int, int>>& keys);
    void requestDeleteAllPost();

    // Balances and shops

    /// kCheckPointInfoCompleted
    void requestPointInfo();
    /// Success posts nothing.
    void requestPointShopList(int group, int type);
    /// kPointBuyCompleted; kPointBuyFailed
    void requestPointBuy(int type, int group, int pos);
    /// The same two. The receipt is sent again after every renewed sign-in, until it has been answered.
    void requestCashBuy(int type, int group, int pos, std::string_view gameId, std::string_view uid,
                        std::string_view receiptData, std::string_view receipt, std::string_view userSeq, int hseq,
                        int market);
    /// kCompleted...PriceFetch by group; kErrorIngamePriceFetch and kErrorChancePriceFetch for those two
    void requestPriceList(ItemGroup group);
    /// kCompletedItemBuy... by kind. A pet box is opened at once, which ends in kPetDrawn.
    void requestItemBuy(ItemGroup kind, ItemGroup group, int pos);
    /// Buys more of an owned item, or a longer rental.
    void requestItemBuyExist(ItemGroup kind, ItemGroup group, int pos, int itemId);

    // Owned items

    /// A name for each list, and an error name for each but the defense items.
    void requestItemList(ItemGroup type);
    /// kCompletedItemUse, also for a refusal; kErrorItemUse
    void requestItemUse(ItemGroup kind, int lIdx, int hIdx);
    /// kCompletedItemUpdate, also for a refusal
    void requestItemUpdate(int lIdx, int hIdx, std::string_view data);
    /// kCompletedItemPosUpdate
    void requestItemPosUpdate(ItemGroup kind, int lIdx, int hIdx, int pos);
    /// kCompletedPetMix
    void requestPetMix(int lIdx, int hIdx, int materialLIdx, int materialHIdx, int prob);
    /// kCompletedPomoEnchant
    void requestPomoEnchant(int lIdx, int hIdx, bool blockFail, bool recover);

    // Missions and quests

    /// kMissionListComplete
    void requestMissionlist();
    /// kMissionUpdateComplete
    void requestMissionUpdate(int missionType, int progress);
    /// These three: kCompletedQuestList
    void requestQuestInit();
    void requestQuestlist();
    void requestQuestlistCheckCompleted();
    /// kCompleteAcceptQuest
    void requestQuestAcccept(int questId);
    /// kCompleteQuestUpdate; kFailedQuestUpdate
    void requestQuestUpdate(int questId, int progress);
    /// kCompleteGetQuestGift
    void requestQuestGift(int questId);

    // Matches

    /// kStartInGameLoadingScene; kStartInGameFailed
    void requestGameStart(int targetIdx);
    /// kCompletedGameEndCheck; kErrorGameEndCheck
    void requestGameEnd(bool win, int exp, int gold, int score, int lostScore, int rankPoint);
    /// Both: kMultiplayMatchingSuccess; kMultiplayMatchingFailed, kMultiplayMatchingError
    void requestMultiplay();
    void requestMultiplayWithFriends();
    /// kMultiplayMatchingCancel
    void requestMultiplayCancel();

private:
    using Reply = const Dictionary&;

    struct Session {
        Mode mode = Mode::Authentication;
        std::string userId;
        std::string password;
        std::string nickname;
        int idx = 0;
        std::string token;
        std::string gameServerIp;
        int gameServerPort = 0;
        /// A sign-in has been lost once: from then on it is renewed without the sign-in screen.
        bool reconnect = false;
        bool expectDisconnect = false;
        bool signedInElsewhere = false;
        /// The authentication connection is being closed in favour of the game server.
        bool switching = false;
        std::optional<double> lastRenewal;
        /// The bodies of the unanswered receipt checks, oldest first.
        std::vector<std::string> receipts;
        /// Refused since the checks were last all answered, and told in one line then.
        int refusedReceipts = 0;
    };

    struct FriendFetch {
        int page = 0;
        bool withoutAdd = false;
        std::size_t insertPosition = 0;
    };

    struct PostFetch {
        PostFilter filter = PostFilter::Mail;
        int page = 0;
    };

    struct GameStart {
        int target = 0;
        int cancels = 0;
    };

    /// Sends the format with the command's number as its first argument.
    template <class... Args>
    void request(Command command, fmt::format_string<int, Args...> body, Args&&... args)
    {
        send({command}, fmt::format(body, number(command), std::forward<Args>(args)...));
    }

    // CommNet.cpp
    void didConnectNotification() override;
    void failConnectNotification() override;
    void dissConnectNotification() override;
    void dispatch(int command, Reply reply) override;
    void send(const OpenRequest& asked, std::string_view body);
    void restartList(Command command, ItemGroup group = {});
    void initLoginAction();
    void renewSignIn();
    void failSignIn(std::string_view name, const Value& payload = {});

    // lobby/CommNetAccount.cpp
    void initAuthAction();
    void executeLoginAction();
    void updateUserINFO_Req(int idx);
    void requestLogout();
    void requestDropOut();
    void responseAuth(Reply reply);
    void userBlockByServer(Reply reply);
    void responseGameserverConnect(Reply reply);
    void responseUserInfoUpdate(Reply reply);
    void responseLogout(Reply reply);
    void responseDropOut(Reply reply);

    // lobby/CommNetFriends.cpp
    void requestFriendListWithoutAdd();
    void requestFriendListWithPage();
    void responseFriendsList(Reply reply);
    void insertFriends();
    void insertFriendwithUserID(std::string_view uid);
    void responseInsertFriendwithUserID(Reply reply);
    void responseUserInfo(Reply reply);
    void responseGiftBuddy(Reply reply);

    // lobby/CommNetRanking.cpp
    void restartRanking();
    void rankingUserList_Ack(Reply reply);
    void responseRanklist(Reply reply);
    void responseUpdateRank(Reply reply);
    void responseRankingReward(Reply reply);
    void responseRankingReset(Reply reply);

    // lobby/CommNetMail.cpp
    void requestPostWithPage();
    void responsePostInfo(Reply reply);
    void responseDeletePost(Reply reply);
    void receiveMailedItem(const Dictionary& item);
    void requestItemMerge(int lIdx, int hIdx, int ownedLIdx, int ownedHIdx);
    void requestUnpackItem(int lIdx, int hIdx);
    void responseItemMerge(Reply reply);
    void responseUnpackItem(Reply reply);

    // lobby/CommNetShop.cpp
    void responsePointInfo(Reply reply);
    void responsePointShopList(Reply reply);
    void sendOldestReceipt();
    void saveReceipts();
    void saveReceiptsSoon();
    void responsePointBuy(Reply reply);
    void requestPriceListWithPage(ItemGroup group, int page);
    void responsePriceList(Reply reply);
    void responseItemBuy(Reply reply);
    void responsePetBuy(Reply reply);
    void requestPetGacha(int lIdx, int hIdx);
    void responsePetGacha(Reply reply);

    // lobby/CommNetItems.cpp
    void requestItemListWithPage(ItemGroup type, int page);
    void responseItemList(Reply reply);
    void responseItemUse(Reply reply);
    void responseItemUpdate(Reply reply);
    void responseItemPosUpdate(Reply reply);
    void responsePetMix(Reply reply);
    void responsePomoEnchant(Reply reply);

    // lobby/CommNetTasks.cpp
    void responseMissionlist(Reply reply);
    void responseMissionInitList(Reply reply);
    void responseMissionUpdate(Reply reply);
    void responseQuestInit(Reply reply);
    void responseQuestlist(Reply reply);
    void responseQuestAccept(Reply reply);
    void responseQuestUpdate(Reply reply);
    void responseQuestGift(Reply reply);

    // lobby/CommNetGame.cpp
    void requestGameCancel();
    void finishGameStart(std::string_view outcome);
    void responseGameStart(Reply reply);
    void responseGameCancel(Reply reply);
    void responseGameEnd(Reply reply);
    void responseMultiPlay(Reply reply);
    void responseMultiplayCancel(Reply reply);

    MessageLink m_link;
    Session m_session;
    OpenRequests m_open;
    /// What the reply that is being handled answers.
    std::optional<OpenRequest> m_answered;

    // Replies do not repeat what was asked, so the last request of each kind is remembered.
    FriendFetch m_friends;
    PostFetch m_posts;
    GameStart m_gameStart;
    ItemGroup m_buyKind = ItemGroup::Attack;
    ItemGroup m_posKind = ItemGroup::Attack;
    std::optional<ItemGroup> m_useKind;
    int m_missionType = 0;
    bool m_lastWeekRanking = false;
    bool m_rankingWasReset = false;
    bool m_unpackingMail = false;
    bool m_listingPaidQuests = false;
};

} // namespace pomo
