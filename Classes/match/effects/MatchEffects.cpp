/*
 * Plays the effects around a match: stakes, banners, the pin over a piece, the swap swirl, the
 * friend bonus and fish leaving the pot. Two functions return seconds, with which the caller can
 * time what comes next, as nothing here waits. The friend bonus also reports each arrival through
 * a callback. Most nodes carry their own removal, but the pin bobs on until other code takes it
 * away.
 */
#include "match/effects/MatchEffects.h"

namespace pomo {

float effectStake(Node& stage, Side side, int stake, float wait)
{
    const float outward = side == Side::Player ? -1 : 1;
    const auto fish = scaled(makeScoreFish(makeScoreLabel(std::to_string(stake), 40, kWhite, kBlack), 1), 0);
    const Action appear = sequence(scaleTo(0.12f, 1.2f), scaleTo(0.08f, 1));
    // The payment is built apart so that its length can be returned: wait + 0.28, or 0.78 for a
    // wait of 0.5. It outlasts the 0.2 seconds of `appear`, so removal comes after the payment.
    const Action pay =
        sequence(delay(wait), moveBy(0.12f, {outward * 24, -20}), moveTo(0.12f, kScoreCounter), scaleTo(0.04f, 0.5f));
    stage.addAt(fish, fromCentre(outward * 170, 170), MatchZ::Score)
        ->run(sequence(parallel(appear, pay), removeSelf()));
    return pay.duration();
}

void effectBanner(Node& stage, std::string_view picture)
{
    // The banner enters from and leaves to this point above the centre.
    constexpr Vec2 kOffScreen = fromCentre(0, 760);
    // It rests above the centre, clear of the notice that the opponent has given up.
    const auto hop = [](float seconds, float above) { return moveTo(seconds, fromCentre(0, 90 + above)); };
    // The hops aim at fixed heights and not at steps: 60, 126, 78, 98 and at last 90, where the
    // banner rests for 0.56 seconds.
    stage.addAt(ingamePicture(picture), kOffScreen, MatchZ::Banner)
        ->run(sequence(easeIn(hop(0.16f, -30)), hop(0.08f, 36), hop(0.08f, -12), hop(0.08f, 8), hop(0.04f, 0),
                       delay(0.56f), easeIn(moveTo(0.16f, kOffScreen)), removeSelf()));
}

void effectDropPin(Node& stage, Vec2 point)
{
    const auto pin =
        stage.addAt(ingamePicture("droppin.png"), point + Vec2{0, 207}, MatchZ::AbovePieces, MatchTag::DropPin);
    // With the anchor at the bottom, the pin's foot and not its middle lands on the point.
    pin->setAnchor(anchor::kBottom);
    const Action dropPinRepeat = forever(sequence(easeOut(moveBy(0.24f, {0, 12})), easeIn(moveBy(0.24f, {0, -12}))));
    // The endless bob starts from a call once the pin has dropped and bounced, as a run of its
    // own. Its two moves cancel out, so the pin keeps returning to the point.
    pin->run(sequence(moveTo(0.16f, point), arcBy(0.12f, {}, 16),
                      call([dropPinRepeat](Node& node) { node.run(dropPinRepeat); })));
}

void effectSwap(Node& stage)
{
    const auto swirl =
        stage.addAt(scaled(additive(ingamePicture("itemEff_change.png")), 0.7f), kCanvasCentre, MatchZ::AbovePieces);
    swirl->run(scaleTo(0.72f, 1.5f));
    // The glow's times add up to the 0.72 seconds of the growth.
    glow(swirl, 0, 0.12f, 0.32f, 0.28f);
}

float effectFriendBonus(Node& stage, const std::vector<Vec2>& tiles, int perTile, const Arrival& arrived)
{
    constexpr float kBeat = 0.32f;
    const int count = static_cast<int>(tiles.size());
    // The count outlasts the last fish. With three tiles that fish sets off at 0.96 and arrives at
    // 1.68, the count ends at 2.04 and the panel goes at 3.64. With no tiles the panel still shows
    // a total of 0 for 2.68 seconds, and `arrived` doesn't run.
    const float counting = 1.08f + kBeat * static_cast<float>(count);
    const float stay = counting + 1.6f;

    const auto panel = stage.addAt(scaled(make<Node>(), 0), fromCentre(0, 168), MatchZ::Score, MatchTag::FriendBonus);
    panel->add(ingamePicture("ingame_friendsBonus.png"));
    panel->run(sequence(scaleTo(0.12f, 0.7f, 1.2f), scaleTo(0.08f, 1.1f, 0.9f), scaleTo(0.12f, 1)));
    panel->run(sequence(delay(stay), removeSelf()));
    const auto total = panel->addAt(makeScoreLabel(gain(0), 80, kScoreColor, kBlack), {115, -138});
    total->setAnchor(anchor::kRight);
    // From the anchor to the left end of the panel's well: a total of many digits is set smaller.
    constexpr float kTotalRoom = 296;
    total->setMaxWidth(kTotalRoom);
    numberCountAnimation(*total, perTile * count, counting);

    float wait = 0;
    for (const Vec2 tile : tiles) {
        // The beat is added before use, so the first fish also waits 0.32 seconds while the panel
        // opens.
        wait += kBeat;
        // `arrived` is passed on without a move, because the fish of the next tile needs it too.
        stage
            .addAt(makeScoreFish(makeScoreLabel(gain(perTile), 40, {255, 223, 145}, kBlack), 0.6f), tile, MatchZ::Score)
            ->run(sequence(delay(wait), moveBy(0.12f, {0, 83}), delay(0.2f), moveTo(0.4f, fromCentre(0, 421)),
                           call(arrived), removeSelf()));
        burst(stage, particlePath("common_starExp.plist"), {.at = tile, .wait = wait, .seconds = 0.3f});
    }
    return stay;
}

void effectPotToPlayer(Node& stage, float seconds)
{
    constexpr float kSpacing = 0.12f;
    const Action leap = CommUtil::AnimationMakeFromFile("ingame/", "ingame_", "fishMove", 0, 6, 0.28f);
    // All the fish are added now and stay hidden until their turn. For 0.5 seconds there are five,
    // at 0, 0.12, 0.24, 0.36 and 0.48; for 0 there is still one.
    for (float wait = 0; wait <= seconds; wait += kSpacing) {
        const auto fish = stage.addAt(ingamePicture("ingame_fishMove_00.png"), fromCentre(-159, 407), MatchZ::Score);
        fish->setRotation(75);
        fish->setVisible(false);
        fish->run(sequence(delay(wait), show(), leap, removeSelf()));
    }
}

void effectPotToEnemy(Node& stage, int stakes, float seconds)
{
    const auto fish = makeScoreFish(makeScoreLabel(std::to_string(stakes), 30, kWhite, kBlack), 0.5f);
    // The fish is visible from the start. After `seconds` it pulses, rests and slides right, and
    // it is gone 1.14 seconds later.
    stage.addAt(fish, fromCentre(69, 426), MatchZ::Score)
        ->run(sequence(delay(seconds), scaleTo(0.08f, 1.2f), scaleTo(0.08f, 1), delay(0.74f),
                       moveTo(0.24f, fromCentre(234, 426)), removeSelf()));
}

} // namespace pomo
