/*
 * Waits for the host's Google sign-in and moves on to the logo scene, or offers a button when it
 * fails. While it waits, `poll` runs the bridge's messages each frame with this scene as their
 * delegate. The answers stop the polling and then do the rest on the main thread.
 */
#include "net/startup/GoogleScene.h"

#include "data/CommData.h"
#include "net/startup/IntroArt.h"

namespace pomo {
namespace {

enum class Tag { Background = 255, Menu = 256 };
enum class Z { Background = 0, Menu = 1 };

constexpr char kPollKey[] = "SCHEDULING_GOOGLE_SCENE";
// The string database is not open yet.
constexpr char kQuitQuestion[] = "Quit the game?";

} // namespace

Ref<Scene> GoogleScene::scene(bool signInAtOnce)
{
    return make<Scene>(make<GoogleScene>(signInAtOnce));
}

GoogleScene::GoogleScene(bool signInAtOnce) : m_signInAtOnce(signInAtOnce)
{
    m_quitPrompt.listen(kQuitQuestion, [this] { onClickEnd(); });
    CommData::sharedObject().setLanguage(deviceLanguage());
}

void GoogleScene::onEnterFinished()
{
    // Polling starts before the request, so that the answer finds someone to run it.
    startUpdate();
    if (m_signInAtOnce)
        signIn();
}

void GoogleScene::startUpdate()
{
    everyFrame(kPollKey, [this] { poll(); });
}

void GoogleScene::stopUpdate()
{
    unschedule(kPollKey);
}

void GoogleScene::poll()
{
    WrapperClass& bridge = WrapperClass::Instance();
    // At launch nobody has called `signIn`, so the slot is claimed here, before the messages run.
    if (!bridge.googleDelegate)
        bridge.googleDelegate = this;
    bridge.runMessage();
}

void GoogleScene::signIn()
{
    WrapperClass& bridge = WrapperClass::Instance();
    bridge.googleDelegate = this;
    bridge.GooglePlayServicesLogin();
}

void GoogleScene::onGooglePlayServicesLoginComplete()
{
    // Has to stop before the slot is cleared below, because `poll` would fill an empty slot again.
    stopUpdate();
    runOnMainThread(*this, [this] {
        WrapperClass::Instance().googleDelegate = nullptr;
        CommData::changeToLogoScene(*this);
    });
}

void GoogleScene::onGooglePlayServicesLoginFailed()
{
    // Lets the button work again for the next try.
    m_signingIn = false;
    stopUpdate();
    runOnMainThread(*this, [this] {
        WrapperClass::Instance().googleDelegate = nullptr;
        createBtnLogin();
    });
}

void GoogleScene::createBtnLogin()
{
    // After a second failure the picture and the button are already there.
    if (child(Tag::Menu))
        return;

    addAt(makePicture(kIntroFolder, kTitlePicture), kCanvasCentre, Z::Background, Tag::Background);
    add(make<Menu>(), Z::Menu, Tag::Menu)
        ->addAt(makeSignInButton(kGoogleButtonPicture, [this] { callbackLogin(); }), fromCentre(0, -440));
}

void GoogleScene::callbackLogin()
{
    // The first tap finds false and goes on; further taps find true and return until a failure
    // resets the flag.
    if (std::exchange(m_signingIn, true))
        return;
    startUpdate();
    signIn();
}

void GoogleScene::onClickEnd()
{
    stopUpdate();
    director().quit();
}

} // namespace pomo
