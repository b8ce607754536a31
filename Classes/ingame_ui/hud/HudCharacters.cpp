/*
 * Builds each side's portrait, level plate and lights in the HUD and shows whose turn it is.
 * initCharacter fills one entry of m_characters; turn and turnFever then go through showActive,
 * which resets a side's portrait before giving it the active or idle look. A side has to be
 * initialised before its turn is shown, because showActive dereferences the sprites stored there.
 */
#include "data/TrophyManager.h"
#include "ingame_ui/Portrait.h"
#include "ingame_ui/hud/HudParts.h"

namespace pomo {

using namespace hud;

namespace {

constexpr Vec2 kPortrait{-220, 412};
constexpr float kBossFeet = 61;
constexpr Color kIdleTint{100, 100, 100};

Action bossSquash()
{
    return forever(sequence(scaleTo(0.08f, 1.05f, 0.65f), scaleTo(0.08f, 0.9f, 1.1f), scaleTo(0.12f, 0.85f, 1.15f),
                            scaleTo(0.08f, 1.1f, 0.9f), scaleTo(0.12f, 1), delay(0.16f)));
}

Action bossBreath()
{
    return forever(sequence(scaleTo(0.4f, 1.05f, 0.95f), scaleTo(0.4f, 1.07f, 0.92f), scaleTo(0.6f, 1)));
}

} // namespace

void HudLayer::initCharacter(Side side, const std::string& blanket, const std::string& pomo)
{
    auto& portrait = m_characters[side].portrait;
    portrait = addAt(make<Portrait>(side, blanket, pomo), fromCentre(onSideOf(side, kPortrait)), Z::Portrait);
    if (portrait->isBoss())
        initBossPomo(*portrait);
    initLevel(side);
    // Has to follow initLevel, since showActive uses the glow, cover, top light and labels made
    // there. The player starts out active and the enemy idle.
    showActive(side, side == Side::Player);
    // Nobody is greyed out until the order is picked.
    portrait->setColor(kWhite);
}

void HudLayer::initLevel(Side side)
{
    const auto at = [side](float x, float y) { return fromCentre(onSideOf(side, {x, y})); };
    const bool isPlayer = side == Side::Player;
    auto& character = m_characters[side];
    character.cover =
        addAt(makePicture(kFolder, isPlayer ? "hud_dark_player.png" : "hud_dark_enemy.png"), at(-160, 452), Z::Cover);
    character.glow = addAt(makeGlow(kFolder, "hud_lightAdd.png"), at(-278, 449), Z::LevelGlow);
    character.topLight = addAt(make<Sprite>(), at(-278, 514), Z::TopLight);
    character.topLight->setFlippedX(!isPlayer);
    character.labels = {addAt(makeLabel("Lv", Font::Display, 16), at(-278, 460), Z::Level),
                        addAt(makeNumber(levelOf(side), isPlayer ? 20 : 22, kWhite), at(-278, 444), Z::Level)};
}

void HudLayer::initBossPomo(Portrait& boss)
{
    const auto fire = addAt(makePicture(kFolder, "hud_bossFire_01.png"), boss.position(), Z::BossFire);
    fire->run(forever(CommUtil::AnimationMakeFromFile(kFolder, "hud_", "bossFire", 1, 4, 0.5f)));

    // The boss squashes about its feet.
    boss.setZ(Z::Boss);
    // Lowering the node by 61 and setting its first child to y 61 moves the scaling origin to the
    // feet. A child that stood at y 0 keeps its place on screen. The fire was placed before this,
    // so it uses the unshifted position.
    boss.translate(0, -kBossFeet);
    boss.children().front()->setY(kBossFeet);
}

void HudLayer::showActive(Side side, bool active)
{
    const auto& character = m_characters[side];
    auto& portrait = *character.portrait;
    // Boss actions repeat forever and can be cut off in mid-squash, so the old ones are dropped
    // and the scale is put back to 1 before the next look starts.
    portrait.stopActions();
    portrait.setScale(1);
    portrait.setColor(active ? kWhite : kIdleTint);
    if (portrait.isBoss())
        portrait.run(active ? bossSquash() : bossBreath());
    else if (active)
        portrait.playMyTurn();
    else
        portrait.playStandBy();

    character.glow->setOpacity(active ? 255 : 0);
    character.cover->setOpacity(active ? 0 : 255);
    character.topLight->setPicture(picturePath(kFolder, active ? "hud_toplight.png" : "hud_toplightOff.png"));
    for (const auto& label : character.labels)
        label->setColor(active ? kNumberOrange : kNameBrown);
}

void HudLayer::turn(Side side)
{
    showActive(side, true);
    showActive(other(side), false);
}

void HudLayer::turnFever()
{
    for (const Side side : kSides)
        showActive(side, true);
}

void HudLayer::turnPlayerWithWinner(float seconds)
{
    turnPlayer();
    // This pulse has no end of its own; it lasts until the portrait's actions are stopped, as
    // showActive does.
    m_characters.player.portrait->run(forever(sequence(scaleTo(0.04f, 1.2f), scaleTo(0.04f, 1))));
    runAfter(seconds, [this] { turnPlayer(); });

    // A boss win is reported under its own achievement, in place of the ordinary one.
    const bool boss = CommData::sharedObject().isBossPomoMode();
    TrophyManager::Instance().checkArchievementComplete(boss ? Achievement::BossWins : Achievement::Wins, 1);
}

} // namespace pomo
