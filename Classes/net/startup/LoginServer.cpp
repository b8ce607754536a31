#include "net/startup/Login.h"

#include "BuildSettings.h"
#include "data/CommUtil.h"
#include "net/CommNet.h"
#include "net/ImageDownloader.h"
#include "net/Notifications.h"

namespace pomo {

std::string Login::createServerPassword(const std::string& userId)
{
    return {userId.rbegin(), userId.rend()};
}

void Login::fetchUserInfoCompleted()
{
    expect(note::kProcessLoadingGameFriends, [this] { processLoadingGameFriends(); });

    const Ref<Dictionary> user = CommData::sharedObject().GetFBUserInfoDictionary();
    ImageDownloader& downloader = ImageDownloader::sharedObject();
    downloader.setQueType(PictureBatch::Player);
    downloader.setQueMaxCount(1);
    downloader.SendHttpRequest(user->getText(key::kProfileImageUrl), profilePictureFile(user->getText(key::kUserId)));
}

void Login::processLoadingGameFriends()
{
    changeLoadingText(Text::LoadingFriends);
    if (CommData::sharedObject().DownloadProfileIMG() > 0)
        expect(note::kCompletedFetchImgGameFriends, [this] { completedFetchImgGameFriends(); });
    else
        completedFetchImgGameFriends();
}

void Login::completedFetchImgGameFriends()
{
    // Friends who do not play are shown nowhere, so they need no pictures.
    completedFetchImgNonPlayFriends();
}

void Login::completedFetchImgNonPlayFriends()
{
    changeLoadingText(Text::LoadingSignIn);

    const Ref<Dictionary> user = CommData::sharedObject().GetFBUserInfoDictionary();
    const std::string userId = user->getText(key::kUserId);
    observeAuthentication();
    CommNet::sharedObject().setAccount(userId, createServerPassword(userId), user->getText(key::kNickname));
    CommNet::sharedObject().initServerConnect();
}

void Login::observeAuthentication()
{
    expect(note::kChangeToGameServer, [this] { changeToGameServer(); });
    expect(note::kErrorChangeToGameServer, [this] { errorChangeToGameServer(); });
    expect(note::kUserBlockByServer, [this](const Value& until) { userBlockByServer(until.asText()); });
    expect(note::kVerCheckByServer, [this] { verCheckByServer(); });
    expect(note::kErrorUnregiToGameServer, [this] { errorUnregiToGameServer(); });
}

void Login::errorChangeToGameServer()
{
    showAlert(Text::AuthSignInFailed, [this] { onClickServerConnectErr(); });
}

void Login::userBlockByServer(const std::string& until)
{
    showAlert(text(Text::AccountBlockedUntil, until), [this] { onClickServerConnectErr(); });
}

void Login::onClickServerConnectErr()
{
    observeAuthentication();
    CommNet::sharedObject().dissServerConnect();
    CommNet::sharedObject().initServerConnect();
}

void Login::verCheckByServer()
{
    showAlert(Text::UpdateRequired, [this] { onClickMoveAppstore(); });
}

void Login::onClickMoveAppstore()
{
    WrapperClass::Instance().openURL(build::kStorePageUrl);
}

void Login::errorUnregiToGameServer()
{
    CommNet::sharedObject().dissServerConnect();
    // With the kind still stored, the next sign-in screen would try the same account again, and so on for ever.
    CommData::sharedObject().setLoginTYPE(eLoginTYPE::Guest);
    removeLoadingDisplay();
    showAlert(Text::AccountNotRegistered, [this] { onUnregiUser(); });
}

void Login::onUnregiUser()
{
    CommData::changeToLogoScene(*this);
}

void Login::changeToGameServer()
{
    changeLoadingText(Text::LoadingGameData);
    connectGameServer();
}

void Login::connectGameServer()
{
    expect(note::kCompletedGameServerConnect, [this] { completedGameServerConnect(); });
    expect(note::kErrorGameServerConnect, [this] { errorGameServerConnect(); });
    CommNet::sharedObject().connectGameServer();
}

void Login::errorGameServerConnect()
{
    // The token may have gone bad meanwhile, as when the account has signed in elsewhere: only a new one can help.
    showAlert(Text::GameSignInFailed, [this] { onClickServerConnectErr(); });
}

} // namespace pomo
