/*
 * Sends a reward request as a JSON body, with a loading indicator shown until the answer arrives.
 */
#include "lobby_shop/rewards/RewardServer.h"

#include "data/CommData.h"
#include "data/ui/CommLoading.h"
#include "net/Endpoints.h"

#include <json/writer.h>

namespace pomo {

void postToRewardServer(const Owner& owner, std::string_view path, Json::Value members, HttpClient::Completion answered)
{
    // Written after the caller's members, so this value replaces a "user_idx" among them. The
    // caller's own object, passed by value, stays as it was.
    members["user_idx"] = CommData::sharedObject().getUserIdx();
    CommLoading::showLoading();
    http().send(owner,
                {.url = Endpoints::shared().httpUrl(path),
                 .body = Json::FastWriter().write(members),
                 .headers = {"Content-Type: application/json; charset=utf-8"}},
                [answered = std::move(answered)](const HttpResponse& response) {
                    CommLoading::closeLoading();
                    answered(response);
                });
}

} // namespace pomo
