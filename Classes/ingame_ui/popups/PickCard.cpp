/*
 * Builds one side's card for the turn-order pick and plays its winning or losing reaction. The
 * constructor starts the slide-in and keeps the portrait, plate, bulb and glow, which win and lose
 * animate later.
 */
#include "ingame_ui/popups/PickCard.h"

#include "ingame_ui/Portrait.h"
#include "ingame_ui/Props.h"

namespace pomo {
namespace {

constexpr char kFolder[] = "rollselect/";
constexpr float kPortraitScale = 1.6f;
constexpr Color kLoserTint{150, 150, 150};

enum class Z { Plate, Portrait, Glow, Bulb };

Ref<Portrait> makePortrait(Side side)
{
    const auto& data = CommData::sharedObject();
    if (side == Side::Player)
        return make<Portrait>(side, data.getPlayerBlanket(), data.getPlayerPomo());
    const auto enemy = data.getEnemyDic();
    return make<Portrait>(side, enemy->getText(key::kBlanketType), enemy->getText(key::kPomoType));
}

} // namespace

PickCard::PickCard(Side side)
{
    const auto& data = CommData::sharedObject();
    const bool isPlayer = side == Side::Player;
    const auto toward = [side](float x) { return fromCentre(onSideOf(side, {x, 212})); };

    // Starts at offset -480, passes the resting place at -170 to reach -140, then swings back in
    // shrinking steps. The slide takes 0.4 s, as long as the portrait's arc.
    setPosition(toward(-480));
    run(sequence(moveTo(0.16f, toward(-140)), moveTo(0.08f, toward(-180)), moveTo(0.04f, toward(-164)),
                 moveTo(0.12f, toward(-170))));

    m_plate = addAt(makePicture(kFolder, isPlayer ? "rs_playerPannel.png" : "rs_enemyPannel.png"), {0, -122}, Z::Plate);
    const auto name = (isPlayer ? data.getPlayerDic() : data.getEnemyDic())->getText(key::kName);
    m_plate->addAt(makeLabel(name, Font::Bold, 24, kNameBrown), m_plate->size().centre())
        ->setMaxWidth(m_plate->size().width * 0.8f);

    m_portrait = add(makePortrait(side), Z::Portrait);
    m_portrait->setScale(kPortraitScale);
    // The sign is swapped for the enemy so the two portraits rock in mirror image.
    const float lean = isPlayer ? 10 : -10;
    m_portrait->run(
        parallel(arcBy(0.4f, {0, 0}, 30), sequence(rotateTo(0.16f, -lean), rotateTo(0.16f, lean), rotateTo(0.16f, 0))));

    const Vec2 bulb = onSideOf(side, {-100, 128});
    m_glow = addAt(makeGlow(kFolder, "rs_bulbGlow.png"), bulb, Z::Glow);
    m_bulb = addAt(makePicture(kFolder, "rs_lightBulb.png"), bulb, Z::Bulb);
    m_bulb->addAt(makeNumber(levelOf(side), 32, kNumberOrange), m_bulb->size().centre());
}

// The steps form one sequence, so the cheer pose and the callback wait until the hop is over.
void PickCard::win(std::function<void()> onCheer)
{
    m_portrait->run(
        sequence(springyHop(70, kPortraitScale), call([this] { m_portrait->showCheer(); }), call(std::move(onCheer))));
}

void PickCard::lose()
{
    // Holds the reaction back for 0.84 s, then everything changes together. The portrait sinks by
    // 14 and squashes from 1.6 to about 1.73 wide and 1.34 high, while the glow is removed and the
    // rest is tinted grey.
    runAfter(0.84f, [this] {
        m_portrait->run(
            parallel(moveBy(0.16f, {0, -14}), scaleTo(0.16f, kPortraitScale * 1.08f, kPortraitScale * 0.84f)));
        m_portrait->playStandBy();
        m_glow->removeFromParent();
        m_portrait->setColor(kLoserTint);
        m_bulb->setColor(kLoserTint);
        m_plate->setColor(kLoserTint);
    });
}

} // namespace pomo
