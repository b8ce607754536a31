#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pomo {

/// One entry of the notice server's list.
struct stNoticeData {
    int index = 0;
    bool show = false;
    std::string title;
    std::string contents;
    std::string imageUrl;
    std::string linkUrl;
    /// The address's last segment in safe characters; empty when there is no picture.
    std::string imageFileName;

    void setData(int number, int isOpen, std::string heading, std::string body, std::string image, std::string link);
    /// Within the writable path. Notices have a folder of their own, because the server picks the name.
    std::string imagePath() const { return "notices/" + imageFileName; }
};

/// The open notices of an answer, in order. What is malformed is left out.
std::vector<stNoticeData> parseNotices(std::string_view body);

} // namespace pomo
