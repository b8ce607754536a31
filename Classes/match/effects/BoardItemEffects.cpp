/*
 * Draws the effects of items that change the board or pay out: giant bread, friend, fireworks,
 * sweep and the fish it collects. Each function adds nodes to the stage, starts timed actions on
 * them and returns at once; the nodes remove themselves at the end. Separate nodes keep in step
 * only through their matching durations, so a changed time usually needs a change in its partners.
 * No score is changed here.
 */
#include "match/effects/BoardItemEffects.h"

#include "match/effects/ItemEffects.h"

namespace pomo {
namespace {

constexpr Vec2 kTopEdge{kCanvasCentre.x, kCanvasSize.height};

void effectFireworksBurst(Node& stage, float wait)
{
    struct Spark {
        const char* picture;
        Vec2 offset;
    };
    constexpr Spark kSparks[]{{"boomA.png", {0, -110}},    {"boomB.png", {-150, -70}},  {"boomC.png", {160, -90}},
                              {"boomC.png", {-70, -210}},  {"boomA.png", {230, -200}},  {"boomB.png", {80, -240}},
                              {"boomA.png", {-230, -190}}, {"boomC.png", {-140, -320}}, {"boomB.png", {170, -340}}};
    constexpr char kFolder[] = "effect/fireworks/";

    burst(stage, particlePath("fireworks_topExp.plist"), {.at = kTopEdge, .wait = wait, .seconds = 0.3f});
    glow(stage.addAt(additive(makePicture(kFolder, "fireworksBack.png")), kTopEdge - Vec2{0, 128}, MatchZ::Sparks),
         wait, 0.12f, 0, 0.36f);

    float turn = 15;
    // The nine sparks start 0.06 seconds apart, the last one 0.48 after the first, and turn 15
    // degrees to alternate sides.
    for (const Spark& spark : kSparks) {
        const auto boom = stage.addAt(scaled(additive(makePicture(kFolder, spark.picture)), 0.2f),
                                      kTopEdge + spark.offset, MatchZ::Sparks);
        // Growth takes 0.52 seconds, the same as the 0.04 + 0.2 + 0.28 of the glow below, which
        // removes the spark as it reaches full size.
        boom->run(sequence(delay(wait), parallel(easeOut(scaleTo(0.52f, 1)), rotateBy(0.52f, turn))));
        glow(boom, wait, 0.04f, 0.2f, 0.28f);
        wait += 0.06f;
        turn = -turn;
    }
}

} // namespace

void effectItemGiantBread(Node& stage, Arrival landed)
{
    constexpr char kFolder[] = "effect/giantBread/";
    const auto halo = [&](std::string_view name, Vec2 at) {
        return stage.addAt(additive(makePicture(kFolder, name)), at, MatchZ::Effect);
    };
    glow(halo("gb_bottom.png", kCanvasCentre), 0, 0.42f, 0.75f, 0.25f);
    // The first halo is brightest at 0.42 seconds, just when the second begins to appear, so one
    // passes into the other.
    glow(halo("gb_haloA.png", kCanvasCentre), 0, 0.42f, 0, 0.5f);
    glow(halo("gb_haloB.png", kCanvasCentre), 0.42f, 0.5f, 0, 0.5f);
    glow(halo("gb_haloC.png", fromCentre(0, 482)), 0, 0.17f, 0.58f, 0.17f);

    // Kept in a variable because its length, 1.2 + 0.5 = 1.7 seconds, also times the crumbs that
    // burst at the landing.
    const Action fall = sequence(moveBy(1.2f, {0, -100}), easeIn(moveTo(0.5f, kCanvasCentre), 1.8f));
    // landed is called once, when the bread reaches the centre and before it disappears.
    stage.addAt(makePicture(kFolder, "gb_fishPie.png"), kTopEdge, MatchZ::Effect)
        ->run(sequence(fall, call(std::move(landed)), removeSelf()));
    burst(stage, particlePath("common_king_pie_particle.plist"),
          {.at = kCanvasCentre, .wait = fall.duration(), .seconds = 0.25f, .scale = 2});
    burst(stage, particlePath("giantBread_dust.plist"), {.at = kTopEdge, .seconds = 1.5f});
}

void effectItemFriend(Node& stage, Vec2 at)
{
    const auto halo = stage.addAt(makePicture("effect/", "eff_friend_halo.png"), at, MatchZ::WaitingPiece);
    // The halo turns only while fully visible: it has faded in at 0.25 + 0.12 = 0.37 seconds and
    // starts to fade at 0.97, when the turn ends.
    halo->run(sequence(delay(0.37f), rotateBy(0.6f, 80)));
    glow(halo, 0.25f, 0.12f, 0.6f, 0.12f);
}

void effectItemFireworks(Node& stage, Vec2 at)
{
    constexpr char kSheet[] = "fireworksProp";
    // Must equal the rocket's own wait and first frames, 0.16 + 0.21, or the trail would leave
    // without it.
    constexpr float kLiftOff = 0.37f;
    constexpr float kFlight = 0.8f;

    stage.addAt(makeProp(kSheet), at, MatchZ::Effect)
        ->run(sequence(delay(0.16f), propFrames(kSheet, 0, 13, 0.21f),
                       parallel(moveTo(kFlight, kTopEdge), repeat(propFrames(kSheet, 14, 15, kFlight / 9), 9)),
                       call([] { sound().effectPlay("se_item_17"); }), removeSelf()));

    // An empty node carries the particles along the rocket's path. It stays one second after
    // arriving, so the last of them can fade.
    const auto trail = stage.addAt(make<Node>(), at, MatchZ::Sparks);
    burst(*trail, particlePath("fireworks_tail.plist"), {.at = {}, .wait = kLiftOff, .seconds = kFlight});
    trail->run(sequence(delay(kLiftOff), moveTo(kFlight, kTopEdge), delay(1), removeSelf()));
    // The rocket arrives at 0.37 + 0.8 = 1.17 seconds, so the burst follows 0.18 later.
    effectFireworksBurst(stage, 1.35f);
}

void effectItemSweep(Node& stage)
{
    const auto above = [](float seconds, float height) { return moveTo(seconds, fromCentre(0, height)); };
    sound().effectPlayWithDelay(stage, "se_item_03", 0.1f);

    glow(stage.addAt(additive(ingamePicture("ingame_sweep_vacuumAdd.png")), fromCentre(0, 309), MatchZ::Effect), 0.72f,
         0.48f, 1.08f, 0.48f);

    const auto wind = stage.addAt(ingamePicture("ingame_sweep_wind.png"), fromCentre(0, 306), MatchZ::Effect);
    // Hidden through visibility, because the flicker below keeps setting the opacity and would
    // bring the wind back.
    wind->setVisible(false);
    wind->run(forever(
        sequence(parallel(scaleTo(0.04f, 0.9f), fadeTo(0.04f, 102)), parallel(scaleTo(0.04f, 1), fadeIn(0.04f)))));
    // Runs beside the endless flicker and ends it by removing the node at 2.72 seconds, just
    // before the sweeper rises again at 2.76.
    wind->run(sequence(delay(0.76f), show(), delay(1.96f), removeSelf()));

    stage.addAt(ingamePicture("ingame_sweep_sweeper.png"), fromCentre(0, 709), MatchZ::Effect)
        ->run(sequence(above(0.48f, 501), above(0.04f, 484), above(0.08f, 501), above(0.08f, 494), delay(2.08f),
                       above(0.04f, 486), above(0.4f, 709), removeSelf()));
    burst(stage, particlePath("sweep_dust.plist"), {.at = kCanvasCentre, .wait = 0.8f, .seconds = 1.36f});
}

void effectSweptFish(Node& stage, Vec2 tile, int amount, float wait, float flight)
{
    // A bare parent at scale 0 lets the fish and its label pop up and fly as one. The whole effect
    // lasts wait + 0.2 + flight seconds.
    const auto fish = stage.addAt(scaled(make<Node>(), 0), tile, MatchZ::Score);
    fish->add(ingamePicture("ingame_dropfish.png"));
    fish->addAt(makeScoreLabel(gain(amount), 20, kScoreColor, kBlack), {0, 26});
    fish->run(sequence(delay(wait), scaleTo(0.08f, 1), moveBy(0.12f, {0, 55}), moveTo(flight, fromCentre(0, 379)),
                       removeSelf()));
}

} // namespace pomo
