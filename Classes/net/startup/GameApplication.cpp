/*
 * Connects the host's life cycle to the game: launch sets up the server settings, the scene
 * factory and the director, then opens the gate, while the background and foreground calls pause
 * and resume animation, sound and the platform bridge.
 */
#include "net/startup/GameApplication.h"

#include "data/Screens.h"
#include "data/Ui.h"
#include "engine/services/Audio.h"
#include "lobby/MainScene.h"
#include "match/GameMain.h"
#include "net/WrapperClass.h"
#include "net/startup/GoogleScene.h"
#include "net/startup/Loading.h"
#include "net/startup/Login.h"
#include "net/startup/LogoScene.h"

namespace pomo {
namespace {

constexpr double kFrameInterval = 1.0 / 60;

// Lets screens open one another through `scenes()` without knowing the concrete classes.
class GameScenes final : public SceneFactory {
public:
    Ref<Scene> gate(bool signInAtOnce) override { return GoogleScene::scene(signInAtOnce); }
    Ref<Scene> logo() override { return LogoScene::scene(); }
    Ref<Scene> login() override { return Login::scene(); }
    Ref<Scene> loading() override { return Loading::scene(); }
    Ref<Scene> match() override { return GameMain::scene(); }
    Ref<Scene> lobby() override { return MainScene::scene(); }
    Ref<Scene> lobbyWithResult() override { return MainScene::sceneWithResult(); }
};

} // namespace

bool GameApplication::applicationDidFinishLaunching()
{
    // With a search, these are the default settings, which serve until it has an answer.
    Endpoints::shared() = m_endpoints;
    if (m_search)
        awaitEndpoints(*m_search);
    // Has to precede the first scene, since later screens get their successors from this factory.
    installScenes(std::make_unique<GameScenes>());
    director().setCanvasSize(kCanvasSize);
    director().setFrameInterval(kFrameInterval);
    director().replaceScene(GoogleScene::scene(false));
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    director().stopAnimation();
    audio().pause();
    // With no scene running there is no match to pause, and the bridge is not told either.
    if (!director().runningScene())
        return;

    if (MatchScreen* match = runningMatch())
        match->pauselayer();
    WrapperClass::Instance().onCallPause();
}

void GameApplication::applicationWillEnterForeground()
{
    director().startAnimation();
    audio().resume();
    if (!director().runningScene())
        return;

    // A match stays paused until the player resumes it.
    if (!runningMatch())
        director().resume();
    WrapperClass::Instance().onCallResume();
}

} // namespace pomo
