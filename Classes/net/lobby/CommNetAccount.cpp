/*
 * Handles authentication, login, profile updates, logout and drop-out with the server.
 * initAuthAction leads to responseAuth, which keeps the token, index and game server address in
 * m_session and starts the login. responseGameserverConnect then fills the store and notifies the
 * screens. In DropOut mode a successful authentication goes on to logout instead, whose reply
 * sends the drop-out request, and the reply to that closes the connection.
 */
#include "data/Screens.h"
#include "net/lobby/Replies.h"

#include <algorithm>

namespace pomo {

using namespace replies;

namespace {

constexpr int kPlatform = 2;
constexpr int kClientVersion = 7;

/// What other players get to see, as a JSON string: "nickname,block flag,picture address".
std::string profileLine(bool blocked)
{
    const auto user = store().GetFBUserInfoDictionary();
    std::string nickname = user ? user->getText(key::kNickname) : "";
    // Commas separate the fields, so those in the nickname become spaces. The nickname "A,b" of a
    // blocking player gives "A b,1," and then the picture address, and blocksMessages finds the
    // flag behind the first comma.
    std::replace(nickname.begin(), nickname.end(), ',', ' ');
    return jsonString(fmt::format("{},{:d},{}", nickname.empty() ? kNoName : nickname, blocked,
                                  user ? user->getText(key::kProfileImageUrl) : ""));
}

const char* authRefusal(int outcome)
{
    switch (outcome) {
    case rtn::kAuthServerError: return "Auth server error";
    case rtn::kWrongPassword: return "password error";
    case rtn::kBlocked: return "user block";
    default: return "etc error";
    }
}

AccountScreen* runningAccountScreen()
{
    // The first running screen wins, in the order lobby, match, sign-in. responseLogout quits the
    // game when the answer is null.
    if (AccountScreen* lobby = runningLobby())
        return lobby;
    if (AccountScreen* match = runningMatch())
        return match;
    return runningSignIn();
}

} // namespace

void CommNet::initAuthAction()
{
    // Doubled braces are literal ones. The first {} takes the command, which is not among the
    // arguments here, so these start with the second. Text goes through jsonString, which supplies
    // the quotes that the format lacks.
    request(Command::Authenticate, R"({{"Cmd":{},"Pwd":{},"UId":{},"OS":{},"Ver":{},"pmId":"PMID","phoneNum":"000"}})",
            jsonString(m_session.password), jsonString(m_session.userId), kPlatform, kClientVersion);
}

void CommNet::responseAuth(Reply reply)
{
    const int outcome = result(reply);
    if (outcome < rtn::kOk && outcome != rtn::kNotRegistered)
        logDebug("{}", authRefusal(outcome));
    // The special outcomes are tested before the general refusal below, which would report them as
    // kErrorChangeToGameServer. An auth server error without a URL does fall through to it.
    if (outcome == rtn::kAuthServerError && reply.get("URL").isText())
        return failSignIn(note::kVerCheckByServer, reply.get("URL"));
    if (outcome == rtn::kNotRegistered)
        return failSignIn(note::kErrorUnregiToGameServer);
    if (outcome == rtn::kBlocked)
        return userBlockByServer(reply);
    // Leaves before the "Server" check, because a drop-out needs no game server.
    if (outcome >= rtn::kOk && m_session.mode == Mode::DropOut)
        return requestLogout();

    const auto server = reply.getDictionary("Server");
    if (outcome < rtn::kOk || !server)
        return failSignIn(note::kErrorChangeToGameServer);

    // Must be stored before initLoginAction, since executeLoginAction sends the index and token
    // from m_session.
    m_session.token = reply.getText("Token");
    m_session.idx = reply.getInt("Idx");
    m_session.gameServerIp = server->getText("Ip");
    m_session.gameServerPort = server->getInt("Port");
    logDebug("set global gameserver ip port {} : {}", m_session.gameServerIp, m_session.gameServerPort);
    initLoginAction();
}

void CommNet::userBlockByServer(Reply reply)
{
    logDebug("BlockDate : {}", reply.getText("BlockDt"));
    failSignIn(note::kUserBlockByServer, reply.getText("BlockDt"));
}

void CommNet::executeLoginAction()
{
    request(Command::Login, R"({{"Cmd":{},"Idx":{},"Token":{},"OS":{}}})", m_session.idx, jsonString(m_session.token),
            kPlatform);
}

void CommNet::responseGameserverConnect(Reply reply)
{
    m_session.mode = Mode::LoggedIn;
    if (result(reply) < rtn::kOk)
        return failSignIn(note::kErrorGameServerConnect);

    // Copied up front, so nothing called below can change whether kRelogin is posted.
    const bool renewed = m_session.reconnect;
    const int idx = reply.getInt("Idx");
    const Balances balances = Balances().updatedBy(reply);
    updateUserINFO_Req(idx);
    store().serverFetchUserInfo(idx, reply.getInt("Exp"), reply.getInt("ExpMax"), reply.getInt("Lev"), balances.ruby,
                                balances.gold, balances.dice, balances.diceLeftTime, reply.getText("UId"));
    m_useKind.reset();
    m_gameStart.cancels = 0;
    store().setMergeCount(0);
    sendOldestReceipt();

    // Posted only after the store is filled, so that observers read the new account's values.
    post(note::kCompletedGameServerConnect);
    post(note::kStartInGameFailed);
    post(note::kCreateGameReadyDissconnect);
    if (renewed)
        post(note::kRelogin);
}

void CommNet::updateUserINFO_Req(int idx)
{
    // The push option is inverted: a player with push turned off is published with block flag 1.
    request(Command::UpdateProfile, R"({{"Cmd":{}, "Idx":{}, "Data":"","SData":{}}})", idx,
            profileLine(!store().getOptionPush()));
}

void CommNet::requestMessageBlock(int idx, bool blocked)
{
    request(Command::UpdateProfile, R"({{"Cmd":{}, "Idx":{}, "Data":"", "SData":{}}})", idx, profileLine(blocked));
}

void CommNet::responseUserInfoUpdate(Reply reply)
{
    // Answers both updateUserINFO_Req and requestMessageBlock, as they send the same command. The
    // profile update of each login therefore posts one of these notes too.
    if (const auto outcome = findInt(reply, "Rtn"))
        post(*outcome < rtn::kOk ? note::kMessageBlockError : note::kMessageBlockCompleted);
    else
        postRefusal(Command::UpdateProfile);
}

void CommNet::requestLogout()
{
    request(Command::Logout, R"({{"Cmd":{}}})");
}

void CommNet::responseLogout(Reply)
{
    // A drop-out passes through here on purpose. Any other logout reply is taken as a sign-in on
    // another device.
    if (m_session.mode == Mode::DropOut)
        return requestDropOut();

    // Signing in again would only throw the other device out in turn.
    dissServerConnect();
    m_session.signedInElsewhere = true;
    if (AccountScreen* screen = runningAccountScreen())
        screen->logoutOtherSync();
    else
        director().quit();
}

void CommNet::executeDropOut()
{
    // Set before connecting, because responseAuth reads the mode to choose between login and
    // drop-out.
    m_session.mode = Mode::DropOut;
    m_session.reconnect = false;
    initServerConnect();
}

void CommNet::requestDropOut()
{
    request(Command::DropOut, R"({{"Cmd":{},"Pwd":{},"UId":{}}})", jsonString(m_session.password),
            jsonString(m_session.userId));
}

void CommNet::responseDropOut(Reply reply)
{
    closeServerConnect();
    // Only exactly kOk counts as success here, whereas the sign-in accepts every outcome from kOk
    // upwards.
    post(strictResult(reply) == rtn::kOk ? note::kDropOutGameServerSuccess : note::kDropOutGameServerFailed);
}

} // namespace pomo
