#pragma once

#include "data/ui/BackKey.h"

namespace pomo {

/// The pause menu, which stops the director. A two-player match cannot stop, so there it offers to give up instead.
class PopupPause final : public Layer, public CKeyboardEvent {
public:
    PopupPause();

    bool offersGiveUp() const { return m_offersGiveUp; }
    /// Lets the match go on.
    void removePopupLayer();
    void onClickBackKey() override { removePopupLayer(); }

private:
    void initPause();
    void initGiveUp();
    void addChoice(const char* picture, float y, std::function<void()> chosen);
    void moveMainMenuCallBack();
    void giveUpPlayResumeCallBack();
    void giveUpCallBack();

    const bool m_offersGiveUp;
};

} // namespace pomo
