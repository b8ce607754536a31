/*
 * Lets the player pick a dice item in place of the gauge and applies it to the throw. The choice
 * lives in m_roll.item, from which the item buttons, the roll button and the tile overlays are
 * redrawn. When the throw begins, throwWithItem spends the item and either goes on to rollStart
 * or, for Change, closes the panel without rolling.
 */
#include "ingame_ui/roll/RollParts.h"
#include "match/GameMain.h"
#include "net/CommMulti.h"

namespace pomo {

using namespace roll;

namespace {

constexpr float kSwapSeconds = 0.5f;

struct ItemButton {
    DiceItem item;
    Part tag;
    Vec2 place;
    Vec2 badge;
};

constexpr ItemButton kItemButtons[]{
    {DiceItem::Double, Part::DoubleButton, fromCentre(-167, 207), fromCentre(-146, 229)},
    {DiceItem::Change, Part::ChangeButton, fromCentre(161, 207), fromCentre(182, 229)},
    {DiceItem::Odd, Part::OddButton, fromCentre(-161, -117), fromCentre(-140, -98)},
    {DiceItem::Even, Part::EvenButton, fromCentre(161, -117), fromCentre(182, -98)},
};

/// Odd and even are two uses of one chance item.
constexpr int chanceItemOf(DiceItem item)
{
    return item == DiceItem::Double   ? itemId::kDouble
           : item == DiceItem::Change ? itemId::kDiceChange
                                      : itemId::kOddEven;
}

int stockOf(DiceItem item)
{
    return CommData::sharedObject().ingameChanceItemCount(chanceItemOf(item));
}

std::string buttonPath(DiceItem item, const char* variant)
{
    return picturePath(kFolder, formatText("roll_btn_%s%s.png", {pictureWord(item), variant}));
}

} // namespace

void PopupLayer::initItemButtons()
{
    auto& panel = rollPanel();
    for (const auto& [item, tag, place, badgePlace] : kItemButtons) {
        // Only missing stock disables a button. An item that was already used but is still in
        // stock stays pressable, so that the press can be answered with a message.
        addButton(
            panel, buttonPath(item, ""), place, [this, chosen = item] { itemButtonPressed(chosen); }, Z::Button, tag)
            ->setEnabled(stockOf(item) > 0);
        const auto badge = panel.addAt(makePicture("main/gameready/", "grn_number.png"), badgePlace, Z::Badge);
        badge->addAt(makeLabel(std::to_string(stockOf(item)), Font::Bold, 18, kPaleCream), badge->size().centre())
            ->setMaxWidth(badge->size().width - 6);
    }
    refreshItemButtons();
}

void PopupLayer::refreshItemButtons()
{
    for (const auto& button : kItemButtons) {
        // Odd and Even map to the same chance item, so once either has been used both lose their
        // usable picture.
        const bool usable = stockOf(button.item) > 0 && !hasUsed(chanceItemOf(button.item));
        const char* variant = button.item == m_roll.item ? "-selected" : usable ? "" : "-noneuse";
        setButtonPicture(*findButton(rollPanel(), button.tag), buttonPath(button.item, variant));
    }
}

void PopupLayer::itemButtonPressed(DiceItem item)
{
    switch (item) {
    case DiceItem::Odd: return btnRollOddCallBack();
    case DiceItem::Even: return btnRollEvenCallBack();
    case DiceItem::Double: return btnRollDoubleCallBack();
    case DiceItem::Change: return btnRollChangeCallBack();
    case DiceItem::None: return;
    }
}

void PopupLayer::btnRollItemCallBack(DiceItem item)
{
    // Passing the item that is already selected clears the selection: Odd after Odd gives None,
    // while Even after Odd switches straight to Even.
    if (hasUsed(chanceItemOf(item)))
        showMessage(*this, Text::ChanceItemOncePerMatch);
    else
        selectItem(item == m_roll.item ? DiceItem::None : item);
}

// A selected item takes the place of the gauge.
void PopupLayer::selectItem(DiceItem item)
{
    // This comes first because both redraws below read the selection from m_roll.
    m_roll.item = item;
    refreshItemButtons();
    showRollButton();
    turnGage(false);
    // With an item selected the poll stops, so holding the roll button no longer brings up a
    // needle. Clearing the selection starts it again.
    pollRollButton(item == DiceItem::None);

    if (auto* match = GameMain::current()) {
        // The old overlay goes first, otherwise a switch from Odd to Even would leave both sets of
        // tiles marked.
        match->unshowTileOverlap();
        if (item == DiceItem::Odd)
            match->oddPositionOverlap();
        else if (item == DiceItem::Even)
            match->evenPositionOverlap();
    }
}

void PopupLayer::throwWithItem()
{
    // The item is spent but stays in m_roll.item, because rollStop still passes it to throwDice.
    spendChanceItem(chanceItemOf(m_roll.item));
    if (m_roll.item != DiceItem::Change)
        return rollStart();

    if (CommData::sharedObject().isMultiplayMode())
        CommMulti::sharedObject().sendDiceChange();
    // Change throws no dice, so neither rollStop nor handOver runs, and this step has to close the
    // panel itself. It runs on the panel, so removing the panel earlier cancels the swap.
    rollPanel().runAfter(kSwapSeconds, [this] {
        removeRollLayer();
        sound().voicePlay("vo_diceitem_swap_a");
        sound().effectPlay("se_diceitem_swap");
        if (auto* match = GameMain::current())
            match->pomoChange();
    });
}

} // namespace pomo
