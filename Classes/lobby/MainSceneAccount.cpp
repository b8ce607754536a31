/*
 * Takes the player out of the lobby by logout, account removal or a sign-in elsewhere. Each way
 * goes through beginLeaving(), which silences the lobby before the account is let go. Removal asks
 * twice, then waits for the server: success logs out, and a failure leads to the login screen once
 * its box is closed.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "data/ui/CommLoading.h"
#include "lobby/LobbyRequest.h"
#include "net/WrapperClass.h"

namespace pomo {

namespace {

constexpr float kGoogleLogoutSeconds = 1;
constexpr Size kWarningArea{300, 180};

} // namespace

void MainScene::beginLeaving()
{
    // Set first, since it makes isBusy() true and stops the back key.
    m_loggingOut = true;
    endCallbacks();
    // Iterates over a copy, because cancel() takes the request out of the children being walked.
    // Cancelled requests run no handler, so no late reply reaches a lobby that is leaving.
    for (const auto& node : std::vector(children())) {
        if (auto* waiting = dynamic_cast<LobbyRequest*>(node.get()))
            waiting->cancel();
    }
    MenuStatusOff();
    audio().stopMusic();
}

void MainScene::btnLogout(eLoginTYPE kind)
{
    if (isBusy())
        return;
    beginLeaving();
    if (kind == eLoginTYPE::Facebook)
        return WrapperClass::Instance().FacebookLogout();

    WrapperClass::Instance().GooglePlayServicesLogout();
    // Goes on after a second even if the host never reports the logout.
    after("logout", kGoogleLogoutSeconds, [this] { onLogoutComplete_Google(); });
}

void MainScene::onLogoutComplete_Google()
{
    // The host may have reported the logout already, and the gate may be signing in again.
    if (runningLobby() == this)
        WrapperClass::Instance().onGooglePlayServicesLogoutComplete();
}

void MainScene::btnDropOut()
{
    if (isBusy())
        return;
    playClickSound();
    showConfirm(
        *this, Text::RemoveAccountWarning, [this] { dropOutProcess(); }, {}, kWarningArea);
}

void MainScene::dropOutProcess()
{
    showConfirm(*this, Text::RemoveAccountConfirm, [this] { executeDropOutGameServer(); });
}

void MainScene::executeDropOutGameServer()
{
    // On success the indicator stays up through the logout that follows. On failure the connection
    // is closed first, and the lobby is left only when the player closes the box.
    request(*this, {.send = [](CommNet& net) { net.executeDropOut(); },
                    .commands = {Command::DropOut},
                    .reply = note::kDropOutGameServerSuccess,
                    .onReply = [this] { dropOutGameServerSuccess(); },
                    .error = note::kDropOutGameServerFailed,
                    .indicator = Indicator::Kept,
                    .onFailure = [] { CommNet::sharedObject().closeServerConnect(); },
                    .onDismiss = [this] { dropOutGameServerFailedProcess(); }});
}

void MainScene::dropOutGameServerSuccess()
{
    beginLeaving();
    WrapperClass::Instance().FacebookLogout();
}

void MainScene::dropOutGameServerFailedProcess()
{
    beginLeaving();
    director().replaceScene(scenes().login());
}

void MainScene::logoutOtherSync()
{
    // Nothing that the lobby was doing can be finished now; the box is all that may still be touched.
    CommLoading::closeLoading();
    beginLeaving();
    // The box has to come after beginLeaving(), whose MenuStatusOff() covers what the lobby holds
    // at that moment.
    showRetry(*this, Text::SignedInElsewhere, [] { director().quit(); });
}

} // namespace pomo
