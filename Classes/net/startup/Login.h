#pragma once

#include "data/CommData.h"
#include "data/Screens.h"
#include "net/WrapperClass.h"
#include "net/startup/QuitPrompt.h"

#include <functional>
#include <string>

namespace pomo {

/// The title screen. A guest goes from here straight into a match; anyone else is signed in through the host, then to
/// the lobby server, and reaches the lobby once the store holds their data.
class Login final : public SignInScreen, public WrapperClassDelegate {
public:
    static Ref<Scene> scene();
    static std::string createServerPassword(const std::string& userId);

    Login();

    void logoutOtherSync() override;

    void onGooglePlayServicesLoginComplete() override;
    void onGooglePlayServicesLoginFailed() override;
    void onFacebookLoginComplete() override;
    void onFacebookLoginFailed() override;

    // The OK of each loading step's failure box sends its request again (by its place in the chain).
    void errorFriendListRetry() { startStep(0); }
    void errorPetListRetry() { startStep(1); }
    void errorPomoListRetry() { startStep(2); }
    void errorBlanketListRetry() { startStep(3); }
    void errorRankingListRetry() { startStep(4); }
    void errorDefenseListRetry() { startStep(6); }

private:
    // The menu, the platform sign-in and what is on screen: Login.cpp
    void onEnterFinished() override;
    void platformCheck();
    void showLoginMenu();
    void callback_login_google();
    void callback_login_facebook();
    void callback_login_guest();
    void awaitPlatform(eLoginTYPE kind, DelegateSlot<WrapperClassDelegate>& slot, std::function<void()> signIn);
    void awaitServer(std::function<void()> signIn);
    /// After the player has seen to what kept the host's server from starting.
    void searchServerAgainAndSignIn();
    void platformAnswered(DelegateSlot<WrapperClassDelegate>& slot, bool ok);
    void onAuthComplete(bool ok);
    void processLoginLoadingScene();
    void makeLoadingAnimation();
    void changeLoadingText(Text status);
    void removeLoadingDisplay();
    void showAlert(Wording message, CommAlertMsg::Answer ok, Size area = CommAlertMsg::kTextArea);
    void onClickEnd();
    void terminateGame();

    // Pictures, authentication and the game server: LoginServer.cpp
    void fetchUserInfoCompleted();
    void processLoadingGameFriends();
    void completedFetchImgGameFriends();
    void completedFetchImgNonPlayFriends();
    void observeAuthentication();
    void changeToGameServer();
    void errorChangeToGameServer();
    void userBlockByServer(const std::string& until);
    void verCheckByServer();
    void errorUnregiToGameServer();
    void onClickServerConnectErr();
    void onClickMoveAppstore();
    void onUnregiUser();
    void connectGameServer();
    void errorGameServerConnect();

    // The player's data: LoginPlayerData.cpp
    void completedGameServerConnect();
    void startStep(std::size_t index);
    void stepCompleted(std::size_t index);
    void stepFailed(std::size_t index);
    void completedGameServerData();

    /// The screen waits for one thing at a time, so whichever of its answers comes first ends the wait for the others.
    void expect(std::string_view name, Callback<const Value&> handler);

    QuitPrompt m_quitPrompt{*this};
    bool m_loading = false;
};

} // namespace pomo
