/*
 * Builds a modal box from a board, a text and buttons, and carries its closing through. The
 * factories make the bare box and then add the buttons of its kind by way of addOk(), addCross()
 * and addAnswer(). Buttons, the back key and removePopupLayer() all end in buttoncallback(), which
 * stops further input at once, tells the lobby and the delegate, and leaves the answer and the
 * removal to a main-thread task. An empty answer means that the box just closes.
 */
#include "data/ui/CommAlertMsg.h"

#include "data/Screens.h"
#include "data/Ui.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "main/AlertMsg/";
constexpr Color kTextColor{205, 255, 250};
constexpr float kTextSize = 26;
constexpr float kPlainTextRise = 20;

// Places are offsets from the centre of the canvas. Paired buttons stand at 88 and -88, with OK on
// the positive side; a single OK stands at 0.
constexpr float kButtonScale = 0.8f;
constexpr float kButtonY = -104;
constexpr float kPairedButtonX = 88;
constexpr Vec2 kCrossOffset{180, 150};

constexpr int kContentZ = 50;
constexpr int kOnBoardZ = 4;
constexpr int kOkZ = 6;

void shopCallback(Currency shop)
{
    // The shops open from the lobby, so without a running one the button merely closes its box.
    LobbyScreen* lobby = runningLobby();
    if (!lobby)
        return;
    switch (shop) {
    case Currency::Ruby:
        logDebug("shopOpen ruby");
        lobby->btnRubyBuyCallback();
        break;
    case Currency::Gold:
        logDebug("shopOpen gold");
        lobby->btnGoldBuyCallback();
        break;
    case Currency::Dice:
        logDebug("shopOpen Dice");
        lobby->btnDiceBuyCallback();
        break;
    }
}

} // namespace

// The touch listener is kept in a member because buttoncallback() removes it before the box itself
// goes.
CommAlertMsg::CommAlertMsg(Wording message, Size area, float textRise)
    : m_content(make<Layer>()), m_label(makeLabel(std::move(message), Font::ExtraBold, kTextSize, kTextColor)),
      m_touchListener(swallowTouches())
{
    // A button that is being held would otherwise still fire behind the box.
    input().touchCancelled();
    // Puts the box on top of the back key's stack, so whoever had the key goes silent until the
    // box is removed.
    setKeyboardEvent(*this);
    add(m_content, kContentZ, kContentTag);
    m_content->addAt(makePicture(kFolder, "comon_infoboard.png"), kCanvasCentre);
    m_label->setBox(area, Align::Centre);
    m_content->addAt(m_label, fromCentre(0, textRise), kOnBoardZ);
}

Ref<CommAlertMsg> CommAlertMsg::createWithFormat(Wording message, Size area)
{
    // Only this kind raises its text, by 20; the other factories leave the rise at 0.
    auto box = make<CommAlertMsg>(std::move(message), area, kPlainTextRise);
    box->addOk({});
    return box;
}

Ref<CommAlertMsg> CommAlertMsg::createWithCallback(Wording message, Answer ok, Size area)
{
    auto box = make<CommAlertMsg>(std::move(message), area);
    box->initWithCallbackOkButton(std::move(ok));
    return box;
}

Ref<CommAlertMsg> CommAlertMsg::createWithFormat(Wording message, Answer ok, Size area)
{
    // The empty cancel answer still gets its button, which then closes the box and does nothing
    // else.
    return createWithFormat(std::move(message), std::move(ok), Answer(), area);
}

Ref<CommAlertMsg> CommAlertMsg::createWithFormat(Wording message, Answer ok, Answer cancel, Size area)
{
    auto box = make<CommAlertMsg>(std::move(message), area);
    box->initWithCallbackBothButton(std::move(ok), std::move(cancel));
    return box;
}

Ref<CommAlertMsg> CommAlertMsg::createWithCloseButton(Wording message, Answer ok, Size area)
{
    auto box = make<CommAlertMsg>(std::move(message), area);
    box->initWithCallbackCloseButton(std::move(ok));
    return box;
}

