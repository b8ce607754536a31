#pragma once

#include "Prelude.h"

// What the store, the shared services and the server clients know of the screens above them.

namespace pomo {

/// The tags under which these screens stand in their scenes.
enum class ScreenTag { Lobby = 1, Match = 2, SignIn = 44 };

/// A screen or popup that keeps some of its buttons disabled.
class LockKeeper {
public:
    virtual ~LockKeeper() = default;
    /// Every button has just been enabled: disable again those that are locked or spent.
    virtual void applyLocks() {}
};

class AccountScreen : public Layer {
public:
    /// The account has signed in on another device.
    virtual void logoutOtherSync() = 0;
};

class SignInScreen : public AccountScreen {};

class LobbyScreen : public AccountScreen, public LockKeeper {
public:
    /// Switches every button and list below `root`. After enabling, each `LockKeeper` from `root` down applies its
    /// locks, parents first; so `applyLocks` itself uses `setButtonsEnabled`.
    static void MenuStatus(bool enabled, Node& root);

    virtual void btnRubyBuyCallback() = 0;
    virtual void btnGoldBuyCallback() = 0;
    virtual void btnDiceBuyCallback() = 0;
    virtual void onQuitBoxClosed() = 0;
    virtual void multiLogoutOtherPlayer() = 0;
    /// Last week's ranking reward has been mailed.
    virtual void lastweekRankReloadPostCount() = 0;
};

class MatchScreen : public AccountScreen {
public:
    virtual void multiLogoutOtherPlayer() = 0;
    virtual void pauselayer() = 0;
};

template <class T>
T* runningScreen(ScreenTag tag)
{
    const Scene* scene = director().runningScene();
    return scene ? scene->child<T>(tag) : nullptr;
}

// Each is null unless that screen is running. Screens ask for the class itself: `runningLobby<MainScene>()`.

template <class T = LobbyScreen>
T* runningLobby()
{
    return runningScreen<T>(ScreenTag::Lobby);
}

template <class T = MatchScreen>
T* runningMatch()
{
    return runningScreen<T>(ScreenTag::Match);
}

inline SignInScreen* runningSignIn()
{
    return runningScreen<SignInScreen>(ScreenTag::SignIn);
}

/// Builds the game's scenes, so that none needs the header of the next.
class SceneFactory {
public:
    virtual ~SceneFactory() = default;

    virtual Ref<Scene> gate(bool signInAtOnce) = 0;
    virtual Ref<Scene> logo() = 0;
    virtual Ref<Scene> login() = 0;
    virtual Ref<Scene> loading() = 0;
    virtual Ref<Scene> match() = 0;
    virtual Ref<Scene> lobby() = 0;
    virtual Ref<Scene> lobbyWithResult() = 0;
};

/// The application installs the factory before its first scene; it ends with the runtime.
void installScenes(std::unique_ptr<SceneFactory> factory);
SceneFactory& scenes();

} // namespace pomo
