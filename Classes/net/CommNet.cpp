/*
 * Signs in to the lobby server over two successive connections, authentication first and then the
 * game server, and hands each known reply to its handler. The link's callbacks choose the next
 * step from m_session.mode, so the mode has to be right before a connection opens or closes. An
 * unexpected loss leads to renewSignIn(), while expectDisconnect silences an end that was asked
 * for. Requests are noted in m_open as they are sent, and dispatch() matches replies against them.
 */
#include "net/CommNet.h"

#include "net/Endpoints.h"
#include "net/Json.h"
#include "net/lobby/Receipts.h"
#include "net/socket/TcpModule.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr char kRenewalTimer[] = "renewSignIn";
// Used both as the shortest gap between two immediate renewals and as the delay of a postponed
// one.
constexpr float kRenewalPause = 3;

} // namespace

CommNet::CommNet() : m_link(TARVTcpModule::getInstance(), *this) {}

CommNet& CommNet::sharedObject()
{
    return Singleton<CommNet>::get();
}

void CommNet::setAccount(std::string_view userId, std::string_view password, std::string_view nickname)
{
    // Receipts are swapped only when the account changes; signing in again as the same user keeps
    // the unanswered ones. The save has to run while m_session still holds the old account. An
    // empty id means that there is no earlier account to save for.
    if (userId != m_session.userId) {
        // Answers to the other account's checks may be still to be written.
        if (!m_session.userId.empty())
            saveReceipts();
        m_session.receipts = sendableReceipts(userId);
    }
    m_session.userId = userId;
    m_session.password = password;
    m_session.nickname = nickname;
    m_session.signedInElsewhere = false;
}

void CommNet::initServerConnect()
{
    logDebug("initServerConnect ConnectMode : {}", static_cast<int>(m_session.mode));
    // A renewal that is still waiting would otherwise open a second connection after this one.
    scheduler().unschedule(*this, kRenewalTimer);
    // DropOut survives, so that didConnectNotification() sends the drop-out request instead of an
    // authentication.
    if (m_session.mode != Mode::DropOut)
        m_session.mode = Mode::Authentication;
    m_session.expectDisconnect = false;
    m_session.switching = false;
    m_link.connectByName(Endpoints::shared().host, Endpoints::shared().authPort);
}

void CommNet::connectGameServer()
{
    logDebug("connect game server ip {} port {}", m_session.gameServerIp, m_session.gameServerPort);
    // The mode is left as it is: initLoginAction() has already set GameServer, which makes the new
    // connection log in.
    m_session.expectDisconnect = false;
    m_session.switching = false;
    m_link.connect(m_session.gameServerIp, m_session.gameServerPort);
}

void CommNet::dissServerConnect()
{
    // Leaves the link open and only prepares for its end; closeServerConnect() also drops it.
    // Clearing reconnect keeps a later failure from starting a renewal.
    scheduler().unschedule(*this, kRenewalTimer);
    m_session.expectDisconnect = true;
    m_session.reconnect = false;
    m_session.mode = Mode::Authentication;
}

void CommNet::closeServerConnect()
{
    dissServerConnect();
    m_link.drop();
}

void CommNet::didConnectNotification()
{
    // Requests from the previous connection get no reply on this one, so matching starts from
    // nothing.
    m_open = {};
    switch (m_session.mode) {
    case Mode::Authentication: return initAuthAction();
    case Mode::GameServer:
    case Mode::LoggedIn: return executeLoginAction();
    case Mode::DropOut: return requestDropOut();
    }
}

void CommNet::failConnectNotification()
{
    // Also true after failSignIn() has reported, which keeps one failure from being announced
    // twice.
    if (m_session.expectDisconnect)
        return;
    switch (m_session.mode) {
    case Mode::Authentication: return failSignIn(note::kErrorChangeToGameServer);
    case Mode::GameServer:
    case Mode::LoggedIn: return failSignIn(note::kErrorGameServerConnect);
    case Mode::DropOut: return failSignIn(note::kDropOutGameServerFailed);
    }
}

void CommNet::dissConnectNotification()
{
    if (m_session.expectDisconnect)
        return;

    // Checked before the mode, which is already GameServer when initLoginAction() closes the
    // authentication connection. A renewal goes straight on to the game server; otherwise a
    // notification leaves that step to the observer.
    if (std::exchange(m_session.switching, false)) {
        if (m_session.reconnect)
            connectGameServer();
        else
            notifications().post(note::kChangeToGameServer);
    } else if (m_session.mode == Mode::LoggedIn) {
        // Set before renewing, so that a failure on the way leads to another renewal and not to a
        // notification.
        m_session.reconnect = true;
        renewSignIn();
    } else if (m_session.mode == Mode::Authentication) {
        renewSignIn();
    } else {
        // What remains is a connection lost during game server login or drop-out, which is treated
        // like one that could not be opened.
        failConnectNotification();
    }
}

