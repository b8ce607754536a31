#pragma once

#include "Prelude.h"
#include "net/Notifications.h"
#include "net/relay/ItemMode.h"
#include "net/socket/MessageLink.h"
#include "net/wire/Command.h"

#include <optional>
#include <string>
#include <string_view>

namespace pomo {

/// The "diceMode" of a dice message.
enum class DiceMode { Result = 1, Change = 2 };

/// The client of the relay, through which the two devices of a match talk. The comment on a sender names what the
/// other device posts, and the keys of that payload. The sender is checked here; values are for the observer to check.
class CommMulti final : private Owner, private MessageLink::Listener {
public:
    CommMulti();
    static CommMulti& sharedObject();

    // Connection

    /// `token` is the lobby sign-in's, which the relay asks for before it gives this device its seat.
    void setServerInfo(const std::string& address, int port, int ownIdx, int targetIdx, std::string token = {});
    /// kMultiplayDoneConnect; kMultiplayFailConnect. A connection lost later counts as the opponent leaving.
    void initServerConnect();
    void dissServerConnect();
    /// Since the last `setServerInfo`, whichever scene was running.
    bool hasOpponentLeft() const { return m_opponentLeft; }

    void sendWithJson(std::string_view body) { m_link.send(body); }
    /// Takes bytes as they come from the socket.
    void reciveJsonData(std::string_view bytes) { m_link.recvDataNotification(bytes); }
    MessageLink& link() { return m_link; }
    static constexpr int mCMD(int message) { return message + 116; }

    // In the lobby. The other device stores the sender with `CommData::multiSetEnemy`.

    /// kMultiplayResponseEnemyBasicInfo
    void sendBasicInfo(std::string_view blanket, std::string_view item1, std::string_view item2,
                       std::string_view item3);
    /// kMultiplayResponseEnemyReadyInfo
    void sendReadyInfo(std::string_view blanket, std::string_view item1, std::string_view item2,
                       std::string_view item3);

    // Before play

    void clearOrderDefineBasicInfo();
    /// Both devices post kDoneChoiceOrderReady once both have called it. If the opponent has left already,
    /// kFailedChoiceOrderReady follows on the next frame.
    void sendGameSceneLoadEnd();
    /// Both devices post kMultiplayChocieDefineMaster or kMultiplayChocieDefineSecond.
    void sendOrderDefine();
    bool isMasterPlayer() const { return m_handshake.master; }

    /// kMultiplayMapWait
    void sendMapDataWaiting();
    /// Takes records of "type", "data" and maybe "mini". After the last page this device posts
    /// kMultiplayMapInfoSendCompleted and the other kMultiplayMapInfoRecv.
    void sendMapData(Ref<Array> tiles, int page);
    Ref<Array> getMapData() const { return m_map.tiles; }

    /// kMultiplayPlaceTileRecv: "type" (text), "position"
    void sendPlaceItem(int position, std::string_view type);
    /// Takes records of "pos" and "data" (text). kMultiplayPlaceTileRecvAll: an array of "type" (text), "position"
    void sendPlaceLeftItem(const Array& items);
    /// kMultiPlaceItemManager
    void sendPlaceItemTurnEnd();

    // Play

    /// kMultiRollEnemy: "diceMode", "diceResultA", "diceResultB", "score", "startPosition"
    void sendDiceResult(int diceResultA, int diceResultB, int score, int startPosition);
    /// kMultiRollEnemy: "diceMode"
    void sendDiceChange();

    /// kMultiItemActionResponse: "itemMode"
    void sendItemStartAction(ItemMode itemMode);
    // These post kMultiItemActionManager: "itemMode" and keys named like the arguments.
    void sendItemBombAction(int itemData);
    void sendItemFireworksAction(int pos1, int pos2, int pos3, int pos4, int pos5);
    void sendItemFriendAction(int pos1, int pos2, int pos3, int pos4, int pos5);
    void sendItemHypnosisAction(int result);
    void sendItemCopyAction(int pos);
    void sendHellAction(int pos);
    void sendGoldTileAction(int type);
    void sendGoldTileActionWithHellAdd(int type, int hellnum);
    void sendShiledUser(int usebool);
    void sendShiledHellUser(int usebool);

    /// kMultiActionHitType: "type", "time"
    void sendHitType(int type, int time);
    /// kMultiActionHitTouch: "data"
    void sendHitAction(int data);
    /// kMultiActionHitEnd: "enemyPos", "lastScore"
    void sendHitEndWithEnemyPosition(int enemyPos, int lastScore);
    /// kMultiFeverResponse: "score"
    void sendFeverScore(int score);
    /// kMultiGiveUpResponse
    void sendGiveUp();
    /// kMultiGiveUpCheckResponse
    void sendGiveUpCheck();

private:
    using Message = const Dictionary&;
    using RelayCommand = wire::RelayCommand;

    struct Pairing {
        std::string address;
        int port = 0;
        int ownIdx = 0;
        int targetIdx = 0;
        std::string token;
    };

    struct Handshake {
        bool ownSceneLoaded = false;
        bool otherSceneLoaded = false;
        bool orderReceived = false;
        bool master = false;
    };

    struct MapTransfer {
        Ref<Array> tiles;
        std::optional<int> awaitedPage;
        std::optional<int> sentPage;
    };

    /// `members` are integers and texts, and follow "Cmd" and "Idx". `rest` is JSON text, and starts with its comma.
    void send(RelayCommand command, std::initializer_list<Dictionary::Entry> members = {}, std::string_view rest = {});

    // CommMulti.cpp
    void didConnectNotification() override;
    void failConnectNotification() override;
    void dissConnectNotification() override;
    void dispatch(int command, Message message) override;
    void responseLogout();
    void announceOpponentLeft();

    // relay/CommMultiSetUp.cpp
    void sendPlayerInfo(RelayCommand command, std::string_view blanket, std::string_view item1, std::string_view item2,
                        std::string_view item3);
    void responseBasicInfo(Message message) { responsePlayerInfo(message, note::kMultiplayResponseEnemyBasicInfo); }
    void responseReadyInfo(Message message) { responsePlayerInfo(message, note::kMultiplayResponseEnemyReadyInfo); }
    void responsePlayerInfo(Message message, std::string_view name);
    void responseGameSceneLoadEnd();
    void responseOrderDefine(Message message);
    void announceOrder();
    static void responseMapDataWait();
    void sendMapDataNextPage(int page);
    void responseMapData(Message message);
    void sendMapRequestNextPage(int page);
    void responseMapRequestNextPages(Message message);

    // relay/CommMultiPlay.cpp
    void sendOutcome(ItemMode itemMode, std::initializer_list<int> values);
    void dispatchPlay(RelayCommand command, Message message);

    MessageLink m_link;
    Pairing m_pairing;
    Handshake m_handshake;
    MapTransfer m_map;
    bool m_opponentLeft = false;
};

} // namespace pomo
