/*
 * Takes a match from the start button to the loading scene. The slot items and the blanket are
 * stored, a die is spent on the device, and the server is asked to begin; a refusal gives the die
 * back and opens the popup's phase again. On acceptance the slot items are reported as used, one
 * request after another, or, with empty slots, a die floats away before the scene changes.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby/LobbyRequest.h"
#include "lobby/ready/ReadyLayout.h"
#include "net/CommMulti.h"

namespace pomo {

using namespace ready;

namespace {

/// The target of a match against nobody that the server knows.
constexpr int kNoTarget = 0;

enum class SpentZ { Die = 1001, Label = 1002 };

// Stands for half a second, fades for one, and is hidden after 1.5 seconds.
void showHint(Node& popup, std::string_view name, Vec2 position)
{
    popup.addAt(picture(name), position, Z::Hint)->run(sequence(delay(0.5f), fadeOut(1), hide()));
}

void goToLoadingScene()
{
    director().replaceScene(scenes().loading());
}

} // namespace

void MainScene::btnStartGameCallback()
{
    if (isBusy())
        return;
    if (!m_ready.opponent) {
        showHint(*m_ready.popup, "grn_buttonGoPopup.png", kStartPlace + Vec2{0, 76});
        showHint(*m_ready.popup, "grn_vs_alert.png", kOpponentWindow + Vec2{3, 9});
        return;
    }

    auto& data = CommData::sharedObject();
    const auto opponent = m_ready.opponent;
    logDebug("start: {} against {}", data.getPlayerDic()->getInt(key::kServerIdx), opponent->getInt(key::kServerIdx));
    CommSnd::sharedObject().effectPlay("se_setting_07");
    StartGame(isStockCharacter(*opponent) ? kNoTarget : opponent->getInt(key::kServerIdx));
    data.setRememberedRankIndex(data.getPlayerIndex());
}

void MainScene::BossBtnStartGameCallback()
{
    if (isBusy())
        return;
    CommSnd::sharedObject().effectPlay("se_setting_07");
    StartGame(kNoTarget);
}

void MainScene::checkBeforeGameStart()
{
    auto& data = CommData::sharedObject();
    const auto [first, second, third] = m_ready.slotNames();
    data.setPlayerAddSlot(first, second, third);
    // Makes the popup's choice the saved blanket, which the next popup starts from.
    data.setUserBlanket(data.getPlayerBlanket());
    data.ingameChanceItemSet();
}

void MainScene::StartGame(int targetIdx)
{
    auto& data = CommData::sharedObject();
    checkBeforeGameStart();
    // Built before useUserDice, so it holds the count from before the spending: with 5 dice, 4
    // remain during the request and a refusal restores 5, together with the time left.
    const auto refused = [this, dice = data.getUserDice(), leftTime = data.getUserDiceLeftTime()] {
        CommData::sharedObject().restoreUserDice(dice, leftTime);
        StartInGameFailed();
    };
    if (!data.useUserDice()) {
        showShortage(*this, Currency::Dice);
        // The phase must still be Open here, as removeGameReady ignores a call in another phase.
        // Starting is therefore set further down.
        removeGameReady();
        return;
    }

    data.setMultiplayModeEnabled(m_ready.mode == ReadyMode::TwoPlayer);
    data.setBossPomoModeEnabled(m_ready.mode == ReadyMode::Boss);
    m_ready.phase = ReadyPhase::Starting;
    // A refusal writes back the captured count and time, so the schedules rest until then;
    // StartInGameFailed starts them again.
    stopDiceSchedules();
    request(*this, {.send = [targetIdx](CommNet& net) { net.requestGameStart(targetIdx); },
                    .reply = note::kStartInGameLoadingScene,
                    .onReply = [this] { StartInGameLoadingScene(); },
                    .error = note::kStartInGameFailed,
                    .indicator = Indicator::Kept,
                    .onFailure = refused});
}

void MainScene::StartInGameLoadingScene()
{
    m_voiceSet = VoiceSet::None;
    // A purchase may have been answered since the start button was pressed.
    CommData::sharedObject().ingameChanceItemSet();
    if (m_ready.slotItems.empty())
        callLoadingScene();
    else
        useSlotItem(0);
}

void MainScene::StartInGameFailed()
{
    m_ready.phase = ReadyPhase::Open;
    initDiceScheduler();
    if (panel(Panel::Home))
        initDice();
    MenuStatusOn();
    // In a two-player match the other side may have left while the request was on its way. That is
    // dealt with now that the phase is Open again.
    if (m_ready.mode == ReadyMode::TwoPlayer && CommMulti::sharedObject().hasOpponentLeft())
        multiLogoutOtherPlayer();
}

// The die is spent and the server expects a result, so whatever becomes of an item, the match goes ahead.
void MainScene::useSlotItem(std::size_t index)
{
    // The index ends one past the last slot: two items give the calls 0, 1 and 2, and 2 changes
    // the scene.
    if (index == m_ready.slotItems.size())
        return goToLoadingScene();

    const auto completedItemUse = [this, index] { useSlotItem(index + 1); };
    const auto owned =
        CommData::sharedObject().getServerItemDicAtItemId(ItemGroup::Attack, slotItemId(m_ready.slotItems[index]));
    // Without a record in the server's list there are no indexes to send, so the next slot follows
    // at once.
    if (!owned)
        return completedItemUse();

    const auto send = [owned](CommNet& net) {
        net.requestItemUse(ItemGroup::Attack, owned->getInt(key::kLowIdx), owned->getInt(key::kHighIdx));
    };
    request(*this, {.send = send,
                    .commands = {Command::UseItem},
                    .reply = note::kCompletedItemUse,
                    .onReply = completedItemUse,
                    .error = note::kErrorItemUse,
                    .indicator = Indicator::Kept,
                    .message = std::nullopt,
                    .onFailure = completedItemUse});
}

void MainScene::callLoadingScene()
{
    const Action floatAway = parallel(moveBy(0.8f, {0, 80}), fadeOut(0.8f));
    const auto die = addAt(makePicture("main/weekly/", "weekly_dice.png"), fromCentre(-28, -450), SpentZ::Die);
    die->setScale(1.4f);
    die->run(floatAway);
    addAt(makeLabel("-1", Font::Display, 40, ink::kCream, anchor::kLeft), fromCentre(14, -450), SpentZ::Label)
        ->run(floatAway);
    // The die and its label are gone after 0.8 seconds, which leaves 0.4 before the scene changes.
    runAfter(1.2f, goToLoadingScene);
}

} // namespace pomo
