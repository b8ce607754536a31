/*
 * Gives rubies for watching ads, under a cooldown and a daily limit, and, where isKorean holds,
 * for installing a partner app. WrapperClass shows the ad, opens the store and reports back
 * through the delegate calls; only then is the reward claimed from the server. Requests all pass
 * through ask and HttpRequestComplete, which keep m_httpBusy and finish with applyLocks. The ad
 * count and the time of the last ad are kept in CommData, so reopening the popup does not reset
 * them.
 */
#include "lobby_shop/rewards/PopupAD.h"

#include "BuildSettings.h"
#include "data/CommData.h"
#include "data/Ui.h"
#include "lobby/MainScene.h"
#include "lobby_shop/rewards/RewardServer.h"
#include "net/Json.h"

#include <algorithm>

namespace pomo {
namespace {

constexpr char kFolder[] = "main/gift/";
constexpr char kSharedFolder[] = "Common/";
constexpr char kTickKey[] = "timeTick";
constexpr Vec2 kOrigin{68, 433};
constexpr Color kRewardInk{255, 224, 43};
constexpr int kBoxTag = 10;

constexpr std::time_t kCooldownSeconds = 180;
constexpr int kAdsPerDay = 25;
constexpr int kAdRubies = 2;
constexpr int kPartnerRubies = 50;
constexpr int kStatusNoMoreRewards = 901;

/// Negative once the cooldown is over; its last second counts as 0.
std::time_t cooldownLeft()
{
    const std::time_t elapsed = calendar().seconds() - CommData::sharedObject().getAdTimeLast();
    // If the clock was set back, the elapsed time is negative and counts as 0, so the wait never
    // exceeds 180. With the last ad at 1000, the time 1060 leaves 120, and 900 leaves 180 instead
    // of 280.
    return kCooldownSeconds - std::max<std::time_t>(elapsed, 0);
}

std::string getLeftTime()
{
    const std::time_t left = std::max<std::time_t>(cooldownLeft(), 0);
    // 125 seconds left gives 02:05.
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

// Compares local calendar days, not a span of 24 hours: 23:59 and 00:01 two minutes later are
// different days.
bool isToday(std::time_t time)
{
    const std::tm then = calendar().localTime(time);
    const std::tm now = calendar().localNow();
    return then.tm_year == now.tm_year && then.tm_yday == now.tm_yday;
}

// The date is stored with each count, because the constructor needs it to tell whether the count
// belongs to today.
void storeAdCount(int count)
{
    CommData::sharedObject().setADWatchedCount(count);
    CommData::sharedObject().setADTimeDate(calendar().seconds());
}

// Expects two pictures for each name: the plain one and one ending in Dis for the disabled state.
Ref<Button> addOfferButton(Sprite& board, std::string_view name, std::function<void()> touched)
{
    auto button = addButton(board, picturePath(kFolder, fmt::format("{}.png", name)), {}, std::move(touched));
    button->setDisabledPicture(makePicture(kFolder, fmt::format("{}Dis.png", name)));
    return button;
}

/// A ruby and the amount, starting `rise` ruby heights above the corner.
Ref<Label> addRewardLine(Sprite& board, Vec2 corner, float rise, int rubies)
{
    const auto icon = makePicture("main/", "main_ruby.png");
    icon->setScale(0.7f);
    icon->setAnchor(anchor::kLeft);
    board.addAt(icon, corner + Vec2(0, icon->size().height * rise));
    const std::string amount = fmt::format("+{} {}", rubies, text(Text::RubiesWord));
    // The label is returned so that addAdOffer can place the countdown right after it.
    return board.addAt(makeLabel(amount, Font::ExtraBold, 16, kRewardInk, anchor::kLeft),
                       icon->position() + Vec2(icon->size().width / 2 + 10, 5));
}

} // namespace

PopupAD::PopupAD() : CommPopup(kOrigin, kOrigin, {171, 273})
{
    setKeyboardEvent(*this);
    WrapperClass::Instance().purchaseAndAdDelegate = this;

    const auto board = content().addAt(make<Sprite>(sharedPath(kSharedFolder, "gift_board.png")), fromCentre(1, 26));
    const auto title = makePicture(kFolder, "gift_font.png");
    board->addAt(title, {board->size().width / 2, board->size().height - title->size().height - 5});
    // Has to precede startCooldownClock, whose first tick already uses the ad button and the
    // countdown label.
    addAdOffer(*board);

    CommData& data = CommData::sharedObject();
    if (data.isKorean())
        addPartnerOffer(*board);

    // A new day clears the count and the cooldown. This must happen before m_adsSpent is worked
    // out, or yesterday's 25 ads would block today's.
    if (!isToday(data.getAdTimeDate())) {
        storeAdCount(0);
        data.setAdTimeLast(0);
    }
    m_adsSpent = data.getAdWatchedCount() >= kAdsPerDay;
    startCooldownClock();
}

void PopupAD::addAdOffer(Sprite& board)
{
    m_adButton = addOfferButton(board, "gift_btn_Ad", [this] { callback_ClickAD(); });
    m_adButton->setPosition({board.size().width / 2, board.size().height * 0.7f});

    // Read only after the button has been placed, since the reward line is positioned by the
    // button's edges.
    const Rect button = m_adButton->boundingBox();
    const auto reward = addRewardLine(board, {button.left(), button.top()}, 0.3f, kAdRubies);
    m_cooldown = board.addAt(makeLabel("", Font::ExtraBold, 16, kWhite, anchor::kLeft),
                             reward->position() + Vec2(reward->size().width + 5, 0));
}

void PopupAD::addPartnerOffer(Sprite& board)
{
    const float middle = board.size().width / 2;
    m_partnerButton = addOfferButton(board, "gift_btn_Quillnote", [this] { callback_ClickQuillnote(); });
    m_partnerButton->setPosition({middle, m_partnerButton->size().height + 11});

    const Rect button = m_partnerButton->boundingBox();
    const auto picture = make<Sprite>(sharedPath(kSharedFolder, "gift_quillnoteimg.png"));
    board.addAt(picture, {middle, button.top() + 10})->setAnchor(anchor::kBottom);
    addRewardLine(board, {button.left(), picture->boundingBox().top()}, 0.4f, kPartnerRubies);
}

void PopupAD::applyLocks()
{
    // 0 still counts as cooling down, matching timeTick, so 00:00 is shown before the button comes
    // back.
    const bool coolingDown = cooldownLeft() >= 0;
    m_adButton->setEnabled(!m_adsSpent && !coolingDown && !m_httpBusy);
    m_cooldown->setText(getLeftTime());
    m_cooldown->setVisible(!m_adsSpent && coolingDown);
    // m_partnerButton exists only where the partner offer was added. The flag can be set only
    // after a touch on that button, so it also guards against null here.
    if (m_partnerRewardTaken)
        m_partnerButton->setEnabled(false);
}

void PopupAD::callback_ClickAD()
{
    // The cooldown starts with the touch, before the ad is shown, and is not taken back if the ad
    // is not watched to a reward.
    CommData::sharedObject().setAdTimeLast(calendar().seconds());
    startCooldownClock();
    WrapperClass::Instance().showAd();
}

void PopupAD::startCooldownClock()
{
    every(kTickKey, 1, [this] { timeTick(); });
    // A first tick at once, so that the label and the button are right without waiting a second.
    timeTick();
}

void PopupAD::timeTick()
{
    CommData& data = CommData::sharedObject();
    // The clock stops itself when there is nothing left to count. Setting the last time to 0 keeps
    // cooldownLeft far below zero until the next ad.
    if (cooldownLeft() < 0 || data.getAdWatchedCount() >= kAdsPerDay) {
        unschedule(kTickKey);
        data.setAdTimeLast(0);
    }
    applyLocks();
}

void PopupAD::onADWatchResult(int watched)
{
    // Zero means no reward is claimed.
    if (watched != 0)
        http_send_ad_watched(Reward::Ad);
}

void PopupAD::callback_ClickQuillnote()
{
    WrapperClass::Instance().pauseResumeDelegate = this;
    runOnMainThread(*this, [this] { http_send_got_reward_quillnote(); });
}

void PopupAD::http_send_got_reward_quillnote()
{
    ask("/user/reward/check", Reward::PartnerApp, &PopupAD::readRewardCheck);
}

void PopupAD::readRewardCheck(const Dictionary& answer)
{
    const Value& taken = answer.get("result");
    // The server's answer may be a truth value or a number; anything else is ignored and the store
    // is not opened.
    if (!taken.isBool() && !taken.isInt())
        return;
    if (taken.asBool() || taken.asInt() != 0) {
        // The store will not be opened, so a later return to the app is of no interest.
        WrapperClass::Instance().pauseResumeDelegate = nullptr;
        // The button goes grey right after this, because HttpRequestComplete calls applyLocks once
        // the reader is done.
        m_partnerRewardTaken = true;
        return tell(Text::PartnerRewardTaken, 300);
    }
    runOnMainThread(*this, [this] {
        m_waitingForStoreReturn = true;
        WrapperClass::Instance().openURL(build::kPartnerAppUrl);
    });
}

void PopupAD::onCallResume()
{
    WrapperClass::Instance().pauseResumeDelegate = nullptr;
    // The flag is read and cleared in one step, so one trip to the store leads to one install
    // check. A return without such a trip checks nothing.
    if (std::exchange(m_waitingForStoreReturn, false))
        runOnMainThread(*this, [] { WrapperClass::Instance().checkInstallQuillnote(); });
}

void PopupAD::onInstallQuillnoteResult(int installed)
{
    if (installed != 0)
        http_send_ad_watched(Reward::PartnerApp);
    else
        tell(Text::PartnerAppMissing, 320);
}

void PopupAD::http_send_ad_watched(Reward reward)
{
    ask("/user/reward", reward, &PopupAD::readClaim);
}

void PopupAD::readClaim(const Dictionary& answer)
{
    const auto count = findInt(answer, "reward_count");
    // Without a count in the answer nothing is stored and no reward is announced.
    if (!count)
        return;
    // Only ever raises the flag: a count of 25 sets it, and 24 leaves it as it was. The server's
    // count then replaces the local one.
    m_adsSpent |= *count >= kAdsPerDay;
    storeAdCount(*count);
    // The lobby may not be the running scene, so the pointer is tested.
    if (auto* lobby = runningLobby<MainScene>())
        lobby->announceMail();
    tell(Text::RewardGranted, 320);
}

// The reader travels with the request, so each kind of answer reaches its own method through the
// one completion handler.
void PopupAD::ask(std::string_view path, Reward reward, Reader read)
{
    Json::Value members;
    members["reward_id"] = static_cast<int>(reward);
    m_httpBusy = true;
    postToRewardServer(*this, path, members,
                       [this, read](const HttpResponse& response) { HttpRequestComplete(response, read); });
}

void PopupAD::HttpRequestComplete(const HttpResponse& response, Reader read)
{
    m_httpBusy = false;
    // Tested before the general success check, because this status has a meaning of its own: the
    // limit is reached, even if the local count is lower.
    if (response.status == kStatusNoMoreRewards) {
        m_adsSpent = true;
        // A failed request or a body that is not a JSON object gives null and falls through both
        // branches without a message.
        tell(Text::RewardLimitReached, 300);
    } else if (const auto answer = response.succeeded() ? parseJsonObject(response.body) : nullptr) {
        (this->*read)(*answer);
    }
    // Last, so that the flags set by the readers and the cleared m_httpBusy show on the buttons at
    // once.
    applyLocks();
}

void PopupAD::tell(Text message, float width)
{
    showMessage(*this, message, Size{width, 100})->setTag(kBoxTag);
}

void PopupAD::removePopupLayer()
{
    // Closing is ignored while a request is under way, so that its answer still finds the popup
    // open.
    if (!m_httpBusy)
        CommPopup::removePopupLayer();
}

void PopupAD::onClosing()
{
    // Undoes what the constructor and callback_ClickQuillnote registered, so that the bridge no
    // longer reports to a popup that is closing.
    unschedule(kTickKey);
    WrapperClass& bridge = WrapperClass::Instance();
    bridge.purchaseAndAdDelegate = nullptr;
    bridge.pauseResumeDelegate = nullptr;
}

} // namespace pomo
