/*
 * Shows whom the player can face: a strip of friends for a single match, the boss with its
 * rewards, and the info cards for either and for a two-player opponent. Choosing a friend sets
 * three things that must agree: the enemy index in `CommData`, the entry in `m_ready.opponent`,
 * and the selected index of the table's source. `PQchoiceEnemy` sets them together, and
 * `followFriendOrder` finds the entry again when the friends have been sorted anew. The cards are
 * shared by all modes and fade away on their own.
 */
#include "lobby/MainScene.h"

#include "data/CommData.h"
#include "data/CommSnd.h"
#include "lobby/TableScroll.h"
#include "lobby/ready/ReadyLayout.h"
#include "lobby_social/OpponentBoard.h"
#include "lobby_social/PQFriendTableDataSource.h"
#include "match/Rules.h"
#include "net/Notifications.h"

namespace pomo {

using namespace ready;

namespace {

enum class CardZ { Board = 1, Stake = 2, Items = 4 };

/// The list may have been built afresh, and the stock characters share one server index.
std::optional<int> placeAmongFriends(const Dictionary& entry)
{
    // Both the server index and the name must match. The result is empty when the entry is no
    // longer in the list.
    const Records& friends = CommData::sharedObject().getFriends();
    for (int index = 0; index < std::ssize(friends); ++index) {
        if (friends[index]->getInt(key::kServerIdx) == entry.getInt(key::kServerIdx) &&
            friends[index]->getText(key::kName) == entry.getText(key::kName))
            return index;
    }
    return std::nullopt;
}

// Runs a fade on every descendant, since fading a parent does not by itself fade its children
// here. The node passed in gets no action of its own.
void setFadeOut(const Node& node, float seconds)
{
    for (const auto& child : node.children()) {
        child->run(fadeOut(seconds));
        setFadeOut(*child, seconds);
    }
}

Node& addCard(Node& popup, std::string_view board, Vec2 position)
{
    // The card is an empty sprite left at the popup's origin, so what is added to it can be placed
    // in the popup's coordinates.
    const auto card = popup.add(make<Sprite>(), Z::Card);
    card->addAt(picture(board), position, CardZ::Board);
    // The children are gathered when the fade begins, after 1.4 seconds, so those that the caller
    // adds after this function returns fade too. At 2 seconds the card is hidden, but it stays a
    // child of the popup.
    card->run(sequence(delay(1.4f), call([](Node& self) { setFadeOut(self, 0.6f); }), delay(0.6f), hide()));
    return *card;
}

void showOpponentCard(Node& popup, const Dictionary& entry)
{
    Node& card = addCard(popup, "grn_vsinfo.png", fromCentre(-96, 302));
    card.addAt(makeLabel(std::to_string(plainStake(entry.getInt(key::kLevel))), Font::Display, 27, ink::kCream),
               fromCentre(-69, 383), CardZ::Stake);
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        // The columns stand at x -197, -116 and -35, with the blanket's item above and the
        // player-filled slot below.
        const int x = -197 + 81 * slot;
        card.addAt(makeItem(entry.getText(key::kBlanketType)), fromCentre(x, 329), CardZ::Items);
        card.addAt(makeItem(entry.getText(key::kItemSlots[slot])), fromCentre(x, 251), CardZ::Items);
    }
}

} // namespace

void MainScene::pqFriendTable()
{
    Layer& popup = *m_ready.popup;
    popup.addAt(picture("grn_vsback.png"), kOpponentWindow, Z::BehindWindow);
    popup.addAt(picture("grn_vsbackdark.png"), kOpponentWindow, Z::WindowLight)->setBlend(Blend::Additive);

    const auto source = make<PQFriendTableDataSource>();
    const auto table = make<TableView>(source, Size{304, 240}, TableView::Direction::Horizontal);
    // The callback holds a bare pointer to the source, which is valid as long as the table keeps
    // that source. With no friend selected the optional differs from any index, so the first tap
    // always chooses; a tap on the selected friend does nothing.
    table->onRowTapped([this, source = source.get()](const TableCell& cell) {
        if (const int friendIndex = source->friendInRow(cell.index()); friendIndex != source->selectedIndex)
            PQchoiceEnemy(friendIndex);
    });
    popup.addAt(table, fromCentre(-24, 200), Z::BehindWindow, Tag::Opponents);
    addScrollHints(*table);
    for (const char* sorted : {note::kMainReloadRankCompleted, note::kMainReloadRankLastWeekCompleted})
        popup.observe(sorted, [this] { followFriendOrder(); });
}

