#pragma once

#include "data/ui/CommAlertMsg.h"

#include <functional>
#include <string>

namespace pomo {

/// The back key of the gate and of the sign-in screen: while no box is open, it asks whether to quit the game.
class QuitPrompt final : public Owner, public CommAlertMsgDelegate {
public:
    explicit QuitPrompt(Node& screen) : m_screen(screen) {}

    void listen(Wording question, CommAlertMsg::Answer quit);
    /// Leaves the back key to a box of the screen's own for as long as that is open.
    void yieldTo(CommAlertMsg& box);

private:
    void endGameMethod(const Wording& question, const CommAlertMsg::Answer& quit);
    void onClosePopup() override;

    Node& m_screen;
    int m_openBoxes = 0;
};

} // namespace pomo
