#include "data/ui/CommLoading.h"

#include "data/Screens.h"
#include "data/Ui.h"
#include "data/ui/Spinner.h"
#include "net/CommNet.h"

namespace pomo {
namespace {

constexpr int kIndicatorZ = 999;
constexpr int kSpinnerZ = 62;
constexpr int kBackdropTag = 500;
constexpr int kSpinnerTag = 501;

} // namespace

void CommLoading::showLoading(bool animated)
{
    logDebug("showloading");
    LobbyScreen* lobby = runningLobby();
    // Signed in elsewhere, the lobby waits for nothing but the box that says so, which must stay pressable.
    if (!lobby || CommNet::sharedObject().isSignedInElsewhere())
        return;
    LobbyScreen::MenuStatus(false, *lobby);
    if (!isShown())
        lobby->add(make<Layer>(), kIndicatorZ, kTag)->add(makeBackdrop(), 0, kBackdropTag);
    if (Node& indicator = *lobby->child(kTag); animated && !indicator.child(kSpinnerTag))
        makeLoadingAnimation(indicator);
}

void CommLoading::makeLoadingAnimation(Node& indicator)
{
    indicator.addAt(makeSpinner(), kCanvasCentre, kSpinnerZ, kSpinnerTag);
}

void CommLoading::closeLoading()
{
    logDebug("closeLoading");
    if (!isShown())
        return;
    LobbyScreen& lobby = *runningLobby();
    // The indicator goes with the next update; untagged at once, so that a request sent meanwhile gets one of its own.
    Node& indicator = *lobby.child(kTag);
    indicator.setTag(kNoTag);
    indicator.run(removeSelf());
    LobbyScreen::MenuStatus(true, lobby);
}

bool CommLoading::isShown()
{
    const LobbyScreen* lobby = runningLobby();
    return lobby && lobby->child(kTag);
}

} // namespace pomo