// A ranking that arrives late sorts the friends anew, and the chosen index could be anybody's, even the player's.
void MainScene::followFriendOrder()
{
    auto& data = CommData::sharedObject();
    auto& table = *m_ready.popup->child<TableView>(Tag::Opponents);
    auto& selectedIndex = static_cast<PQFriendTableDataSource&>(table.source()).selectedIndex;
    // `m_ready.opponent` holds the entry itself rather than an index, which is what makes it
    // possible to find the same friend in the new order.
    selectedIndex = m_ready.opponent ? placeAmongFriends(*m_ready.opponent) : std::nullopt;
    if (selectedIndex) {
        data.setEnemyIndex(*selectedIndex);
    } else {
        // With the choice lost, the start button goes back to its disabled look until a friend is
        // chosen again.
        m_ready.opponent = nullptr;
        changePicture(*findButton(*m_ready.popup, Tag::Start), "grn_buttonGoDis.png");
    }
    table.reloadData();
}

void MainScene::PQchoiceEnemy(int friendIndex)
{
    CommSnd::sharedObject().effectPlay("se_setting_02");
    CommData::sharedObject().setEnemyIndex(friendIndex);
    m_ready.opponent = CommData::sharedObject().getFriendDicAtIndex(friendIndex);
    changePicture(*findButton(*m_ready.popup, Tag::Start), "grn_buttonGo.png");

    auto& table = *m_ready.popup->child<TableView>(Tag::Opponents);
    auto& source = static_cast<PQFriendTableDataSource&>(table.source());
    // The source gets its new selection before any row is reloaded, so the old row is drawn
    // without the highlight and the new one with it. On the first choice there is no old row to
    // redraw.
    if (const auto previous = std::exchange(source.selectedIndex, friendIndex))
        table.reloadRow(source.rowOfFriend(*previous));
    table.reloadRow(source.rowOfFriend(friendIndex));
    PQFriendPosition(table, source.rowOfFriend(friendIndex));
}

void MainScene::viewFriendInfo(int friendIndex)
{
    // The card belongs to the single mode's layout, and choosing needs the strip and the start
    // button, so a call in any other phase or mode is ignored.
    if (m_ready.phase != ReadyPhase::Open || m_ready.mode != ReadyMode::Single)
        return;
    PQchoiceEnemy(friendIndex);
    showOpponentCard(*m_ready.popup, *CommData::sharedObject().getFriendDicAtIndex(friendIndex));
}

void MainScene::addBossBoard()
{
    const auto& data = CommData::sharedObject();
    Layer& popup = *m_ready.popup;
    const auto addReward = [&](int amount, float y) {
        popup.addAt(makeLabel(std::to_string(amount), Font::Display, 30), fromCentre(232, y), Z::Lettering)
            ->setMaxWidth(82);
    };
    addReward(data.bossPomoGetRewardRuby(), 372);
    addReward(data.bossPomoGetRewardGold(), 322);

    // The text "null" stands for a boss without a pet reward; the pet's board is then left out as
    // well.
    if (const std::string pet = data.bossPomoGetRewardPetFileName(); pet != "null") {
        popup.addAt(picture("grn_boss_petboard.png"), fromCentre(210, 250), Z::Plate);
        popup.addAt(make<Sprite>(sharedPath("petcharacters/", pet)), fromCentre(230, 250), Z::Lettering)
            ->setScale(0.6f);
    }
    popup.addAt(CommUtil::bossPomoMake(data.bossPomoGetBlanket(), hat::kNone, 0.7f), fromCentre(56, 304), Z::Content);
    addButton(
        popup, opponentBoard::infoButtonPath(), fromCentre(2, 388), [this] { viewBossInfo(); }, Z::Controls,
        Tag::InfoButton);
}

// Unlike a friend's card, this one shows a single blanket item and only the first of the item
// slots.
void MainScene::viewBossInfo()
{
    const auto boss = CommData::sharedObject().bossPomoGetDic();
    Node& card = addCard(*m_ready.popup, "grn_boss_vsinfo.png", fromCentre(-126, 292));
    card.addAt(makeItem(boss->getText(key::kBlanketType)), fromCentre(-182, 317), CardZ::Items);
    card.addAt(makeItem(boss->getText(key::kItemSlots[0])), fromCentre(-182, 239), CardZ::Items);
}

void MainScene::MultiBtnInfoViewCallBack()
{
    // The data may be missing when the button is tapped, and then no card is shown.
    if (const auto enemy = CommData::sharedObject().getMultiplayEnemeyDic())
        showOpponentCard(*m_ready.popup, *enemy);
    else
        logDebug("enemy data is null!");
}

} // namespace pomo
