/*
 * Opens, fills and closes the panel for a single roll, whose state is kept in m_roll. An own roll
 * gets buttons, two polls, a gauge and a timer, and it waits until the button, the timer or auto
 * mode calls btnRollButtonCallback. An opponent's roll gets a name plate instead and goes on after
 * a short delay. Once a throw starts, buttonAndTimerOff shuts off the input, and the rest runs as
 * delayed steps on the panel.
 */
#include "ingame_ui/roll/RollParts.h"

namespace pomo {

using namespace roll;

namespace {

constexpr float kRollSeconds = 20;
constexpr float kOpponentSeconds = 0.2f;
constexpr char kHidePollKey[] = "hidePoll";

const char* captionOf(RollType type)
{
    switch (type) {
    case RollType::Hypnosis: return "roll_backHypnosis.png";
    case RollType::CasketEven: return "roll_backCasket_even.png";
    case RollType::CasketOdd: return "roll_backCasket_odd.png";
    case RollType::DeadZone1: return "roll_backDeadzone1.png";
    case RollType::DeadZone2: return "roll_backDeadzone2.png";
    case RollType::DeadZone3: return "roll_backDeadzone3.png";
    default: return "roll_backTurn.png";
    }
}

} // namespace

void PopupLayer::rollStaticWithType(Side roller, RollType type)
{
    openRoll({.roller = roller, .type = type});
}

void PopupLayer::multiRollEnemy(RollType type, int dieA, int dieB)
{
    // The dice are known from the start here, so rollStop shows these values instead of drawing
    // its own.
    openRoll({.roller = Side::Enemy, .type = type, .received = Dice{dieA, dieB}});
}

void PopupLayer::changePlayerAutoRoll()
{
    // m_roll keeps the last roll after its panel has closed, so isOwn alone does not prove that a
    // roll is waiting.
    if (child(Tag::Roll) && m_roll.isOwn())
        btnRollButtonCallback();
}

// Every poll and delayed step of a roll belongs to its panel and ends with it.
void PopupLayer::removeRollLayer()
{
    removeChild(Tag::Roll);
}

Node& PopupLayer::rollPanel() const
{
    // The child is dereferenced unchecked, so this may be called only while a roll panel is open.
    return *child(Tag::Roll);
}

void PopupLayer::openRoll(Roll roll)
{
    if (m_playOver)
        return;
    // The old panel goes before m_roll is replaced, so that none of its pending steps can act on
    // the new roll.
    removeRollLayer();
    m_roll = std::move(roll);
    initRollBackground();
}

void PopupLayer::initRollBackground()
{
    sound().effectPlay("se_popupingame");
    const auto panel = add(make<Layer>(), 0, Tag::Roll);
    panel->addAt(makePicture(kFolder, m_roll.isOwn() ? "roll_back.png" : "roll_back_vs.png"), fromCentre(-2, -5),
                 Z::Background, Part::Background);
    if (m_roll.type == RollType::Blind)
        panel->addAt(makePicture(kFolder, "roll_gage_blind.png"), fromCentre(0, -184), Z::Blindfold);

    if (m_roll.isOwn())
        initOwnRoll();
    else
        initOpponentRoll();
}

void PopupLayer::initOwnRoll()
{
    logDebug("waiting for the player's roll");
    auto& panel = rollPanel();
    if (m_roll.type == RollType::Normal)
        sound().voicePlayOneOf({"vo_myturn_01_01_a", "vo_myturn_01_02_a"});

    addButton(
        panel, picturePath(kFolder, "roll_button.png"), fromCentre(-3, -252), [this] { btnRollButtonCallback(); },
        Z::RollButton, Part::RollButton);
    pollRollButton(true);
    addButton(
        panel, picturePath(kFolder, "roll_bt_hide.png"), fromCentre(232, 158), [this] { btnHideButtonCallback(); },
        Z::Button, Part::HideButton);
    panel.every(kHidePollKey, kPollSeconds, [this] { hideButtonCheck(); });
    if (isFreeRoll(m_roll.type))
        initItemButtons();

    myTurnAnimation();
    if (isDeadZoneRoll(m_roll.type))
        initDeadzoneGage();
    else
        initGoldGage();
    initRollTimer();
    // Auto mode throws at once and therefore comes last: the throw stops the timer and reads the
    // gold zone, both of which must exist by then.
    if (m_autoMode)
        btnRollButtonCallback();
}

void PopupLayer::initOpponentRoll()
{
    auto& panel = rollPanel();
    const auto name =
        makeLabel(CommData::sharedObject().getEnemyDic()->getText(key::kName), Font::Bold, 35, kBrightYellow);
    name->setShadow();
    name->setMaxWidth(290);
    const auto plate = panel.addAt(makePicture(kFolder, "roll_name.png"), fromCentre(0, -236), Z::Name);
    plate->addAt(name, plate->size().centre());
    // For other roll types the opponent's panel shows no caption.
    if (isCasketRoll(m_roll.type) || isDeadZoneRoll(m_roll.type))
        myTurnAnimation();
    panel.runAfter(kOpponentSeconds, [this] { aiAutoDice(); });
}

void PopupLayer::myTurnAnimation()
{
    const auto caption =
        rollPanel().addAt(makePicture(kFolder, captionOf(m_roll.type)), fromCentre(0, 244), Z::Caption);
    caption->setScale(0);
    const Action myTurnAnimationLoop = sequence(scaleTo(0.3f, 1), scaleTo(0.1f, 0.95f, 1.15f),
                                                scaleTo(0.1f, 1.05f, 0.95f), scaleTo(0.15f, 1), delay(0.45f));
    // The caption pops up from nothing within 0.6 seconds and then repeats a pulse of 1.1 seconds,
    // of which the last 0.45 are rest.
    caption->run(sequence(delay(0.15f), scaleTo(0.15f, 0.9f, 1.4f), scaleTo(0.15f, 1.2f, 0.85f), scaleTo(0.15f, 1),
                          forever(myTurnAnimationLoop)));
}

// The timer is the lower half of a ring, which is what lies between 25 and 75 per cent.
void PopupLayer::initRollTimer()
{
    auto& panel = rollPanel();
    panel.addAt(makePicture(kFolder, "roll_time_empty.png"), kPivot, Z::TimerTrack);
    const auto timer = make<Progress>(picturePath(kFolder, "roll_time_full.png"), Progress::Fill::Clockwise);
    panel.addAt(timer, kPivot, Z::Timer, Part::Timer);
    timer->setPercent(75);
    // The ring loses 50 points in 20 seconds, or 2.5 a second, so after 8 seconds it stands at 55.
    // When it reaches 25 the throw starts by itself.
    timer->run(sequence(progressTo(kRollSeconds, 25), call([this] { autoDice(); })));
}

void PopupLayer::autoDice()
{
    btnRollButtonCallback();
    // An opponent's panel has no roll button to repaint. For an own roll the panel is still open
    // here, since the throw goes on in delayed steps.
    if (m_roll.isOwn())
        showRollButton("_noneuse");
}

void PopupLayer::showRollButton(std::string_view variant)
{
    const char* separator = m_roll.item == DiceItem::None ? "" : "_";
    // Odd with the variant "_noneuse" gives "roll_button_odd_noneuse.png"; no item and no variant
    // gives plain "roll_button.png".
    const auto name = formatText("roll_button%s%s%s.png", {separator, pictureWord(m_roll.item), variant});
    setButtonPicture(*findButton(rollPanel(), Part::RollButton), picturePath(kFolder, name));
}

void PopupLayer::hideButtonCheck()
{
    // Holding the button hides the whole panel, the button included, and the first tick after its
    // release shows it again.
    rollPanel().setVisible(!findButton(rollPanel(), Part::HideButton)->isHeld());
}

void PopupLayer::buttonAndTimerOff()
{
    // Set before the early return so that it guards an opponent's roll too: btnRollButtonCallback
    // ignores any further call for this roll.
    m_roll.throwStarted = true;
    // The polls, the timer and the buttons below exist only on the panel of an own roll.
    if (!m_roll.isOwn())
        return;
    auto& panel = rollPanel();
    pollRollButton(false);
    panel.unschedule(kHidePollKey);
    // The throw may start while the hide button is held. With its poll gone nothing else would
    // bring the panel back, and the dice would roll unseen.
    panel.setVisible(true);
    panel.child(Part::Timer)->stopActions();
    setButtonsEnabled(panel, false);
}

} // namespace pomo