void CommNet::send(const OpenRequest& asked, std::string_view body)
{
    // Noted before sending, so that the request is already in m_open when its reply is matched.
    m_open.add(asked);
    sendWithJson(body);
}

void CommNet::restartList(Command command, ItemGroup group)
{
    // Replies to the superseded requests are still matched in dispatch(), but their handlers are
    // skipped, so old pages do not mix with the restarted list.
    m_open.supersede(command, group);
    // The sign-in is then renewed, on a connection with nothing open.
    if (m_open.seemOutOfStep() && m_session.mode == Mode::LoggedIn)
        m_link.close();
}

void CommNet::initLoginAction()
{
    if (m_session.mode == Mode::GameServer)
        return executeLoginAction();
    logDebug("change connect to game server.... {} : {}", m_session.gameServerIp, m_session.gameServerPort);
    // Mode and flag are set before the close, because dissConnectNotification() reads both to tell
    // this switch from a loss.
    m_session.mode = Mode::GameServer;
    m_session.switching = true;
    m_link.close();
}

// At once the first time, so that a hiccup goes unnoticed; then with pauses, for a server that stays away.
void CommNet::renewSignIn()
{
    m_link.drop();
    m_session.mode = Mode::Authentication;
    const auto renew = [this] {
        // Taken when the renewal starts, not when it is scheduled, so a postponed one counts from
        // its real start.
        m_session.lastRenewal = director().time();
        initServerConnect();
    };
    // With a renewal at 10 seconds, a loss at 11 is 1 second later and waits until 14; a loss at
    // 13 or later is renewed at once. Without an earlier renewal there is no wait.
    if (m_session.lastRenewal && director().time() - *m_session.lastRenewal < kRenewalPause)
        scheduler().after(*this, kRenewalTimer, kRenewalPause, renew);
    else
        renew();
}

// Whoever is signing in or dropping out decides what comes next; only a renewal, which nobody watches, goes on.
void CommNet::failSignIn(std::string_view name, const Value& payload)
{
    // During a renewal the name and payload are discarded, and the next attempt takes the place of
    // a notification.
    if (m_session.reconnect)
        return renewSignIn();
    // Also puts the mode back to Authentication; otherwise the next initServerConnect() would keep
    // DropOut and ask for it again.
    if (m_session.mode == Mode::DropOut)
        closeServerConnect();
    // Keeps the end of this connection quiet until initServerConnect() or connectGameServer()
    // clears the flag.
    m_session.expectDisconnect = true;
    notifications().post(name, payload);
}

