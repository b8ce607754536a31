/*
 * Checks the length of a typed code, posts it to the reward server and reports the result in a
 * message box over the popup. A busy flag covers the request and a tagged box covers the message,
 * and the popup refuses to close during either. An accepted code ends with the box closing the
 * popup too, while a refused one leaves the field there for another try.
 */
#include "lobby_shop/rewards/PopupCoupon.h"

#include "data/Ui.h"
#include "engine/ui/TextField.h"
#include "lobby/MainScene.h"
#include "lobby_shop/rewards/RewardServer.h"

namespace pomo {
namespace {

constexpr Vec2 kOrigin{68, 433};
constexpr std::size_t kCodeBytes = 12;
constexpr int kDeviceType = 1;
constexpr int kBoxTag = 365245;
constexpr int kOkZ = 4;

} // namespace

PopupCoupon::PopupCoupon()
    : CommPopup(kOrigin, kOrigin, {285, 150}),
      m_field(make<TextField>("Input Coupon", CommUtil::fontSet30(Font::Display), 30))
{
    setKeyboardEvent(*this);
    const auto board = content().addAt(makePicture("main/option/", "entercode_bg.png"), fromCentre(1, 26));
    m_field->setBox({board->size().width * 0.7f, 40}, Align::Centre, VAlign::Centre);
    content().addAt(m_field, board->position() + Vec2(0, 20));
    content().listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
    addButton(
        content(), picturePath("main/AlertMsg/", "comon_btn_ok.png"), fromCentre(0, -45), [this] { clickToSendCode(); },
        kOkZ)
        ->setScale(0.8f);
}

bool PopupCoupon::onTouchBegan(const Touch& touch)
{
    // A touch outside the field, or one made during a request, ends editing instead of starting
    // it.
    if (!m_httpBusy && m_field->worldBox().contains(touch.location))
        m_field->beginEditing();
    else
        m_field->endEditing();
    return true;
}

void PopupCoupon::clickToSendCode()
{
    m_field->endEditing();
    // The size counts bytes and must be exactly 12: a value of 11 or 13 gets the length message,
    // and no request goes out.
    if (m_field->value().size() == kCodeBytes)
        http_send_coupon_code(m_field->value());
    else
        tell(CommAlertMsg::createWithFormat(Text::CouponLength));
}

void PopupCoupon::http_send_coupon_code(const std::string& code)
{
    Json::Value members;
    members["coupon_code"] = code;
    members["device_type"] = kDeviceType;
    m_httpBusy = true;
    postToRewardServer(*this, "/coupon/use", members,
                       [this](const HttpResponse& response) { HttpRequestComplete(response); });
}

void PopupCoupon::HttpRequestComplete(const HttpResponse& response)
{
    // Cleared before either branch, because removePopupLayer() would go on refusing after the
    // answer if this stayed set.
    m_httpBusy = false;
    if (!response.succeeded())
        return tell(CommAlertMsg::createWithFormat(Text::CouponRefused));
    // The gift waits in the mailbox, and the badge says so.
    if (auto* lobby = runningLobby<MainScene>())
        lobby->announceMail();
    const auto closePopup = [this] { removePopupLayer(); };
    tell(CommAlertMsg::createWithCloseButton(Text::CouponAccepted, closePopup, {320, 100}));
}

// The popup's own cross does nothing under a box, and beside the box's cross it would look like a second way out.
void PopupCoupon::tell(const Ref<CommAlertMsg>& box)
{
    // The tag is how removePopupLayer() finds the box, and the delegate is how onClosePopup() gets
    // to bring the cross back.
    showBox(*this, box)->setTag(kBoxTag);
    box->setDelegate(*this);
    content().child(kCloseButtonTag)->setVisible(false);
}

void PopupCoupon::onClosePopup()
{
    content().child(kCloseButtonTag)->setVisible(true);
}

void PopupCoupon::removePopupLayer()
{
    // A box that is giving its answer is still a child.
    const auto* box = child<CommAlertMsg>(kBoxTag);
    if (!m_httpBusy && (!box || box->isClosing()))
        CommPopup::removePopupLayer();
}

void PopupCoupon::onClosing()
{
    m_field->endEditing();
}

} // namespace pomo
