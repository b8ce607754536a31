/*
 * Sends a request for one picture and passes the answer, with the file name it was sent for, to
 * `storeDownload`. The delegate hears of it when that returns true.
 */
#include "net/DownLoadImage.h"

#include "net/StoreDownload.h"

namespace pomo {

DownLoadImage& DownLoadImage::Instance()
{
    return Singleton<DownLoadImage>::get();
}

void DownLoadImage::ImageDownload(const std::string& url, const std::string& fileName)
{
    http().send(*this, {url},
                [this, fileName](const HttpResponse& response) { HttpRequestComplete(response, fileName); });
}

void DownLoadImage::HttpRequestComplete(const HttpResponse& response, const std::string& fileName)
{
    if (storeDownload(response, fileName) && delegate)
        delegate->onImageDownloadComplete();
}

} // namespace pomo
