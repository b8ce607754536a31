/*
 * Shows what was thrown, reports it to the other player and hands it to the match. rollStop calls
 * sendDice and then either showDoubleResult or showRollResult. Both lay pictures over the panel
 * and schedule handOver, which closes the panel and chooses the match call by roll type and
 * roller. Delayed steps ask for the current match again when they run and do nothing if there is
 * none.
 */
#include "ingame_ui/roll/RollParts.h"
#include "match/GameMain.h"
#include "net/CommMulti.h"

namespace pomo {

using namespace roll;

namespace {

constexpr char kDoubleFolder[] = "roll/double/";
constexpr float kResultSeconds = 1.18f;
// The bonus badge needs 0.96 + 0.08 + 0.08 + 0.2 + 0.2 = 1.52 seconds to reach the counter, so the
// score changes as it arrives. Change these times together.
constexpr float kDoubleBonusSeconds = 1.52f;
constexpr float kDoubleSeconds = 1.88f;
constexpr Vec2 kBanner = fromCentre(0, -91);
constexpr Vec2 kCounter = fromCentre(0, 436);

void showDoubleBanner(Node& panel, int sum)
{
    // The banner waits 640 units to the right of its place, then slides in and settles with a
    // short squash.
    const auto banner = panel.addAt(makePicture(kDoubleFolder, "double_bg.png"), kBanner + Vec2{640, 0}, Z::Result);
    banner->addAt(makePicture(kDoubleFolder, frameName("double_", "diceNum", sum)),
                  banner->size().centre() + Vec2{176, 4});
    banner->run(sequence(delay(0.2f), call([] { sound().soundPlay("sound/", "snd_double"); }), moveTo(0.12f, kBanner),
                         scaleTo(0.08f, 0.85f, 1.15f), scaleTo(0.08f, 1.05f, 0.95f), scaleTo(0.08f, 1)));
}

// The label leaves out what a pirate hat adds to the bonus.
void showDoubleBonus(Node& panel, Side roller)
{
    const auto badge = panel.addAt(make<Node>(), fromCentre(-14, 130), Z::Result);
    badge->addAt(makePicture("hud/", "hud_fish.png"), {-84, 0})->setScale(0.5f);
    // The bonus is twice the roller's plain stake, so a stake of 50 reads "+ 100".
    const auto amount = formatText("+ %d", {2 * plainStake(levelOf(roller))});
    badge->addAt(makeLabel(amount, Font::Display, 54, {246, 78, 22}, anchor::kLeft), {-14, 0})->setOutline(kWhite, 4);
    badge->setScale(0);
    badge->run(sequence(delay(0.96f), scaleTo(0.08f, 1.2f), scaleTo(0.08f, 1), delay(0.2f),
                        parallel(easeIn(moveTo(0.2f, kCounter)), scaleTo(0.2f, 0.5f)), removeSelf()));

    // The glow lights up at 1.36 seconds, while the badge is still on its way, and has faded by
    // 1.64.
    panel.addAt(transparent(makeGlow("hud/", "hud_scoreUp.png")), kCounter, Z::Flash)
        ->run(sequence(delay(1.36f), fadeIn(0.04f), fadeOut(0.24f)));
}

} // namespace

// The outcome of a hypnosis travels as the item's result instead.
void PopupLayer::sendDice(Dice dice) const
{
    const auto* match = GameMain::current();
    // Only the side that threw reports the dice; sending a received roll as well would echo it
    // back.
    if (match && m_roll.isOwn() && m_roll.type != RollType::Hypnosis && CommData::sharedObject().isMultiplayMode())
        CommMulti::sharedObject().sendDiceResult(dice.a, dice.b, match->potWhenLanded(),
                                                 match->getPlayerPomoPosition());
}

void PopupLayer::showRollResult(Dice dice)
{
    auto& panel = rollPanel();
    sound().effectPlay("sound_rollresult");
    // The sum comes to rest after 0.43 + 0.15 + 0.1 = 0.68 seconds, which leaves half a second to
    // read it before the panel closes.
    panel.runAfter(kResultSeconds, [=, this] { handOver(dice, false); });

    const auto sum = transparent(makePicture(kFolder, frameName("roll_", "result", dice.sum())));
    panel.addAt(sum, fromCentre(3, 177), Z::Result);
    sum->setScale(1.5f);
    sum->run(sequence(delay(0.38f), fadeIn(0.1f)));
    sum->run(sequence(delay(0.43f), call([=, this] { resultSound(dice); }), scaleTo(0.15f, 0.85f), scaleTo(0.1f, 1)));
}

void PopupLayer::resultSound(Dice dice) const
{
    // A sum of 1 needs a first die of 0, as a dead throw leaves it. It has no number sound: the
    // player's own roll gets a voice line, an opponent's stays silent. A sum of 7 plays
    // "snd_dice07".
    if (dice.sum() != 1)
        sound().soundPlay("sound/", formatText("snd_dice%02d", {dice.sum()}));
    else if (m_roll.isOwn())
        sound().voicePlayOneOf({"vo_one_d", "vo_one_e"});
}

void PopupLayer::showDoubleResult(Dice dice)
{
    auto& panel = rollPanel();
    sound().voicePlayOneOf({"vo_double_01_a", "vo_double_02_b"});
    sound().effectPlay("se_dice_04");
    if (auto* match = GameMain::current(); match && m_roll.isOwn())
        match->petCheersJump();
    showDoubleBanner(panel, dice.sum());
    showDoubleBonus(panel, m_roll.roller);
    panel.runAfter(kDoubleBonusSeconds, [] {
        if (auto* match = GameMain::current())
            match->doubleScoreUpdate();
    });
    panel.runAfter(kDoubleSeconds, [=, this] { handOver(dice, true); });
}

void PopupLayer::handOver(Dice dice, bool extraTurn)
{
    // The panel goes before the match is told, because removing it afterwards would also take away
    // any roll panel opened by the calls below. m_roll is not cleared and can still be read.
    removeRollLayer();
    auto* match = GameMain::current();
    if (!match)
        return;
    match->removeNextMoveMark();
    if (extraTurn)
        match->addExtraTurn(m_roll.roller);

    // A casket roll succeeds when the parity matches its type. A sum of 7 is odd, so CasketOdd
    // compares false with false and succeeds, while CasketEven compares false with true and fails.
    const bool even = dice.sum() % 2 == 0;
    // The item rolls are tested before the roller, so their sums go to the item and never to
    // movePlayer or moveEnemy from here.
    if (m_roll.type == RollType::Hypnosis)
        match->actionItemHypnosisResult(dice.sum());
    else if (isCasketRoll(m_roll.type))
        match->actionItemCasketResult(even == (m_roll.type == RollType::CasketEven), dice.sum());
    else if (m_roll.roller == Side::Player)
        match->movePlayer(dice.sum());
    else
        match->moveEnemy(dice.sum());
}

} // namespace pomo
