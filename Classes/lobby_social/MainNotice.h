#pragma once

#include "data/ui/CommPopup.h"
#include "lobby/stNoticeData.h"
#include "net/DownLoadImage.h"

namespace pomo {

/// One notice's picture on a board. Closing it asks the lobby for the next.
class MainNotice final : public CommPopup, public DownLoadImageDelegate {
public:
    /// `position` is the notice's place in the lobby's list.
    explicit MainNotice(int position);
    static Ref<MainNotice> create(int position) { return make<MainNotice>(position); }

    /// Shows the picture from the writable path, after fetching it if need be.
    void setData(const stNoticeData& notice);
    void onImageDownloadComplete() override;

private:
    void onOpened() override { logDebug("waiting for the notice to be closed"); }
    void onClosing() override;

    void stopAwaitingPicture();
    void openLink();
    void neverShowAgain();

    stNoticeData m_notice;
    int m_position;
    Ref<Sprite> m_board;
};

} // namespace pomo
