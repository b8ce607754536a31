#pragma once

#include "data/Items.h"
#include "data/strings/Format.h"
#include "data/ui/BackKey.h"

namespace pomo {

class CommAlertMsgDelegate {
public:
    virtual ~CommAlertMsgDelegate() = default;
    virtual void onClosePopup() {}
};

/// The modal message box. It closes once; the pressed button's callback runs on the next update.
/// The back key closes it without any callback. Ui.h has the short ways to show one.
class CommAlertMsg final : public Layer, public CKeyboardEvent {
public:
    using Answer = std::function<void()>;

    static constexpr Size kTextArea{300, 100};
    static constexpr int kZ = 999;
    static constexpr int kContentTag = 501;

    /// OK only.
    static Ref<CommAlertMsg> createWithFormat(Wording message, Size area = kTextArea);
    static Ref<CommAlertMsg> createWithCallback(Wording message, Answer ok, Size area = kTextArea);
    /// OK and cancel.
    static Ref<CommAlertMsg> createWithFormat(Wording message, Answer ok, Size area = kTextArea);
    static Ref<CommAlertMsg> createWithFormat(Wording message, Answer ok, Answer cancel, Size area = kTextArea);
    /// OK and a cross.
    static Ref<CommAlertMsg> createWithCloseButton(Wording message, Answer ok, Size area = kTextArea);
    static Ref<CommAlertMsg> createWithCloseButtonCallback(Wording message, Answer ok, Answer close,
                                                           Size area = kTextArea);

    static Ref<CommAlertMsg> createWithRubyShop() { return createWithShop(Text::NotEnoughRubies, Currency::Ruby); }
    static Ref<CommAlertMsg> createWithGoldShop() { return createWithShop(Text::NotEnoughGold, Currency::Gold); }
    static Ref<CommAlertMsg> createWithDiceShop() { return createWithShop(Text::NotEnoughDice, Currency::Dice); }
    static Ref<CommAlertMsg> createWithPointbuy(Answer ok);
    static Ref<CommAlertMsg> createWithCompletePomoBuy(Answer ok);

    /// A board without buttons, for the factories.
    CommAlertMsg(Wording message, Size area, float textRise = 0);

    const std::string& message() const { return m_label->text(); }
    bool isClosing() const { return m_closing; }
    /// The screen hears of the closing, however it comes about.
    template <class Screen>
    void setDelegate(Screen& screen)
    {
        m_delegate = {&screen, screen};
    }
    /// Marks the lobby's quit box.
    void setGameEndAlert() { m_gameEnd = true; }
    /// For a box whose screen cannot go on without the answer.
    void setBackKeyActsAsOk() { m_backKeyActsAsOk = true; }

    void removePopupLayer() { buttoncallback({}); }
    void onClickBackKey() override { buttoncallback(m_backKeyActsAsOk ? m_ok : Answer()); }

private:
    static Ref<CommAlertMsg> createWithShop(Text message, Currency shop);

    // The buttons of each kind of box.
    void initWithCallbackOkButton(Answer ok);
    void initWithCallbackBothButton(Answer ok, Answer cancel);
    void initWithCallbackCloseButton(Answer ok) { initWithCallbackCloseButtonCallback(std::move(ok), {}); }
    void initWithCallbackCloseButtonCallback(Answer ok, Answer close);
    void initWithShop(Currency shop);
    void initWithCallbackPointBuy(Answer ok);
    void initWithCallbackCompletePomoBuy(Answer ok) { initWithCallbackOkButton(std::move(ok)); }

    void addOk(Answer ok, float x = 0);
    void addCross(Answer close, float scale);
    void addAnswer(const std::string& picture, Vec2 offset, float scale, int z, Answer answer);
    void buttoncallback(Answer answer);

    Ref<Layer> m_content;
    Ref<Label> m_label;
    Ref<Listener> m_touchListener;
    Weak<CommAlertMsgDelegate> m_delegate;
    Answer m_ok;
    bool m_gameEnd = false;
    bool m_backKeyActsAsOk = false;
    bool m_closing = false;
};

} // namespace pomo
