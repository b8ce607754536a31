/*
 * Takes a roll from the press of the button to the final faces. btnRollButtonCallback shuts off
 * the input and then lets the selected item or, without one, the gauge result choose the way: a
 * plain throw, a gold effect before it, or a dead zone with its own throw. The throws end in
 * rollStop, which settles the values, shows them on the dice and passes them on. The steps are
 * delayed calls on the panel and share the gauge result and both dice through m_roll.
 */
#include "ingame_ui/DiceRules.h"
#include "ingame_ui/roll/RollParts.h"
#include "match/GameMain.h"

namespace pomo {

using namespace roll;

namespace {

constexpr char kEffectFolder[] = "roll/effect/";
// The second die lands after 0.08 + 0.16 + 0.24 + 0.16 + 0.08 + 0.08 = 0.8 seconds, which is when
// rollStop turns up the faces. A change to its hops must be matched here.
constexpr float kThrowSeconds = 0.8f;
// Likewise the second die of a dead throw: 0.12 + 0.24 + 0.28 + 0.16 + 0.12 = 0.92 seconds.
constexpr float kDeadThrowSeconds = 0.92f;
constexpr int kTumbleTag = 333;
constexpr Vec2 kShout = fromCentre(0, 60);

struct Hop {
    float seconds;
    Vec2 to; ///< From the centre of the screen.
    float height;
};

/// The die hops above its shadow, which slides along the table. Returns the die.
Ref<Sprite> throwDie(Node& panel, Vec2 from, float wait, std::initializer_list<Hop> hops)
{
    const auto holder = panel.addAt(make<Node>(), fromCentre(from), Z::Dice);
    const auto shadow = holder->addAt(transparent(Sprite::fromSheet("diceShadow.png")), {4, -30});
    auto die = holder->add(Sprite::fromSheet("dicesheetBase.png"));
    // The tag lets showFace end the tumbling alone, without touching the hops that run on the same
    // sprite.
    die->run(forever(CommUtil::AnimationMakeFrameCache("dice", "Roll", 0, 3, 0.32f)), kTumbleTag);

    // All three tracks begin with the same wait and take the same time per hop, which keeps the
    // die, its shadow and their holder in step.
    std::vector<Action> slide{delay(wait)};
    auto bounce = slide;
    auto flicker = slide;
    for (const Hop& hop : hops) {
        slide.push_back(moveTo(hop.seconds, fromCentre(hop.to)));
        // The arc has no sideways part: the holder carries die and shadow across the table, and
        // the die only rises and falls above it.
        bounce.push_back(arcBy(hop.seconds, {0, 0}, hop.height));
        // The shadow is faintest at the top of the hop and full again on landing; a hop of 0.2
        // seconds spends 0.1 on each half.
        flicker.push_back(sequence(fadeTo(hop.seconds / 2, 100), fadeIn(hop.seconds / 2)));
    }
    holder->run(sequence(std::move(slide)));
    die->run(sequence(std::move(bounce)));
    shadow->run(sequence(std::move(flicker)));
    return die;
}

void showFace(Sprite& die, const char* name, int pips)
{
    // The endless tumble would otherwise replace the face with its next frame.
    die.stopAction(kTumbleTag);
    die.setSheetFrame(frameName("dice", name, pips));
}

/// Recolours the table and returns the word that is shouted over it.
Ref<Sprite> announceZone(Node& panel, const char* table, const char* word)
{
    panel.child<Sprite>(Part::Background)->setPicture(picturePath(kEffectFolder, table));
    auto shout = panel.addAt(transparent(makePicture(kEffectFolder, word)), kShout, Z::Shout);
    shout->setScale(1.5f);
    return shout;
}

} // namespace

void PopupLayer::btnRollButtonCallback()
{
    // The button, the timer and auto mode can all arrive here, but only the first call may throw.
    if (m_roll.throwStarted)
        return;
    if (auto* match = GameMain::current()) {
        match->unshowTileOverlap();
        match->removeNextMoveMark();
    }
    // This must come before stopNeedle, because a poll tick that found the button released would
    // remove the needle.
    buttonAndTimerOff();
    if (m_roll.item != DiceItem::None)
        return throwWithItem();

    // Kept in m_roll because rollStop needs it again after the animation.
    m_roll.gauge = stopNeedle();
    switch (m_roll.gauge) {
    case GaugeResult::Normal: return rollStart();
    case GaugeResult::Gold: return rollStartGoldZoneEffect();
    case GaugeResult::Dead: return rollStartDeadZoneEffect();
    }
}

void PopupLayer::rollStart()
{
    auto& panel = rollPanel();
    sound().soundPlay("sound/", "sound_dice");
    m_roll.dieA =
        throwDie(panel, {371, 155}, 0,
                 {{0.16f, {120, 80}, 40}, {0.2f, {-110, 100}, 70}, {0.2f, {-36, 70}, 36}, {0.08f, {-15, 63}, 10}});
    m_roll.dieB = throwDie(panel, {356, 268}, 0.08f,
                           {{0.16f, {130, 110}, 30},
                            {0.24f, {-70, -30}, 76},
                            {0.16f, {4, -4}, 34},
                            {0.08f, {24, 5}, 12},
                            {0.08f, {33, 9}, 5}});
    panel.runAfter(kThrowSeconds, [this] { rollStop(); });
}

void PopupLayer::rollStartGoldZoneEffect()
{
    auto& panel = rollPanel();
    sound().effectPlay("se_dice_01");
    // The word takes 0.12 seconds to appear, 4 x 0.14 to pulse and 0.12 to fade, 0.8 in all. The
    // dice follow at that moment.
    announceZone(panel, "roll_goldenBack.png", "roll_goldzone.png")
        ->run(sequence(parallel(fadeIn(0.08f), easeIn(scaleTo(0.12f, 1))),
                       repeat(sequence(scaleTo(0.07f, 1.08f), scaleTo(0.07f, 1)), 4), fadeOut(0.12f), removeSelf()));
    panel.addAt(makeGlow(kEffectFolder, "roll_goldenAll_00.png"), kShout, Z::Halo)
        ->run(sequence(delay(0.68f), fadeOut(0.12f), removeSelf()));
    panel.addAt(makeGlow(kEffectFolder, "roll_goldenAll_01.png"), kShout, Z::Flash)
        ->run(sequence(blink(0.8f, 20), removeSelf()));
    panel.runAfter(0.8f, [this] { rollStart(); });
}

void PopupLayer::rollStartDeadZoneEffect()
{
    auto& panel = rollPanel();
    sound().voicePlayOneOf({"vo_dzone_01_a", "vo_dzone_02_b"});
    announceZone(panel, "roll_deadBack.png", "roll_deadzone.png")
        ->run(sequence(parallel(fadeIn(0.08f), scaleTo(0.08f, 1)), easeOut(rotateTo(0.56f, 9)), fadeOut(0.12f),
                       removeSelf()));
    // The word starts to fade at 0.64 seconds, so the dice already fly while its last traces
    // vanish.
    panel.runAfter(0.68f, [this] { rollStartDeadZone(); });
}

void PopupLayer::rollStartDeadZone()
{
    auto& panel = rollPanel();
    sound().effectPlay("se_dice_02");
    m_roll.dieA = throwDie(panel, {405, 290}, 0, {{0.28f, {20, 70}, 40}, {0.72f, {-296, -249}, 190}});
    // The first die flies off the table and its holder is removed after a full second, just after
    // rollStop has shown its face at 0.92.
    m_roll.dieA->run(sequence(delay(0.6f), fadeOut(0.4f), call([](Node& die) { die.parent()->removeFromParent(); })));
    m_roll.dieB =
        throwDie(panel, {370, 324}, 0.12f,
                 {{0.24f, {110, 110}, 30}, {0.28f, {-60, 0}, 70}, {0.16f, {12, 18}, 30}, {0.12f, {32, 24}, 10}});
    panel.runAfter(kDeadThrowSeconds, [this] { rollStop(); });
}

void PopupLayer::rollStop()
{
    // The player's helmet helps whoever throws on this device, the computer too.
    const auto& data = CommData::sharedObject();
    const int chance = baseDoubleChance(data.getUserPomoString(), data.getUserPomoLevel()) + doubleDistanceCheck();
    // With received dice, throwApart is called for its effect alone and the received values are
    // taken; the chance then plays no part.
    Dice dice = m_roll.received ? (throwApart(), *m_roll.received)
                                : throwDice({chance, m_roll.item, m_roll.gauge}, m_doubleStreak);

    // A received dead throw arrives with a first die of 0, for which there is no face to show.
    if (dice.a != 0)
        showFace(*m_roll.dieA, "A", dice.a);
    showFace(*m_roll.dieB, "B", dice.b);
    // The face is shown first and the die voided afterwards: a dead throw of 3 and 4 shows both
    // dice but counts as {0, 4}, a sum of 4. It has to happen before sendDice, since the receiver
    // recognises a dead throw by this zero.
    if (m_roll.gauge == GaugeResult::Dead)
        dice.a = 0;

    sendDice(dice);
    if (isFreeRoll(m_roll.type) && dice.isDouble())
        showDoubleResult(dice);
    else
        showRollResult(dice);
}

int PopupLayer::doubleDistanceCheck() const
{
    const auto* match = GameMain::current();
    // The difference is positive when the roller is behind: on tile 22 against 30 it is 8. Without
    // a match there is no bonus.
    return match ? catchUpBonus(match->tileOf(other(m_roll.roller)) - match->tileOf(m_roll.roller)) : 0;
}

} // namespace pomo
