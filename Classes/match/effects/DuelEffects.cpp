/*
 * Puts pictures on the stage that play once and remove themselves: a word card, a countdown watch
 * and two scores that fly to the counter. A function hands its nodes timed sequences and returns
 * at once. The two score effects also take a callback, which runs when the score arrives.
 */
#include "match/effects/DuelEffects.h"

#include "data/CommData.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "randomCard/";

// The node must start at scale 0, or it would show during the wait. It is gone after wait + stay +
// 0.32 seconds.
Action popFor(float wait, float stay)
{
    return sequence(delay(wait), scaleTo(0.08f, 1.2f), scaleTo(0.08f, 1), delay(stay), scaleTo(0.08f, 1.2f),
                    scaleTo(0.08f, 0), removeSelf());
}

} // namespace

void effectGoCard(Node& stage)
{
    std::vector letters{makePicture(kFolder, "rc_txt_G.png"), makePicture(kFolder, "rc_txt_O.png")};
    if (!CommData::sharedObject().isKorean())
        letters.push_back(makePicture(kFolder, "rc_txt_O2.png"));
    letters.push_back(makePicture(kFolder, "rc_txt_excl.png"));

    // The card lasts 1 second and outlives the letters: a fourth one starts at 0.26 and is gone at
    // 0.98.
    stage.addAt(scaled(makePicture(kFolder, "rc_pannel.png"), 0), kCanvasCentre, MatchZ::Score)->run(popFor(0, 0.68f));

    float x = 0;
    // Starting half the total width to the left centres the row: widths 100, 80 and 60 give -120,
    // and centres at -70, 20 and 90.
    for (const auto& letter : letters)
        x -= letter->size().width / 2;
    float wait = 0.08f;
    for (const auto& letter : letters) {
        const float width = letter->size().width;
        stage.addAt(scaled(letter, 0), fromCentre(x + width / 2, 0), MatchZ::Score)->run(popFor(wait, 0.4f));
        x += width;
        wait += 0.06f;
    }
}

void effectStopwatch(Node& stage, Vec2 victim, float window)
{
    const auto dial = [](int first, int last, float seconds) {
        return CommUtil::AnimationMakeFromFile(kFolder, "rc_", "stopwatch", first, last, seconds);
    };
    // A victim at x 600 gets the watch on its left at 520, one at 400 on its right at 480.
    const float side = victim.x > 524 ? -1 : 1;
    const auto watch = stage.addAt(makePicture(kFolder, "rc_stopwatch_00.png"), victim + Vec2{side * 80, 162},
                                   MatchZ::Score, MatchTag::Stopwatch);
    watch->setVisible(false);
    watch->run(sequence(delay(0.96f), show(), scaleTo(0.16f, 1.1f), scaleTo(0.12f, 1), dial(0, 5, window),
                        scaleTo(0.12f, 1.1f), scaleTo(0.12f, 0), removeSelf()));

    // The arrow is a child of the watch, so its endless nudge ends when the watch is removed.
    const auto arrow =
        watch->addAt(makePicture(kFolder, "randomArrow.png"), watch->size().centre() + Vec2{side * -44, -84});
    arrow->setFlippedX(side < 0);
    arrow->run(forever(sequence(moveBy(0.16f, {side * -5, -10}), moveBy(0.16f, {side * 5, 10}))));
}

void effectTapScore(Node& stage, Vec2 victim, int amount, bool big, Arrival arrived)
{
    const Vec2 start = victim + Vec2{0, 100};
    // flyToPot times the flight from the point it is given, so that point must include the 105
    // just risen.
    const Action flight = big ? sequence(moveBy(0.12f, {0, 105}), delay(0.16f), flyToPot(start + Vec2{0, 105}))
                              : sequence(moveBy(0.12f, {0, 84}), moveBy(0.12f, {0, 20}),
                                         moveTo((kScoreCounter - victim).length() * 0.001f, kScoreCounter));
    stage.addAt(makeScoreLabel(gain(amount), big ? 46 : 28, kScoreColor, kBlack), start, MatchZ::Score)
        ->run(sequence(flight, call(std::move(arrived)), removeSelf()));
}

void effectTakenFish(Node& stage, Vec2 victim, int amount, Arrival arrived)
{
    const auto fish = scaled(makeScoreFish(makeScoreLabel(gain(amount), 34, kScoreColor, kWhite), 0.5f), 0);
    // Arrival comes at 0.56 + 0.12 + 0.36 + 0.4 = 1.44 seconds, however far away the victim is.
    stage.addAt(fish, victim + Vec2{0, 92}, MatchZ::Score)
        ->run(sequence(delay(0.56f), scaleTo(0.12f, 1), delay(0.36f), moveTo(0.4f, kScoreCounter),
                       call(std::move(arrived)), removeSelf()));
}

} // namespace pomo
