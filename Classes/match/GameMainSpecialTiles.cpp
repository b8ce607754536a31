/*
 * Plays what happens when a piece lands on a friend or gold tile. A friend tile shows a card, pays
 * a share of the stake and passes the turn. A gold tile goes through a chain: a card is drawn,
 * sent when a relay exists, shown, and 2.6 seconds later carried out. The side is fixed early and
 * handed along that chain, and a branch that does nothing else has to call nextTurn itself, or the
 * match would stand still.
 */
#include "board/BackgroundLayer.h"
#include "board/PomoLayer.h"
#include "data/CommData.h"
#include "match/GameMain.h"
#include "match/effects/ItemEffects.h"
#include "match/effects/TileEffects.h"
#include "net/CommMulti.h"

namespace pomo {
namespace {

// Draws again while the result is the player's own entry. With a single entry the second condition
// ends the loop after one draw, since no other result could ever come.
int drawFriend()
{
    const CommData& data = CommData::sharedObject();
    int index = 0;
    do
        index = randomBelow(data.getFriendCount());
    while (index == data.getPlayerIndex() && data.getFriendCount() > 1);
    return index;
}

void playCardVoice(GoldCard card)
{
    switch (card) {
    case GoldCard::Forward3:
    case GoldCard::Forward5: sound().voicePlay("vo_card_01_b"); break;
    case GoldCard::Back3:
    case GoldCard::Back5: sound().voicePlay("vo_card_02_c"); break;
    case GoldCard::FeverMove: sound().voicePlay("vo_card_03_a"); break;
    case GoldCard::Swap: sound().voicePlay("vo_card_04_b"); break;
    case GoldCard::HellAdd: sound().voicePlay("vo_card_06_a"); break;
    case GoldCard::GiantBread: sound().voicePlay("vo_card_08_b"); break;
    case GoldCard::HellMove:
    case GoldCard::Blank: break;
    }
}

} // namespace

void GameMain::actionFriendTile(Side side)
{
    announce("friend");
    if (side == Side::Player)
        sound().voicePlayOneOf({"vo_friend_01_01_b", "vo_friend_01_02_b"});
    else
        sound().voicePlay("vo_friend_02_a");

    // Drawn once and handed on, so the card shown now and the tile changed 1.92 seconds later
    // belong to the same friend.
    const int friendIndex = drawFriend();
    effectFriendCard(*this, *CommData::sharedObject().getFriendDicAtIndex(friendIndex),
                     shareOf(stateOf(side).baseMoney, share::kFriendTile));
    later(1.92f, [=, this] { actionFriendTileNext(side, friendIndex); });
}

void GameMain::actionFriendTileNext(Side side, int friendIndex)
{
    logDebug("actionFriendTileNext - {}", m_state.recheck ? "bContinueEvent" : "pure friend event ");
    addScore(shareOf(stateOf(side).baseMoney, share::kFriendTile));
    m_board->changeTileToFacebook(tileOf(side), side, friendIndex);
    nextTurn();
}

void GameMain::actionGoldTile()
{
    logDebug("arrive to gold tile");
    if (relay())
        logDebug("actionGoldTile multiplay");
    // The first callback draws a card on this device; the second plays a card read from a message.
    // The hellnum value matters only for HellAdd, as no other card reads it.
    settle(
        ItemMode::Gold, [this] { multiGoldTileAction(); },
        [this](const PeerMessage& drawn) { playGoldCard(static_cast<GoldCard>(drawn["type"]), drawn["hellnum"]); });
}

void GameMain::multiGoldTileAction()
{
    const GoldCard card = drawGoldCard();
    std::optional<int> hellTile;
    if (relay() && card == GoldCard::HellAdd) {
        // Chosen before sending, so that both devices change the same tile. Without a relay
        // hellTile stays empty and actionGoldTileExecute draws the tile when the card is carried
        // out.
        hellTile = m_board->getNormalRandomToHellTile();
        relay()->sendGoldTileActionWithHellAdd(static_cast<int>(card), *hellTile);
    } else if (relay()) {
        relay()->sendGoldTileAction(static_cast<int>(card));
    }
    playGoldCard(card, hellTile);
}

// Turns a card that could achieve nothing into Blank. FeverMove needs a fever tile left on the
// board, and Swap needs at least one piece off plain ground: with one piece on the start tile and
// the other on a normal tile, Swap becomes Blank.
GoldCard GameMain::drawGoldCard() const
{
    const auto onPlainGround = [this](Side side) {
        return tileOf(side) == kStartTile || m_board->checkNormalTileIndex(tileOf(side));
    };
    const auto card = static_cast<GoldCard>(randomBelow(kGoldCardCount));
    if (card == GoldCard::FeverMove && !m_board->checkLeftFeverTileNumber())
        return GoldCard::Blank;
    if (card == GoldCard::Swap && onPlainGround(Side::Player) && onPlainGround(Side::Enemy))
        return GoldCard::Blank;
    return card;
}

void GameMain::playGoldCard(GoldCard card, std::optional<int> hellTile)
{
    // Read before the delay and captured, so the card acts on the side that drew it.
    const Side side = m_state.acting();
    effectGoldCard(*this, tileOf(side), card);
    later(2.6f, [=, this] { actionGoldTileExecute(card, side, hellTile); });
}

void GameMain::actionGoldTileExecute(GoldCard card, Side side, std::optional<int> hellTile)
{
    announce(fmt::format("goldCard{}", static_cast<int>(card)));
    sound().effectPlay("se_popupingame");
    playCardVoice(card);
    switch (card) {
    case GoldCard::Forward3: piece(side).moveNext(3, tileOf(other(side))); break;
    case GoldCard::Forward5: piece(side).moveNext(5, tileOf(other(side))); break;
    case GoldCard::Back3: piece(side).moveBack(3); break;
    case GoldCard::Back5: piece(side).moveBack(5); break;
    case GoldCard::HellMove: actionItemHellmovePomo(side); break;
    case GoldCard::FeverMove: actionItemFeverMovePomo(side); break;
    case GoldCard::Swap: pomoChange(); break;
    case GoldCard::HellAdd: addHellTile(hellTile ? *hellTile : m_board->getNormalRandomToHellTile()); break;
    case GoldCard::GiantBread: serveGiantBread(); break;
    case GoldCard::Blank: nextTurn(); break;
    }
}

void GameMain::actionItemFeverMovePomo(Side side)
{
    // Asked before getFeverTileNumber, which needs a fever tile to name; with none left the turn
    // simply passes.
    if (!m_board->checkLeftFeverTileNumber()) {
        nextTurn();
        return;
    }
    const int fever = m_board->getFeverTileNumber();
    sndEffectItemGoodForPlayer();
    piece(side).actionFeverMove();
    effectItemFeverMove(*this, BackgroundLayer::pointOf(fever));
    carryToTile(side, fever, [this] { actionFeverMode(); });
}

void GameMain::addHellTile(int tile)
{
    // A number that is no tile changes nothing and passes the turn at once. Otherwise the board
    // changes after 0.36 seconds, 1.6 seconds before the turn passes at 1.96.
    if (!isTile(tile)) {
        nextTurn();
        return;
    }
    effectItemHellAdd(*this, BackgroundLayer::pointOf(tile));
    later(0.36f, [=, this] { m_board->addHellTileNumber(tile); });
    passTurnAfter(1.96f);
}

} // namespace pomo
