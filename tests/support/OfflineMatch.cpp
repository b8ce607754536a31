/*
 * Builds a match from values written straight into CommData and moves it along with posted
 * notifications and scripted draws. The constructor fills the store, listens on both links and
 * only then brings up the match scene. From there toPick, toPlacement and toRoll lead to the first
 * throw, finish ends the match, and sent searches the noted messages.
 */
#include "tests/support/OfflineMatch.h"

#include "board/BackgroundLayer.h"
#include "board/GamePetCheersLayer.h"
#include "board/PomoLayer.h"
#include "data/CommData.h"
#include "ingame_ui/HudLayer.h"
#include "net/CommMulti.h"
#include "net/CommNet.h"
#include "net/Json.h"

namespace pomo::test {
namespace {

using Mode = Lineup::Mode;
using Tag = PopupLayer::Tag;

constexpr int kOwnIdx = 2;
constexpr int kPeerIdx = 1;
// The "Cmd" that finish takes as the report of a finished match.
constexpr int kGameEndCommand = 98;

void fillStore(const Lineup& lineup)
{
    auto& data = CommData::sharedObject();
    data.setGuestMode(true);
    data.initFriendData();
    data.initPetData();
    data.setPlayerIndex(3);
    data.setEnemyIndex(2);
    // Up to here the store was in guest mode for every lineup; from here on only a guest's stays
    // so.
    data.setGuestMode(lineup.mode == Mode::Guest);
    if (lineup.mode != Mode::Guest) {
        data.serverFetchUserInfo(kOwnIdx, 300, 1000, lineup.level, 25, 4000, 5, 0, "player");
        data.serverFetchUserGoldAndRuby(25, 4000);
    }

    data.setPlayerPomo(lineup.hatName);
    // Tries the numbers from 1 upwards until the store's current hat is the one wanted. If that is
    // number 3, then 1, 2 and 3 are set in turn. A false from setUserPomo ends the search for a
    // name that never turns up.
    for (int pomo = 1; data.setUserPomo(pomo) && data.getUserPomoString() != lineup.hatName;)
        ++pomo;
    data.setPlayerBlanket(lineup.blanket);
    data.setPlayerAddSlot(lineup.slots[0], lineup.slots[1], lineup.slots[2]);
    for (const int id : kChanceItems)
        data.serverAddItemList(ItemGroup::Chance, id, 0, 0, id, 0, lineup.chanceItems, 0, "");
    data.ingameChanceItemSet();
    for (int slot = 0; slot < lineup.pets; ++slot)
        data.addPetDictionary(0, slot, 0, slot, 0);

    if (lineup.mode == Mode::Boss) {
        data.initBossPomoData();
        data.setBossPomoModeEnabled(true);
    } else if (lineup.mode == Mode::TwoPlayer) {
        data.multiSetEnemy(kPeerIdx, "Rival", 5, hat::kPirate, 1, item::kBomb, item::kFeverAdd, item::kGlue,
                           item::kLock);
        data.setMultiplayModeEnabled(true);
        CommMulti::sharedObject().setServerInfo("127.0.0.1", 0, kOwnIdx, kPeerIdx);
    }
}

bool isTwoPlayer()
{
    return CommData::sharedObject().isMultiplayMode();
}

} // namespace

OfflineMatch::OfflineMatch(GameDriver& game, const Lineup& lineup) : m_game(game)
{
    game.toSignIn();
    fillStore(lineup);
    // The links are shared objects that outlive this one, and the lambda holds `this`, so the
    // destructor has to put empty taps back. Each body is copied into m_sent.
    const auto note = [this](std::string_view body) { m_sent.emplace_back(body); };
    CommNet::sharedObject().link().setTap(note);
    CommMulti::sharedObject().link().setTap(note);
    director().replaceScene(GameMain::scene());
    // Lets the match scene take over, since the lines below look for one of its layers.
    game.step();
    // Idling pets would take scripted draws away from the dice.
    for (const auto& stand : game.find<GamePetCheersLayer>()->children())
        stand->stopActions();
}

OfflineMatch::~OfflineMatch()
{
    CommNet::sharedObject().link().setTap({});
    CommMulti::sharedObject().link().setTap({});
}

double OfflineMatch::waitForPopup(Tag tag)
{
    return m_game.waitFor("a popup of the match", [=, this] { return popup(tag) != nullptr; });
}

double OfflineMatch::waitUntilClosed(Tag tag)
{
    return m_game.waitFor("a popup of the match to close", [=, this] { return popup(tag) == nullptr; });
}

void OfflineMatch::toPick(Side first)
{
    // Both waits are checked afresh, because the first notification may move the match on from
    // Load to Order within this call. A match in neither wait goes straight on to the dishes.
    if ((*this)->waitingFor() == Wait::Load)
        notifications().post(note::kDoneChoiceOrderReady);
    if ((*this)->waitingFor() == Wait::Order)
        notifications().post(first == Side::Player ? note::kMultiplayChocieDefineMaster
                                                   : note::kMultiplayChocieDefineSecond);
    m_game.waitFor("the dishes", [this] { return m_game.button("rs_bakeware_left.png") != nullptr; });
}

void OfflineMatch::toPlacement(Side first)
{
    toPick(first);
    // The left dish is always the one tapped, so the draw decides the order: 1 lets the player
    // begin, 0 the enemy. It has to be scripted before the tap that uses it.
    if (!isTwoPlayer())
        m_game.scriptDraws({first == Side::Player ? 1 : 0});
    m_game.tapButton("rs_bakeware_left.png");
    waitUntilClosed(Tag::Pick);
    // No peer answers here, so the wait and the exchange of map data are ended by hand.
    if (isTwoPlayer()) {
        (*this)->endWait();
        (*this)->multiMapDataExchangeEnd();
    }
    waitForPopup(Tag::Placement);
}

void OfflineMatch::toRoll()
{
    if (!popup(Tag::Placement))
        toPlacement();
    m_game.tapButton("place_btnAuto.png");
    notifications().post(note::kMultiPlaceItemManager);
    auto& board = (*this)->board();
    // Two dice reach at most 6 + 6 = 12 tiles from the start, so these are the ones to make plain.
    for (int tile = 1; tile <= 12; ++tile) {
        if (!board.checkNormalTileIndex(tile))
            board.changeTileToNormal(tile);
    }
    waitForPopup(Tag::Roll);
}

// A draw is one less than the face, so 3 and 5 become 2 and 4, and the 99 leaves them as they
// fall. For a double of 4 the draws are 3, 4 and 0: the dice first fall as 4 and 5. For a double
// of 6 the remainder gives 0, so the second die first falls as 1.
void OfflineMatch::loadDice(int a, int b)
{
    // The dice fall apart, and a draw of 0 then makes a double of them.
    if (a == b)
        m_game.scriptDraws({a - 1, a % 6, 0});
    else
        m_game.scriptDraws({a - 1, b - 1, 99});
}

// The pot and the piece are put in place before gameEnd, so that the match ends with them.
void OfflineMatch::finish(Side winner, int pot)
{
    (*this)->hud().changeScore(pot);
    (*this)->piece(winner).moveToTileNum(kGoalTile);
    (*this)->gameEnd();
    m_game.waitFor("the result", [this] { return popup(Tag::Result) || !sent(kGameEndCommand).empty(); });
}

std::vector<Ref<Dictionary>> OfflineMatch::sent(int command) const
{
    std::vector<Ref<Dictionary>> messages;
    for (const auto& body : m_sent) {
        // A body that does not parse as a JSON object gives null and is passed over; the others
        // keep the order in which they were sent.
        if (auto message = parseJsonObject(body); message && message->getInt("Cmd") == command)
            messages.push_back(std::move(message));
    }
    return messages;
}

} // namespace pomo::test
