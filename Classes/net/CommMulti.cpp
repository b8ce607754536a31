/*
 * Connects this device to the relay, joins the opponent's seat and routes what the opponent sends.
 * setServerInfo() has to come before initServerConnect(), because the address, the token and both
 * players' indices are read from m_pairing. Once connected, the link's callback sends Join, and
 * later messages reach dispatch(). A lost connection and the relay's own word that the opponent
 * left both end in responseLogout().
 */
#include "net/CommMulti.h"

#include "data/Screens.h"
#include "net/Json.h"
#include "net/socket/TcpModule.h"

namespace pomo {
namespace {

constexpr char kFarewellTimer[] = "opponentLeft";

// Each member brings its own leading comma, so the result can follow "Idx" directly: TargetIdx 7
// becomes ,"TargetIdx":7 and an empty list adds nothing.
std::string jsonMembers(const auto& members)
{
    std::string text;
    for (const auto& [name, value] : members) {
        text += fmt::format(R"(,"{}":{})", name,
                            value.isText() ? jsonString(value.asText()) : std::to_string(value.asInt()));
    }
    return text;
}

} // namespace

CommMulti::CommMulti() : m_link(PomoMultiTcpModule::getInstance(), *this) {}

CommMulti& CommMulti::sharedObject()
{
    return Singleton<CommMulti>::get();
}

void CommMulti::setServerInfo(const std::string& address, int port, int ownIdx, int targetIdx, std::string token)
{
    m_pairing = {address, port, ownIdx, targetIdx, std::move(token)};
    m_map = {};
    m_opponentLeft = false;
}

void CommMulti::initServerConnect()
{
    m_link.connect(m_pairing.address, m_pairing.port);
}

void CommMulti::dissServerConnect()
{
    // Cancels an announcement still waiting for a scene change, so it cannot fire after this
    // device has disconnected.
    scheduler().unschedule(*this, kFarewellTimer);
    m_link.drop();
}

void CommMulti::didConnectNotification()
{
    send(RelayCommand::Join, {{"TargetIdx", m_pairing.targetIdx}, {"Token", m_pairing.token}});
}

void CommMulti::failConnectNotification()
{
    m_link.drop();
    notifications().post(note::kMultiplayFailConnect);
}

void CommMulti::dissConnectNotification()
{
    m_link.drop();
    responseLogout();
}

void CommMulti::send(RelayCommand command, std::initializer_list<Dictionary::Entry> members, std::string_view rest)
{
    sendWithJson(
        fmt::format(R"({{"Cmd":{},"Idx":{}{}{}}})", number(command), m_pairing.ownIdx, jsonMembers(members), rest));
}

void CommMulti::dispatch(int commandNumber, Message message)
{
    using enum wire::RelayCommand;
    const auto command = static_cast<RelayCommand>(commandNumber);
    // These two are handled before the sender check, whatever "Idx" they carry. A Joined without
    // "Rtn" reads as -1 and so counts as a failure.
    if (command == OpponentLeft)
        return responseLogout();
    if (command == Joined)
        return notifications().post(message.getInt("Rtn", -1) < 0 ? note::kMultiplayFailConnect
                                                                  : note::kMultiplayDoneConnect);

    // Messages from anyone but the paired opponent stop here. For the two handshake steps a
    // failure is posted as well, so observers still get an outcome.
    if (findInt(message, "Idx") != m_pairing.targetIdx) {
        if (command == SceneLoaded)
            notifications().post(note::kFailedChoiceOrderReady);
        else if (command == OrderDefine)
            notifications().post(note::kMultiplayChocieDefineFailed);
        return;
    }

    switch (command) {
    case BasicInfo: return responseBasicInfo(message);
    case ReadyInfo: return responseReadyInfo(message);
    case SceneLoaded: return responseGameSceneLoadEnd();
    case OrderDefine: return responseOrderDefine(message);
    case MapWaiting: return responseMapDataWait();
    case MapData: return responseMapData(message);
    case MapNextPage: return responseMapRequestNextPages(message);
    default: return dispatchPlay(command, message);
    }
}

void CommMulti::responseLogout()
{
    // The exchange lets the first report through and drops later ones, such as a lost connection
    // after OpponentLeft.
    if (!std::exchange(m_opponentLeft, true))
        announceOpponentLeft();
}

// The loading scene is told nothing: the match that follows it finds out when it reports itself loaded.
void CommMulti::announceOpponentLeft()
{
    // Tries again with zero delay until the scene change is over, then tells whichever screen is
    // running. If neither is, m_opponentLeft still holds the fact.
    if (director().isChangingScene())
        scheduler().after(*this, kFarewellTimer, 0, [this] { announceOpponentLeft(); });
    else if (LobbyScreen* lobby = runningLobby())
        lobby->multiLogoutOtherPlayer();
    else if (MatchScreen* match = runningMatch())
        match->multiLogoutOtherPlayer();
}

} // namespace pomo
