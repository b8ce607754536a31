/*
 * Pairs each particle file name with an emitter, in the shared particle folder except for one in
 * the friend folder. An emitter starts as a kit preset or, for wind, as a full literal, and is
 * then adjusted by chained calls and by the helpers here, which overwrite single fields. The
 * helpers take and return emitters by value, so a change made for one effect cannot leak into
 * another.
 */
#include "../match/Reaper.h"

namespace art {
namespace {

/// The game cuts many effects to a fraction of a second, so they have to emit fast.
Emitter quick(Emitter emitter, double rate)
{
    emitter.rate = rate;
    return emitter;
}

// The life is assigned after the chain, so no chained call can alter it. The rate of 50 goes in
// first and stays open to the calls that follow.
Emitter trail(Color color)
{
    Emitter emitter = quick(emitters::sparkle(color), 50).over(4, 4).times(3).scaled(0.7);
    emitter.life = {0.4, 0.1};
    return emitter;
}

// Speed, angle and count do not depend on the size, so dust at 70 and snow at 18 are swept along
// alike. The second start size is a third of the first: 18 gives 6.
Emitter wind(const Drawing& picture, double size)
{
    return {.picture = picture,
            .count = 70,
            .life = {1.1, 0.2},
            .angle = {14, 8},
            .speed = {520, 140},
            .spread = {20, 260},
            .startSize = {size, size / 3},
            .endSize = {size},
            .spin = {0, 240},
            .endColor = kWhite.alpha(0.3)};
}

// The sign of the speed picks the way along the 90 degree aim: 260 drives the particles along it,
// while giantBread_dust passes -320 and gets {-320, -106.7}, the opposite way.
Emitter rising(Emitter emitter, double speed)
{
    emitter.speed = {speed, speed / 3};
    return emitter.aimed(90, 6);
}

Emitter fishBurst()
{
    Emitter emitter = quick(emitters::fountain(Fish{}), 90).lasting(0.25).aimed(90, 70);
    emitter.life = {0.8, 0.2};
    return emitter;
}

} // namespace

void describe(const Package& package)
{
    using namespace emitters;
    package.shared("particle/")
        .addParticles({
            {"eff_cardflip.plist", emitters::burst(kIce).scaled(0.6)},
            {"TileHeaven.plist", sparkle(kYellow).scaled(0.5).over(26, 32)},
            {"eff_randomBasicHit.plist", emitters::burst(kYellow).scaled(0.5).times(0.4)},
            {"eff_randomBigHit.plist", emitters::burst(kGold).over(22, 22)},
            {"eff_itemDestroy_exp.plist", puff().scaled(0.7)},
            {"card_stillDice_snow.plist", emitters::burst(kWhite).showing(Snowflake{})},
            {"common_starFollow.plist", trail(kYellow)},
            {"common_starExp.plist", emitters::burst(kYellow).scaled(0.6)},
            {"common_king_pie_particle.plist", fishBurst()},
            {"fever_starExp.plist", emitters::burst(kPink).scaled(0.8)},
            {"feverMoveMagnet.plist", sparkle(kPink).times(2)},
            {"magnet_hell.plist", sparkle(kPurple).times(2)},
            {"hell_cloud.plist", smoke(kNight).over(22, 4).times(2)},
            {"card_hellFire_sml.plist", sparkle(kOrange).over(22, 22).lasting(1)},
            {"card_hellFireBig.plist", fire().lasting(1)},
            {"itemCannon_dust.plist", puff()},
            {"hypnosis_dust.plist", sparkle(kPurple).times(1.5)},
            {"item_freeze_dust.plist", wind(Glow{kWhite.alpha(0.5)}, 70)},
            {"item_freeze_snow.plist", wind(Snowflake{}, 18)},
            {"giantBread_dust.plist", rising(sparkle(kGold).over(200, 10).times(4), -320)},
            {"fireworks_tail.plist", trail(kOrange)},
            {"fireworks_topExp.plist", firework(kGold).scaled(1.4)},
            {"fireworks_pieFollow.plist", trail(kGold)},
            {"fireworks_pieTouchGround.plist", emitters::burst(kGold).scaled(0.7)},
            {"sweep_dust.plist", rising(sparkle(kWhite).over(180, 200).times(4), 260)},
            {"sweep_lineExp.plist", rising(quick(sparkle(kYellow), 70).over(180, 10).times(2), 120)},
        });
    package.folder("friend/").addParticles({{"star_EFF_facebook.plist", emitters::burst(kYellow)}});
}

} // namespace art
