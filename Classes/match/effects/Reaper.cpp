/*
 * Draws a ghost whose body, glow and tail move as one above a cloud, and a warning that flashes
 * over the screen. The constructor starts the cloud and the tail, appear() lifts the body, hover()
 * keeps it bobbing and vanish() ends it all. appear() returns its length so that the caller can
 * start the next step when it is over.
 */
#include "match/effects/Reaper.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "hell/";

Action bob(float seconds, float rise)
{
    // Rising makes the body narrow and tall, 0.94 by 1.06, and sinking does the reverse. The
    // scales are absolute, so repeated bobs don't add up.
    const float stretch = rise > 0 ? 0.06f : -0.06f;
    return parallel(moveBy(seconds, {0, rise}), scaleTo(seconds, 1 - stretch, 1 + stretch));
}

} // namespace

Reaper::Reaper()
{
    // The cloud hangs from the reaper and not from the body, so it stays level while the body
    // bobs.
    m_cloud =
        CommUtil::particleMake(*this, particlePath("hell_cloud.plist"), 0, Particles::kEndless, {0, -24}, 0, false);
    m_body = addAt(makePicture(kFolder, "reaperBody.png"), {0, 56}, 1);
    m_body->setScale(0.7f, 0.5f);
    const Vec2 middle = m_body->size().centre();
    m_glow = m_body->addAt(additive(makePicture(kFolder, "reaperGlow.png")), middle, -2);
    m_tail = m_body->addAt(makePicture(kFolder, "reaperTail_00.png"), {middle.x, 0}, -1);
    m_tail->run(forever(CommUtil::AnimationMakeFromFile(kFolder, "reaper", "Tail", 0, 7, 0.64f)));
}

float Reaper::appear()
{
    // The moves add up to a lift of 16 in 0.92 seconds.
    const Action rise = sequence(bob(0.16f, 16), bob(0.12f, -8), bob(0.08f, 8), bob(0.16f, -8), bob(0.08f, 8),
                                 bob(0.16f, -8), bob(0.16f, 8));
    m_body->run(rise);
    return rise.duration();
}

void Reaper::hover(bool leftward)
{
    m_tail->setFlippedX(leftward);
    // Start this after appear() has ended, or two runs would set the body's scale at once.
    m_body->run(forever(sequence(bob(0.36f, -12), bob(0.6f, 12))));
}

void Reaper::vanish()
{
    m_cloud->stop();
    // The endless bob must stop first, or it would fight the last movement.
    m_body->stopActions();
    m_body->run(sequence(bob(0.24f, -10), parallel(moveBy(0.12f, {0, 21}), scaleTo(0.12f, 0.4f, 1.4f))));
    for (const auto& part : {m_body, m_glow, m_tail})
        part->run(sequence(delay(0.2f), fadeOut(0.16f)));
    // The parts have faded by 0.36. The reaper stays until 0.72 so that the rest of the cloud can
    // disperse.
    run(sequence(delay(0.72f), removeSelf()));
}

void effectHellWarning(Node& stage)
{
    const auto picture = [](std::string_view name) { return transparent(makePicture("fever/", name)); };
    for (const auto& sign :
         {picture("fever_allWarn.png"), picture("fever_skull.png"), additive(picture("fever_skullAdd.png"))}) {
        stage.addAt(sign, kCanvasCentre, MatchZ::Score)
            ->run(sequence(fadeTo(0.12f, 175), fadeIn(0.24f), fadeOut(0.28f), removeSelf()));
    }
}

} // namespace pomo
