/*
 * Small helpers for the HUD and the popups: number labels, glowing pictures, blinking lights and a
 * hop animation.
 */
#include "ingame_ui/Props.h"

namespace pomo {

int levelOf(Side side)
{
    const auto& data = CommData::sharedObject();
    return side == Side::Player ? data.getPlayerLevel() : data.getEnemyLevel();
}

Ref<Label> makeNumber(int number, float size, Color color, Vec2 anchor)
{
    return makeLabel(std::to_string(number), Font::Display, size, color, anchor);
}

Ref<Sprite> makeGlow(std::string_view folder, std::string_view name)
{
    return additive(makePicture(folder, name));
}

void LoopLight(Node& light, float wait)
{
    // Each round lasts 0.56 seconds, half dark and half lit. Lights with different waits blink out
    // of step.
    light.run(sequence(delay(wait), forever(sequence(hide(), delay(0.28f), show(), delay(0.28f)))));
}

Action springyHop(float height, float scale)
{
    const auto squash = [scale](float seconds, float x, float y) { return scaleTo(seconds, x * scale, y * scale); };
    // The stretch inside takes 0.12 + 0.24 seconds, exactly as long as the 0.36-second arc, so the
    // landing squash starts on the ground. The whole hop lasts 0.64 seconds and ends at `scale`,
    // which should equal the node's own scale.
    return sequence(squash(0.12f, 1.12f, 0.86f),
                    parallel(arcBy(0.36f, {0, 0}, height), sequence(squash(0.12f, 0.9f, 1.12f), squash(0.24f, 1, 1))),
                    squash(0.08f, 1.08f, 0.92f), squash(0.08f, 1, 1));
}

} // namespace pomo
