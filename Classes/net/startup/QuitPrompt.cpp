#include "net/startup/QuitPrompt.h"

#include "data/Ui.h"

namespace pomo {

void QuitPrompt::listen(Wording question, CommAlertMsg::Answer quit)
{
    m_screen.listenToBackKey([this, question = std::move(question), quit = std::move(quit)] {
        if (m_openBoxes == 0)
            endGameMethod(question, quit);
    });
}

void QuitPrompt::endGameMethod(const Wording& question, const CommAlertMsg::Answer& quit)
{
    yieldTo(*showConfirm(m_screen, question, quit));
}

void QuitPrompt::yieldTo(CommAlertMsg& box)
{
    ++m_openBoxes;
    box.setDelegate(*this);
}

void QuitPrompt::onClosePopup()
{
    // Deferred, because the key press that closes a box goes on to the screen.
    runOnMainThread(*this, [this] { --m_openBoxes; });
}

} // namespace pomo
