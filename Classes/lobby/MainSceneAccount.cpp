#include "lobby/MainScene.h"

#include "data/CommSnd.h"
#include "lobby/LobbyRequest.h"
#include "net/WrapperClass.h"

namespace pomo {

namespace {

constexpr float kGoogleLogoutSeconds = 1;

} // namespace

void MainScene::beginLeaving()
{
    m_loggingOut = true;
    endCallbacks();
    for (const auto& node : std::vector(children())) {
        if (auto* waiting = dynamic_cast<LobbyRequest*>(node.get()))
            waiting->cancel();
    }
    audio().stopMusic();
}

void MainScene::btnLogout(bool google)
{
    if (isBusy())
        return;
    beginLeaving();
    if (!google)
        return WrapperClass::Instance().FacebookLogout();

    WrapperClass::Instance().GooglePlayServicesLogout();
    after("logout", kGoogleLogoutSeconds, [this] {
        // The host may have reported the logout already, and the gate may be signing in again.
        if (runningLobby() == this)
            WrapperClass::Instance().onGooglePlayServicesLogoutComplete();
    });
}

void MainScene::btnDropOut()
{
    if (isBusy())
        return;
    playClickSound();
    const auto askAgain = [this] {
        showConfirm(*this, Text::RemoveAccountConfirm, [this] { executeDropOutGameServer(); });
    };
    showConfirm(*this, Text::RemoveAccountWarning, askAgain, {}, {300, 180});
}

void MainScene::executeDropOutGameServer()
{
    request(*this, {.send = [](CommNet& net) { net.executeDropOut(); },
                    .commands = {Command::DropOut},
                    .reply = note::kDropOutGameServerSuccess,
                    .onReply =
                        [this] {
                            beginLeaving();
                            WrapperClass::Instance().FacebookLogout();
                        },
                    .error = note::kDropOutGameServerFailed,
                    .indicator = Indicator::Kept,
                    .onFailure = [] { CommNet::sharedObject().closeServerConnect(); },
                    .onDismiss =
                        [this] {
                            beginLeaving();
                            director().replaceScene(scenes().login());
                        }});
}

void MainScene::logoutOtherSync()
{
    showRetry(*this, Text::SignedInElsewhere, [] { director().quit(); });
}

} // namespace pomo