Ref<CommAlertMsg> CommAlertMsg::createWithCloseButtonCallback(Wording message, Answer ok, Answer close, Size area)
{
    auto box = make<CommAlertMsg>(std::move(message), area);
    box->initWithCallbackCloseButtonCallback(std::move(ok), std::move(close));
    return box;
}

Ref<CommAlertMsg> CommAlertMsg::createWithShop(Text message, Currency shop)
{
    auto box = make<CommAlertMsg>(message, kTextArea);
    box->initWithShop(shop);
    return box;
}

Ref<CommAlertMsg> CommAlertMsg::createWithPointbuy(Answer ok)
{
    auto box = make<CommAlertMsg>(Text::ConfirmPurchase, kTextArea);
    box->initWithCallbackPointBuy(std::move(ok));
    return box;
}

Ref<CommAlertMsg> CommAlertMsg::createWithCompletePomoBuy(Answer ok)
{
    auto box = make<CommAlertMsg>(Text::PomoBoughtBox, kTextArea);
    box->initWithCallbackCompletePomoBuy(std::move(ok));
    return box;
}

void CommAlertMsg::initWithCallbackOkButton(Answer ok)
{
    addOk(std::move(ok));
}

void CommAlertMsg::initWithCallbackBothButton(Answer ok, Answer cancel)
{
    addOk(std::move(ok), kPairedButtonX);
    addAnswer(picturePath(kFolder, "comon_btn_cancle.png"), {-kPairedButtonX, kButtonY}, kButtonScale, kOnBoardZ,
              std::move(cancel));
}

void CommAlertMsg::initWithCallbackCloseButtonCallback(Answer ok, Answer close)
{
    addOk(std::move(ok));
    // The cross is at full size here, while the purchase box shrinks it to the scale of its OK
    // button.
    addCross(std::move(close), 1);
}

void CommAlertMsg::initWithShop(Currency shop)
{
    // The currency is captured by value because the callback runs long after this call has
    // returned.
    initWithCallbackCloseButton([shop] { shopCallback(shop); });
}

void CommAlertMsg::initWithCallbackPointBuy(Answer ok)
{
    addOk(std::move(ok));
    addCross({}, kButtonScale);
}

void CommAlertMsg::addOk(Answer ok, float x)
{
    // A copy stays behind for the back key, which gives this answer when setBackKeyActsAsOk() was
    // called. It has to be taken before the move below empties the parameter.
    m_ok = ok;
    addAnswer(picturePath(kFolder, "comon_btn_ok.png"), {x, kButtonY}, kButtonScale, kOkZ, std::move(ok));
}

void CommAlertMsg::addCross(Answer close, float scale)
{
    addAnswer(picturePath("main/", "popup_btn_close.png"), kCrossOffset, scale, kOnBoardZ, std::move(close));
}

void CommAlertMsg::addAnswer(const std::string& picture, Vec2 offset, float scale, int z, Answer answer)
{
    const auto press = [this, answer = std::move(answer)] { buttoncallback(answer); };
    addButton(*m_content, picture, fromCentre(offset), press, z)->setScale(scale);
}

void CommAlertMsg::buttoncallback(Answer answer)
{
    // The first press decides. A second button, the back key or removePopupLayer() finds the flag
    // set and its answer is dropped.
    if (std::exchange(m_closing, true))
        return;
    // The box keeps its place on the stack but stays deaf, so the owner below does not hear the
    // key before the answer has run.
    leaveKeyboardEvent();
    m_touchListener->remove();

    // Not an action: a box over a paused match has to answer too.
    runOnMainThread(*this, [this, answer = std::move(answer)] {
        // The box still holds its place on the back key's stack while the answer runs. If the
        // answer opens another box, that one goes on top, and the removal below then leaves the
        // key with it instead of waking the owner underneath.
        if (answer)
            answer();
        // Done explicitly, so that handing the key on does not depend on when the last reference
        // to the box goes.
        removeBackKeyEvent();
        removeFromParent();
    });

    // The lobby and the delegate hear of the closing here, ahead of the answer, so neither may
    // count on what the answer does.
    if (LobbyScreen* lobby = runningLobby(); lobby && m_gameEnd)
        lobby->onQuitBoxClosed();
    if (m_delegate)
        m_delegate->onClosePopup();
}

} // namespace pomo
