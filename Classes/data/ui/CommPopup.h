#pragma once

#include "data/Screens.h"
#include "data/ui/BackKey.h"

namespace pomo {

/// The base of the lobby's popups: a dim backdrop that takes every touch, and content that flies in and out.
/// A popup that wants the back key calls `setKeyboardEvent(*this)`.
class CommPopup : public Layer, public CKeyboardEvent, public LockKeeper {
public:
    static constexpr int kBackdropTag = 500;
    static constexpr int kContentTag = 501;
    static constexpr int kCloseButtonTag = 544;

    /// All three are offsets from the centre of the canvas.
    explicit CommPopup(Vec2 start = {}, Vec2 exit = {}, Vec2 closeButton = {285, 311});
    static Ref<CommPopup> create() { return make<CommPopup>(); }
    static Ref<Scene> scene() { return make<Scene>(create()); }

    /// Closes once, however often it is asked. An override may refuse by not calling this one.
    virtual void removePopupLayer();
    /// Closes, or, where the popup refuses for now, leaves the key on for a later press.
    void onClickBackKey() override;
    bool isClosing() const { return m_closing; }

    /// Canvas-sized. It stays valid while the popup closes.
    Layer& content() const { return *m_content; }
    void removeCloseBtn() { m_content->removeChild(kCloseButtonTag); }

protected:
    /// Runs once, when the content has flown in and waits for touches.
    virtual void onOpened() {}
    /// Runs once, when the closing begins.
    virtual void onClosing() {}
    /// Runs once, when the popup is about to leave the screen for good.
    virtual void onGone() {}

private:
    void onEnter() final;
    void initWithPosition(Vec2 start, Vec2 closeButton);

    Ref<Layer> m_content;
    Vec2 m_exit;
    bool m_closing = false;
};

} // namespace pomo
