/*
 * Puts made-up web content before the parts of the game that read it: HTTP answers and notices for
 * the lobby's popups, and downloaded bytes for the picture loader. For an answer, the fake server
 * is prepared first, then a popup is opened and made to ask, and the game runs on until the result
 * has had time to show. The game is shared by all inputs, so each one ends by clearing what it
 * left in the records.
 */
#include "tests/tools/fuzz/Fuzz.h"

#include "data/CommData.h"
#include "lobby_shop/rewards/PopupAD.h"
#include "lobby_shop/rewards/PopupCoupon.h"
#include "lobby_shop/stores/MainRubyshopLayer.h"
#include "lobby_social/MainNotice.h"
#include "net/ImageDownloader.h"
#include "net/StoreDownload.h"
#include "net/bridge/HostEvents.h"
#include "tests/support/GameDriver.h"
#include "tests/support/TestServer.h"

#include <algorithm>

namespace pomo::fuzz {
namespace {

/// The screens that ask over HTTP. The first line says which is to "Ask" and the answer's "Status"; the rest is its
/// body.
class WebAnswers final : public Target {
public:
    // Only the Korean game has the partner's offer.
    WebAnswers() : m_game({.language = Language::Korean}) { m_game.toHome(); }

    void feed(std::string_view input) override
    {
        constexpr int kFirstStatus = 200;
        constexpr int kLastStatus = 999;
        const std::size_t headEnd = input.find('\n');
        // The head must be a line with something in it, as front() below needs one.
        if (headEnd == 0 || headEnd == std::string_view::npos)
            return;
        const Line head = linesOf(input.substr(0, headEnd)).front();
        const std::string body(input.substr(headEnd + 1));
        m_game.server().behave();
        // A head without "Status" gives 0, which is raised to 200.
        m_game.server().answerHttp("/", {std::clamp(head.number("Status"), kFirstStatus, kLastStatus), body});

        // An unknown or missing name leads to the notices, which are parsed straight from the
        // body.
        const std::string asker = head.word("Ask");
        if (asker == "purchase")
            buyRubies();
        else if (asker == "ad")
            claimAdReward();
        else if (asker == "partner")
            checkPartnerReward();
        else if (asker == "coupon")
            sendCoupon();
        else
            showNotices(body);

        m_game.step(3);
        if (const Button* decline = m_game.button("host_cancel.png"))
            m_game.tap(*decline);
        // One game serves the whole run, and these records would otherwise grow with each input.
        m_game.server().clearLog();
        m_game.clearPosted();
        m_game.clearSounds();
        m_game.host().calls.clear();
        m_game.host().browsed.clear();
    }

private:
    // Shows the popup and lets a second of game time go by before the caller presses anything in
    // it.
    void open(const Ref<CommPopup>& popup)
    {
        m_game.stage(popup);
        m_game.stepBy(1);
    }

    void buyRubies()
    {
        open(MainRubyshopLayer::create());
        m_game.tapButton("rubyshop_bt_buy.png");
    }

    void claimAdReward()
    {
        open(PopupAD::create());
        // No advertisement runs here; the event that tells of its end is raised by hand.
        host_events::adFinished(1);
    }

    void checkPartnerReward()
    {
        open(PopupAD::create());
        m_game.tapButton("gift_btn_Quillnote.png");
    }

    void sendCoupon()
    {
        open(PopupCoupon::create());
        m_game.tap(fromCentre(0, 46));
        // The code is always the same, since the input varies the answer and not the request.
        m_game.type("POMO-WELCOME");
        m_game.tapButton("comon_btn_ok.png");
    }

    void showNotices(const std::string& body)
    {
        for (const stNoticeData& notice : parseNotices(body)) {
            // Finds hidden files and also paths that climb: "a/../b" contains "/." too.
            check(notice.imagePath().find("/.") == std::string::npos, "a notice names the file " + notice.imagePath());
            const auto popup = MainNotice::create(0);
            open(popup);
            popup->setData(notice);
        }
    }

    test::GameDriver m_game;
};

/// The input is a profile picture as it was downloaded.
class Pictures final : public Target {
public:
    void feed(std::string_view input) override
    {
        constexpr char kFile[] = "temp.png";
        storeDownload({.status = 200, .body = std::string(input)}, kFile);
        // Bytes that are no picture must still lead to a sprite, so a null result is a failure
        // whatever the input.
        check(ImageDownloader::getSpriteFromWriteablePath(kFile) != nullptr, "no picture stands in for a bad one");
    }

private:
    test::Driver m_driver;
};

const Entry<WebAnswers> kAnswers("web");
const Entry<Pictures> kPictures("pictures");

} // namespace
} // namespace pomo::fuzz
