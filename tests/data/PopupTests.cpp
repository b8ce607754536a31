/*
 * Checks how popups, message boxes and the loading indicator share taps and the back key with the
 * lobby beneath them. Probe classes write a word into one shared event list whenever a button, key
 * or callback reaches them, and the tests compare that list, order included. A press of the key
 * switches the listener off before its owner is told, so an owner that stays open has to switch it
 * on again. Closing takes time, and a popup on its way out must swallow input without acting on
 * it.
 */
#include "tests/data/DataTest.h"

#include "data/ui/CommLoading.h"
#include "data/ui/CommPopup.h"

namespace pomo::test {
namespace {

using Events = std::vector<std::string>;

constexpr Vec2 kOpenButton{60, 60};
constexpr Vec2 kLockedButton{160, 60};
constexpr Vec2 kOk = fromCentre(0, -104);
constexpr Vec2 kPairedOk = fromCentre(88, -104);
constexpr Vec2 kCancel = fromCentre(-88, -104);
constexpr Vec2 kCross = fromCentre(180, 150);

// The button keeps a reference to the list and the bare pointer to the word, so the list must
// outlive the button and the word should be a literal.
Ref<Button> addProbe(Node& parent, Vec2 position, Events& events, const char* event)
{
    return addButton(parent, picturePath("main/", "popup_btn_close.png"), position,
                     [&events, event] { events.emplace_back(event); });
}

class ProbeLobby final : public LobbyScreen, public CKeyboardEvent, public CommAlertMsgDelegate {
public:
    explicit ProbeLobby(Events& events) : m_events(events), m_locked(addProbe(*this, kLockedButton, events, "locked"))
    {
        setKeyboardEvent(*this);
        addProbe(*this, kOpenButton, events, "lobby button");
    }

    // Turns off just the locked button; a test can then tell from its silence that the locks were
    // applied again.
    void applyLocks() override { m_locked->setEnabled(false); }
    void onClickBackKey() override
    {
        // Without this the lobby would hear one press and no more.
        setKeyboardEventEnable(true);
        m_events.emplace_back("lobby back");
    }
    void onClosePopup() override { m_events.emplace_back("delegate"); }
    void onQuitBoxClosed() override { m_events.emplace_back("quit box closed"); }
    void btnRubyBuyCallback() override { m_events.emplace_back("ruby shop"); }
    void btnGoldBuyCallback() override { m_events.emplace_back("gold shop"); }
    void btnDiceBuyCallback() override { m_events.emplace_back("dice shop"); }
    void logoutOtherSync() override {}
    void multiLogoutOtherPlayer() override {}
    void lastweekRankReloadPostCount() override {}

private:
    Events& m_events;
    Ref<Button> m_locked;
};

class ProbePopup final : public CommPopup {
public:
    // The popup flies in from the first offset and out to the second; a zero exit makes it shrink
    // on the spot.
    explicit ProbePopup(Events& events, Vec2 exit = {-127, -493}) : CommPopup({68, 433}, exit), m_events(events)
    {
        setKeyboardEvent(*this);
        addProbe(content(), kCanvasCentre, events, "popup button");
    }

    void applyLocks() override { m_events.emplace_back("popup locks"); }
    /// Refuses to close meanwhile, as a popup does while it waits for an answer.
    void removePopupLayer() override
    {
        if (busy)
            m_events.emplace_back("popup busy");
        else
            CommPopup::removePopupLayer();
    }

    bool busy = false;

private:
    void onClosing() override { m_events.emplace_back("popup closing"); }

    Events& m_events;
};

/// Hears the key with its listener already off, and switches it on again only when told.
class ProbeOwner final : public Layer, public CKeyboardEvent {
public:
    ProbeOwner(Events& events, bool staysOpen) : m_events(events), m_staysOpen(staysOpen) { setKeyboardEvent(*this); }

    void onClickBackKey() override
    {
        // The two words tell whether the listener was already off when the call came; the tests
        // expect the plain one.
        m_events.emplace_back(isListening() ? "heard while on" : "heard");
        if (m_staysOpen)
            setKeyboardEventEnable(true);
    }

private:
    Events& m_events;
    bool m_staysOpen;
};

class Popups : public DataTest {
protected:
    // The fly-in takes 0.2 s, so after 0.25 s the popup stands still and its button is in place.
    // The reference holds only as long as the popup stays in the lobby.
    ProbePopup& openPopup()
    {
        ProbePopup& popup = *lobby.add(make<ProbePopup>(events));
        game.advance(0.25);
        return popup;
    }

    CommAlertMsg::Answer noting(const char* event)
    {
        return [this, event] { events.emplace_back(event); };
    }

    // Empties the list as it hands it over, so that the next check sees new events only.
    Events takeEvents() { return std::exchange(events, {}); }

