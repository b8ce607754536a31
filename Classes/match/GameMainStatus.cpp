/*
 * Gives a side its status, shows it and takes it away again. Item actions put a status on the
 * lander or the victim, play their effects and then pass the turn after a delay long enough for
 * them. The status, its counters, the icon over the piece, the casket and the frozen tile belong
 * together, so a change goes through setStatus and clearStatus; openRoll, move and nextTurn later
 * use the status up.
 */
#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "match/GameMain.h"
#include "match/effects/ItemEffects.h"
#include "match/effects/StatusEffects.h"

namespace pomo {
namespace {

// A fixed tag for each side lets an icon be found and removed without keeping a pointer to it.
constexpr PerSide<int> kStatusIconTag{501, 502};

} // namespace

// Clears the old status first, which also zeroes both turn counters. Set freezeTurns or
// deadzoneTurns after this call: a 3 written before it would become 0, and the countdown in
// nextTurn would go to -1 and miss its test for 0.
void GameMain::setStatus(Side side, Status status)
{
    clearStatus(side);
    stateOf(side).status = status;
}

void GameMain::clearStatus(Side side)
{
    SideState& state = stateOf(side);
    // The old value is kept because the steps below depend on which status has ended. Extra turns
    // and the stake are not part of a status and stay as they are.
    const Status ended = std::exchange(state.status, Status::None);
    state.freezeTurns = 0;
    state.deadzoneTurns = 0;
    removeItemStateOnHead(side);
    if (const auto casket = std::exchange(m_caskets[side], nullptr))
        casket->removeFromParent();
    if (ended == Status::Freeze)
        m_board->removeFreezeTile(side);
    if (ended == Status::Casket || ended == Status::Hammer)
        piece(side).setDefaultPomo();
}

void GameMain::setItemStateOnHead(Side side, Item item)
{
    constexpr int kIconZ = 55;
    // Keeps a piece to one icon, since a second one would share the tag.
    removeItemStateOnHead(side);
    const auto icon = make<Sprite>(boardItemPicture(nameOf(item)));
    icon->setOpacity(200);
    piece(side).addAt(icon, {0, 80}, kIconZ, kStatusIconTag[side])->run(pulse());
}

void GameMain::removeItemStateOnHead(Side side)
{
    piece(side).removeChild(kStatusIconTag[side]);
}

void GameMain::actionItemOrange(Side lander)
{
    sound().effectPlay("se_item_all");
    if (lander == Side::Player) {
        sndEffectItemGoodForPlayer();
        petCheersJump();
    }
    piece(lander).feelJoy();
    addExtraTurn(lander);
    passTurnAfter(1.3f);
}

void GameMain::actionItemHammer(Side victim)
{
    jeerAt(victim);
    setStatus(victim, Status::Hammer);
    piece(victim).actionHammer();
    effectItemHammer(*this, pointOf(victim));
    // The extra turn lets the other side roll again while the victim waits. The victim's own extra
    // turns are dropped, and openRoll ends the hammer only when the roller has none.
    addExtraTurn(other(victim));
    stateOf(victim).extraTurns = 0;
    passTurnAfter(1.3f);
}

void GameMain::actionItemPopBread(Side lander)
{
    petCheersJump();
    sound().effectPlay("se_item_all");
    if (lander == Side::Player)
        sndEffectItemGoodForPlayer();
    setStatus(lander, Status::PopBread);
    piece(lander).feelJoy();
    setItemStateOnHead(lander, Item::PopBread);
    passTurnAfter(1.6f);
}

void GameMain::actionItemSpeed(Side lander)
{
    sound().effectPlay("se_item_all");
    if (lander == Side::Player) {
        sndEffectItemGoodForPlayer();
        petCheersJump();
    }
    setStatus(lander, Status::Speed);
    piece(lander).feelJoy();
    setItemStateOnHead(lander, Item::Speed);
    passTurnAfter(1.3f);
}

void GameMain::actionItemReturn(Side victim)
{
    jeerAt(victim);
    setStatus(victim, Status::Return);
    piece(victim).feelSad();
    effectItemReturn(*this, pointOf(victim));
    setItemStateOnHead(victim, Item::Return);
    passTurnAfter(1.3f);
}

// Sets no status, so one that the victim already has stays in force.
void GameMain::actionItemGlue(Side victim)
{
    sndEffectItemAgainst(victim);
    if (victim == Side::Enemy)
        petCheersJump();
    passTurnAfter(1);
}

void GameMain::actionItemCasket(Side victim)
{
    sndEffectItemAgainst(victim);
    sound().effectPlay("se_item_06");
    effectItemPopup(victim, Item::Casket);
    later(0.8f, [=, this] {
        // No message carries the parity, so two devices take it from something they agree on.
        const int draw = relay() ? tileOf(victim) % 2 : randomBelow(2);
        m_state.casketParity = draw == 1 ? Parity::Odd : Parity::Even;
        // Must come before m_caskets is filled, because clearStatus inside it removes whatever
        // casket is stored there.
        setStatus(victim, Status::Casket);
        piece(victim).actionCasket();
        m_caskets[victim] = effectItemCasket(*this, pointOf(victim), m_state.casketParity);
    });
    passTurnAfter(3.4f);
}

// A failed throw keeps the casket and its status and passes the turn. A matching one breaks it,
// and 1.5 seconds later the piece moves by the same sum as an ordinary roll, its status being None
// by then.
void GameMain::actionItemCasketResult(bool matched, int sum)
{
    if (isGameOver())
        return;
    if (!matched) {
        nextTurn();
        return;
    }
    endCasket(m_state.turn);
    later(1.5f, [=, this] { move(m_state.turn, sum); });
}

// The status is left to whoever broke the casket: a hit by the computer ends it only when it lands.
void GameMain::effectItemCasketRemove(Side side)
{
    sound().effectPlay("se_item_06_01");
    // Finds nothing when called through endCasket, as clearStatus has already taken the casket;
    // the pose and the burst still follow.
    if (const auto casket = std::exchange(m_caskets[side], nullptr))
        casket->removeFromParent();
    piece(side).actionCasketEnd();
    effectCasketBreak(*this, pointOf(side), m_state.casketParity);
}

void GameMain::endCasket(Side side)
{
    // With the status gone first, the piece stays out of sight until the casket has burst.
    stateOf(side).status = Status::None;
    clearStatus(side);
    effectItemCasketRemove(side);
}

void GameMain::actionItemDeadzone(Side victim)
{
    sndEffectItemAgainst(victim);
    effectItemDeadzone(*this);
    setStatus(victim, Status::DeadZone);
    // Counted down in openRoll at the victim's own rolls, 3, 2, 1, so the third is the last in the
    // dead zone.
    stateOf(victim).deadzoneTurns = kStatusTurns;
    later(2, [=, this] {
        setItemStateOnHead(victim, Item::DeadZone);
        nextTurn();
    });
}

void GameMain::actionItemFreeze(Side victim)
{
    sndEffectItemAgainst(victim);
    effectItemFreeze(*this);
    setStatus(victim, Status::Freeze);
    // Counted down in nextTurn when a turn of the victim ends, not when it rolls.
    stateOf(victim).freezeTurns = kStatusTurns;
    later(0.92f, [=, this] { m_board->freezeTile(victim); });
    later(2.3f, [=, this] { setItemStateOnHead(victim, Item::Freeze); });
    passTurnAfter(2.7f);
}

void GameMain::actionItemBlind(Side victim)
{
    sndEffectItemAgainst(victim);
    setStatus(victim, Status::Blind);
    effectItemPopup(victim, Item::Blind);
    later(0.6f, [=, this] { effectItemBlind(*this, pointOf(victim)); });
    later(2.2f, [=, this] { setItemStateOnHead(victim, Item::Blind); });
    passTurnAfter(2.6f);
}

} // namespace pomo
