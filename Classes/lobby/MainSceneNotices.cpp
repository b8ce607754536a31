/*
 * Fetches the notice list once and shows the notices one at a time, then hands over to
 * popupManage, which also runs when the list has been requested before.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "engine/services/Http.h"
#include "lobby_social/MainNotice.h"
#include "net/Endpoints.h"

namespace pomo {

void MainScene::pomoNotice()
{
    CommData& data = CommData::sharedObject();
    if (data.getNoticesShown())
        return popupManage();
    data.setNoticesShown(true);
    data.loadNoticeNeverSee();
    sendGetNoticeList();
}

void MainScene::sendGetNoticeList()
{
    http().send(*this, {Endpoints::shared().httpUrl("/appnotice/getPostJ?pjseq=9")},
                [this](const HttpResponse& response) { HttpRequestComplete(response); });
}

void MainScene::HttpRequestComplete(const HttpResponse& response)
{
    if (response.succeeded())
        m_notices = parseNotices(response.body);
    showPomoNotice(-1);
}

void MainScene::showPomoNotice(int after)
{
    // Starting from -1 checks position 0 first. If only positions 1 and 3 are to be shown, -1
    // leads to 1, 1 leads to 3, and 3 leads to popupManage.
    for (int position = after + 1; position < std::ssize(m_notices); ++position) {
        if (m_notices[position].show) {
            add(MainNotice::create(position), LobbyZ::Announcement)->setData(m_notices[position]);
            return;
        }
    }
    popupManage();
}

} // namespace pomo
