/*
 * Plays the lobby's reward popups from the outside, tapping buttons and then reading the screen,
 * the local store and the HTTP calls that reached the test server. The fixtures sign in and open
 * their popup while they are constructed, so a test body starts with it on screen. Ads, the
 * partner app and coupons end in a claim sent over HTTP, whose answer a test can replace
 * beforehand. Waiting is done by running frames, or by moving the calendar while the popup is
 * closed.
 */
#include "engine/ui/TextField.h"
#include "lobby_shop/rewards/PopupAD.h"
#include "lobby_shop/rewards/PopupCoupon.h"
#include "tests/lobby_shop/ShopTest.h"

namespace pomo::test {
namespace {

constexpr char kOpenAds[] = "rubygift_btn.png";
constexpr char kAd[] = "gift_btn_Ad.png";
constexpr char kPartner[] = "gift_btn_Quillnote.png";
constexpr char kRewardPath[] = "/user/reward";
constexpr double kDay = 24 * 60 * 60;

class AdTest : public ShopTest {
protected:
    explicit AdTest(Language language = Language::English) : ShopTest(language)
    {
        signIn({});
        press(kOpenAds);
    }

    // Returns with the claim possibly still under way, so callers follow it with a box to expect
    // or some time to run.
    void watchAd()
    {
        game.tapButton(kAd);
        game.tapButton("host_watched.png");
    }

    // The calendar jumps while the popup is closed, so the reopened one has to work out the wait
    // from the stored time and not from a countdown of its own.
    void reopenAfter(double seconds)
    {
        back();
        game.setCalendar(calendar().now() + seconds);
        press(kOpenAds);
    }

