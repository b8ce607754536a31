/*
 * Asks the player whether to spend a shield against an item or a hell threat and passes the answer
 * to the match. Both kinds share one popup, whose buttons choose their callbacks by the threat.
 * Only the item popup can answer for the player, at once in auto mode or when its clock runs out.
 * answerShield removes the popup before it acts, so the popup's presence marks a question that is
 * still open.
 */
#include "ingame_ui/PopupLayer.h"

#include "ingame_ui/Props.h"
#include "match/GameMain.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "ingame/";
constexpr float kChoiceSeconds = 8;
constexpr int kClockTag = 9950;

enum class Z { Background, Button, Popup = 60, Clock = 100 };

} // namespace

// showShield does not test this, so it has to be asked before a popup is opened.
bool PopupLayer::isEnableShiled() const
{
    return !hasUsed(itemId::kShield) && CommData::sharedObject().ingameChanceItemCount(itemId::kShield) > 0;
}

void PopupLayer::initShield()
{
    if (m_playOver)
        return;
    const auto popup = showShield(Threat::Item);
    if (m_autoMode)
        popup->run(call([this] { autoShiledChoice(); }));
    else
        popup->runAfter(0.1f, [this] { initShieldTimer(); });
}

// Has no clock and no automatic answer: this popup stays until it is answered.
void PopupLayer::initShieldHell()
{
    if (!m_playOver)
        showShield(Threat::Hell);
}

Ref<Node> PopupLayer::showShield(Threat threat)
{
    const auto popup = add(make<Layer>(), Z::Popup, Tag::Shield);
    popup->addAt(makePicture(kFolder, "ingame_shield_bg.png"), fromCentre(1, -2), Z::Background);
    addButton(
        *popup, picturePath(kFolder, "ingame_shield_bt01.png"), fromCentre(-69, -116),
        [=, this] { threat == Threat::Item ? shieldUseCallback() : shieldUseHellCallback(); }, Z::Button);
    addButton(
        *popup, picturePath(kFolder, "ingame_shield_bt02.png"), fromCentre(69, -116),
        [=, this] { threat == Threat::Item ? shieldCloseCallback() : shieldCloseHellCallback(); }, Z::Button);
    return popup;
}

// The clock belongs to the popup, which must still be open here. It empties from 100 to 0 in 8
// seconds and then the choice is made by chance.
void PopupLayer::initShieldTimer()
{
    const auto clock = make<Progress>(picturePath(kFolder, "ingame_shield_clock.png"), Progress::Fill::Clockwise);
    child(Tag::Shield)->addAt(clock, fromCentre(69, -20), Z::Clock, kClockTag);
    clock->setPercent(100);
    clock->run(sequence(progressTo(kChoiceSeconds, 0), call([this] { autoShiledChoice(); })));
}

void PopupLayer::autoShiledChoice()
{
    // randomBelow(2) gives 0 or 1, so the shield is used about half the time.
    answerShield(Threat::Item, randomBelow(2) == 1);
}

void PopupLayer::answerShield(Threat threat, bool use)
{
    auto* match = GameMain::current();
    // An answer that finds no popup has come too late, so a shield is not spent twice for one
    // question.
    if (!match || !child(Tag::Shield))
        return;
    logDebug("{}", use ? "shieldUseCallback" : "shieldCloseCallback");
    removeChild(Tag::Shield);
    if (use)
        spendChanceItem(itemId::kShield);

    const bool twoPlayer = CommData::sharedObject().isMultiplayMode();
    // In multiplayer a refusal is sent as well as a use; otherwise the match gets a separate call
    // for each.
    if (threat == Threat::Item) {
        if (twoPlayer)
            match->multiShiledSendUseBool(use);
        else if (use)
            match->itemShieldUse();
        else
            match->itemShieldPass();
    } else {
        if (twoPlayer)
            match->multiShiledHellSendUseBool(use);
        else if (use)
            match->hellShieldUse();
        else
            match->hellShieldPass();
    }
}

} // namespace pomo
