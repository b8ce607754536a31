/*
 * Builds the gauge on the roll panel, swings a needle over it while the roll button is held, and
 * reads a GaugeResult when the throw begins. A poll samples the button and passes its state to
 * turnGage, which adds or removes the needle. stopNeedle then compares the needle's angle with the
 * gold zone's, so for an own roll the gauge must already be built.
 */
#include "ingame_ui/DiceRules.h"
#include "ingame_ui/roll/RollParts.h"

namespace pomo {

using namespace roll;

namespace {

constexpr float kSwingSeconds = 0.8f;
constexpr char kRollPollKey[] = "rollPoll";

Ref<Sprite> addZone(Node& panel, const char* picture, float angle)
{
    auto zone = panel.addAt(makePicture(kFolder, picture), kPivot, Z::Zone);
    zone->setRotation(angle);
    return zone;
}

/// Returns the angle of the gold zone.
float addGauge(Node& panel)
{
    panel.addAt(makePicture(kFolder, "roll_gageback.png"), kPivot, Z::Gauge, Part::Gauge);
    const auto gold = addZone(panel, "roll_gagegold.png", drawGoldZoneAngle());
    gold->setTag(Part::GoldZone);
    return gold->rotation();
}

void lightGauge(Node& panel, bool on)
{
    panel.child<Sprite>(Part::Gauge)
        ->setPicture(picturePath(kFolder, on ? "roll_gagebackon.png" : "roll_gageback.png"));
}

Action swingBy(float degrees)
{
    return sequence(call([] { sound().effectPlay("sound_rollgage"); }), rotateBy(kSwingSeconds, degrees));
}

} // namespace

void PopupLayer::initGoldGage()
{
    const float gold = addGauge(rollPanel());
    for (const float offset : {-kDarkZoneOffset, kDarkZoneOffset})
        addZone(rollPanel(), "roll_gagedark.png", gold + offset);
}

void PopupLayer::initDeadzoneGage()
{
    addGauge(rollPanel());
    auto& gauge = *rollPanel().child(Part::Gauge);
    gauge.addAt(makePicture(kFolder, "roll_gageback_deadzone.png"), gauge.size().centre(), 1);
}

void PopupLayer::pollRollButton(bool on)
{
    auto& panel = rollPanel();
    if (on)
        panel.every(kRollPollKey, kPollSeconds, [this] { buttonCheck(); });
    else
        panel.unschedule(kRollPollKey);
}

void PopupLayer::buttonCheck()
{
    turnGage(findButton(rollPanel(), Part::RollButton)->isHeld());
}

void PopupLayer::turnGage(bool on)
{
    auto& panel = rollPanel();
    // The needle's presence is the on state. Without this test each poll tick with the button held
    // would add another needle.
    if (on == (panel.child(Part::Needle) != nullptr))
        return;
    lightGauge(panel, on);
    if (!on)
        return panel.removeChild(Part::Needle);

    const auto needle = addZone(panel, "roll_gage.png", -kGaugeEnd);
    needle->setTag(Part::Needle);
    // The needle starts at -kGaugeEnd, turns to +kGaugeEnd and comes back, 0.8 seconds each way.
    needle->run(forever(sequence(swingBy(2 * kGaugeEnd), swingBy(-2 * kGaugeEnd))));
}

GaugeResult PopupLayer::stopNeedle()
{
    // A received roll has no needle here. A first die of 0 marks a dead throw, so {0, 4} reads as
    // Dead and {3, 4} as Normal.
    if (m_roll.received)
        return m_roll.received->a == 0 ? GaugeResult::Dead : GaugeResult::Normal;
    if (!m_roll.isOwn())
        return readGauge(m_roll.type, std::nullopt, 0);

    auto& panel = rollPanel();
    lightGauge(panel, true);
    std::optional<float> angle;
    if (auto* needle = panel.child(Part::Needle)) {
        // buttonAndTimerOff has ended the poll by now, so the halted needle stays in view even
        // after the button is let go.
        needle->stopActions();
        angle = needle->rotation();
    }
    return readGauge(m_roll.type, angle, panel.child(Part::GoldZone)->rotation());
}

} // namespace pomo
