/*
 * Runs the pick that decides who goes first. In multiplayer it waits for the opponent to load and
 * then for the order to be settled, each step guarded by a failure notice and a timeout; otherwise
 * it goes straight to the dishes. A tap or the clock running out ends in btnBakeCallBack, and the
 * opened dish's callback closes the panel and tells the match who starts. The state in between
 * lives in m_pick.
 */
#include "ingame_ui/PopupLayer.h"

#include "ingame_ui/Props.h"
#include "ingame_ui/popups/PickCard.h"
#include "ingame_ui/popups/PickDish.h"
#include "match/GameMain.h"
#include "net/CommMulti.h"
#include "net/Notifications.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "rollselect/";
constexpr float kHandshakeSeconds = 60;
constexpr float kPickSeconds = 10;
constexpr char kHandshakeKey[] = "handshake";
constexpr char kBoredKey[] = "bored";

enum class PickTag { Caption = 5020, Clock = 5100 };
enum class Z { Dimmer, Spark, Card, Versus, Dish, Caption = 10, Clock = 100 };

void dropOpponent()
{
    if (auto* match = GameMain::current())
        match->multiLogoutOtherPlayer();
}

} // namespace

// Observers and the timeout are in place before the message goes out, so a quick reply finds
// someone listening.
void PopupLayer::initReadyChoiceOrder()
{
    m_pick.loadNotice = showWaitNotice(Text::OpponentLoading, Tag::Notice);
    observe(note::kDoneChoiceOrderReady, [this] { doneChoiceOrderReady(); });
    awaitHandshake(Wait::Load, note::kFailedChoiceOrderReady);
    CommMulti::sharedObject().sendGameSceneLoadEnd();
}

void PopupLayer::doneChoiceOrderReady()
{
    endHandshake();
    initChoiceOrder();
}

void PopupLayer::initChoiceOrder()
{
    // The mode is read each time this runs, so a return here through doneChoiceOrderReady skips
    // the order exchange once the match is no longer multiplayer.
    if (!CommData::sharedObject().isMultiplayMode())
        return initChoiceOrderSecondStep();

    observe(note::kMultiplayChocieDefineMaster, [this] { multiplayChocieDefine(true); });
    observe(note::kMultiplayChocieDefineSecond, [this] { multiplayChocieDefine(false); });
    awaitHandshake(Wait::Order, note::kMultiplayChocieDefineFailed);
    CommMulti::sharedObject().sendOrderDefine();
}

// Stores the result for btnBakeCallBack, which uses it in place of a random draw.
void PopupLayer::multiplayChocieDefine(bool master)
{
    endHandshake();
    m_pick.master = master;
    initChoiceOrderSecondStep();
}

// However a step of the handshake fails, the computer takes the opponent's place.
void PopupLayer::awaitHandshake(Wait wait, const char* failure)
{
    observe(failure, dropOpponent);
    after(kHandshakeKey, kHandshakeSeconds, dropOpponent);
    // Both kinds of wait are given doneChoiceOrderReady as their way to continue, so resuming from
    // the order step passes through initChoiceOrder again.
    if (auto* match = GameMain::current())
        match->beginWait(wait, [this] { doneChoiceOrderReady(); });
}

// Clears the observers of both steps whichever one is ending, along with the shared timer, so a
// late reply or timeout can't advance the pick a second time. The exchange empties loadNotice, so
// the second step finds nothing to remove.
void PopupLayer::endHandshake()
{
    for (const char* name :
         {note::kDoneChoiceOrderReady, note::kFailedChoiceOrderReady, note::kMultiplayChocieDefineMaster,
          note::kMultiplayChocieDefineSecond, note::kMultiplayChocieDefineFailed})
        forget(name);
    unschedule(kHandshakeKey);
    if (const auto notice = std::exchange(m_pick.loadNotice, {}))
        notice->removeFromParent();
    if (auto* match = GameMain::current())
        match->endWait();
}

void PopupLayer::initChoiceOrderSecondStep()
{
    if (m_playOver)
        return;
    sound().effectPlay("se_popupingame");
    // Added under its tag before the helpers run, because coEffectDeco finds the panel by that
    // tag.
    const auto panel = add(make<Node>(), 0, Tag::Pick);
    panel->addAt(makePicture(kFolder, "rs_dim.png"), kCanvasCentre, Z::Dimmer);
    coInitPlayer(*panel);
    coInitEnemy(*panel);
    coEffectDeco();

    // The menu belongs to this layer and not to the panel, so removing the panel leaves it behind
    // and it has to be removed separately.
    m_pick.menu = add(make<Menu>());
    m_pick.dishes = {make<PickDish>(PickDish::Place::Left), make<PickDish>(PickDish::Place::Right)};
    for (const auto& dish : m_pick.dishes)
        panel->add(dish, Z::Dish);
    m_pick.menu->add(m_pick.dishes[0]->makeButton([this] { btnBakeLeftCallBack(); }));
    m_pick.menu->add(m_pick.dishes[1]->makeButton([this] { btnBakeRightCallBack(); }));

    // The buttons were created disabled and stay so for this first second, while the cards and
    // captions arrive. Scheduling on the panel ties the timer to it.
    panel->runAfter(1, [this] { initChoiceTimer(); });
    panel->after(kBoredKey, 3, [this] { boringSound(); });
}

void PopupLayer::coInitPlayer(Node& panel)
{
    m_pick.cards[Side::Player] = panel.add(make<PickCard>(Side::Player), Z::Card);
}

