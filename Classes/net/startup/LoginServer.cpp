#include "net/startup/Login.h"

#include "BuildSettings.h"
#include "data/CommUtil.h"
#include "net/CommNet.h"
#include "net/Endpoints.h"
#include "net/ImageDownloader.h"
#include "net/Notifications.h"

#include <algorithm>
#include <cstdlib>

namespace pomo {
namespace {

/// Room for a path beside the words; a longer text is set smaller, clear of the button.
constexpr Size kTroubleArea{340, 140};

/// The player's own folders are shown as they would type them, and a long path is broken between its folders, as
/// the box breaks lines only at spaces.
std::string shownPath(const std::string& path)
{
    constexpr std::size_t kLineLetters = 26;
    const char* home = std::getenv("HOME");
    const std::string_view prefix = home ? home : "";
    std::string shown = path;
    if (prefix.size() > 1 && path.starts_with(prefix) && path.size() > prefix.size() && path[prefix.size()] == '/')
        shown = '~' + path.substr(prefix.size());

    std::string broken;
    std::size_t lineStart = 0;
    for (std::size_t from = 0; from < shown.size();) {
        const std::size_t slash = shown.find('/', from);
        const std::size_t end = slash == std::string::npos ? shown.size() : slash + 1;
        if (broken.size() > lineStart && broken.size() - lineStart + (end - from) > kLineLetters) {
            broken += '\n';
            lineStart = broken.size();
        }
        broken.append(shown, from, end - from);
        from = end;
    }
    return broken;
}

Wording troubleWording(const ServerTrouble& trouble)
{
    const std::string where = shownPath(trouble.path);
    switch (trouble.kind) {
    case DataTrouble::InUse: return Text::DataInUse;
    case DataTrouble::Damaged: return text(Text::DataDamaged, where);
    case DataTrouble::DiskFull: return text(Text::DataDiskFull, where);
    case DataTrouble::ReadOnly: return text(Text::DataReadOnly, where);
    case DataTrouble::Unknown: break;
    }
    return Text::AuthSignInFailed;
}

} // namespace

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
    // When the host's own server could not start, that is what the player has to hear, and OK looks for it again.
    const std::optional<ServerTrouble> trouble = serverTrouble();
    if (!trouble)
        return showAlert(Text::AuthSignInFailed, [this] { onClickServerConnectErr(); });
    Wording wording = troubleWording(*trouble);
    std::string line = wording.words;
    std::ranges::replace(line, '\n', ' ');
    logDebug("waiting for OK on why the server cannot serve: {}", line);
    CommAlertMsg::Answer retry = [this] { searchServerAgainAndSignIn(); };
    showAlert(std::move(wording), std::move(retry), kTroubleArea);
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
