/*
 * Runs the start of the game as a chain of timers and one notification. Entering the scene starts
 * a three-second wait on the logo, then the host plays the video, and its closing notification
 * clears the logo and leads, after a short pause, to a fade into the sign-in screen.
 */
#include "net/startup/LogoScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "data/DBManager.h"
#include "data/Screens.h"
#include "net/Notifications.h"
#include "net/WrapperClass.h"
#include "net/startup/IntroArt.h"

namespace pomo {
namespace {

constexpr int kLogoTag = 255;
constexpr float kLogoSeconds = 3;
constexpr float kPauseAfterVideo = 0.1f;
constexpr float kFadeSeconds = 1;

} // namespace

Ref<Scene> LogoScene::scene()
{
    return make<Scene>(make<LogoScene>());
}

LogoScene::LogoScene()
{
    CommData::sharedObject().setLanguage(deviceLanguage());
    DBManager::Instance().loadTexts();
    // The picture is a child of the tagged white layer, so removing that one tag clears both.
    add(make<ColorLayer>(kWhite), 0, kLogoTag)->addAt(makePicture(kIntroFolder, "intro_logo.png"), kCanvasCentre);
}

void LogoScene::onEnterFinished()
{
    after("intro", kLogoSeconds, [this] { playtoIntro(); });
}

void LogoScene::playtoIntro()
{
    // Observed before the video starts, so that its end cannot be missed.
    observe(note::kCloseIntroInLoginScene, [this] { closeIntroInLoginScene(); });
    WrapperClass::Instance().playVideo("openning");
}

void LogoScene::closeIntroInLoginScene()
{
    forget(note::kCloseIntroInLoginScene);
    removeChild(kLogoTag);
    CommSnd::sharedObject().preLoadSoundVoice();
    after("leave", kPauseAfterVideo, [this] { sceneChangeToLoginScene(); });
}

void LogoScene::sceneChangeToLoginScene()
{
    director().replaceScene(scenes().login(), kFadeSeconds);
}

} // namespace pomo
