#include "net/CommNet.h"

#include "net/Endpoints.h"
#include "net/socket/TcpModule.h"

namespace pomo {
namespace {

constexpr char kRenewalTimer[] = "renewSignIn";
constexpr float kRenewalPause = 3;

} // namespace

CommNet::CommNet() : m_link(TARVTcpModule::getInstance(), *this) {}

CommNet& CommNet::sharedObject()
{
    return Singleton<CommNet>::get();
}

void CommNet::setAccount(std::string_view userId, std::string_view password, std::string_view nickname)
{
    m_session.userId = userId;
    m_session.password = password;
    m_session.nickname = nickname;
}

void CommNet::initServerConnect()
{
    scheduler().unschedule(*this, kRenewalTimer);
    if (m_session.mode != Mode::DropOut)
        m_session.mode = Mode::Authentication;
    m_session.expectDisconnect = false;
    m_session.switching = false;
    m_link.connectByName(Endpoints::shared().host, Endpoints::shared().authPort);
}

void CommNet::connectGameServer()
{
    m_session.expectDisconnect = false;
    m_session.switching = false;
    m_link.connect(m_session.gameServerIp, m_session.gameServerPort);
}

void CommNet::dissServerConnect()
{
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
    switch (m_session.mode) {
    case Mode::Authentication: return initAuthAction();
    case Mode::GameServer:
    case Mode::LoggedIn: return executeLoginAction();
    case Mode::DropOut: return requestDropOut();
    }
}

void CommNet::failConnectNotification()
{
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

    if (std::exchange(m_session.switching, false)) {
        if (m_session.reconnect)
            connectGameServer();
        else
            notifications().post(note::kChangeToGameServer);
    } else if (m_session.mode == Mode::LoggedIn) {
        m_session.reconnect = true;
        renewSignIn();
    } else if (m_session.mode == Mode::Authentication) {
        renewSignIn();
    } else {
        failConnectNotification();
    }
}

void CommNet::initLoginAction()
{
    if (m_session.mode == Mode::GameServer)
        return executeLoginAction();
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
        m_session.lastRenewal = director().time();
        initServerConnect();
    };
    if (m_session.lastRenewal && director().time() - *m_session.lastRenewal < kRenewalPause)
        scheduler().after(*this, kRenewalTimer, kRenewalPause, renew);
    else
        renew();
}

// Whoever is signing in or dropping out decides what comes next; only a renewal, which nobody watches, goes on.
void CommNet::failSignIn(std::string_view name, const Value& payload)
{
    if (m_session.reconnect)
        return renewSignIn();
    if (m_session.mode == Mode::DropOut)
        closeServerConnect();
    m_session.expectDisconnect = true;
    notifications().post(name, payload);
}

void CommNet::dispatch(int command, Reply reply)
{
    using enum Command;
    switch (command) {
    case replyTo(Authenticate): return responseAuth(reply);
    case replyTo(Logout):
    case number(SignedInElsewhere): return responseLogout(reply);
    case replyTo(DropOut): return responseDropOut(reply);
    case replyTo(Login): return responseGameserverConnect(reply);
    case replyTo(UpdateProfile): return responseUserInfoUpdate(reply);

    case replyTo(BuddyList): return responseFriendsList(reply);
    case replyTo(InsertBuddy): return responseInsertFriendwithUserID(reply);
    case replyTo(GiftToBuddy): return responseGiftBuddy(reply);
    case replyTo(UserInfo): return responseUserInfo(reply);

    case replyTo(RankingList): return rankingUserList_Ack(reply);
    case replyTo(BuddyRankingList): return responseRanklist(reply);
    case replyTo(UpdateRanking): return responseUpdateRank(reply);
    case replyTo(RankingReward): return responseRankingReward(reply);
    case number(RankingWasReset): return;

    case replyTo(PostList): return responsePostInfo(reply);
    case replyTo(TakePost): return responseDeletePost(reply);
    case replyTo(MergeItem): return responseItemMerge(reply);
    case replyTo(UnpackItem): return m_unpackingMail ? responseUnpackItem(reply) : responsePetGacha(reply);

    case replyTo(PointList): return responsePointInfo(reply);
    case replyTo(PointShopList): return responsePointShopList(reply);
    case replyTo(BuyPoints): return responsePointBuy(reply);
    case replyTo(PriceList): return responsePriceList(reply);
    case replyTo(BuyItem): return responseItemBuy(reply);

    case replyTo(ItemList): return responseItemList(reply);
    case replyTo(UseItem): return responseItemUse(reply);
    case replyTo(UpdateItem): return responseItemUpdate(reply);
    case replyTo(UpdateItemPos): return responseItemPosUpdate(reply);
    case replyTo(EnhanceItem): return responsePomoEnchant(reply);
    case replyTo(MixItem): return responsePetMix(reply);

    case replyTo(MissionList): return responseMissionlist(reply);
    case number(MissionsWereReset): return responseMissionInitList(reply);
    case replyTo(UpdateMission): return responseMissionUpdate(reply);
    case replyTo(QuestInit): return responseQuestInit(reply);
    case replyTo(QuestList): return responseQuestlist(reply);
    case replyTo(AcceptQuest): return responseQuestAccept(reply);
    case replyTo(UpdateQuest): return responseQuestUpdate(reply);
    case replyTo(CompleteQuest): return responseQuestGift(reply);

    case replyTo(StartGame): return responseGameStart(reply);
    case replyTo(EndGame): return responseGameEnd(reply);
    case replyTo(CancelGame): return responseGameCancel(reply);
    case replyTo(FindMatch): return responseMultiPlay(reply);
    case replyTo(CancelMatch): return responseMultiplayCancel(reply);

    default: logDebug("[no define response]!!");
    }
}

} // namespace pomo