    // The doubled braces are fmt's escapes, and the newline belongs to the body: reward 1001 for
    // user 7 gives {"reward_id":1001,"user_idx":7} and a line end.
    std::string claim(int reward)
    {
        return fmt::format("{{\"reward_id\":{},\"user_idx\":{}}}\n", reward, server.idxOf(game.userId()));
    }
};

TEST_F(AdTest, AWatchedAdIsClaimedAndTheNextComesAfter180Seconds)
{
    // The partner's offer is missing in English; PartnerAppTest signs in with Korean to get it.
    EXPECT_FALSE(game.sprite(kPartner));
    game.tapButton(kAd);
    EXPECT_TRUE(game.label("03:00"));
    // The countdown starts with the tap on the ad and not with the reward, so this is the moment
    // the 180 seconds are measured from.
    const std::time_t touched = store().getAdTimeLast();
    // The lobby waits while the claim is on its way.
    bool waited = false;
    const Owner watching;
    // The indicator has gone again by the time the box is answered, so it has to be looked for
    // frame by frame.
    game.beforeFrame(watching, [&] { waited = waited || CommLoading::isShown(); });
    game.tapButton("host_watched.png");
    expectBox(Text::RewardGranted);
    EXPECT_TRUE(waited);
    EXPECT_FALSE(CommLoading::isShown());
    EXPECT_EQ(server.httpCalls().at(0).target, kRewardPath);
    EXPECT_EQ(server.httpCalls().at(0).body, claim(1001));
    EXPECT_EQ(store().getAdWatchedCount(), 1);
    EXPECT_FALSE(game.button(kAd));

    // Jumping 170 seconds leaves about ten to be played, enough to see the countdown reach its
    // end.
    reopenAfter(170);
    game.waitFor("the last second", [&] { return game.label("00:00"); });
    EXPECT_FALSE(game.button(kAd));
    game.waitFor("the button", [&] { return game.button(kAd); });
    // 180 seconds of countdown and one more in which 00:00 stands: the button is back at 181.
    EXPECT_EQ(calendar().seconds() - touched, 181);
    EXPECT_FALSE(game.label("00:00"));
}

TEST_F(AdTest, TheTwentyFifthAdIsTheLastUntilTheNextDay)
{
    // The count comes from the server's answer, so one ad answered with 25 is enough to reach the
    // day's limit.
    server.answerHttp(kRewardPath, {200, R"({"reward_count":25})"});
    watchAd();
    expectBox(Text::RewardGranted);
    // 185 seconds is past the 181 of the ordinary wait, so a button still missing is due to the
    // limit.
    game.advance(185);
    EXPECT_FALSE(game.button(kAd));
    reopenAfter(0);
    EXPECT_FALSE(game.button(kAd));
    reopenAfter(kDay);
    EXPECT_TRUE(game.button(kAd));
    EXPECT_EQ(store().getAdWatchedCount(), 0);
}

TEST_F(AdTest, AnAnswerWithoutACountIsNoRewardAndARefusalEndsTheAds)
{
    // An array in place of an object, an object with another key, and a good body under a failing
    // status: none may show a box or leave the indicator up.
    for (const server::HttpAnswer& answer :
         {server::HttpAnswer{200, "[]"}, {200, R"({"count":3})"}, {500, R"({"reward_count":3})"}}) {
        server.answerHttp(kRewardPath, answer);
        watchAd();
        game.advance(0.5);
        EXPECT_FALSE(game.find<CommAlertMsg>() || CommLoading::isShown()) << answer.body;
        // The tap began the wait although nothing was earned, so the next round needs the 181
        // seconds to find the button again.
        reopenAfter(181);
    }
    EXPECT_EQ(store().getAdWatchedCount(), 0);

    // Status 901 alone, without a body, tells the popup that the limit is reached.
    server.answerHttp(kRewardPath, {901, ""});
    watchAd();
    expectBox(Text::RewardLimitReached);
    game.advance(185);
    EXPECT_FALSE(game.button(kAd));
}

TEST_F(AdTest, AnAdThatIsSkippedOrOutlastsThePopupEarnsNothing)
{
    game.tapButton(kAd);
    press("host_cancel.png");
    // Cancelling the ad does not give the button back; the wait runs from the tap here too.
    EXPECT_FALSE(game.button(kAd));

    reopenAfter(181);
    // The host keeps the result until the popup has been closed, so that it arrives with nobody
    // left to claim the reward.
    game.host().holdResults();
    watchAd();
    game.tapButton(kClose);
    game.host().releaseResults();
    game.advance(1);
    EXPECT_FALSE(game.find<PopupAD>() || CommLoading::isShown());
    EXPECT_THAT(server.httpCalls(), IsEmpty());
}

class PartnerAppTest : public AdTest {
protected:
    PartnerAppTest() : AdTest(Language::Korean) {}

    void visitStorePage()
    {
        press(kPartner);
        // This build names no store page, so the desktop shows its stand-in where it would open.
        if (game.button("host_close.png"))
            game.tapButton("host_close.png");
        // Leaving for the background and coming back stands for the trip to the store; the box
        // about the app is expected after the return.
        game.toBackground();
        game.toForeground();
    }
};

TEST_F(PartnerAppTest, TheRewardIsGivenOnceAndOnlyForAnInstalledApp)
{
    visitStorePage();
    expectBox(Text::PartnerAppMissing);

    game.host().partnerAppInstalled = true;
    visitStorePage();
    expectBox(Text::RewardGranted);
    EXPECT_EQ(server.httpCalls().back().target, kRewardPath);
    EXPECT_EQ(server.httpCalls().back().body, claim(1002));

    visitStorePage();
    expectBox(Text::PartnerRewardTaken);
    // Three visits but two checks: once the reward is taken, the third visit is answered without
    // asking the host.
    EXPECT_EQ(game.host().timesCalled("checkInstallQuillnote"), 2);
    watchAd();
    expectBox(Text::RewardGranted);
    EXPECT_FALSE(game.button(kPartner));
}

// The servers send these rewards by mail: the badge on the letter box counts each one as it comes.
TEST_F(ShopTest, RewardsSentByMailAreCountedOnTheBadge)
{
    signIn({});
    // "none" keeps a missing panel or label apart from a badge that shows a number.
    const auto badge = [&]() -> std::string {
        const Layer* home = runningLobby<MainScene>()->panel(Panel::Home);
        const Label* count = home ? home->child<Label>(HomeTag::MailBadge) : nullptr;
        return count ? count->text() : "none";
    };
    // Counts on the server what the badge should show; posts about defence are left out.
    const auto waiting = [&] {
        return std::to_string(server.account(game.userId(), [](server::Account& account) {
            return std::ranges::count_if(
                account.posts(), [](const server::Post& post) { return post.type != server::PostType::Defense; });
        }));
    };
    EXPECT_EQ(badge(), "none");

    press(kOpenAds);
    game.tapButton(kAd);
    game.tapButton("host_watched.png");
    expectBox(Text::RewardGranted);
    back();
    EXPECT_EQ(badge(), "1");

    press("weekly_option.png");
    press("option_btn_coupon.png");
    game.tap(*game.find<TextField>());
    game.type("POMO-WELCOME");
    game.tapButton("comon_btn_ok.png");
    expectBox(Text::CouponAccepted);
    // The popup closes by itself after success, so the single step back that follows leaves the
    // options.
    game.advance(0.5);
    back();
    EXPECT_EQ(badge(), "2");
    EXPECT_EQ(badge(), waiting());
}

class CouponTest : public ShopTest {
protected:
    CouponTest()
    {
        signIn({});
        press("weekly_option.png");
        press("option_btn_coupon.png");
    }

