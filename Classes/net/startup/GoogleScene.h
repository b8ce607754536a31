#pragma once

#include "Prelude.h"
#include "net/WrapperClass.h"
#include "net/startup/QuitPrompt.h"

namespace pomo {

/// The gate: the first scene of a run and the one that a logout returns to. It shows nothing while it waits for the
/// host's Google sign-in, and a button to try again when that fails.
class GoogleScene final : public Layer, public WrapperClassDelegate {
public:
    /// At launch the host starts the sign-in by itself; after a logout the gate has to ask for it.
    static Ref<Scene> scene(bool signInAtOnce);

    explicit GoogleScene(bool signInAtOnce);

    void onGooglePlayServicesLoginComplete() override;
    void onGooglePlayServicesLoginFailed() override;

private:
    void onEnterFinished() override;
    void startUpdate();
    void stopUpdate();
    void poll();
    void signIn();
    void createBtnLogin();
    void callbackLogin();
    void onClickEnd();

    QuitPrompt m_quitPrompt{*this};
    bool m_signInAtOnce;
    bool m_signingIn = false;
};

} // namespace pomo
