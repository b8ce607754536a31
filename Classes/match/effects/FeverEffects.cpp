/*
 * Shows the fever title, flying stars, combo counts, the result panel and a roaming light. The
 * one-shot effects give a node several runs at once, such as one for movement and one for scale,
 * and their times have to add up alike because one of them ends in removeSelf. The result panel
 * leaves the counting up of its numbers to numberCountAnimation. The light is a node of its own
 * that loops without end, so its owner has to take it away.
 */
#include "match/effects/FeverEffects.h"

#include "data/CommData.h"

namespace pomo {
namespace {

Ref<Sprite> feverPicture(std::string_view name)
{
    return makePicture("fever/", name);
}

// The node must stand at `from` off its centre: from {0, 500} it swings to {0, -500} and back. The
// moves are relative, so they sum to zero and the loop doesn't drift.
Action swing(float seconds, Vec2 from)
{
    return forever(sequence(easeInOut(moveBy(seconds, from * -2), 1.5f), easeInOut(moveBy(seconds, from * 2), 1.5f)));
}

void feverResultUpdate(Node& panel, int total, float y)
{
    // From the anchor to the left end of the panel's well: a total of many digits is set smaller.
    constexpr float kTotalRoom = 252;
    const auto label = panel.addAt(makeLabel("+ 0", Font::Display, 54, {252, 224, 40}, anchor::kRight), {96, y});
    label->setMaxWidth(kTotalRoom);
    numberCountAnimation(*label, total, 0.6f);
}

void feverResultUpdateEnemy(Node& panel, int total)
{
    feverResultUpdate(panel, total, -230);
}

} // namespace

void effectFeverTitle(Node& stage)
{
    const auto title = stage.addAt(scaled(feverPicture("fever_title.png"), 1.3f), kCanvasCentre, MatchZ::Score);
    // Both runs last 1 second. The turn begins at 0.64, just when the second run starts to swell
    // and shrink the title.
    title->run(sequence(delay(0.64f), rotateTo(0.16f, -13), rotateTo(0.2f, 300)));
    title->run(sequence(delay(0.04f), scaleTo(0.08f, 1), scaleTo(0.04f, 1.1f), scaleTo(0.04f, 1), delay(0.44f),
                        scaleTo(0.16f, 1.2f), scaleTo(0.2f, 0), removeSelf()));
}

void effectFlyingStar(Node& stage, Vec2 tile, float flight, Arrival arrived)
{
    constexpr float kTrailFades = 1;
    const auto star =
        stage.addAt(additive(feverPicture("fever_tileStar_02.png")), tile, MatchZ::Score, MatchTag::FlyingStar);
    star->run(sequence(delay(0.16f), scaleTo(0.08f, 1.5f), scaleTo(0.12f, 1)));
    // The star fades at once on arrival but stays another second, since its trail is a child and
    // would vanish with it.
    star->run(sequence(moveBy(0.08f, {0, 33}), delay(0.12f), moveTo(flight, fromCentre(0, 438)),
                       call(std::move(arrived)), fadeOut(0.01f), delay(kTrailFades), removeSelf()));
    // Arrival is at flight + 0.2, so the trail is still being fed when the star gets there.
    burst(*star, particlePath("common_starFollow.plist"),
          {.at = star->size().centre(), .seconds = flight + 0.3f, .z = MatchZ::Score});
}

void effectCombo(Node& stage, Vec2 tile, int combo)
{
    const auto popup = stage.addAt(scaled(make<Node>(), 0), tile, MatchZ::Score);
    const auto word = popup->addAt(feverPicture("fever_combo.png"), {19, 47});
    // Outside Korean the number ends where the word begins: a word 100 wide, centred on 19, puts
    // the number's right edge at -31.
    const float right = CommData::sharedObject().isKorean() ? -20 : 19 - word->size().width / 2;
    popup->addAt(makeScoreLabel(std::to_string(combo), 60, {191, 248, 18}, kBlack), {right, 46})
        ->setAnchor(anchor::kRight);

    popup->run(sequence(scaleTo(0.08f, 1.2f), scaleTo(0.04f, 1)));
    popup->run(sequence(moveBy(0.08f, {0, 15}), moveBy(0.52f, {0, 25}), removeSelf()));
    // The parts fade from 0.48 to 0.6, when the popup is removed. They must be added before this
    // loop to be included.
    for (const auto& part : popup->children())
        part->run(sequence(delay(0.48f), fadeOut(0.12f)));
}

void effectFeverResult(Node& stage, int total, std::optional<int> enemyTotal)
{
    const auto panel = stage.addAt(scaled(make<Node>(), 0), kCanvasCentre, MatchZ::Score, MatchTag::FeverResult);
    panel->add(feverPicture(enemyTotal ? "fever_stop_multi.png" : "fever_stop.png"));
    // With two totals this one moves up to 196, leaving the lower row at -230 to the other player.
    feverResultUpdate(*panel, total, enemyTotal ? 196 : -16);
    if (enemyTotal)
        feverResultUpdateEnemy(*panel, *enemyTotal);

    // The count ends at 0.6 and the panel holds still until 1.12, which leaves time to read the
    // total. The fade below starts at 1.24 to match the last squeeze.
    panel->run(sequence(scaleTo(0.08f, 0.7f, 1.1f), scaleTo(0.08f, 1.05f, 0.95f), scaleTo(0.08f, 1), delay(0.88f),
                        scaleTo(0.12f, 1.05f, 0.9f), scaleTo(0.12f, 0.4f, 1), removeSelf()));
    for (const auto& part : panel->children())
        part->run(sequence(delay(1.24f), fadeOut(0.12f)));
}

// This node swings up and down while the light, its child, swings sideways. A full swing takes
// 2.24 seconds one way and 0.96 the other, so the path repeats after 6.72.
Spotlight::Spotlight(float way)
{
    const Vec2 rig{0, way * 500};
    const Vec2 light{way * -300, 0};
    setPosition(fromCentre(rig));
    run(swing(1.12f, rig));
    addAt(additive(feverPicture("fever_spotLight.png")), light)->run(swing(0.48f, light));
}

} // namespace pomo