void CommNet::dispatch(int command, Reply reply)
{
    struct Route {
        int command;
        const char* label;
        void (CommNet::*handler)(Reply);
    };

    using enum Command;
    // Built anew for each message, because the UnpackItem row depends on m_unpackingMail at that
    // moment: the same reply serves mailed packs and pet boxes. A static table would freeze the
    // first choice. Rows with replyTo() answer a request, and those with number() match the
    // command's own number.
    const Route routes[]{
        {replyTo(Authenticate), "authentication", &CommNet::responseAuth},
        {replyTo(Logout), "logout", &CommNet::responseLogout},
        {number(SignedInElsewhere), "SYN_LOGOUT", &CommNet::responseLogout},
        {replyTo(DropOut), "ANS_DROPOUT", &CommNet::responseDropOut},
        {replyTo(Login), "ANS_ENTER GAME SERVER", &CommNet::responseGameserverConnect},
        {replyTo(UpdateProfile), "ANS_UPDATE", &CommNet::responseUserInfoUpdate},

        {replyTo(BuddyList), "ANS_BUDDYLIST", &CommNet::responseFriendsList},
        {replyTo(InsertBuddy), "ANS_INSERTBUDDY", &CommNet::responseInsertFriendwithUserID},
        {replyTo(GiftToBuddy), "ANS_GIFTTOBUDDY", &CommNet::responseGiftBuddy},
        {replyTo(UserInfo), "ANS_USERINFO", &CommNet::responseUserInfo},

        {replyTo(RankingList), "ANS_RANKINGLIST", &CommNet::rankingUserList_Ack},
        {replyTo(BuddyRankingList), "ANS_BUDDYRANKINGLIST", &CommNet::responseRanklist},
        {replyTo(UpdateRanking), "ANS_UPDATERANKING", &CommNet::responseUpdateRank},
        {replyTo(RankingReward), "ANS_RANKINGREWARDS", &CommNet::responseRankingReward},
        {number(RankingWasReset), "SYN_INITRANKING", &CommNet::responseRankingReset},

        {replyTo(PostList), "ANS_POSTLIST", &CommNet::responsePostInfo},
        {replyTo(TakePost), "ANS_DELETEPOST", &CommNet::responseDeletePost},
        {replyTo(MergeItem), "ANS_MERGEITEM", &CommNet::responseItemMerge},
        {replyTo(UnpackItem), "ANS_UNPACKITEM",
         m_unpackingMail ? &CommNet::responseUnpackItem : &CommNet::responsePetGacha},

        {replyTo(PointList), "ANS_POINTLIST", &CommNet::responsePointInfo},
        {replyTo(PointShopList), "ANS_POINTSHOPLIST", &CommNet::responsePointShopList},
        {replyTo(BuyPoints), "ANS_CHARGEPOINT", &CommNet::responsePointBuy},
        {replyTo(PriceList), "ANS_ITEMSHOPLIST", &CommNet::responsePriceList},
        {replyTo(BuyItem), "ANS_BUYITEM", &CommNet::responseItemBuy},

        {replyTo(ItemList), "ANS_ITEMLIST", &CommNet::responseItemList},
        {replyTo(UseItem), "ANS_DELETEITEM", &CommNet::responseItemUse},
        {replyTo(UpdateItem), "ANS_UPDATEITEM", &CommNet::responseItemUpdate},
        {replyTo(UpdateItemPos), "ANS_UPDATEITEMPOS", &CommNet::responseItemPosUpdate},
        {replyTo(EnhanceItem), "ANS_ENHANCEITEM", &CommNet::responsePomoEnchant},
        {replyTo(MixItem), "ANS_MIXITEM", &CommNet::responsePetMix},

        {replyTo(MissionList), "ANS_MISSIONLIST", &CommNet::responseMissionlist},
        {number(MissionsWereReset), "ANS_INITMISSION", &CommNet::responseMissionInitList},
        {replyTo(UpdateMission), "ANS_UPDATEMISSION", &CommNet::responseMissionUpdate},
        {replyTo(QuestInit), "ANS_CAPABLEQUESTLIST", &CommNet::responseQuestInit},
        {replyTo(QuestList), "ANS_QUESTLIST", &CommNet::responseQuestlist},
        {replyTo(AcceptQuest), "ANS_ACCEPTQUEST", &CommNet::responseQuestAccept},
        {replyTo(UpdateQuest), "ANS_UPDATEQUEST", &CommNet::responseQuestUpdate},
        {replyTo(CompleteQuest), "ANS_COMPLETEQUEST", &CommNet::responseQuestGift},

        {replyTo(StartGame), "ANS_STARTGAME", &CommNet::responseGameStart},
        {replyTo(EndGame), "ANS_ENDGAME", &CommNet::responseGameEnd},
        {replyTo(CancelGame), "ANS_CANCELGAME", &CommNet::responseGameCancel},
        {replyTo(FindMatch), "ANS_MATCHINGGAME", &CommNet::responseMultiPlay},
        {replyTo(CancelMatch), "ANS_CANCELMATCHINGGAME", &CommNet::responseMultiplayCancel},
    };

    // A number without a row is logged and dropped before m_open is touched.
    const Route* route = std::ranges::find(routes, command, &Route::command);
    if (route == std::end(routes))
        return logDebug("[no define response]!!");
    logDebug("[ans {}]!", route->label);
    // This adds a log line and nothing else; the handler still receives the refusal.
    if (command != replyTo(Authenticate) && reply.getInt("Rtn") == wire::rtn::kDatabaseProblem)
        logDebug("sql problem");
    // A page's first record tells which list it belongs to, and command - 1 turns the reply's
    // number back into its request's. An empty page leaves the list unset, so the match then rests
    // on the command alone.
    std::optional<ItemGroup> list;
    for (const char* entries : {"Item", "ShopItem"}) {
        if (const auto first = recordsAt(reply, entries); !first.empty())
            list = listOfPage(static_cast<Command>(command - 1), first.front()->getInt("ItemId"));
    }
    // Has to come before the handler, which can look up in m_answered what was asked. A superseded
    // request is taken out here too, though its handler does not run. When nothing matches, the
    // handler still runs, as messages that answer no request need.
    m_answered = m_open.take(command, list);
    if (route->handler && !(m_answered && m_answered->superseded))
        (this->*route->handler)(reply);
}

} // namespace pomo
