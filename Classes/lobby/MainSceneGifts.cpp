/*
 * Sends gifts to friends and switches the player's message setting, redrawing the ranking row
 * concerned. A gift is confirmed, requested, then counted towards the daily mission. The setting
 * can be changed from the options or from the ranking; both ways build their request with
 * messageSwitch and share m_messageSwitch, which lets one of them run at a time.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "lobby/LobbyRequest.h"

namespace pomo {
namespace {

/// Stores the choice once the server has it.
Exchange messageSwitch(bool receive, std::function<void()> onStored)
{
    // The server is told whether to block, the inverse of receiving: switching messages on sends
    // false. The callers replace the empty error handler with their own.
    const int ownIdx = CommData::sharedObject().getPlayerDic()->getInt(key::kServerIdx);
    const auto store = [receive, onStored = std::move(onStored)] {
        CommData::sharedObject().setOptionPush(receive);
        onStored();
    };
    return {.send = [ownIdx, receive](CommNet& net) { net.requestMessageBlock(ownIdx, !receive); },
            .reply = note::kMessageBlockCompleted,
            .onReply = store,
            .error = note::kMessageBlockError,
            .onError = [] {},
            .indicator = Indicator::None};
}

} // namespace

void MainScene::sendGiftToBuddy(int serverIdx)
{
    logDebug("user server idx : {}", serverIdx);
    // An index that matches no friend opens no confirmation and sends nothing.
    if (const auto entry = CommData::sharedObject().findFriend(serverIdx)) {
        showConfirm(*this, text(Text::GiftConfirm, entry->getText(key::kName)),
                    [this, serverIdx] { gifttoBuddyOkay(serverIdx); });
    }
}

void MainScene::gifttoBuddyOkay(int serverIdx)
{
    request(*this, {.send = [serverIdx](CommNet& net) { net.requestGiftBuddy(serverIdx); },
                    .commands = {Command::GiftToBuddy},
                    .reply = note::kGiftBuddyCompleted,
                    .onReply = [this, serverIdx] { GiftBuddyCompleted(serverIdx); },
                    .error = note::kGiftBuddyError,
                    .onError = [this] { showMessage(*this, Text::GiftFailed); },
                    .indicator = Indicator::Kept});
}

// The gift request keeps the loading indicator up, so the mission check must come last: it either
// closes the indicator or goes on with a request of its own.
void MainScene::GiftBuddyCompleted(int serverIdx)
{
    reloadRankingRowOf(CommData::sharedObject().getFriendIndexAtServerUid(serverIdx));
    checkDailyMission();
}

void MainScene::GiftBuddyAlreadyPopup(const std::string& message)
{
    logDebug("GiftBuddyAlreadyPopup : {}", message);
    showMessage(*this, message, Size{300, 120});
}

void MainScene::switchMessages(bool on)
{
    if (m_messageSwitch)
        return;
    // The option changes before the server answers; an error or failure puts back the value that
    // CommData still holds.
    m_options.message = on;
    Exchange exchange = messageSwitch(on, [this] { optionRenewalButton(); });
    exchange.onError = exchange.onFailure = [this] { m_options.message = CommData::sharedObject().getOptionPush(); };
    m_messageSwitch = request(*this, std::move(exchange));
}

void MainScene::messageBlockFromWeeklyRank()
{
    if (m_messageSwitch)
        return;
    // Here the new value is the opposite of the stored one, and m_options follows only after the
    // server has accepted it.
    const bool receive = !CommData::sharedObject().getOptionPush();
    Exchange exchange = messageSwitch(receive, [this, receive] { MessageBlockCompletedWeekly(receive); });
    exchange.onError = [this] { MessageBlockErrorWeekly(); };
    m_messageSwitch = request(*this, std::move(exchange));
}

void MainScene::MessageBlockCompletedWeekly(bool receive)
{
    m_options.message = receive;
    reloadRankingRowOf(CommData::sharedObject().getPlayerIndex());
}

// A refusal leaves the row as it was.
void MainScene::MessageBlockErrorWeekly()
{
    logDebug("the message switch was refused");
}

// Friend index 0 is table row 1; weeklyRowTouched does the reverse. Nothing happens while there is
// no ranking table.
void MainScene::reloadRankingRowOf(int friendIndex)
{
    // The boss has the first row.
    if (TableView* table = rankingTable())
        table->reloadRow(friendIndex + 1);
}

} // namespace pomo