    // Must stay above lobby, whose initializer passes this list on to the probe.
    Events events;
    ProbeLobby& lobby = *game.stage(make<ProbeLobby>(events), static_cast<int>(ScreenTag::Lobby));
};

TEST_F(Popups, TheBackKeyClosesOneThingAtATime)
{
    openPopup();
    showConfirm(lobby, "?", noting("ok"), noting("cancel"));
    // The key shuts the box without either answer: neither ok nor cancel is noted.
    game.pressBack();
    EXPECT_FALSE(game.find<CommAlertMsg>());
    EXPECT_THAT(takeEvents(), IsEmpty());

    // The second press meets a popup that is already closing; it must not close it twice or fall
    // through to the lobby.
    game.pressBack();
    game.pressBack();
    EXPECT_THAT(takeEvents(), ElementsAre("popup closing"));

    game.advance(0.4);
    game.pressBack();
    game.pressBack();
    EXPECT_THAT(takeEvents(), ElementsAre("lobby back", "lobby back"));
}

TEST_F(Popups, APressSwitchesTheKeyOffAndOnlyAnOwnerThatStaysSwitchesItOn)
{
    // The presses that a deaf owner lets go by reach nobody beneath it.
    for (const bool staysOpen : {false, true}) {
        const auto owner = lobby.add(make<ProbeOwner>(events, staysOpen));
        for (int press = 0; press < 3; ++press)
            game.pressBack();
        // Builds a list of three equal words or of one: the owner that does not switch itself on
        // again hears the first press only.
        EXPECT_EQ(takeEvents(), Events(staysOpen ? 3 : 1, "heard")) << staysOpen;
        EXPECT_EQ(owner->isListening(), staysOpen);
        owner->removeFromParent();
        game.step();
    }
    game.pressBack();
    EXPECT_THAT(events, ElementsAre("lobby back"));
}

TEST_F(Popups, APopupThatRefusesToCloseHearsTheNextPressAndAClosingOneNone)
{
    ProbePopup& popup = openPopup();
    // The first press is refused, and the popup must still be listening for the second.
    popup.busy = true;
    game.pressBack();
    game.pressBack();
    EXPECT_THAT(takeEvents(), ElementsAre("popup busy", "popup busy"));

    popup.busy = false;
    game.pressBack();
    EXPECT_FALSE(popup.isListening());
    game.pressBack();
    // At 0.3 s the flight out of 0.4 s is still going on, so this press too is lost. Only after
    // another 0.2 s is the lobby next in line.
    game.advance(0.3);
    game.pressBack();
    EXPECT_THAT(takeEvents(), ElementsAre("popup closing"));
    game.advance(0.2);
    game.pressBack();
    EXPECT_THAT(takeEvents(), ElementsAre("lobby back"));
}

// What goes on around a closing popup must not hand the key back to it: a box that closes it on its way out, as a
// failure box does, or a popup that opens behind it.
TEST_F(Popups, AClosingPopupStaysDeafWhateverComesAndGoesAroundIt)
{
    // In the first case the box's answer closes the popup beneath it while the box itself goes
    // away. In the second, z 10 keeps the closing popup in front of the new one.
    const std::function<void(ProbePopup&)> around[]{
        [&](ProbePopup& popup) {
            showMessage(lobby, "!", [&popup] { popup.removePopupLayer(); });
            game.tap(kOk);
        },
        [&](ProbePopup& popup) {
            popup.setZ(10);
            popup.removePopupLayer();
            lobby.add(make<ProbePopup>(events));
        },
    };
    for (const auto& comeAndGo : around) {
        ProbePopup& popup = openPopup();
        comeAndGo(popup);
        game.step();
        ASSERT_TRUE(popup.isClosing()) << &comeAndGo - around;
        EXPECT_FALSE(popup.isListening()) << &comeAndGo - around;
        // The popup is gone after this, so its reference must not be used any more.
        game.advance(0.5);
        // Clears what the case left behind, one popup at a time, so that the next case starts with
        // the bare lobby.
        for (auto* behind = game.find<ProbePopup>(); behind; behind = game.find<ProbePopup>()) {
            behind->removeFromParent();
            game.step();
        }
        takeEvents();
    }
}

TEST_F(Popups, OnlyTheTopOfTheStackHearsTheBackKey)
{
    ProbePopup& popup = openPopup();
    showRetry(lobby, "?", noting("retry"));
    // Taking a popup out from under the box must not disturb the order, nor may the lobby get
    // ahead of the box by switching its listener on.
    popup.removeFromParent();
    game.step();
    lobby.setKeyboardEventEnable(true);

    // For a retry box the key counts as its answer, unlike for a confirm box.
    game.pressBack();
    game.pressBack();
    EXPECT_THAT(events, ElementsAre("retry", "lobby back"));
}

TEST_F(Popups, TheStackOutlastsTheDroppingOfAllListeners)
{
    openPopup();
    // The new lobby must be the only one to hear the press, without a trace of the popup and lobby
    // from before.
    input().removeAllListeners();
    game.stage(make<ProbeLobby>(events));
    game.pressBack();
    EXPECT_THAT(events, ElementsAre("lobby back"));
}

TEST_F(Popups, APopupFliesInAndOutAndClosesOnce)
{
    // Holding the popup here keeps it alive after it leaves the lobby, so its last position can be
    // read.
    const auto popup = lobby.add(make<ProbePopup>(events));
    const Layer& content = popup->content();
    game.advance(0.1);
    // Halfway through the 0.2 s the content has half its size and half its offset: 433 / 2 =
    // 216.5.
    EXPECT_NEAR(content.scaleX(), 0.5, 0.01);
    EXPECT_NEAR(content.position().y, 216.5, 1);
    game.advance(0.1);
    EXPECT_NEAR(content.position().length(), 0, 0.01);
    // The lobby's button lies under the popup, and this tap must not reach it.
    game.tap(kOpenButton);
    game.tap(kCanvasCentre);
    EXPECT_THAT(takeEvents(), ElementsAre("popup button"));

    game.tap(fromCentre(285, 311));
    // The tap itself takes a frame, so the start of the closing lies one frame back.
    const double closed = game.now() - Driver::kFrame;
    // Neither another tap on the cross nor a direct call may start the closing again.
    game.tapButton("popup_btn_close.png");
    popup->removePopupLayer();
    EXPECT_THAT(takeEvents(), ElementsAre("popup closing"));
    EXPECT_EQ(game.sounds().size(), 1u);

    game.waitFor("the popup's end", [&] { return !popup->parent(); });
    EXPECT_NEAR(game.now() - closed, 0.4, 0.02);
    EXPECT_NEAR(content.position().y, -493, 0.01);
    game.pressBack();
    EXPECT_THAT(events, ElementsAre("lobby back")) << "although the popup is still held";
}

TEST_F(Popups, AShrinkingPopupsButtonsHearNoSecondTap)
{
    // With a zero exit the button stays under the same point while the popup shrinks, so the
    // second tap would hit it if it still listened.
    ProbePopup& popup = *lobby.add(make<ProbePopup>(events, Vec2{}));
    game.advance(0.25);
    game.tap(kCanvasCentre);
    popup.removePopupLayer();
    game.tap(kCanvasCentre);
    EXPECT_THAT(takeEvents(), ElementsAre("popup button", "popup closing"));
}

TEST_F(Popups, EachButtonOfABoxGivesItsOwnAnswer)
{
    const auto ok = noting("ok");
    const auto no = noting("no");
    const struct {
        std::function<Ref<CommAlertMsg>()> show;
        Vec2 tap;
        Events expected;
    } cases[]{
        {[&] { return showMessage(lobby, "!"); }, kOk, {}},
        {[&] { return showMessage(lobby, "!", ok); }, kOk, {"ok"}},
        {[&] { return showConfirm(lobby, "?", ok, no); }, kPairedOk, {"ok"}},
        {[&] { return showConfirm(lobby, "?", ok, no); }, kCancel, {"no"}},
        {[&] { return showConfirm(lobby, "?", ok); }, kCancel, {}},
        {[&] { return showBox(lobby, CommAlertMsg::createWithCloseButtonCallback("?", ok, no)); }, kCross, {"no"}},
        {[&] { return showBox(lobby, CommAlertMsg::createWithPointbuy(ok)); }, kOk, {"ok"}},
        {[&] { return showBox(lobby, CommAlertMsg::createWithPointbuy(ok)); }, kCross, {}},
        {[&] { return showShortage(lobby, Currency::Ruby); }, kOk, {"ruby shop"}},
        {[&] { return showShortage(lobby, Currency::Gold); }, kOk, {"gold shop"}},
        {[&] { return showShortage(lobby, Currency::Dice); }, kOk, {"dice shop"}},
        {[&] { return showShortage(lobby, Currency::Dice); }, kCross, {}},
    };
    for (const auto& c : cases) {
        const auto box = c.show();
        // Each box must keep this tap from the lobby; otherwise the lobby button's word would come
        // ahead of the expected answer.
        game.tap(kOpenButton);
        game.tap(c.tap);
        EXPECT_EQ(takeEvents(), c.expected) << "case " << &c - cases;
        EXPECT_FALSE(box->parent()) << "case " << &c - cases;
    }
}

TEST_F(Popups, ABoxAnswersOnceEvenWhilePaused)
{
    const auto box = showConfirm(lobby, Text::QuitGame, noting("ok"), noting("cancel"));
    box->setGameEndAlert();
    box->setDelegate(lobby);
    // The box has to answer and leave although the director is paused.
    director().pause();

    // Two taps on ok, one on cancel and the back key all arrive before the next frame, and only
    // the first may count.
    for (const Vec2 point : {kPairedOk, kPairedOk, kCancel}) {
        input().touchBegan(point);
        input().touchEnded(point);
    }
    input().backKeyReleased();
    game.step();
    // The order matters: the lobby's quit box call comes first, then the delegate, and the box's
    // own answer last.
    EXPECT_THAT(events, ElementsAre("quit box closed", "delegate", "ok"));
    EXPECT_FALSE(box->parent());
}

TEST_F(Popups, TheIndicatorStillsTheLobbyUntilItIsClosed)
{
    CommLoading::showLoading();
    game.tap(kOpenButton);
    game.pressBack();
    EXPECT_THAT(events, IsEmpty());

    CommLoading::closeLoading();
    game.tap(kOpenButton);
    // Closing the indicator applies the lobby's locks, so this button, enabled at first, gives no
    // word.
    game.tap(kLockedButton);
    game.pressBack();
    EXPECT_THAT(takeEvents(), ElementsAre("lobby button", "lobby back"));

    openPopup();
    CommLoading::showLoading();
    game.tap(kCanvasCentre);
    // With a popup on top its locks are applied instead, and the second close must not apply them
    // again.
    CommLoading::closeLoading();
    CommLoading::closeLoading();
    game.tap(kCanvasCentre);
    EXPECT_THAT(events, ElementsAre("popup locks", "popup button"));
}

TEST_F(Popups, ABoxThatComesUpOverTheIndicatorIsSeenAndAnswers)
{
    CommLoading::showLoading();
    const auto box = showMessage(lobby, "!", noting("ok"));
    game.step();
    const auto front = game.shownNodes();
    // The list runs front to back, so the smaller position is the one in front: the box over the
    // indicator's backdrop.
    EXPECT_LT(std::ranges::find(front, game.sprite("comon_infoboard.png")),
              std::ranges::find(front, game.sprite("place_back.png")));
    game.tap(kOk);
    EXPECT_THAT(events, ElementsAre("ok"));
}

TEST_F(Popups, ThereIsOneIndicatorAndItsSpinnerSwingsToAndFro)
{
    // Passing false gives the backdrop without the spinner; a later plain call adds the spinner to
    // the same indicator.
    CommLoading::showLoading(false);
    EXPECT_FALSE(game.sprite("loading_00.png"));
    CommLoading::showLoading();
    CommLoading::showLoading();
    EXPECT_EQ(game.sprites("place_back.png").size(), 1u);
    EXPECT_EQ(game.sprites("loading_00.png").size(), 1u);

    // A frame lasts about 0.02 s and the order turns round at 10: in 0.17 s the picture falls by
    // eight, from 09 to 01.
    const std::pair<double, const char*> frames[]{
        {0.22, "loading_10.png"}, {0.02, "loading_09.png"}, {0.17, "loading_01.png"}, {0.02, "loading_00.png"}};
    for (const auto& [seconds, frame] : frames) {
        game.stepBy(seconds);
        EXPECT_TRUE(game.sprite(frame)) << frame;
    }

    // It goes with the next update, and a request that follows at once gets an indicator of its own.
    CommLoading::closeLoading();
    EXPECT_TRUE(game.sprite("place_back.png"));
    game.step();
    EXPECT_FALSE(game.sprite("place_back.png"));
    // Closing when nothing is shown must not take away the indicator that is asked for right after
    // it.
    CommLoading::closeLoading();
    CommLoading::showLoading(false);
    game.step();
    EXPECT_EQ(game.sprites("place_back.png").size(), 1u);
    // Here the old indicator is still waiting for its removal when the new one comes; after the
    // step exactly one must be left.
    CommLoading::closeLoading();
    CommLoading::showLoading(false);
    game.step();
    EXPECT_EQ(game.sprites("place_back.png").size(), 1u);
    EXPECT_TRUE(CommLoading::isShown());
}

TEST_F(Popups, OutsideTheLobbyThereIsNoIndicatorAndNoShop)
{
    // A plain Layer has none of the lobby's callbacks, so the shortage box can show its text and
    // close, but ok opens no shop.
    const auto match = game.stage(make<Layer>(), static_cast<int>(ScreenTag::Match));
    CommLoading::showLoading();
    EXPECT_FALSE(game.sprite("place_back.png"));
    CommLoading::closeLoading();

    showShortage(*match, Currency::Ruby)->setGameEndAlert();
    EXPECT_TRUE(game.label(text(Text::NotEnoughRubies)));
    game.tap(kOk);
    EXPECT_FALSE(game.find<CommAlertMsg>());
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace pomo::test
