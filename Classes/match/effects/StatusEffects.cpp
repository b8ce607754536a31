/*
 * Shows the items that leave a piece or the whole screen in some state, from a hammer blow to a
 * casket, a freeze or a splash of ink. Effects are built from several nodes whose delays count
 * from the same start, so changing one time usually means changing its partners. The casket has
 * two halves: one brings it with the reaper and leaves it standing, the other plays its breaking
 * on a holder of its own. Both share the balloon and flash helpers.
 */
#include "match/effects/StatusEffects.h"

#include "match/effects/ItemEffects.h"
#include "match/effects/Reaper.h"

namespace pomo {
namespace {

constexpr Vec2 kCasketRest{0, 13};

// Lets a sequence end in a loop: the call starts the loop as a separate run on the same node when
// the sequence reaches it.
Action thenForever(Action loop)
{
    return call([loop = forever(std::move(loop))](Node& node) { node.run(loop); });
}

// It leans towards the middle of the screen, where there is room.
Ref<Node> addParityBalloon(Node& casket, Parity parity)
{
    // This compares a position on the stage, so `casket` must be the holder that lies directly on
    // it and is already in place. A holder exactly at the centre leans right.
    const float inward = casket.position().x > kCanvasCentre.x ? -1 : 1;
    const auto balloon = casket.addAt(make<Node>(), {inward * 36, 46}, 1);
    balloon->add(ingamePicture("ingame_casket_balloon.png"))->setFlippedX(inward < 0);
    balloon->addAt(ingamePicture(parity == Parity::Odd ? "ingame_casket_odd.png" : "ingame_casket_even.png"),
                   {inward * 9, 8});
    return balloon;
}

void addCasketFlash(Node& casket, float wait)
{
    glow(casket.addAt(additive(ingamePicture("ingame_casket_expAdd.png")), kCasketRest, 2), wait, 0.04f, 0.04f, 0.24f);
}

} // namespace

void effectItemHammer(Node& stage, Vec2 at)
{
    constexpr char kSheet[] = "hammerProp";
    sound().effectPlay("se_item_11");
    // A piece at x 200 is struck from 340 with the picture flipped, one at 300 from 160.
    const bool fromRight = at.x <= 229;
    const auto hammer = stage.addAt(makeProp(kSheet), at + Vec2{fromRight ? 140 : -140, 46}, MatchZ::Effect);
    hammer->setFlippedX(fromRight);
    hammer->run(sequence(propFrames(kSheet, 0, 9, 0.42f), propFrames(kSheet, 10, 17, 0.3f), removeSelf()));
}

void effectItemReturn(Node& stage, Vec2 at)
{
    constexpr char kSheet[] = "returnProp";
    sound().effectPlay("se_item_12");
    const auto sign = stage.addAt(makeProp(kSheet), at + Vec2{0, 40}, MatchZ::Effect);
    sign->setAnchor(anchor::kBottom);
    // Frame 7 is held for half a second between the frames that bring the sign up and those that
    // end it.
    sign->run(sequence(propFrames(kSheet, 0, 6, 0.25f), propFrames(kSheet, 7, 7, 0.5f),
                       propFrames(kSheet, 8, 11, 0.17f), removeSelf()));
}

Ref<Node> effectItemCasket(Node& stage, Vec2 at, Parity parity)
{
    // The holder has no removal here, so it stays until the caller takes it off, by the returned
    // node or its tag.
    auto holder = stage.addAt(make<Node>(), at, MatchZ::MovingPiece, MatchTag::Casket);

    const auto casket = holder->addAt(ingamePicture("ingame_casket_00.png"), {0, 151});
    casket->setVisible(false);
    // The casket appears at 1.2 and lands at 1.36, which is the wait given to the flash below. The
    // balloon opens just after, at 1.44.
    casket->run(sequence(delay(1.2f), show(), delay(0.04f), moveTo(0.12f, kCasketRest), scaleTo(0.04f, 1.2f, 0.8f),
                         scaleTo(0.08f, 1),
                         thenForever(CommUtil::AnimationMakeFromFile("ingame/", "ingame_", "casket", 1, 7, 0.84f))));
    scaled(addParityBalloon(*holder, parity), 0)
        ->run(sequence(delay(1.44f), scaleTo(0.12f, 1), thenForever(sequence(scaleTo(0.4f, 0.9f), scaleTo(0.4f, 1)))));
    addCasketFlash(*holder, 1.36f);

    const auto reaper = stage.addAt(make<Reaper>(), at, MatchZ::Hole, MatchTag::Reaper);
    // appear() starts the rise and gives 0.92, the delay before vanish(). The callback holds a
    // plain pointer, as a Ref kept by the reaper's own run would make the reaper hold on to
    // itself.
    reaper->runAfter(reaper->appear(), [reaper = reaper.get()] { reaper->vanish(); });
    return holder;
}

void effectCasketBreak(Node& stage, Vec2 at, Parity parity)
{
    constexpr float kBurst = 1.28f;
    // This is a new holder under the same tag. One left by effectItemCasket is not removed here.
    const auto holder = stage.addAt(make<Node>(), at, MatchZ::MovingPiece, MatchTag::Casket);
    // The last part, the splinters' glow, ends at 1.64, so 1.7 cuts nothing short.
    holder->run(sequence(delay(1.7f), removeSelf()));
    addParityBalloon(*holder, parity)->run(scaleTo(0.12f, 0));

    // Sixteen shakes of 0.08 seconds make 1.28, which must equal kBurst so that the casket gives
    // way just as the splinters fly.
    const Action rattle = repeat(sequence(rotateTo(0.04f, 5), rotateTo(0.04f, -5)), 16);
    holder->addAt(ingamePicture("ingame_casket_break01.png"), kCasketRest)->run(sequence(rattle, removeSelf()));
    const auto cracks = holder->addAt(additive(ingamePicture("ingame_casket_breakAdd.png")), kCasketRest);
    cracks->run(rattle);
    // The cracks brighten from 0.2 until the burst and then go out at once.
    glow(cracks, 0.2f, kBurst - 0.2f, 0, 0.04f);

    const auto splinters = holder->addAt(ingamePicture("ingame_casket_break02.png"), kCasketRest);
    splinters->run(sequence(delay(kBurst), easeOut(scaleTo(0.32f, 1.5f))));
    glow(splinters, kBurst, 0, 0.12f, 0.24f);
    addCasketFlash(*holder, kBurst);
}

void effectItemDeadzone(Node& stage)
{
    sound().effectPlay("se_item_07");
    const auto holder = stage.addAt(scaled(make<Node>(), 1.6f), kCanvasCentre, MatchZ::Effect);
    // The parts are children and follow this scale: the panel slams down from 1.6, shrinks slowly
    // to 0.9 and closes at 1.92.
    holder->run(sequence(scaleTo(0.08f, 0.85f), scaleTo(0.12f, 1), easeIn(scaleTo(1.24f, 0.9f)), delay(0.28f),
                         scaleTo(0.08f, 1), scaleTo(0.12f, 0), removeSelf()));
    holder->add(ingamePicture("ingame_deadZonePannel.png"));

    int layer = 0;
    // The frames 0 to 3 appear at these times and stay, so they build up into one picture. The
    // order of the waits decides which frame comes when.
    for (const float wait : {0.48f, 0.52f, 0.64f, 0.88f})
        holder->add(transparent(ingamePicture(frameName("ingame_", "deadZone", layer++))))
            ->run(sequence(delay(wait), fadeIn(0.04f)));

    const auto skull = holder->addAt(ingamePicture("ingame_deadZone_Skull.png"), {0, -40});
    // The skull has faded out by 0.88, when the last layer comes in.
    skull->run(sequence(delay(0.48f), scaleTo(0.16f, 1.2f), parallel(scaleTo(0.24f, 0.7f), fadeOut(0.24f))));
    holder->addAt(transparent(ingamePicture("ingame_deadZone_text.png")), {0, -50})
        ->run(sequence(delay(0.76f), parallel(fadeIn(0.08f), scaleTo(0.08f, 1.2f, 0.8f)), scaleTo(0.12f, 1)));
}

void effectItemFreeze(Node& stage)
{
    sound().effectPlay("se_item_05");
    glow(stage.addAt(ingamePicture("ingame_freeze_back.png"), kCanvasCentre, MatchZ::Caption), 0, 0.72f, 1.08f, 0.32f,
         128);

    const auto words =
        stage.addAt(scaled(ingamePicture("ingame_freeze_text.png"), 1.5f), kCanvasCentre, MatchZ::Caption);
    // The words start large and faint, and turn fully visible at 1.08, after their slide and tilt.
    words->setOpacity(64);
    words->run(sequence(delay(0.64f), parallel(easeIn(moveBy(0.36f, {91, 0})), rotateTo(0.36f, 16)), fadeIn(0.08f),
                        delay(0.56f), fadeOut(0.36f), removeSelf()));

    burst(stage, particlePath("item_freeze_dust.plist"),
          {.at = fromCentre(-400, -280), .seconds = 1.5f, .z = MatchZ::Dust});
    burst(stage, particlePath("item_freeze_snow.plist"),
          {.at = fromCentre(-400, 0), .seconds = 1.5f, .z = MatchZ::Dust});
}

void effectItemBlind(Node& stage, Vec2 at)
{
    // The octopus pops up by 110, wobbles and sinks by the same 110, so it is squashed flat at the
    // point where it came out.
    stage.addAt(scaled(ingamePicture("ingame_blind_octopus.png"), 0), at, MatchZ::Octopus)
        ->run(sequence(parallel(easeOut(moveBy(0.28f, {0, 110})), scaleTo(0.28f, 0.85f, 1.2f)),
                       scaleTo(0.2f, 1.2f, 0.85f), scaleTo(0.16f, 0.8f, 1.25f), scaleTo(0.12f, 1),
                       easeIn(moveBy(0.2f, {0, -110})), scaleTo(0.12f, 1.3f, 0), removeSelf()));

    const auto ink = stage.addAt(ingamePicture("ingame_blind_ink.png"), kCanvasCentre, MatchZ::Caption);
    ink->run(sequence(moveBy(0.84f, {0, 70}), easeIn(moveTo(0.44f, fromCentre(0, 45)))));
    // The sound waits until 0.64, when the ink has just become visible and starts to splash. The
    // ink's movement and its glow both end at 1.28.
    ink->run(sequence(delay(0.64f), call([] { sound().effectPlay("se_item_04"); }), scaleTo(0.04f, 1.15f),
                      scaleTo(0.04f, 0.95f), scaleTo(0.04f, 1)));
    glow(ink, 0.6f, 0.04f, 0.44f, 0.2f);
}

} // namespace pomo
