#pragma once

#include "Prelude.h"
#include "engine/services/Http.h"
#include "net/bridge/DelegateSlot.h"

#include <string>

namespace pomo {

class DownLoadImageDelegate : public Delegate {
public:
    virtual void onImageDownloadComplete() {}
};

/// Fetches one notice image at a time into the writable path.
class DownLoadImage final : public Owner {
public:
    static DownLoadImage& Instance();

    /// Is told when a file has been written, and not when a download fails.
    DelegateSlot<DownLoadImageDelegate> delegate;

    /// `fileName` is relative to the writable path and may name a folder in it.
    void ImageDownload(const std::string& url, const std::string& fileName);

private:
    void HttpRequestComplete(const HttpResponse& response, const std::string& fileName);
};

} // namespace pomo