void PopupLayer::coInitEnemy(Node& panel)
{
    m_pick.cards[Side::Enemy] = panel.add(make<PickCard>(Side::Enemy), Z::Card);
}

void PopupLayer::coEffectDeco()
{
    auto& panel = *child(Tag::Pick);
    constexpr Vec2 kVersus = fromCentre(0, 212);
    for (const Side side : kSides) {
        const auto spark = transparent(makeGlow(kFolder, "rs_sparkEff.png"));
        panel.addAt(spark, kVersus + onSideOf(side, {-150, 0}), Z::Spark);
        spark->setFlippedX(side == Side::Enemy);
        // After fading in, the spark keeps swinging between full opacity and 150.
        spark->run(sequence(delay(0.16f), forever(sequence(fadeIn(0.12f), fadeTo(0.6f, 150)))));
    }

    const auto versus = panel.addAt(transparent(makePicture(kFolder, "rs_vs.png")), kVersus, Z::Versus);
    versus->setScale(3);
    versus->run(sequence(delay(0.2f), parallel(fadeIn(0.12f), easeIn(scaleTo(0.12f, 0.9f))), scaleTo(0.08f, 1)));

    const auto caption =
        panel.addAt(makePicture(kFolder, "rs_choose.png"), fromCentre(0, -20), Z::Caption, PickTag::Caption);
    caption->setScale(0);
    caption->run(sequence(delay(0.32f), scaleTo(0.12f, 1.2f), scaleTo(0.08f, 1)));
}

// Starts the 10 s clock and only then lets the player tap, so both ways of choosing open together.
void PopupLayer::initChoiceTimer()
{
    logDebug("waiting for a dish to be picked");
    const auto clock = make<Progress>(picturePath(kFolder, "rs_clockCircle.png"), Progress::Fill::Clockwise);
    child(Tag::Pick)->addAt(clock, fromCentre(121, -20), Z::Clock, PickTag::Clock);
    clock->setPercent(100);
    clock->run(sequence(progressTo(kPickSeconds, 0), call([this] { autoChoice(); })));
    setButtonsEnabled(*m_pick.menu, true);
}

void PopupLayer::boringSound()
{
    sound().voicePlayOneOf({"vo_rc_00_01_b", "vo_rc_00_02_b"});
}

// Goes through the button callbacks, so a timeout follows the same path as a tap.
void PopupLayer::autoChoice()
{
    if (randomBelow(2) == 1)
        btnBakeLeftCallBack();
    else
        btnBakeRightCallBack();
}

void PopupLayer::btnBakeLeftCallBack()
{
    btnBakeCallBack(*m_pick.dishes[0]);
}

void PopupLayer::btnBakeRightCallBack()
{
    btnBakeCallBack(*m_pick.dishes[1]);
}

// Opens the picked dish and shrinks the other. If the player taps the left dish but is to go
// second, the left one opens empty and the enemy's card cheers. The game starts from the reveal's
// callback, after 2.92 s with bread or 2.52 s without.
void PopupLayer::btnBakeCallBack(const PickDish& picked)
{
    // Taking the menu out of m_pick makes the first choice final: a second tap or a timeout finds
    // it empty and returns.
    const auto menu = std::exchange(m_pick.menu, {});
    if (!menu)
        return;
    menu->removeFromParent();
    coCommonSelectAnimation();

    // Which dish was picked is only for show.
    const bool playerFirst = CommData::sharedObject().isMultiplayMode() ? m_pick.master : randomBelow(2) == 1;
    for (const auto& dish : m_pick.dishes) {
        if (dish == &picked)
            dish->reveal(playerFirst, [=, this] { coStartGame(playerFirst); });
        else
            dish->coRemoveNoUseBake();
    }
    if (playerFirst)
        coPlayerWin();
    else
        coPlayerLose();
}

void PopupLayer::coCommonSelectAnimation()
{
    auto& panel = *child(Tag::Pick);
    // Keeps the bored voice line from playing once a choice has been made.
    panel.unschedule(kBoredKey);
    // The clock carries the action that calls autoChoice, so taking it away also cancels the
    // automatic pick.
    panel.removeChild(PickTag::Clock);
    panel.child(PickTag::Caption)->run(parallel(scaleTo(0.12f, 0.58f), fadeOut(0.12f)));
    sound().effectPlay("se_pick_01");
}

void PopupLayer::coPlayerWin()
{
    m_pick.cards.enemy->lose();
    // The sounds are passed as the cheer callback, so they play when the hop ends and not at the
    // tap.
    m_pick.cards.player->win([] {
        sound().voicePlayOneOf({"vo_rc_01_01_a", "vo_rc_01_02_c"});
        sound().effectPlay("se_pick_02");
    });
}

void PopupLayer::coPlayerLose()
{
    m_pick.cards.player->lose();
    m_pick.cards.enemy->win([] {
        sound().voicePlay("vo_rc_02_01_a");
        sound().effectPlay("se_pick_03");
    });
}

void PopupLayer::coStartGame(bool playerFirst)
{
    // Clears the pick before the match moves on.
    closePick();
    if (auto* match = GameMain::current())
        match->orderChoiceEnd(playerFirst);
}

void PopupLayer::closePick()
{
    removeChild(Tag::Pick);
    // After a choice the menu is already gone; this covers closing the panel before one is made.
    if (m_pick.menu)
        m_pick.menu->removeFromParent();
    // Resets everything else in m_pick, dropping its handles to the cards and dishes, but keeps
    // the agreed order.
    m_pick = {.master = m_pick.master};
}

} // namespace pomo
