#pragma once

#include "data/Text.h"
#include "data/ui/CommPopup.h"
#include "net/WrapperClass.h"

namespace engine {
struct HttpResponse;
}

namespace pomo {

/// Rubies for watching an ad and, in Korean, for installing the partner app. The reward server sends them by mail.
class PopupAD final : public CommPopup, public WrapperClassDelegate {
public:
    PopupAD();
    static Ref<PopupAD> create() { return make<PopupAD>(); }

    /// Refused while a request is on its way.
    void removePopupLayer() override;
    void applyLocks() override;

    void onADWatchResult(int watched) override;
    void onCallResume() override;
    void onInstallQuillnoteResult(int installed) override;

private:
    enum class Reward { Ad = 1001, PartnerApp = 1002 };
    using Reader = void (PopupAD::*)(const Dictionary& answer);

    void onClosing() override;

    void addAdOffer(Sprite& board);
    void addPartnerOffer(Sprite& board);

    void callback_ClickAD();
    void startCooldownClock();
    void timeTick();

    void callback_ClickQuillnote();
    void http_send_got_reward_quillnote();
    void readRewardCheck(const Dictionary& answer);

    void http_send_ad_watched(Reward reward);
    void readClaim(const Dictionary& answer);
    /// `read` gets only an answer that succeeded and is a JSON object.
    void ask(std::string_view path, Reward reward, Reader read);
    void HttpRequestComplete(const HttpResponse& response, Reader read);
    void tell(Text message, float width);

    Ref<Button> m_adButton;
    /// Null unless the language is Korean.
    Ref<Button> m_partnerButton;
    Ref<Label> m_cooldown;
    /// The day's ads are used up, by the count or by the server's word.
    bool m_adsSpent = false;
    bool m_partnerRewardTaken = false;
    bool m_httpBusy = false;
    bool m_waitingForStoreReturn = false;
};

} // namespace pomo
