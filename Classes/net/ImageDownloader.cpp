/*
 * Downloads a batch of pictures and posts one notification when the expected number of answers is
 * in. `setQueMaxCount` has to come before the requests, as it clears the count that their answers
 * raise.
 */
#include "net/ImageDownloader.h"

#include "data/Ui.h"
#include "net/Notifications.h"
#include "net/StoreDownload.h"

namespace pomo {

ImageDownloader& ImageDownloader::sharedObject()
{
    return Singleton<ImageDownloader>::get();
}

void ImageDownloader::resetObject()
{
    Singleton<ImageDownloader>::reset();
}

void ImageDownloader::setQueMaxCount(int count)
{
    m_expected = count;
    m_answered = 0;
}

void ImageDownloader::SendHttpRequest(const std::string& url, const std::string& fileName)
{
    http().send(*this, {url},
                [this, fileName](const HttpResponse& response) { HttpRequestComplete(response, fileName); });
}

void ImageDownloader::HttpRequestComplete(const HttpResponse& response, const std::string& fileName)
{
    // The result is ignored on purpose of the count: a failed download must still move the batch
    // towards its end.
    storeDownload(response, fileName);
    queChecker();
}

void ImageDownloader::queChecker()
{
    ++m_answered;
    // The test is for equality, so with 3 expected the third answer posts and a fourth does not
    // post again.
    if (!queCountCheck())
        return;

    switch (m_type) {
    case PictureBatch::GameFriends: notifications().post(note::kCompletedFetchImgGameFriends); break;
    case PictureBatch::NonPlayFriends: notifications().post(note::kCompletedFetchImgNonPlayFriends); break;
    case PictureBatch::Player: notifications().post(note::kProcessLoadingGameFriends); break;
    }
}

Ref<Sprite> ImageDownloader::getSpriteFromWriteablePath(const std::string& fileName)
{
    if (!CommUtil::existFileFromWriteablePath(fileName))
        return nullptr;
    const auto picture = CommUtil::getSpriteFromWriteablePath(fileName);
    // The file exists here, so a null picture means that it could not be turned into a sprite.
    return picture ? picture : makePicture("sample/", "defaultProfile.png");
}

} // namespace pomo
