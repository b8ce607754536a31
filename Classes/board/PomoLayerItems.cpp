/*
 * Plays what items and special tiles do to a piece. Frames run on the parts and travel runs on the
 * layer, as two separate timelines whose durations are matched by hand, so a change to one usually
 * needs the same change in the other. Methods that shift the piece by an offset finish with
 * `refreshPosition`, so that its tile number agrees with the picture. Several poses loop until a
 * later call stops the parts.
 */
#include "board/PomoLayer.h"

#include "board/BackgroundLayer.h"
#include "data/Ui.h"

namespace pomo {

void PomoLayer::actionHammer()
{
    play([](const Part& part) {
        // Loops until the parts are stopped, for example by `setDefaultPomo` or `halt`.
        const Action actionHammerRepeat = forever(part.frames("Hammer", 11, 21, 0.46f));
        return sequence(delay(0.21f), part.frames("Hammer", 0, 4, 0.21f), part.frames("Hammer", 5, 10, 0.25f),
                        actionHammerRepeat);
    });
}

void PomoLayer::actionBomb(int position)
{
    play([](const Part& part) {
        return sequence(part.frames("Bomb", 0, 2, 0.12f), repeat(part.frames("Bomb", 3, 6, 0.17f), 4),
                        repeat(part.frames("Bomb", 7, 9, 0.12f), 11), part.frame("Bomb", 10, 0.6f),
                        part.frame("Bomb", 11, 0.1f), part.frame("Bomb", 12, 0.4f),
                        repeat(part.frames("Bomb", 13, 14, 0.1f), 4), part.frame("Bomb", 15, 0.01f));
    });
    // The tile number changes at once, before the flight: during the next 2.12 seconds
    // `currentTile` already gives the landing tile.
    m_currentTile = position;
    // Timed to the frames above: the wait of 0.8 covers 0.12 + 4 * 0.17, and the five moves take
    // 1.32, the same as the 11 rounds of 0.12. The landing frames thus begin on arrival.
    run(sequence(delay(0.8f), moveTo(0.24f, {602, 525}), moveTo(0.24f, {37, 414}), moveTo(0.24f, {602, 801}),
                 moveTo(0.24f, {475, 1123}), moveTo(0.36f, BackgroundLayer::pointOf(position))));
}

void PomoLayer::actionGiantBread()
{
    play([](const Part& part) {
        return sequence(part.frames("GiantBread", 0, 3, 0.17f), repeat(part.frames("GiantBread", 4, 9, 0.25f), 5),
                        part.frames("GiantBread", 10, 12, 0.12f));
    });
}

void PomoLayer::actionFriendItem()
{
    aniGenerator("Facebook", 0, 29, 1.22f);
}

void PomoLayer::actionFireworks()
{
    play([](const Part& part) {
        return sequence(part.frames("Fireworks", 0, 13, 0.55f), part.frames("Fireworks", 14, 18, 0.21f));
    });
}

float PomoLayer::actionGlue()
{
    const bool left = rowRunsLeft(m_currentTile);
    const std::string fall = left ? "Fall" : "FallRight";
    // The jolt goes in the direction in which the row runs.
    const Vec2 ahead{left ? -1 : 1, 0};
    const Action squash =
        sequence(scaleTo(0, 1), scaleTo(0.12f, 1.05f, 1), delay(0.12f), scaleTo(0.08f, 0.95f, 1), scaleTo(0.08f, 1));
    // The shifts 20 + 8 - 28 cancel out, so the piece is back on its tile after 0.32 seconds.
    // Another position change during that time would be mixed with the jolt.
    const Action jolt = sequence(moveBy(0.12f, ahead * 20), easeOut(moveBy(0.12f, ahead * 8), 1.5f),
                                 easeIn(moveBy(0.08f, ahead * -28), 1.5f));

    stopParts();
    play([&](const Part& part) {
        return parallel(sequence(part.frame(fall, 7, 0.24f), part.frames(fall, 8, 11, 0.16f), part.stand()),
                        left ? Action() : squash);
    });
    // Measures the jolt alone, which is the time until the piece stands on its tile again. The
    // frames of the fall go on slightly longer, for 0.4 seconds.
    const float seconds = jolt.duration();
    run(left ? parallel(jolt, squash) : jolt);
    return seconds;
}

void PomoLayer::actionHellMove()
{
    play([](const Part& part) {
        return sequence(part.frames("Bomb", 0, 2, 0.12f), repeat(part.frames("Bomb", 2, 5, 0.16f), 11));
    });
}

void PomoLayer::actionFeverMove()
{
    play([](const Part& part) {
        return sequence(part.frames("GiantBread", 0, 2, 0.12f), repeat(part.frames("GiantBread", 3, 8, 0.24f), 6),
                        part.frames("GiantBread", 9, 12, 0.16f));
    });
}

void PomoLayer::actionCannon(float flight)
{
    constexpr float kShot = 1.08f;
    play([](const Part& part) {
        // The parts shrink to nothing, stay hidden until the shot at 1.08 seconds, and then tumble
        // in a loop that `land` has to stop.
        return sequence(scaleTo(0.08f, 0), delay(kShot - 0.08f), scaleTo(0, 1),
                        forever(part.frames("Bomb", 7, 9, 0.12f)));
    });
    const auto land = [this] {
        logDebug("fly end!!!");
        stopParts();
        play([](const Part& part) {
            return parallel(sequence(part.frame("Bomb", 10, 0.44f), part.frame("Bomb", 11, 0.12f),
                                     part.frame("Bomb", 12, 0.24f), repeat(part.frames("Bomb", 13, 14, 0.08f), 4),
                                     part.frame("Bomb", 15, 0.04f)),
                            sequence(delay(0.04f), scaleTo(0.04f, 0.7f), scaleTo(0.04f, 1.2f), scaleTo(0.08f, 1)));
        });
    };
    // Runs on the layer, so `stopParts` inside `land` cannot cut off the sad pose that follows.
    // `halt` cancels the whole chain.
    run(sequence(delay(kShot + flight), call(land), delay(1.12f), call([this] { feelSad(); })));
}

void PomoLayer::actionCasket()
{
    play([](const Part& part) {
        // The shrinking ends at 1.32 seconds, just before the frames do at 1.36. The parts then
        // stay at scale 0 until `actionCasketEnd` or `setDefaultPomo` brings them back.
        return parallel(sequence(part.frames("Bomb", 0, 1, 0.08f), repeat(part.frames("Bomb", 2, 5, 0.16f), 8)),
                        sequence(delay(1.24f), scaleTo(0.08f, 0)));
    });
}

void PomoLayer::actionCasketEnd()
{
    play([](const Part& part) {
        return sequence(delay(1.32f), part.stand(0.04f), scaleTo(0.08f, 1, 1.3f), scaleTo(0.12f, 1.1f, 0.95f),
                        scaleTo(0.12f, 1));
    });
}

void PomoLayer::actionHell()
{
    play([](const Part& part) { return forever(part.frames("Bomb", 2, 5, 0.2f)); });
}

void PomoLayer::actionHellCry()
{
    logDebug("cry~~~~~");
    // Ends a loop such as the one from `actionHell`, which would otherwise go on setting frames
    // against the crying.
    stopParts();
    aniGenerator("Sad", 0, 12, 1);
}

void PomoLayer::actionPositionChange()
{
    stopParts();
    play([](const Part& part) {
        // The second half loops for as long as the change takes; `actionPositionChangeEnd` ends
        // it.
        return sequence(part.frames("GiantBread", 0, 3, 0.17f), forever(part.frames("GiantBread", 4, 9, 0.25f)));
    });
}

void PomoLayer::actionPositionChangeEnd()
{
    setDefaultPomo();
}

void PomoLayer::actionSlip()
{
    constexpr float kRise = 40;
    const Action lift = easeIn(moveBy(0.42f, {0, kRise}), 1.4f);
    stopParts();
    // There is no row below the bottom one, so the piece drops 300 out of its place, waits, and
    // reappears blinking on the start.
    if (rowOf(m_currentTile) == 0) {
        play(
            [](const Part& part) { return sequence(part.frames("Slip", 0, 9, 0.42f), part.frame("Slip", 10, 0.25f)); });
        run(sequence(lift, moveBy(0.25f, {0, -300}), delay(0.3f), call([this] { returnToStart(); })));
        return;
    }
    play([](const Part& part) {
        return sequence(part.frames("Slip", 0, 9, 0.42f), part.frame("Slip", 10, 0.12f),
                        part.frames("Slip", 11, 18, 0.34f));
    });
    // Takes back the lift as well, which leaves the piece exactly one row lower. The drop of 0.12
    // seconds coincides with frame 10.
    run(sequence(lift, moveBy(0.12f, {0, -kRise - kTileStepY}), call([this] { refreshPosition(); })));
}

void PomoLayer::actionBalloon()
{
    constexpr float kOvershoot = 40;
    play([](const Part& part) {
        return sequence(delay(0.21f), repeat(part.frames("Balloon", 0, 8, 0.34f), 4),
                        part.frames("Balloon", 9, 12, 0.16f), delay(0.12f), part.stand(0.01f));
    });
    // The climb of 1.36 seconds matches four rounds of 0.34. The piece rises 40 too far and then
    // sinks back, so it ends one row up.
    run(sequence(delay(0.21f), moveBy(1.36f, {0, kTileStepY + kOvershoot}), moveBy(0.16f, {0, -kOvershoot}),
                 call([this] { refreshPosition(); })));
}

void PomoLayer::effectShield()
{
    // Not one of `m_parts`, so pose changes leave it alone. It removes itself once the longer of
    // its two animations, 0.84 seconds, is over.
    const auto shield = add(Sprite::fromSheet("shield_00.png"), Z::Shield);
    shield->setScale(1.2f);
    shield->run(sequence(parallel(CommUtil::AnimationMakeFrameCache("shield", "", 0, 11, 0.84f), scaleTo(0.77f, 1.7f)),
                         removeSelf()));
}

} // namespace pomo
