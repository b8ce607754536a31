/*
 * Holds the sounds, captions and sprite sheet helpers that item effects share, and the effects of
 * several items. An effect adds its nodes to the stage, starts their timed runs and returns
 * without waiting, so a caller has to time the piece's own movement to match. Sheet animations
 * need makeProp first, because it loads the sheet from which propFrames takes its frames. Where
 * picture, movement and particles belong together, they are kept in step by equal sums of seconds
 * and not by callbacks.
 */
#include "match/effects/ItemEffects.h"

#include <numbers>

namespace pomo {

void sndEffectItemGoodForPlayer()
{
    sound().voicePlayOneOf({"vo_item_good_01_b", "vo_item_good_02_a", "vo_item_good_03_b"});
    sound().effectPlay("se_pomo_01");
}

void sndEffectItemBadForPlayer()
{
    sound().voicePlayOneOf({"vo_item_bad_01_a", "vo_item_bad_02_a", "vo_item_bad_03_a"});
    sound().effectPlay("se_pomo_02");
}

void sndEffectItemNiceBoth()
{
    sound().voicePlayOneOf({"vo_item_score_01_b", "vo_item_score_02_a", "vo_item_score_03_b", "vo_item_score_04_a"});
    sound().effectPlay("se_pomo_01");
}

void sndEffectItemAgainst(Side victim)
{
    victim == Side::Player ? sndEffectItemBadForPlayer() : sndEffectItemGoodForPlayer();
}

void effectCaption(Node& stage, Vec2 at, std::string_view picture)
{
    const auto caption = scaled(transparent(ingamePicture(picture)), 0);
    const float width = caption->size().width;
    // The caption tilts and shifts inward if it would cross a side edge. At x 60 with a width of
    // 200 its left end would be at -40, so it turns by 30 and moves 50 to the right.
    const float inward = at.x - width / 2 < 0 ? 1 : at.x + width / 2 > kCanvasSize.width ? -1 : 0;
    caption->setRotation(inward * 30);
    stage.addAt(caption, at + Vec2{inward * width / 4, 50}, MatchZ::Caption);
    // This run and the scaling below both take 0.64 seconds, so the caption drops away while it
    // shrinks.
    caption->run(parallel(fadeIn(0.16f), sequence(moveBy(0.12f, {0, 70}), moveBy(0.04f, {0, -24}), delay(0.4f),
                                                  moveBy(0.08f, {0, -76}))));
    caption->run(sequence(scaleTo(0.12f, 1.4f), scaleTo(0.04f, 1), delay(0.4f), scaleTo(0.08f, 0), removeSelf()));
}

Ref<Sprite> makeProp(const std::string& sheet)
{
    // The sheet has to be in the cache before a frame can be looked up by name.
    frameCache().addSheet(picturePath("effect/", sheet + ".plist"));
    return Sprite::fromSheet(frameName("", sheet, 0));
}

Action propFrames(std::string_view sheet, int first, int last, float seconds)
{
    return CommUtil::AnimationMakeFrameCache("", sheet, first, last, seconds);
}

// `fadesAfter` counts from the start of the effect and must be at least kFadeIn, or the delay
// between the fades would be negative. With 1.44 the delay is 0.92, and the hole is removed at
// 1.68.
void effectHole(Node& stage, Vec2 tile, std::string_view picture, std::string_view particles, float fadesAfter)
{
    constexpr float kFadeIn = 0.52f;
    const auto hole = stage.addAt(scaled(ingamePicture(picture), 0), tile, MatchZ::Hole);
    hole->run(parallel(rotateTo(1.68f, -540), sequence(delay(0.12f), scaleTo(0.24f, 1), scaleTo(0.36f, 1.2f),
                                                       scaleTo(0.84f, 1), scaleTo(0.24f, 0))));
    transparent(hole)->run(sequence(fadeIn(kFadeIn), delay(fadesAfter - kFadeIn), fadeOut(0.24f), removeSelf()));
    burst(stage, particlePath(particles), {.at = tile, .seconds = 1.76f, .z = MatchZ::Hole, .scale = 1.8f});
}

void effectItemBalloon(Node& stage, Vec2 at)
{
    constexpr char kSheet[] = "balloonProp";
    sound().effectPlay("se_item_14");
    const auto balloon = stage.addAt(makeProp(kSheet), at + Vec2{0, 80}, MatchZ::Balloon);
    // The rise waits for the first five frames. Frame 5 is then held for the 1.36 seconds of the
    // climb, and frames 6 to 15 start with the last short lift.
    balloon->run(sequence(delay(0.21f), moveBy(1.36f, {0, 150}), moveBy(0.16f, {0, 30})));
    balloon->run(sequence(propFrames(kSheet, 0, 4, 0.21f), propFrames(kSheet, 5, 5, 1.36f),
                          propFrames(kSheet, 6, 15, 0.42f), removeSelf()));
}

void effectItemBomb(Node& stage, Vec2 at)
{
    const auto blast = stage.addAt(transparent(makeProp("bombEff")), at, MatchZ::Effect);
    // The sprite shows frame 0 from the moment it is made, so it stays transparent until the blast
    // at 0.8.
    blast->run(sequence(delay(0.8f), fadeIn(0), propFrames("bombEff", 0, 4, 0.21f), removeSelf()));
}

void effectItemCannon(Node& stage, Vec2 at, Vec2 target, float flight)
{
    constexpr float kShot = 1.08f;
    // The empty parent does the aiming, while barrel and muzzle fire are its children. The recoil
    // and the flash therefore turn with the cannon and can be written as if it pointed straight
    // down.
    const auto cannon = stage.addAt(make<Node>(), at, MatchZ::Caption);
    const auto barrel = cannon->add(scaled(ingamePicture("ingame_cannon.png"), 0));
    barrel->run(sequence(scaleTo(0.08f, 1.5f), scaleTo(0.12f, 0.9f), scaleTo(0.12f, 1)));
    barrel->run(sequence(delay(kShot), moveBy(0.04f, {0, 15}), moveBy(0.2f, {0, -15})));

    // The sprite has no picture until the shot, when the animation supplies its frames.
    const auto fire = cannon->addAt(make<Sprite>(), {0, -71});
    fire->run(sequence(delay(kShot), CommUtil::AnimationMakeFromFile("ingame/", "ingame_", "cannon_fire", 0, 5, 0.24f),
                       removeSelf()));

    // The muzzle points down, so the barrel's top is turned away from the target.
    const Vec2 away = at - target;
    // A target straight below gives an angle of 90 and an aim of 0. One level to the right gives
    // 180 and an aim of -90.
    const float aim = 90 - std::atan2(away.y, away.x) * 180 / std::numbers::pi_v<float>;
    // The turn overshoots by a tenth and settles at 0.8 seconds, before the shot at kShot.
    cannon->run(
        sequence(delay(0.68f), rotateTo(0.08f, aim * 1.1f), rotateTo(0.04f, aim), delay(flight + 1.5f), removeSelf()));

    const std::string dust = particlePath("itemCannon_dust.plist");
    burst(stage, dust, {.at = at, .seconds = 0.2f, .z = MatchZ::Dust, .scale = 1.8f});
    // The second cloud rises where the piece lands, so its wait is the flight added to just after
    // the shot.
    burst(stage, dust, {.at = target, .wait = flight + 1.12f, .seconds = 0.2f, .z = MatchZ::Dust, .scale = 1.8f});
}

void effectItemHellmove(Node& stage, Vec2 hell)
{
    sound().effectPlay("se_item_09");
    effectHole(stage, hell, "ingame_hellHole.png", "magnet_hell.plist", 1.44f);
}

void effectItemHypnosis(Node& stage, Vec2 at)
{
    constexpr Vec2 kSmallSpirals[]{{-27, 28}, {27, -7}, {-15, -30}, {26, 37}, {-18, -11}, {-29, 57}, {13, -30}};
    sound().effectPlay("se_item_01");

    float wait = 0;
    // The small spirals start 0.11 seconds apart. `wait` goes to both the whirl and the glow, and
    // the glow's 0.08 + 0.2 + 0.2 fills the whirl's 0.48.
    for (const Vec2 offset : kSmallSpirals) {
        const auto spiral =
            stage.addAt(scaled(ingamePicture("ingame_hypnosis.png"), 0.1f), at + offset, MatchZ::Effect);
        spiral->run(sequence(delay(wait), parallel(scaleTo(0.48f, 0.4f), rotateBy(0.48f, -360))));
        glow(spiral, wait, 0.08f, 0.2f, 0.2f);
        wait += 0.11f;
    }

    const auto spiral = stage.addAt(ingamePicture("ingame_hypnosis.png"), at, MatchZ::Effect);
    spiral->run(rotateTo(1.08f, -760));
    // The times add up to 1.08, the length of the big spiral's turn.
    glow(spiral, 0, 0.16f, 0.68f, 0.24f, 77);
    burst(stage, particlePath("hypnosis_dust.plist"), {.at = at, .seconds = 0.8f});
}

void effectSpeedLines(Node& stage)
{
    stage.addAt(makePicture("effect/", "speedEff_00.png"), kCanvasCentre, MatchZ::Effect)
        ->run(sequence(delay(0.08f), removeSelf()));
}

void effectGum(Node& stage, Vec2 tile, bool leftward)
{
    const float way = leftward ? -1 : 1;
    // `way` multiplies both the shift and the width, so a negative width mirrors the picture for
    // leftward gum.
    const auto stretch = [way](float seconds, float by, float width) {
        return parallel(moveBy(seconds, {way * by, 0}), scaleTo(seconds, way * width, 1));
    };
    const auto gum = stage.addAt(ingamePicture("ingame_gum.png"), tile + Vec2{way * -30, 7}, MatchZ::Effect);
    // The gum starts with no width, so it grows out of its first point and never flips on the way.
    gum->setScale(0, 1);
    gum->run(sequence(stretch(0.12f, 20, 0.6f), easeOut(stretch(0.12f, 4, 0.75f), 1.5f),
                      easeIn(stretch(0.08f, -31, 0), 1.5f), removeSelf()));
}

} // namespace pomo