    void type(std::string_view text)
    {
        game.tap(*game.find<TextField>());
        game.type(text);
    }

    void send(std::string_view code)
    {
        // The popup stays open after a code is turned down, and typing would add to the text still
        // in the field.
        game.find<TextField>()->setValue("");
        type(code);
        game.tapButton("comon_btn_ok.png");
    }
};

TEST_F(CouponTest, OnlyTwelveBytesAreSentAndSuccessClosesThePopup)
{
    // 11 bytes, 13 bytes, and 12 Korean characters that take 36 bytes in UTF-8: the last would
    // pass if characters were counted.
    for (const char* code : {"", "POMO-WELCOM", "POMO-WELCOME!", "포모포모포모포모포모포모"}) {
        send(code);
        expectBox(Text::CouponLength);
    }
    EXPECT_THAT(server.httpCalls(), IsEmpty());

    send("POMO-WELCOME");
    expectBox(Text::CouponAccepted);
    game.advance(0.5);
    EXPECT_FALSE(game.find<PopupCoupon>());
    EXPECT_EQ(server.httpCalls().at(0).body,
              fmt::format("{{\"coupon_code\":\"POMO-WELCOME\",\"device_type\":1,\"user_idx\":{}}}\n",
                          server.idxOf(game.userId())));
    back();
    EXPECT_EQ(runningLobby<MainScene>()->currentPanel(), Panel::Home);
}

TEST_F(CouponTest, ThePopupStaysAfterACrossOrARefusalAndLetsGoOfTheKeyboard)
{
    // Under a box the popup's cross would do nothing, so the box's own is the only one to be seen.
    const auto crosses = [&] { return game.buttons(kClose, game.find<PopupCoupon>()).size(); };
    // Twelve bytes long, so it passes the length check and it is the server that refuses it.
    send("POMO-GOLDBAG");
    game.waitForBox();
    EXPECT_EQ(crosses(), 1u);
    game.answerBox(kClose);
    EXPECT_EQ(crosses(), 1u);
    EXPECT_FALSE(game.find<CommAlertMsg>());
    send("POMO-GOLDBAG");
    expectBox(Text::CouponRefused);

    type("x");
    EXPECT_TRUE(input().focus());
    game.tap(fromCentre(0, 300));
    EXPECT_FALSE(input().focus());
    // The field gets the focus a second time because closing the popup is another way to lose it,
    // apart from the tap beside the field.
    type("x");
    game.tapButton(kClose);
    EXPECT_FALSE(input().focus());
}

} // namespace
} // namespace pomo::test
