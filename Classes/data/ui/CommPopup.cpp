/*
 * Flies a popup's content in, and on closing flies it out and takes the popup down in timed steps.
 * The cross and the back key both go through removePopupLayer(), which a derived popup may
 * override to refuse. Derived popups follow along through onOpened(), onClosing() and onGone().
 */
#include "data/ui/CommPopup.h"

#include "data/CommSnd.h"
#include "data/Ui.h"

#include <limits>

namespace pomo {
namespace {

constexpr int kContentZ = 50;
constexpr int kCloseButtonZ = 4;
constexpr int kFrontZ = std::numeric_limits<int>::max();

// Closing runs in this order: the content is gone at 0.2 seconds, the backdrop at 0.3 and the
// popup at 0.4. The popup has to go last, since the other two are its children.
constexpr float kFlightSeconds = 0.2f;
constexpr float kBackdropGoneAfter = 0.3f;
constexpr float kGoneAfter = 0.4f;

Action flyTo(Vec2 position, float scale)
{
    return parallel(moveTo(kFlightSeconds, position), scaleTo(kFlightSeconds, scale));
}

} // namespace

CommPopup::CommPopup(Vec2 start, Vec2 exit, Vec2 closeButton) : m_content(make<Layer>()), m_exit(exit)
{
    initWithPosition(start, closeButton);
}

void CommPopup::initWithPosition(Vec2 start, Vec2 closeButton)
{
    swallowTouches();
    add(makeBackdrop(), 0, kBackdropTag);
    addAt(m_content, start, kContentZ, kContentTag);
    addButton(
        *m_content, picturePath("main/", "popup_btn_close.png"), fromCentre(closeButton),
        [this] { removePopupLayer(); }, kCloseButtonZ, kCloseButtonTag);
    m_content->setScale(0);
    m_content->run(sequence(flyTo({}, 1), call([this] { onOpened(); })));
}

void CommPopup::onEnter()
{
    // The popup may enter beneath something with a higher z, and must not take the back key from
    // it.
    CBackKeyMgr::get().sinkBelowCover(*this);
}

// A popup that closes has left the key for good, so this only holds for one that refuses for now.
void CommPopup::onClickBackKey()
{
    removePopupLayer();
    setKeyboardEventEnable(true);
}

void CommPopup::removePopupLayer()
{
    if (std::exchange(m_closing, true))
        return;
    leaveKeyboardEvent();
    // The popup's own buttons would answer a second tap while they shrink.
    add(make<Node>(), kFrontZ)->swallowTouches();
    playCloseSound();

    // Closing may begin during the flight in. Stopping that flight keeps it from fighting the one
    // out, and onOpened() from running on a popup that is closing.
    m_content->stopActions();
    m_content->run(sequence(flyTo(m_exit, 0), removeSelf()));
    runAfter(kBackdropGoneAfter, [this] { removeChild(kBackdropTag); });
    runAfter(kGoneAfter, [this] {
        // The hook runs while the popup is still in the scene and still holds its place on the
        // back key's stack.
        onGone();
        removeBackKeyEvent();
        removeFromParent();
    });
    onClosing();
}

} // namespace pomo
