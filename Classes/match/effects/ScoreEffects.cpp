/*
 * Supplies the flight to the pot, the fish with a number and the counting label that other effects
 * use, and shows the score of a tile. The tile's label pops up, rests, flies off and then runs the
 * caller's callback. tileScoreSeconds works out that moment beforehand.
 */
#include "match/effects/ScoreEffects.h"

#include <algorithm>

namespace pomo {

namespace {

// effectTileScore and tileScoreSeconds share these values, so the predicted arrival stays true
// when one of them changes.
constexpr Vec2 kTileScoreRise{0, 30};
constexpr Vec2 kTileScoreJump{0, 55};
constexpr float kTileScoreJumpSeconds = 0.12f;
constexpr float kTileScoreRestSeconds = 0.16f;

float flightSeconds(Vec2 from)
{
    return (kScoreCounter - from).length() * 0.001f;
}

} // namespace

Action flyToPot(Vec2 from)
{
    const Action squash = sequence(scaleTo(0.12f, 0.85f, 1.25f), scaleTo(0.08f, 1.15f, 0.9f), scaleTo(0.08f, 1));
    // The squash runs beside the move and adds nothing to the action's length. `from` must be
    // where the node is at take-off, as the time comes from that distance: 400 points take 0.4
    // seconds.
    return sequence(call([squash](Node& node) { node.run(squash); }), moveTo(flightSeconds(from), kScoreCounter));
}

Ref<Node> makeScoreFish(const Ref<Label>& label, float fishScale)
{
    auto node = make<Node>();
    node->add(scaled(makePicture("hud/", "hud_fish.png"), fishScale));
    // The number must stay readable on the fish, whose own colours it shares.
    node->add(label)->setShadow({70, 35, 10}, {3, -3});
    return node;
}

void numberCountAnimation(Label& label, int countTarget, float seconds)
{
    static constexpr char kCount[] = "fbResultSchedule";
    label.everyFrame(kCount, [&label, countTarget, seconds, elapsed = 0.0](float dt) mutable {
        elapsed += dt;
        // Capping the share at 1 makes the count end exactly on the target. A target of 50 over
        // 0.6 seconds shows 25 at 0.3, and a target of 0 is done on the first frame.
        const int countValue = static_cast<int>(countTarget * std::min(elapsed / seconds, 1.0));
        label.setText(fmt::format("+ {}", countValue));
        if (countValue == countTarget)
            label.unschedule(kCount);
    });
}

void effectTileScore(Node& stage, Vec2 tile, int amount, float wait, Arrival arrived)
{
    const Vec2 start = tile + kTileScoreRise;
    const auto label =
        stage.addAt(scaled(makeScoreLabel(gain(amount), 36, kScoreColor, kBlack), 0), start, MatchZ::Score);
    label->run(sequence(
        delay(wait), parallel(moveBy(kTileScoreJumpSeconds, kTileScoreJump), scaleTo(kTileScoreJumpSeconds, 1)),
        delay(kTileScoreRestSeconds), flyToPot(start + kTileScoreJump), call(std::move(arrived)), removeSelf()));
}

float tileScoreSeconds(Vec2 tile, float wait)
{
    // With a wait of 0.5 and 400 points to fly this gives 0.5 + 0.12 + 0.16 + 0.4 = 1.18.
    return wait + kTileScoreJumpSeconds + kTileScoreRestSeconds + flightSeconds(tile + kTileScoreRise + kTileScoreJump);
}

} // namespace pomo
