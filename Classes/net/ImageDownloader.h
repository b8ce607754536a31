#pragma once

#include "Prelude.h"
#include "engine/services/Http.h"

#include <string>

namespace pomo {

/// Whose pictures a batch holds; selects the notification that ends it.
enum class PictureBatch { GameFriends = 0, NonPlayFriends = 1, Player = 2 };

/// Fetches profile pictures into the writable path, a batch at a time: set its type and count, then send its
/// requests. Every answer counts, good or bad, and the one that reaches the count posts the batch's notification.
class ImageDownloader final : public Owner {
public:
    static ImageDownloader& sharedObject();
    /// Answers that are still on their way are dropped.
    static void resetObject();

    void setQueType(PictureBatch type) { m_type = type; }
    /// Also starts the count of answers again.
    void setQueMaxCount(int count);
    void SendHttpRequest(const std::string& url, const std::string& fileName);
    bool queCountCheck() const { return m_answered == m_expected; }

    /// Whether a stored copy makes the download needless: never, since people change their pictures.
    static bool fileChecker(const std::string& /*url*/, const std::string& /*fileName*/) { return false; }

    /// Null when there is no such file; the stock picture when it does not decode.
    static Ref<Sprite> getSpriteFromWriteablePath(const std::string& fileName);

private:
    void HttpRequestComplete(const HttpResponse& response, const std::string& fileName);
    void queChecker();

    PictureBatch m_type = PictureBatch::GameFriends;
    int m_expected = 0;
    int m_answered = 0;
};

} // namespace pomo
