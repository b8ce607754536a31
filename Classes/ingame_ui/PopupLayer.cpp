/*
 * Holds what the popups of a match share: the layer's set-up, the closing of play, the notices,
 * the pause entry and the record of used chance items. A brief notice removes itself through its
 * own timer, whereas a waiting notice stays until its caller takes it away. Closing for the end of
 * the game goes through the handshake, pick, placement, roll, hit card, shield and give-up popup
 * in one call.
 */
#include "ingame_ui/PopupLayer.h"

#include "ingame_ui/PopupPause.h"
#include "ingame_ui/Props.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr int kNoticeZ = 60;
constexpr int kPauseZ = 999;
constexpr int kTouchPriority = 255;
constexpr float kNoticeSeconds = 2;
constexpr Color kBand{31, 44, 92, 225};

/// The band, which keeps white words readable on the ice of the board, reaches up to `top` above the centre.
Ref<Node> makeNotice(Text text, float top)
{
    constexpr float kBottom = -86;
    constexpr float kMargin = 16;
    auto notice = make<Node>();
    // The height is `top` minus the bottom edge of -86. A brief notice with top -14 gets 72 units;
    // a waiting one with top 46 gets 132, which makes room for the turning icon at the centre.
    notice->addAt(make<ColorLayer>(kBand, Size{kCanvasSize.width, top - kBottom}), {0, kCanvasCentre.y + kBottom});
    notice->addAt(makeLabel(text, Font::Bold, 30), fromCentre(0, -50))->setMaxWidth(kCanvasSize.width - 2 * kMargin);
    return notice;
}

} // namespace

PopupLayer::PopupLayer()
{
    frameCache().addSheet(picturePath("roll/", "dicesheet.plist"));
    // Touches serve the dragging of items. They are not swallowed, so other listeners can still
    // receive them, and a cancelled touch brings the placement interface back, since no ended call
    // will do it.
    listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                     .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                     .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                     .cancelled = [this](const Touch&) { showPlaceInterface(); },
                     .swallows = false,
                     .fixedPriority = kTouchPriority});
}

void PopupLayer::closeForGameEnd()
{
    m_playOver = true;
    endHandshake();
    closePick();
    closePlacement();
    removeRollLayer();
    removeChild(Tag::HitCard);
    removeChild(Tag::Shield);
    closeGiveUp();
}

void PopupLayer::showMultiplayOut()
{
    closeGiveUp();
    showNotice(Text::OpponentLeft, [this](Node& notice) { removeMultiplayOut(notice); });
}

void PopupLayer::showMarkGiveUp()
{
    showNotice(Text::OpponentGaveUp, [this](Node& notice) { removeMarkGiveUp(notice); });
}

void PopupLayer::showNotice(Text text, Callback<Node&> remove)
{
    // The notice carries its own timer and is handed to the callback, so the right node is removed
    // even if another notice has the same tag.
    add(makeNotice(text, -14), kNoticeZ, Tag::Notice)->runAfter(kNoticeSeconds, std::move(remove));
}

void PopupLayer::removeMultiplayOut(Node& notice)
{
    notice.removeFromParent();
}

void PopupLayer::removeMarkGiveUp(Node& notice)
{
    notice.removeFromParent();
}

Ref<Node> PopupLayer::showWaitNotice(Text text, Tag tag)
{
    auto notice = add(makeNotice(text, 46), kNoticeZ, tag);
    notice->addAt(makePicture("main/gamereadyWith/", "grm_icon_loading.png"), kCanvasCentre)
        ->run(forever(rotateBy(2, 360)));
    // No timer is set here: the caller must remove the notice, by this pointer or by its tag.
    return notice;
}

void PopupLayer::initPause()
{
    add(make<PopupPause>(), kPauseZ, Tag::Pause);
}

// With the match decided or the opponent gone, there is nobody to give up to.
void PopupLayer::closeGiveUp()
{
    // A plain pause menu stays open, as it does not offer giving up; with no popup at all there is
    // nothing to do.
    if (auto* popup = child<PopupPause>(Tag::Pause); popup && popup->offersGiveUp())
        popup->removePopupLayer();
}

bool PopupLayer::hasUsed(int chanceItem) const
{
    return std::ranges::count(m_usedChanceItems, chanceItem) > 0;
}

void PopupLayer::spendChanceItem(int chanceItem)
{
    // The layer keeps its own record for hasUsed, besides reporting the use to the shared data.
    m_usedChanceItems.push_back(chanceItem);
    CommData::sharedObject().ingameUseChanceItem(chanceItem);
}

} // namespace pomo
