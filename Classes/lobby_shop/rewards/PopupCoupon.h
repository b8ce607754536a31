#pragma once

#include "data/ui/CommAlertMsg.h"
#include "data/ui/CommPopup.h"

namespace engine {
class TextField;
struct HttpResponse;
} // namespace engine

namespace pomo {

/// Takes a coupon code to the reward server, which sends the gift by mail.
class PopupCoupon final : public CommPopup, public CommAlertMsgDelegate {
public:
    PopupCoupon();
    static Ref<PopupCoupon> create() { return make<PopupCoupon>(); }

    /// Refused while the code is on its way or a message box is up.
    void removePopupLayer() override;

private:
    void onClosing() override;
    void onClosePopup() override;

    bool onTouchBegan(const Touch& touch);
    void clickToSendCode();
    void http_send_coupon_code(const std::string& code);
    void HttpRequestComplete(const HttpResponse& response);
    void tell(const Ref<CommAlertMsg>& box);

    Ref<TextField> m_field;
    bool m_httpBusy = false;
};

} // namespace pomo
