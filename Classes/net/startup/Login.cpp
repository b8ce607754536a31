/*
 * Signs the player in through Google or Facebook, or lets a guest play. On entry the stored kind
 * of sign-in either starts its platform at once or brings up the menu. A platform sign-in claims a
 * delegate slot of WrapperClass, runs the bridge's messages each frame and ends in
 * `onAuthComplete`, which goes on to the profile or back to the menu. While the endpoints are
 * unknown, `awaitServer` holds the request back. A guest skips all of this and goes directly to
 * the loading scene.
 */
#include "net/startup/Login.h"

#include "data/CommSnd.h"
#include "data/strings/LocalizedString.h"
#include "data/ui/Spinner.h"
#include "net/Endpoints.h"
#include "net/startup/IntroArt.h"

namespace pomo {
namespace {

enum class Tag {
    Background = 250,
    Menu = 254,
    GoogleButton = 255,
    FacebookButton = 256,
    GuestButton = 257,
    Spinner = 1279,
    Status = 7783,
};
enum class Z { Background = 0, Menu = 1, Spinner = 2, Status = 59 };

// Serves both kinds of sign-in.
constexpr char kPollKey[] = "FACEBOOK_LOGIN";
constexpr char kSpinnerKey[] = "spinner";
constexpr char kSearchKey[] = "serverSearch";

// Places in a guest's friend list, which holds only stock characters.
constexpr int kGuestIndex = 3;
constexpr int kGuestOpponentIndex = 2;

} // namespace

Ref<Scene> Login::scene()
{
    return make<Scene>(make<Login>(), ScreenTag::SignIn);
}

Login::Login()
{
    logDebug("check localizatin : {}", LocalizedString::create("INFO"));
    addAt(makePicture(kIntroFolder, kTitlePicture), kCanvasCentre, Z::Background, Tag::Background);
    CommData& data = CommData::sharedObject();
    // Restores the choice of an earlier run, on which `platformCheck` decides once the scene has
    // been entered.
    data.setLoginTYPE(data.getStoredLoginTYPE());
    WrapperClass::Instance().purchaseAndAdDelegate = nullptr;
}

void Login::onEnterFinished()
{
    m_quitPrompt.listen(Text::QuitGame, [this] { onClickEnd(); });
    CommSnd::sharedObject().voicePlayOneOf({"vo_title_01_b", "vo_title_03_a"});
    CommSnd::sharedObject().preLoadSoundVoice_2();
    platformCheck();
}

void Login::platformCheck()
{
    // Messages left over from before this scene must not be taken for answers to the sign-in that
    // starts below.
    WrapperClass::Instance().clearMessage();
    switch (CommData::sharedObject().getLoginTYPE()) {
    case eLoginTYPE::Google: callback_login_google(); break;
    case eLoginTYPE::Facebook: callback_login_facebook(); break;
    // Covers a stored guest as well: guest mode is switched off and the player chooses anew.
    default: CommData::sharedObject().setGuestMode(false); showLoginMenu();
    }
}

void Login::showLoginMenu()
{
    logDebug("waiting for a choice of sign-in");
    // After a failed sign-in the old menu is still there, hidden by `awaitPlatform`; it is
    // replaced by a visible one.
    removeChild(Tag::Menu);
    const auto menu = add(make<Menu>(), Z::Menu, Tag::Menu);
    menu->addAt(makeSignInButton(kGoogleButtonPicture, [this] { callback_login_google(); }), fromCentre(0, -325), 0,
                Tag::GoogleButton);
    menu->addAt(makeSignInButton("intro_fbbutton.png", [this] { callback_login_facebook(); }), fromCentre(0, -410), 0,
                Tag::FacebookButton);
    menu->addAt(makeSignInButton("intro_guestlogin.png", [this] { callback_login_guest(); }), fromCentre(0, -495), 0,
                Tag::GuestButton);
}

// Fills CommData with what a match needs, without asking a server: friend 3 lends the player its
// outfit and items, and friend 2 becomes the opponent. The friend data has to be set up before it
// is read, and all of it before the loading scene, which derives its pictures from the outfits.
void Login::callback_login_guest()
{
    CommData& data = CommData::sharedObject();
    data.setLoginTYPE(eLoginTYPE::Guest);
    data.setGuestMode(true);
    data.initFriendData();
    data.initPetData();

    const Ref<Dictionary> guest = data.getFriendDicAtIndex(kGuestIndex);
    data.setPlayerPomo(guest->getText(key::kPomoType));
    data.setPlayerBlanket(guest->getText(key::kBlanketType));
    // Reads back the value set on the line before, so the two must stay in this order.
    data.setUserBlanket(data.getPlayerBlanket());
    data.setPlayerAddSlot(guest->getText(key::kItemSlots[0]), guest->getText(key::kItemSlots[1]),
                          guest->getText(key::kItemSlots[2]));
    data.setEnemyIndex(kGuestOpponentIndex);
    data.setPlayerIndex(kGuestIndex);

    director().replaceScene(scenes().loading());
}

void Login::callback_login_google()
{
    awaitPlatform(eLoginTYPE::Google, WrapperClass::Instance().googleDelegate,
                  [] { WrapperClass::Instance().GooglePlayServicesLogin(); });
}

void Login::callback_login_facebook()
{
    awaitPlatform(eLoginTYPE::Facebook, WrapperClass::Instance().facebookDelegate,
                  [] { WrapperClass::Instance().FacebookLogin(); });
}

// Common path of both platforms. `slot` is the bridge's delegate slot for this kind and `signIn`
// the request to the host. The slot is claimed and the polling started before the request goes
// out, so that no answer finds the scene unprepared.
void Login::awaitPlatform(eLoginTYPE kind, DelegateSlot<WrapperClassDelegate>& slot, std::function<void()> signIn)
{
    // Hidden while the choice is pending; a failure builds a new menu.
    if (Node* menu = child(Tag::Menu))
        menu->setVisible(false);
    CommData::sharedObject().setLoginTYPE(kind);
    slot = this;
    // No polling and no request yet: `awaitServer` takes over both and makes up for them when the
    // endpoints are known.
    if (!endpointsKnown())
        return awaitServer(std::move(signIn));
    everyFrame(kPollKey, [] { WrapperClass::Instance().runMessage(); });
    signIn();
}

// The host hands out the player's pictures from the server, so even the platform's sign-in has to wait for it.
void Login::awaitServer(std::function<void()> signIn)
{
    logDebug("waiting for the server to be found");
    addAt(makeLabel(Text::LoadingSignIn, Font::Regular, 26), fromCentre(0, -500), Z::Status, Tag::Status)
        ->setAlignment(Align::Centre, VAlign::Centre);
    makeLoadingAnimation();
    // Checks once a frame and stops itself at the first success. The label and spinner of the wait
    // are removed before the request, since `processLoginLoadingScene` adds its own under the same
    // tags.
    everyFrame(kSearchKey, [this, signIn = std::move(signIn)] {
        if (!endpointsKnown())
            return;
        unschedule(kSearchKey);
        removeLoadingDisplay();
        everyFrame(kPollKey, [] { WrapperClass::Instance().runMessage(); });
        signIn();
    });
}

// Starts a new search and checks each frame for its result. It shares its key with `awaitServer`,
// so `onClickEnd` can stop either wait. Once the endpoints are known, the work passes to
// `onClickServerConnectErr`.
void Login::searchServerAgainAndSignIn()
{
    searchServerAgain();
    everyFrame(kSearchKey, [this] {
        if (!endpointsKnown())
            return;
        unschedule(kSearchKey);
        onClickServerConnectErr();
    });
}

void Login::onGooglePlayServicesLoginComplete()
{
    platformAnswered(WrapperClass::Instance().googleDelegate, true);
}

void Login::onGooglePlayServicesLoginFailed()
{
    platformAnswered(WrapperClass::Instance().googleDelegate, false);
}

void Login::onFacebookLoginComplete()
{
    platformAnswered(WrapperClass::Instance().facebookDelegate, true);
}

void Login::onFacebookLoginFailed()
{
    platformAnswered(WrapperClass::Instance().facebookDelegate, false);
}

// Brings a platform's answer to the main thread. The slot is released before the answer is
// handled, so this scene is no longer the delegate when the next step begins. It is captured by
// reference because the bridge's own slot has to be cleared, not a copy.
void Login::platformAnswered(DelegateSlot<WrapperClassDelegate>& slot, bool ok)
{
    runOnMainThread(*this, [this, &slot, ok] {
        slot = nullptr;
        onAuthComplete(ok);
    });
}

void Login::onAuthComplete(bool ok)
{
    // One answer settles the attempt, so polling ends in both cases; a new attempt starts it
    // again.
    unschedule(kPollKey);
    if (ok)
        processLoginLoadingScene();
    else
        showLoginMenu();
}

void Login::processLoginLoadingScene()
{
    director().resume();
    // A second success while the profile is loading changes nothing. `removeLoadingDisplay` clears
    // the flag, after which the loading can be started again.
    if (std::exchange(m_loading, true))
        return;

    removeChild(Tag::Menu);
    addAt(makeLabel(Text::LoadingProfile, Font::Regular, 26), fromCentre(0, -500), Z::Status, Tag::Status)
        ->setAlignment(Align::Centre, VAlign::Centre);
    after(kSpinnerKey, 0, [this] { makeLoadingAnimation(); });
    CommSnd::sharedObject().preLoadSoundEffect();
    fetchUserInfoCompleted();
}

void Login::makeLoadingAnimation()
{
    addAt(makeSpinner(), fromCentre(0, -400), Z::Spinner, Tag::Spinner);
}

// Can be called when no status is shown: the label is looked up on the main thread at the time of
// the change, and a missing one is ignored.
void Login::changeLoadingText(Text status)
{
    runOnMainThread(*this, [this, status] {
        if (auto* label = child<Label>(Tag::Status))
            label->setText(text(status));
    });
}

// Also ends the loading state, so that `processLoginLoadingScene` may run once more.
void Login::removeLoadingDisplay()
{
    m_loading = false;
    removeChild(Tag::Spinner);
    removeChild(Tag::Status);
}

// Waits for one notification. Its arrival drops the scene's observers, so among several expected
// outcomes the first one wins. They are dropped before the handler runs, so that whatever the
// handler itself expects next stays registered.
void Login::expect(std::string_view name, Callback<const Value&> handler)
{
    observe(name, [this, handler = std::move(handler)](const Value& payload) {
        forgetAll();
        handler(payload);
    });
}

// Shows a box whose answer runs `ok`. The quit prompt yields to it, so that the two do not compete
// for the player's answer.
void Login::showAlert(Wording message, CommAlertMsg::Answer ok, Size area)
{
    const auto box = showRetry(*this, std::move(message), std::move(ok), area);
    box->setGameEndAlert();
    m_quitPrompt.yieldTo(*box);
}

void Login::logoutOtherSync()
{
    // The server has given this account to the other device, so the loading must not go on behind the box.
    forgetAll();
    showAlert(Text::SignedInElsewhere, [this] { terminateGame(); });
}

void Login::onClickEnd()
{
    // Either the platform's answer or the server may be awaited at this point. Both checks are
    // stopped, so that no sign-in starts or completes while the game is quitting.
    unschedule(kPollKey);
    unschedule(kSearchKey);
    terminateGame();
}

void Login::terminateGame()
{
    director().quit();
}

} // namespace pomo
