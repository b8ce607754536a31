/*
 * Small builders for sprites, particles, labels and repeating motion that the match effects are
 * put together from.
 */
#include "match/Stage.h"

namespace pomo {

// Changes the given sprite and returns it, so that calls can be nested.
Ref<Sprite> additive(Ref<Sprite> sprite)
{
    sprite->setBlend(Blend::Additive);
    return sprite;
}

void glow(const Ref<Sprite>& sprite, float wait, float in, float hold, float out, int opacity)
{
    // The sprite removes itself after wait + in + hold + out seconds, so other actions on it must
    // be done by then.
    transparent(sprite)->run(sequence(delay(wait), fadeTo(in, opacity), delay(hold), fadeOut(out), removeSelf()));
}

void burst(Node& parent, const std::string& path, const Burst& how)
{
    // Any tag but the default one, whose bearer the next effect would replace.
    constexpr int kBurstTag = 5001;
    CommUtil::particleMake(parent, path, how.wait, how.seconds, how.at, how.z, how.additive, kBurstTag, how.scale)
        ->removeWhenDone();
}

Action pulse()
{
    // One round takes 0.96 seconds and ends at scale 1, so the repeats join without a jump.
    return forever(sequence(scaleTo(0.16f, 1.15f, 0.8f), scaleTo(0.12f, 0.85f, 1.15f), scaleTo(0.2f, 1.05f, 0.95f),
                            scaleTo(0.2f, 1), delay(0.28f)));
}

Ref<Label> makeScoreLabel(std::string text, float size, Color color, std::optional<Color> outline)
{
    auto label = makeLabel(std::move(text), Font::Display, size, color);
    if (outline)
        label->setOutline(*outline, 2);
    return label;
}

std::string gain(int amount)
{
    return fmt::format("+{}", amount);
}

} // namespace pomo
